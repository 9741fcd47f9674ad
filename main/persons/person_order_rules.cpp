#include "main/persons/person_order_rules.h"

#include "dictionary/tables/person/person.h"
#include "runtime/core/text.h"

namespace tq::persons {

namespace {

// The locator text, or past every text that starts with it (the high end).
std::string paddedPersonText(const std::string& text, bool high) {
  if (!high) return text;
  std::string out = text;
  for (int i = 0; i < 250; ++i) out += "\xF4\x8F\xBF\xBF";
  return out;
}

}  // namespace

common::PagedView personOrderView(int key, int order, PersonSortText sortText, PersonSetSortText setSortText) {
  common::PagedView v;
  v.table = &PERSON;
  v.key = key;
  v.sortField = [order, sortText] { return common::SortValue(rt::upper(sortText(order))); };
  v.primeLocator = [order, setSortText](const std::string& t, bool high) {
    PERSON.clear();
    setSortText(order, paddedPersonText(t, high));
  };
  v.thumbTable = true;
  return v;
}

}  // namespace tq::persons
