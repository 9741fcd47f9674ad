#pragma once
// The twenty sort orders of the Company List: which key of COMPANY each reads,
// which column heading chooses it, and how the type-ahead locator and the
// scroll thumb put a value into the key's fields of the COMPANY buffer.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tq::colist {

constexpr int kOrders = 20;
constexpr int kNameOrder = 20;
constexpr int kNextArOrder = 19;  // has no scroll-thumb table
constexpr int kToDoOrder = 7;

enum class KeyKind { Text, Number, ToDo };

struct SortOrder {
  int order = 0;
  int key = 0;     // the key of COMPANY_RECORD
  int column = 0;  // the list column whose heading chooses it
  KeyKind kind = KeyKind::Text;
  bool endsWithName = true;
};

// Order 1..20 (anything else gives order 20).
const SortOrder& sortOrder(int order);
// The order a heading click on `column` chooses: 20 for "Name" and every unlisted column.
int orderForColumn(int column);
// Columns whose heading click changes the order (1, 7, 9, 12 to 28).
bool sortableColumn(int column);

// The first key component of an order as one value: a number, or a text
// compared in capitals (the thumb table and the locator work on it).
using KeyValue = std::variant<int64_t, std::string>;
struct KeyFields;
KeyValue leadingValue(int order, const KeyFields& fields);
KeyValue leadingValueOfBuffer(int order);  // of the company in the COMPANY buffer
void putLeadingValue(int order, const KeyValue& value);  // into the COMPANY buffer

// Puts the locator text into the order's key fields of the COMPANY buffer: as
// text for the text orders, as the number the text reads as otherwise; the
// name part so that the search starts at the first company having that value
// in the list's direction.
void putLocator(int order, const std::string& text, bool descending);

// The key fields of every order, taken from and put back into the COMPANY
// buffer: a row keeps them so the view can be set at its company in any order.
struct KeyFields {
  std::string name, regNo, clientRef, manager, groupName;
  int32_t lastAccounts = 0, lastAr = 0, nextAccounts = 0, nextAr = 0;
  int32_t userDates[10] = {};
  int16_t toDo = 0;
  static KeyFields fromBuffer();
  void toBuffer() const;
};

}  // namespace tq::colist
