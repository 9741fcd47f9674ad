#pragma once
// The fill rules of the 2009-series printed forms that do not need a report:
// character boxes, date boxes, the joined names and texts of the forms, the
// identification line at the foot of the pages and the page origin.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tq::forms2009 {

// The text shown by `boxes` one-character boxes: the value from the left,
// cut after `boxes` characters, padded with spaces. Printed as stored.
std::string boxText(std::string_view value, int boxes);

// The eight date boxes: day, month (both zero-filled) and the four-digit
// year; eight spaces for a date of 0.
std::string dateBoxes(int32_t date);

// Box k (1-based) of a box text; a space past its end.
std::string boxAt(const std::string& text, int k);

// Each part clipped and joined by single spaces, leading spaces removed
// (blank parts leave nothing).
std::string joinWords(std::initializer_list<std::string_view> parts);

// The person as the descriptions give it: title, forenames, surname and
// honours each clipped and joined by single spaces (a blank part still keeps
// its space), then left-justified keeping the length.
std::string descriptionPerson(std::string_view title, std::string_view forenames, std::string_view surname,
                              std::string_view honours);

// Title, a space, the first character of the forenames, a space and the surname.
std::string shortName(std::string_view title, std::string_view forenames, std::string_view surname);

// dd/mm/yyyy; blank for 0.
std::string ddmmyyyy(int32_t date);

// The company's full name: the long name when it is not blank, else the name.
std::string fullCompanyName(std::string_view longName, std::string_view name);

// `lead` (e.g. "Form AP01 for ") + `who` + " of " + the full name + " (Company No." + regno + ")".
std::string identificationLine(std::string_view lead, std::string_view who, std::string_view fullName,
                               std::string_view regNo);

// The report origin of a printed form: margin × 1000 − 150 thousandths of an inch.
double originOf(double marginInches);

// The registrar's code of the maker of the forms software, printed at the
// foot of every page: "CHFP" and three digits, fixed when the program is built.
std::string formsProviderCode();

// The version texts at the foot of the pages.
inline constexpr const char* kVersionOfficerForms = "05/10 Version 4.0";
inline constexpr const char* kVersionAnnualReturn = "04/11 Version 4.1";
inline constexpr const char* kVersionAllotment = "03/11 Version 5.0";

}  // namespace tq::forms2009
