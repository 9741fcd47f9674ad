#pragma once
// The drop lists of the instruction form: the types of articles, the
// standard objects clauses, the UK countries, the name endings allowed by the
// articles and the declarants among the instruction's officers.
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/formation/articles.h"

namespace tq::ef {

struct ListEntry {
  std::string text;   // what the list shows and the field stores
  int32_t number = 0; // articles and objects: the reference as a number; declarants: the officer
  bool director = false, secretary = false;
};

// Articles that are not defunct, have a reference and are not the "BESPOKE" one, in display order.
std::vector<ListEntry> articlesList();
// The same by the references of the earlier generation (ARTICLES:REF).
std::vector<ListEntry> earlierArticlesList();
// Standard objects clauses except reference `excluded` (the current form
// leaves out 910, the earlier one 500), by name.
std::vector<ListEntry> objectsList(const std::string& excluded = "910");
// UK countries except "NON-UK", in display order (codes).
std::vector<ListEntry> ukCountriesList();
// The endings of `a`, blanks left out, then a blank one when allowed.
std::vector<std::string> endingsOf(const ARTICLES_RECORD& a);
// The directors and secretaries whose company name is `name` exactly, by surname and forenames.
std::vector<ListEntry> declarantsList(const std::string& name);

// The declarant's position once `entry` is chosen: a blank one becomes
// "Secretary"; one the officer cannot hold becomes the other.
std::string declarantPosition(const ListEntry& entry, const std::string& position);

}  // namespace tq::ef
