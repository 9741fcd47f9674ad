#pragma once
// What the person form shows and keeps in step on every event: the heading,
// the filing name, the personal authentication data advice, the country
// name that follows its code, and the corporate layout.
#include <array>
#include <string>
#include <vector>

#include "dictionary/tables/person/person.h"

namespace tq::persons {

// The seven authentication items in window order and their labels.
const std::array<const char*, 7>& padLabels();
std::array<rt::Text<3>*, 7> padItems(PERSON_RECORD& p);
// Clears PER:PAD_2 and PER:PAD_4 (never used).
void clearUnusedPad(PERSON_RECORD& p);
// The advice line under the items ("" when three items of three characters).
std::string padMessage(const PERSON_RECORD& p);

// Title, first initial, surname and honours.
std::string heading(const PERSON_RECORD& p);
// When the surname or forenames differ from the last seen, remembers them and
// sets the filing name to "surname forenames".
void followFilingName(PERSON_RECORD& p, std::string& lastSurname, std::string& lastForenames);

struct CorporateLayout {
  bool corporate;
  const char* surnamePrompt;
  const char* addressPrompt;
};
CorporateLayout corporateLayout(const PERSON_RECORD& p);
// Clears the fields the layout does not show (individual or corporate ones).
void clearForLayout(PERSON_RECORD& p);

// The entries required now: the surname; for a corporate body within the
// EEA the place of registration and registration number; the country text
// while the country code is "OTHER".
struct RequiredEntries {
  bool surname = true, place = false, regno = false, country = false;
};
RequiredEntries requiredEntries(const PERSON_RECORD& p);
// Whether a required entry is empty.
bool requiredMissing(const PERSON_RECORD& p);

// COUNTRIES (open): the codes in display order; the name of a code (blank when none has it).
std::vector<std::string> countryCodes();
std::string countryName(const std::string& code);

}  // namespace tq::persons
