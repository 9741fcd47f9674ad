/*
 * Turns an allotment's share class type, dates, entry count and amounts into the texts that form
 * 88(2) prints and the description and note of its event row. Every date goes through
 * forms2009::ddmmyyyy. A single day (from equal to to) gets "On" or "allotted on" wording instead
 * of a period.
 */
#include "reports/forms_pre2009/allotment_rules.h"

#include <algorithm>

#include "reports/forms2009/form_rules.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

ClassColumn classColumn(std::string_view shareType) {
  const std::string t = rt::clip(shareType);
  // The type is compared after rt::clip and the match is case-sensitive, so a type that clips to
  // empty is treated as Ordinary.
  if (t.empty() || t == "Ordinary") return ClassColumn::Ordinary;
  if (t == "Preference") return ClassColumn::Preference;
  if (t == "Other") return ClassColumn::Other;
  return ClassColumn::None;
}

std::string periodLine(int32_t from, int32_t to) {
  if (from == to) return "On " + forms2009::ddmmyyyy(from);
  return "For the period " + forms2009::ddmmyyyy(from) + " to " + forms2009::ddmmyyyy(to);
}

// (entries + 6) / 7 rounds up: 7 entries give 1 sheet, 8 give 2, and zero or a negative count
// gives none.
int continuationSheets(int entries) { return entries <= 0 ? 0 : (entries + 6) / 7; }

std::string moneyText(const rt::Decimal& value) {
  const std::string plain = value.toString();
  const size_t point = plain.find('.');
  // With no point in the text, two places are used. Otherwise the digits after the point are
  // counted, so "12.5" gives 1, which is raised to 2, and seven digits are cut to 6.
  int places = point == std::string::npos ? 2 : static_cast<int>(plain.size() - point - 1);
  places = std::clamp(places, 2, 6);
  std::string number = rt::format(value, "@n19." + std::to_string(places));
  // The picture may leave leading blanks, which are stripped so that "£" sits against the number.
  const size_t first = number.find_first_not_of(' ');
  return "£" + (first == std::string::npos ? std::string() : number.substr(first));
}

std::string allotmentEventDescription(std::string_view shareClass, int32_t from, int32_t to) {
  std::string d = "Form 88(2) - Return of Allotments - " + rt::clip(shareClass);
  d += from == to ? " - allotted on " + forms2009::ddmmyyyy(from)
                  : " - allotted between " + forms2009::ddmmyyyy(from) + " and " + forms2009::ddmmyyyy(to);
  // The description is cut to its first 200 bytes.
  return d.substr(0, 200);
}

std::string allotmentEventNote(std::string_view shareClass, int32_t from, int32_t to) {
  return "Return of Allotments Form 88(2) printed\r\n\r\nRe allotment of " + rt::clip(shareClass) + "\r\n\r\n" +
         (from == to ? "On " + forms2009::ddmmyyyy(from)
                     : "Between " + forms2009::ddmmyyyy(from) + " and " + forms2009::ddmmyyyy(to));
}

}  // namespace tq::forms_pre2009
