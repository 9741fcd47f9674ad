/*
 * Holds the text rules of the shareholders schedule. They decide which schedule heading and
 * wording apply, and how holder names, joint names, addresses and transfer lines are formed from
 * the extract's fields. Each function depends only on its arguments, plus newListRulesFrom for the
 * schedule choice.
 */
#include "reports/forms_pre2009/members_list_rules.h"

#include "reports/forms_pre2009/extract_rules.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

namespace {
// The significant-holding threshold of the extracts, in whole per cent.
const std::string kThreshold = std::to_string(500 / 100);
}  // namespace

ScheduleTexts scheduleTexts(int32_t toDate, std::string_view typeCompany, uint8_t tradedFlag) {
  const std::string fullList = "You must provide a \"full list\" of all company shareholders on:";
  // A period ending before newListRulesFrom keeps the single older schedule, with addresses.
  if (toDate < newListRulesFrom())
    return {"List of past and present shareholders\r\nSchedule to form 363", "", fullList,
            "Shareholders' name and address", "", true};
  const std::string type = rt::clip(typeCompany);
  // Schedule A applies unless the type begins with "PLC" and tradedFlag is 1. For example, "PLC"
  // with flag 0 gets Schedule A and no addresses.
  if (type.rfind("PLC", 0) != 0 || tradedFlag != 1)
    return {"Schedule A\r\nfor private or non-traded public companies\r\nList of past and present shareholders",
            "This must only be completed by private and public limited companies that have not traded on a "
            "regulated market",
            fullList, "Shareholders' name only", "Do not give shareholder address information", false};
  return {"Schedule B\r\nfor traded public companies\r\nList of past and present shareholders",
          "This must only be completed by companies that have traded on a regulated market and must show the "
          "details of shareholders who held at least " +
              kThreshold + "% of the issued shares of any class of the company at any time during the period",
          "You must provide a list of all the company shareholders who held at least " + kThreshold +
              "% of the issued shares of any class of the company on:",
          "Shareholders' name and address", "", true};
}

// Joins the non-blank clipped parts with single spaces: ("Mr", "", "Smith") gives "Mr Smith", and
// all blank parts give "".
std::string holderName(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string out;
  for (std::string_view part : {title, forenames, surname}) {
    const std::string p = rt::clip(part);
    if (p.empty()) continue;
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

std::string nameLines(const std::string& holder, const std::string& joint) {
  return joint.empty() ? holder : holder + "\r\n& " + joint;
}

std::string addressBlock(std::string_view add1, std::string_view add2, std::string_view add3, std::string_view add4,
                         std::string_view add5) {
  // The first line is always kept, even when blank; later blank lines are dropped. Each kept line
  // ends in CRLF.
  std::string out = rt::clip(add1) + "\r\n";
  for (std::string_view line : {add2, add3, add4, add5})
    if (!rt::clip(line).empty()) out += rt::clip(line) + "\r\n";
  return out;
}

bool transferLine(int32_t date, std::string_view type, long long shares, int32_t fromDate, int32_t toDate) {
  // A transfer line needs a date inside the inclusive period, a type starting with "Transfer" and
  // a negative share count, so acquisitions never qualify.
  return date >= fromDate && date <= toDate && rt::clip(type).rfind("Transfer", 0) == 0 && shares < 0;
}

}  // namespace tq::forms_pre2009
