/*
 * Turns stored values into the strings that form controls print, without any report or storage
 * access. It covers fixed-width box texts and single characters taken from them, date strings,
 * joined names, the identification line at the foot of the page, the page origin and the provider
 * code.
 */
#include "reports/forms2009/form_rules.h"

#include <cstdio>

#include "runtime/core/date.h"
#include "runtime/core/text.h"

#ifndef TQ_FORMS_PROVIDER_CODE
// When TQ_FORMS_PROVIDER_CODE is defined at build time, that value is used; otherwise this literal
// applies.
#define TQ_FORMS_PROVIDER_CODE "CHFP000"
#endif

namespace tq::forms2009 {

std::string boxText(std::string_view value, int boxes) {
  // Padding counts characters with rt::charLength. For example, boxText("AB", 4) gives "AB"
  // followed by two spaces, and a six-character value is cut to its first four.
  std::string out = rt::sub(std::string(value), 1, boxes);
  while (static_cast<int>(rt::charLength(out)) < boxes) out += ' ';
  return out;
}

std::string dateBoxes(int32_t date) {
  if (date == 0) return std::string(8, ' ');
  char buf[16];
  // A date of 5 March 2010 gives "05032010", which fits the d d m m y y y y picture.
  std::snprintf(buf, sizeof buf, "%02d%02d%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return buf;
}

std::string boxAt(const std::string& text, int k) {
  std::string c = rt::sub(text, k, 1);
  // An empty piece becomes a space, so every box prints something.
  return c.empty() ? std::string(" ") : c;
}

std::string joinWords(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) {
    std::string c = rt::clip(p);
    size_t lead = c.find_first_not_of(' ');
    // Blank parts are skipped entirely, so {"Mr ", "", " John"} gives "Mr John".
    if (lead == std::string::npos) continue;
    if (!out.empty()) out += ' ';
    out += c.substr(lead);
  }
  return out;
}

std::string descriptionPerson(std::string_view title, std::string_view forenames, std::string_view surname,
                              std::string_view honours) {
  // Blank parts keep their separators. Title "Mr", blank forenames, surname "Smith" and blank
  // honours give "Mr  Smith " before rt::left.
  std::string s = rt::clip(title) + " " + rt::clip(forenames) + " " + rt::clip(surname) + " " + rt::clip(honours);
  return rt::left(s);
}

std::string shortName(std::string_view title, std::string_view forenames, std::string_view surname) {
  size_t first = forenames.find_first_not_of(' ');
  // Blank forenames give a space as the initial, so "Mr", "", "Smith" gives "Mr   Smith", while
  // forenames " John" give "Mr J Smith".
  std::string initial = first == std::string_view::npos ? std::string(" ") : rt::sub(forenames.substr(first), 1, 1);
  return rt::clip(title) + " " + initial + " " + rt::clip(surname);
}

std::string ddmmyyyy(int32_t date) {
  if (date == 0) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return buf;
}

std::string fullCompanyName(std::string_view longName, std::string_view name) {
  std::string l = rt::clip(longName);
  return l.find_first_not_of(' ') == std::string::npos ? rt::clip(name) : l;
}

std::string identificationLine(std::string_view lead, std::string_view who, std::string_view fullName,
                               std::string_view regNo) {
  // Only regNo is clipped; lead, who and fullName are used exactly as passed.
  return std::string(lead) + std::string(who) + " of " + std::string(fullName) + " (Company No." + rt::clip(regNo) +
         ")";
}

// A margin of 0.5 inch gives an origin of 350.
double originOf(double marginInches) { return marginInches * 1000 - 150; }

std::string formsProviderCode() { return TQ_FORMS_PROVIDER_CODE; }

}  // namespace tq::forms2009
