#pragma once
// Building a register's record from an exchange record: the inverse of the
// export's column rules. Every field takes the exchange column of its own
// name unless a rule names another column or a text form; text forms are
// checked before an import begins (checkRow), so the building never fails.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Table;
}

namespace tq::exchange {

enum class From {
  Copy,         // same kind of value; text is cut to the field
  Dmy,          // dd/mm/yyyy read by position; a zero part gives no date
  DmyOrBlank,   // dd/mm/yyyy, empty gives no date
  Time,         // hh:mm:ss
  NumberText,   // a whole number written as text; empty gives 0
  DecimalText,  // a decimal written as text; empty gives 0
  Skip,         // the field is not taken from the file
};

struct ImportColumn {
  const char* field;             // target field, without the prefix
  From form = From::Copy;
  const char* column = nullptr;  // exchange column when its name differs
};

using ImportRules = std::vector<ImportColumn>;

// Clears the target's record and fills it from the exchange record.
void importRow(const rt::Table& exchange, rt::Table& target, const ImportRules& rules);
// Fills only the fields the rules name.
void importColumns(const rt::Table& exchange, rt::Table& target, const ImportRules& rules);

// The day number of a dd/mm/yyyy text, or -1 when the text is no date (a
// letter in a part, a day the month does not have). Blank text or a part of 0
// gives 0 (no date).
int32_t checkedDmy(std::string_view text);
// A whole number written as text, or false when the text is none.
bool checkedWhole(std::string_view text, int64_t& out);
bool isDecimalText(std::string_view text);

// Checks the text forms the rules name in the exchange record's columns;
// false with `what` ("DATE_ENTERED is not a date: 31/02/2010").
bool checkRow(const rt::Table& exchange, const ImportRules& rules, std::string& what);

}  // namespace tq::exchange
