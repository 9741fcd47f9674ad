/*
 * Implements the window-free officer rules. It picks a form number from the event, date, role and
 * corporate indicator, and compares service addresses and particulars through the joined address
 * lines. It filters the personal authentication data items, clips a share-interest period, checks
 * a mail address and builds the mailto request without splitting a per cent escape. It also
 * formats dates and the form heading. The functions share no state.
 */
#include "main/officers/officer_rules.h"

#include <cstdio>
#include <cstdlib>

#include "functions/address/CONCATADDRESS.h"
#include "functions/paths/URLENCODE.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::officers {

namespace {

// Any date before this day, including 0, takes the older three-character form numbers.
int32_t firstDayOf2009Forms() { return rt::makeDate(1, 10, 2009); }

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The fixed part of the request, after the address.
constexpr const char* kRequestBody[] = {
    "?subject=Request%20for%20Personal%20Authentication%20Data",
    "&body=Please%20supply%20THREE%20pieces%20of%20information%20from%20the%20list%20below%20to%20be%20used%20as%20",
    "an%20electronic%20signature%20when%20we%20submit%20forms%20electronically%20on%20your%20behalf:%0A%0A",
    "1.%20First%20three%20letters%20of%20the%20town%20where%20you%20were%20born%0A",
    "2.%20Last%20three%20digits%20of%20your%20telephone%20number%0A",
    "3.%20Last%20three%20characters%20of%20your%20National%20Insurance%20Number%0A",
    "4.%20Last%20three%20digits%20of%20your%20Passport%20Number%0A",
    "5.%20First%20three%20letters%20of%20your%20Mother's%20Maiden%20name%0A",
    "6.%20First%20three%20letters%20of%20your%20eye%20colour%0A",
    "7.%20First%20three%20letters%20of%20your%20Father's%20first%20forename%0A%0A%0A",
};

}  // namespace

// Termination returns before the indicator check, so an indicator outside 0 and 1 still gives TM01
// or TM02, while the other events give empty. Example: a Change after the switch for "Director"
// with indicator 1 gives forms[1][1], CH02; "Company Secretary" with 0 gives forms[1][2], CH03.
std::string officerFormNumber(OfficerEvent event, int32_t date, std::string_view role, int corporate) {
  const std::string r = rt::clip(role);
  const bool early = date < firstDayOf2009Forms();
  if (event == OfficerEvent::Termination) {
    if (early) return "288b";
    return r == "Director" ? "TM01" : "TM02";
  }
  if (early) return event == OfficerEvent::Appointment ? "288a" : "288c";
  if (corporate != 0 && corporate != 1) return "";
  const char* const forms[2][4] = {{"AP01", "AP02", "AP03", "AP04"}, {"CH01", "CH02", "CH03", "CH04"}};
  const int series = event == OfficerEvent::Appointment ? 0 : 1;
  if (r == "Director") return forms[series][corporate];
  if (r == "Company Secretary") return forms[series][2 + corporate];
  return "";
}

std::string joinedServiceAddress(const DIRECTORS_RECORD& d) {
  return CONCATADDRESS(d.SERVICEADDRESS1.view(), d.SERVICEADDRESS2.view(), d.SERVICEADDRESS3.view(),
                       d.SERVICEADDRESSTOWN.view(), d.SERVICEADDRESSCOUNTY.view(), d.SERVICEADDRESSPOSTCODE.view(),
                       d.SERVICEADDRESSCOUNTRY.view());
}

// For options other than 3, only the option is compared, so differing lines behind the same option
// count as the same address.
bool sameServiceAddress(const DIRECTORS_RECORD& a, const DIRECTORS_RECORD& b) {
  if (a.SERVICEADDRESSOPTION != b.SERVICEADDRESSOPTION) return false;
  return a.SERVICEADDRESSOPTION != 3 || joinedServiceAddress(a) == joinedServiceAddress(b);
}

// Unlike sameServiceAddress, this compares the joined lines whatever the option is.
bool particularsChanged(const DIRECTORS_RECORD& now, const DIRECTORS_RECORD& opening) {
  return !(now.OVERRIDEOCCUPATION == opening.OVERRIDEOCCUPATION) ||
         now.SERVICEADDRESSOPTION != opening.SERVICEADDRESSOPTION ||
         joinedServiceAddress(now) != joinedServiceAddress(opening);
}

// Items 2 and 4 are skipped. The first three non-empty items that remain are kept with their
// 1-based numbers, and every non-empty item is counted and its length checked. Example: items 1, 3
// and 5 of three characters each, with the tick at 1, give pai 1, 3, 5 and no message.
PadCheck checkPad(const DIRECTORS_RECORD& d) {
  PadCheck out;
  const rt::Text<3>* items[] = {&d.PAD_1, &d.PAD_2, &d.PAD_3, &d.PAD_4, &d.PAD_5,
                                &d.PAD_6, &d.PAD_7, &d.PAD_8, &d.PAD_9};
  int count = 0;
  bool shortItem = false;
  for (int i = 0; i < 9; ++i) {
    if (i == 1 || i == 3) continue;  // items 2 and 4 are no longer asked for
    const std::string value = items[i]->clip();
    if (value.empty()) continue;
    if (count < 3) {
      out.pai[count] = std::to_string(i + 1);
      out.pad[count] = value;
    }
    ++count;
    if (value.size() != 3) shortItem = true;
  }
  // Non-numeric text reads as 0 and disables the tab. Only 1 raises a message; any other non-zero
  // value enables the tab but blanks the items.
  const int tick = std::atoi(d.PAD_10.clip().c_str());
  if (tick == 1) {
    if (count > 3) out.message = "* Too many Personal Authentication Data items - only 3 required *";
    else if (count < 3) out.message = "* Insufficient Personal Authentication Data items - 3 required *";
    else if (shortItem) out.message = "* All completed Personal Authentication Data fields must have 3 characters *";
  }
  out.tabEnabled = tick != 0;
  if (shortItem || count != 3 || tick != 1) out.pai = {}, out.pad = {};
  return out;
}

// A zero end means still running. Example: appointed 100, entered 150, left 0, ceased 200 gives
// 150 to 200. With left 120, the end is 120, so the result is none.
std::optional<Period> ownSharesPeriod(int32_t appointed, int32_t left, int32_t entered, int32_t ceased) {
  Period p;
  p.from = entered > appointed ? entered : appointed;
  if (ceased == 0) p.to = left;
  else if (left == 0) p.to = ceased;
  else p.to = ceased < left ? ceased : left;
  if (p.to != 0 && p.to < p.from) return std::nullopt;
  return p;
}

// Every character is checked before the empty test. A non-empty address needs exactly one "@",
// neither first nor last.
bool plainMailAddress(std::string_view address) {
  const std::string a = rt::clip(address);
  int ats = 0;
  for (unsigned char c : a) {
    if (c <= ' ' || c >= 0x7f) return false;
    if (std::string_view("?&%#\"<>\\,;").find(char(c)) != std::string_view::npos) return false;
    if (c == '@') ++ats;
  }
  if (a.empty()) return true;
  const size_t at = a.find('@');
  return ats == 1 && at > 0 && at + 1 < a.size();
}

// Only the footer is URL-encoded, and trailing blanks of the whole body go after the footer is
// added. Example: with limit 10, a "%" at index 8 followed by hex digits at 9 and 10 moves the cut
// back to 8.
std::string padRequestLink(std::string_view address, std::string_view footer, size_t limit) {
  std::string body;
  for (const char* piece : kRequestBody) body += piece;
  body += URLENCODE(rt::clip(footer), 0);
  std::string link = "mailto:" + rt::clip(address) + rt::clip(body);
  if (link.size() <= limit) return link;
  size_t cut = limit;
  // A per cent sign in the last two places starts an escape the cut would split.
  for (size_t back = 1; back <= 2 && back <= cut; ++back)
    if (link[cut - back] == '%' && cut - back + 2 < link.size() && isHex(link[cut - back + 1]) &&
        isHex(link[cut - back + 2])) {
      cut -= back;
      break;
    }
  link.resize(cut);
  return link;
}

std::string dmy(int32_t date) {
  if (date == 0) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return text;
}

std::string directorHeading(std::string_view company, std::string_view title, std::string_view forenames,
                            std::string_view surname) {
  const std::string f = rt::clip(forenames);
  // trimLeft drops the leading blank when the title is empty. An empty forename leaves two blanks
  // before the surname.
  const std::string who = rt::trimLeft(rt::clip(title) + " " + f.substr(0, 1) + " " + rt::clip(surname));
  return rt::clip(company) + "  -  " + who;
}

}  // namespace tq::officers
