#pragma once
// The texts the minutes compose: dates in words, ordinals, the rich-text
// headings of a minute, the markers of an imported standard minute, the
// registered office, officers' display names, dividend rates and the name and
// address of a person picked for the minutes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::minutes {

// "21st January 2009"; the row of 27 dots for day 0.
std::string dateInWords(int32_t day);
// The ordinal of a whole number: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th.
std::string ordinal(int32_t n);

// The first part of every heading: the font and colour tables, centred, the
// company name at 12 points bold and "(Company Number ...". Name and number are
// escaped for RTF.
std::string headingPrefix(std::string_view companyName, std::string_view companyNumber);
std::string directorsHeading(std::string_view companyName, std::string_view companyNumber, int32_t meetingDate);
std::string agmHeading(std::string_view companyName, std::string_view companyNumber, int32_t agmNumber,
                       int32_t meetingDate);
std::string plainHeading(std::string_view companyName, std::string_view companyNumber);
// MIN:DESCRIPTION and MIN:SUBJECT of an AGM minute.
std::string agmDescription(int32_t agmNumber);
std::string agmSubject(int32_t agmNumber);

// The standard minute handed back by the selection: the first "[START]" becomes
// bold on, the first "[END]" the paragraph reset and bold off.
std::string replaceMarkers(std::string text);

// The registered office as one text: line 1 and every further line that is not
// blank, joined by CR LF or by ", ".
std::string registeredOffice(const std::array<std::string, 5>& lines, bool commas);

// Initials of forenames: the first letter of each blank-separated word.
std::string initials(std::string_view forenames);
// Title, initials and surname, each left out when blank.
std::string displayName(std::string_view title, std::string_view forenames, std::string_view surname);

// A dividend rate with at least two decimals: 5 -> 5.00, 12.5 -> 12.50, 0.0125 kept.
std::string rateText(std::string_view plainDecimal);
// A whole number with commas between groups of three digits; blank for 0.
std::string shareCount(int64_t n);

struct PersonText {
  std::string title, forenames, surname, honours;
  std::array<std::string, 7> address;  // lines 1-3, town, county, postcode, country
};
// The name and address block a person picked for the minutes gives.
std::string nameAndAddress(const PersonText& p);

}  // namespace tq::minutes
