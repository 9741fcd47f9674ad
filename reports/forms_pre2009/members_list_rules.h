#pragma once
// The schedule of past and present shareholders: its heading texts by the
// return date and the company, the holder's name lines and address, and
// which rows are disposals by transfer within the period.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms_pre2009 {

struct ScheduleTexts {
  std::string title, instruction, bullet, nameHeading, nameHeading2;
  bool addresses = false;
};
ScheduleTexts scheduleTexts(int32_t toDate, std::string_view typeCompany, uint8_t tradedFlag);

// Title, forenames and surname, each clipped, joined by single blanks; a
// blank part adds nothing.
std::string holderName(std::string_view title, std::string_view forenames, std::string_view surname);
// The holder and, on a second line, "& " and the joint holder.
std::string nameLines(const std::string& holder, const std::string& joint);
// The first line and every further line that is not blank, each ending in a line break.
std::string addressBlock(std::string_view add1, std::string_view add2, std::string_view add3, std::string_view add4,
                         std::string_view add5);
// A disposal by transfer within the period: a transfer line is printed.
bool transferLine(int32_t date, std::string_view type, long long shares, int32_t fromDate, int32_t toDate);

}  // namespace tq::forms_pre2009
