#pragma once
// Building an exchange record from a register's record: every column takes
// the source field of its own name unless a rule names another field or a
// text form (dates, times, numbers as text, always blank).
#include <initializer_list>

namespace rt {
class Table;
}

namespace tq::exchange {

enum class Form {
  Copy,          // same kind of value; text is cut to the column
  Dmy,           // day number -> dd/mm/yyyy, 0 as the day count's day 0
  DmyOrBlank,    // as Dmy, empty for 0
  Time,          // clock count -> hh:mm:ss
  NumberText,    // whole number -> its digits as text
  DecimalText,   // decimal -> its digits with "." before the places, as text
  Blank,         // never carried
};

struct Column {
  const char* column;            // exchange field, without the prefix
  Form form = Form::Copy;
  const char* source = nullptr;  // source field when its name differs
};

// Clears the target's record and fills it from the source's record. A column
// that names no rule and has no source field of its name stays blank; a
// column whose kinds differ without a rule is a fault of the caller's table
// (std::logic_error).
void buildRow(const rt::Table& source, rt::Table& target, std::initializer_list<Column> rules = {});
// Fills only the columns the rules name from the source (a second register
// joined to the first), leaving the rest of the record as it is.
void fillColumns(const rt::Table& source, rt::Table& target, std::initializer_list<Column> rules);

}  // namespace tq::exchange
