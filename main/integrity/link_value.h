#pragma once
// The value of a linking field, read from or written to any table's record
// buffer by field number. Numbers compare by value; texts exactly, trailing
// blanks not significant, so fields of different widths can hold equal values.
#include <cstdint>
#include <string>

namespace rt {
class Table;
}

namespace tq::integrity {

struct LinkValue {
  bool isText = false;
  int64_t number = 0;
  std::string text;  // without trailing blanks

  // A blank text links to every child whose field is blank, parents' or not.
  bool blankText() const { return isText && text.empty(); }
};

// Exact match (letter case significant).
bool sameLink(const LinkValue& a, const LinkValue& b);
// Match as the case-insensitive keys sort them: true for texts that differ
// only in letter case.
bool sameLinkIgnoringCase(const LinkValue& a, const LinkValue& b);

// Field `field` of the table's record buffer. Only text and whole-number
// fields link records; any other kind throws std::logic_error.
LinkValue readLink(const rt::Table& table, int field);
void writeLink(rt::Table& table, int field, const LinkValue& value);
// Sets the field to the lowest value of its kind, so a key walk positioned
// on the components before it starts at the first record of that group.
void setLowest(rt::Table& table, int field);

// Field and key numbers by name; throw std::logic_error naming the table when
// the declaration has no such field or key.
int fieldOf(const rt::Table& table, const char* name);
int keyOf(const rt::Table& table, const char* name);

}  // namespace tq::integrity
