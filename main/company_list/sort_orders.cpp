/*
 * Maps each of the twenty list orders to its COMPANY key, the column whose heading picks it, and
 * its key kind. It also moves an order's first key component between the COMPANY buffer, KeyFields
 * snapshots and the KeyValue variant. sortOrder and orderForColumn turn an order number or a
 * heading click into a table row, falling back to the name order. putLocator fills the buffer for
 * a keyed search from typed text and sets the name part to the lowest or highest name, as the
 * direction needs. Every switch branches on the table's order, so orders 8 to 17 share the default
 * branch for the ten user dates.
 */
#include "main/company_list/sort_orders.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "dictionary/tables/company.h"
#include "runtime/core/text.h"

namespace tq::colist {

namespace {

using K = COMPANY_RECORD;

// Row n-1 holds order n, and sortOrder indexes by that, so the rows must stay in this order. Only
// the register-number order and the name order have endsWithName false.
const SortOrder kTable[kOrders] = {
    {1, K::LASTACCOUNTSKEY, 12, KeyKind::Number, true},
    {2, K::LASTARKEY, 14, KeyKind::Number, true},
    {3, K::ACFILEDATEKEY, 13, KeyKind::Number, true},
    {4, K::CLIENT_REF_KEY, 16, KeyKind::Text, true},
    {5, K::MANAGERKEY, 17, KeyKind::Text, true},
    {6, K::REGNOKEY, 9, KeyKind::Text, false},
    {7, K::TODOKEY, 1, KeyKind::ToDo, true},
    {8, K::D1KEY, 18, KeyKind::Number, true},
    {9, K::D2KEY, 19, KeyKind::Number, true},
    {10, K::D3KEY, 20, KeyKind::Number, true},
    {11, K::D4KEY, 21, KeyKind::Number, true},
    {12, K::D5KEY, 22, KeyKind::Number, true},
    {13, K::D6KEY, 23, KeyKind::Number, true},
    {14, K::D7KEY, 24, KeyKind::Number, true},
    {15, K::D8KEY, 25, KeyKind::Number, true},
    {16, K::D9KEY, 26, KeyKind::Number, true},
    {17, K::D10KEY, 27, KeyKind::Number, true},
    {18, K::GROUPNAMEKEY, 28, KeyKind::Text, true},
    {19, K::NEXTARDUEDATEKEY, 15, KeyKind::Number, true},
    {20, K::NAMEKEY, 7, KeyKind::Text, false},
};

// Index 0 to 9 gives DATE1 to DATE10. Callers pass order - 8, so order 12 gives DATE5.
int32_t* userDate(int n) {
  int32_t* dates[10] = {&COM.DATE1, &COM.DATE2, &COM.DATE3, &COM.DATE4, &COM.DATE5,
                        &COM.DATE6, &COM.DATE7, &COM.DATE8, &COM.DATE9, &COM.DATE10};
  return dates[n];
}

// The highest name a key can hold: the start of a descending key's value group.
std::string highestName() {
  // Fifty copies of one four-byte sequence, 200 bytes in all.
  std::string s;
  for (int i = 0; i < 50; ++i) s += "\xF4\x8F\xBF\xBF";
  return s;
}

int64_t readNumber(const std::string& text) {
  // The number the text reads as: its leading sign and digits, 0 otherwise.
  return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

const SortOrder& sortOrder(int order) {
  // For example, 0 or 21 falls back to the name order.
  if (order < 1 || order > kOrders) order = kNameOrder;
  return kTable[order - 1];
}

int orderForColumn(int column) {
  // The first row with that column wins; each column appears in only one row.
  for (const auto& o : kTable)
    if (o.column == column) return o.order;
  return kNameOrder;
}

bool sortableColumn(int column) { return column == 1 || column == 7 || column == 9 || (column >= 12 && column <= 28); }

KeyValue leadingValue(int order, const KeyFields& k) {
  // Because the switch uses the table's order, an out-of-range order reads the name. Text values
  // are clipped and put in capitals, so they compare in capitals.
  switch (sortOrder(order).order) {
    case 1: return int64_t(k.lastAccounts);
    case 2: return int64_t(k.lastAr);
    case 3: return int64_t(k.nextAccounts);
    case 4: return rt::upper(rt::clip(k.clientRef));
    case 5: return rt::upper(rt::clip(k.manager));
    case 6: return rt::upper(rt::clip(k.regNo));
    case 7: return int64_t(k.toDo);
    case 18: return rt::upper(rt::clip(k.groupName));
    case 19: return int64_t(k.nextAr);
    case 20: return rt::upper(rt::clip(k.name));
    // Orders 8 to 17 read userDates[0] to userDates[9].
    default: return int64_t(k.userDates[sortOrder(order).order - 8]);
  }
}

KeyValue leadingValueOfBuffer(int order) {
  const COMPANY_RECORD& com = COM;
  switch (sortOrder(order).order) {
    case 1: return int64_t(com.DATE_LAST_ACS);
    case 2: return int64_t(com.DATE_LAST_AR);
    case 3: return int64_t(com.N1);
    case 4: return rt::upper(com.CLIENTREF.clip());
    case 5: return rt::upper(com.T3.clip());
    case 6: return rt::upper(com.REGNO.clip());
    case 7: return int64_t(com.TODO);
    case 18: return rt::upper(com.GROUPNAME.clip());
    case 19: return int64_t(com.NEXTARDUEDATE);
    case 20: return rt::upper(com.NAME.clip());
    default: return int64_t(*userDate(sortOrder(order).order - 8));
  }
}

void putLeadingValue(int order, const KeyValue& value) {
  // A value of the other kind reads as empty text or 0, so putting text into a date order stores
  // 0.
  std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::string();
  int64_t number = std::holds_alternative<int64_t>(value) ? std::get<int64_t>(value) : 0;
  switch (sortOrder(order).order) {
    case 1: COM.DATE_LAST_ACS = int32_t(number); break;
    case 2: COM.DATE_LAST_AR = int32_t(number); break;
    case 3: COM.N1 = int32_t(number); break;
    case 4: COM.CLIENTREF = text; break;
    case 5: COM.T3 = text; break;
    case 6: COM.REGNO = text; break;
    case 7: COM.TODO = int16_t(number); break;
    case 18: COM.GROUPNAME = text; break;
    case 19: COM.NEXTARDUEDATE = int32_t(number); break;
    case 20: COM.NAME = text; break;
    default: *userDate(sortOrder(order).order - 8) = int32_t(number); break;
  }
}

void putLocator(int order, const std::string& text, bool descending) {
  const SortOrder& o = sortOrder(order);
  if (o.kind == KeyKind::Text)
    putLeadingValue(o.order, text);
  else
    putLeadingValue(o.order, readNumber(text));
  if (o.endsWithName) {
    // Order 7's key runs downwards; reading the list backwards swaps the ends too.
    bool keyDescending = o.order == kToDoOrder;
    // Order 4 read forwards gets an empty name, so the search starts before every company with
    // that client reference. Order 7 read forwards, or order 4 read backwards, gets the highest
    // name instead.
    COM.NAME = (keyDescending != descending) ? highestName() : std::string();
  }
}

// Pairs with toBuffer, so a row's snapshot can be put back into COM to position the view at that
// company in any order.
KeyFields KeyFields::fromBuffer() {
  const COMPANY_RECORD& com = COM;
  KeyFields k;
  k.name = com.NAME.str();
  k.regNo = com.REGNO.str();
  k.clientRef = com.CLIENTREF.str();
  k.manager = com.T3.str();
  k.groupName = com.GROUPNAME.str();
  k.lastAccounts = com.DATE_LAST_ACS;
  k.lastAr = com.DATE_LAST_AR;
  k.nextAccounts = com.N1;
  k.nextAr = com.NEXTARDUEDATE;
  const int32_t dates[10] = {com.DATE1, com.DATE2, com.DATE3, com.DATE4, com.DATE5,
                             com.DATE6, com.DATE7, com.DATE8, com.DATE9, com.DATE10};
  std::copy(std::begin(dates), std::end(dates), k.userDates);
  k.toDo = com.TODO;
  return k;
}

void KeyFields::toBuffer() const {
  COM.NAME = name;
  COM.REGNO = regNo;
  COM.CLIENTREF = clientRef;
  COM.T3 = manager;
  COM.GROUPNAME = groupName;
  COM.DATE_LAST_ACS = lastAccounts;
  COM.DATE_LAST_AR = lastAr;
  COM.N1 = nextAccounts;
  COM.NEXTARDUEDATE = nextAr;
  for (int i = 0; i < 10; ++i) *userDate(i) = userDates[i];
  COM.TODO = toDo;
}

}  // namespace tq::colist
