#pragma once
// Rules the conversion steps share, callable without a window: the country
// rule, the current form of unique references and the member-company text.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::convert {

// The country list's code and name for a country name (case ignored); false
// when the list lacks it.
bool findCountry(std::string_view name, std::string& code, std::string& listName);

// The country rule for a pair whose code is blank: United Kingdom forms (and a
// blank name) give "GBR"/"United Kingdom", a listed name the list's code and
// name, any other name "OTHER" with the name kept.
void settleCountry(std::string& name, std::string& code);

// The code of a company's or presenter's country (rule of the company pass):
// "GBR" for the United Kingdom forms (the name becomes "United Kingdom"),
// the four home nations, "" for any other name.
std::string homeCountryCode(std::string& name);

// True when a reference is of the current form ("UID:" exactly).
bool currentReference(std::string_view reference);

// The key text of a reference: surname|forenames|dd/mm/yyyy|postcode|own id.
std::string referenceKey(std::string_view surname, std::string_view forenames, int32_t birth,
                         std::string_view postcode, std::string_view own);

// `reference` with its part before its last "C" (all of it without one),
// "C" and the company identifier.
std::string memberCompanyId(std::string_view reference, int32_t companyId);

// The part of a member-company identifier before its last "C"; "" without one.
std::string memberIdOf(std::string_view memberCompanyId);

std::string upperText(std::string_view text);

// The same day and month a year later; 29 February gives 28 February.
int32_t sameDayNextYear(int32_t date);

}  // namespace tq::convert
