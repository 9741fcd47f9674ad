/*
 * Turns a filing-action reminder's stored fields into the texts the report prints: a form name
 * taken from a fixed table or from the reminder's notes, a sort heading, a created date-and-time
 * text and the PDF's long description by owner type. The functions keep no state and can be called
 * in any order. Dates go through dmy from the office rules, so a zero date prints blank.
 */
#include "reports/office/filing_action_rules.h"

#include <cstdio>

#include "functions/text/STRIPNULLS.h"
#include "reports/office/office_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq::office {

std::string reminderFormName(std::string_view formNo, std::string_view notes, std::string_view officerKind) {
  std::string f = rt::clip(formNo);
  std::string kind = rt::clip(officerKind);
  // A form number that clips to empty falls back to the notes, copied before STRIPNULLS runs, so
  // the caller's notes stay as they were, and then cut to 100 characters.
  if (f.empty()) {
    std::string text(notes);
    STRIPNULLS(text, 1);
    return rt::cut(text, 100);
  }
  struct Name {
    const char* form;
    const char* name;
  } static const names[] = {
      {"190", "Location of Register of Debenture Holders"},
      {"LLP190", "Location of Register of Debenture Holders of an LLP"},
      {"225", "Change of Accounting Reference Date"},
      {"LLP225", "Change of Accounting Reference Date of an LLP"},
      {"287", "Change of Registered Office Address"},
      {"LLP287", "Change of Registered Office Address of an LLP"},
      {"318", "Location of Directors Service Contracts"},
      {"353", "Location of Register of Members"},
      {"363a", "Annual Return"},
      {"LLP363", "Annual Return for an LLP"},
      {"LLP288a", "Appointment of a Member to an LLP"},
      {"LLP288b", "Terminating the Membership of a Member of an LLP"},
      {"LLP288c", "Change of Particulars of a Member of an LLP"},
  };
  // The lookup is exact and case-sensitive after clipping, so "363A" matches no entry and gives a
  // blank name.
  for (const Name& n : names)
    if (f == n.form) return n.name;
  // The 288 forms append the clipped officer kind: "288b" with kind "Secretary  " gives
  // "Termination of Appointment of Secretary".
  if (f == "288a") return "Appointment of " + kind;
  if (f == "288b") return "Termination of Appointment of " + kind;
  if (f == "288c") return "Change in Particulars of " + kind;
  // Any other non-blank number gives an empty name, not the notes.
  return {};
}

std::string reminderSortDescription(int sortNumber) {
  static const char* texts[] = {"By Form No",       "By Company Name",           "By Person Name",
                                "By Company Reg No", "By Date Reminder Created", "By Event Date"};
  // Sort number 3 gives texts[2], "By Person Name"; 0, 7 or a negative number give an empty text,
  // so nothing outside the array is read.
  return sortNumber >= 1 && sortNumber <= 6 ? texts[sortNumber - 1] : "";
}

std::string createdText(int32_t date, int32_t time) {
  std::string t;
  // A zero time gives no time part; any other time is split into hours, minutes and seconds with
  // two digits each.
  if (time != 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time));
    t = buf;
  }
  std::string d = dmy(date);
  // With both parts set the result is "dd/mm/yyyy hh:mm:ss"; with only one set it is that part
  // alone; with both zero it is empty.
  return d.empty() ? t : t.empty() ? d : d + " " + t;
}

std::string reminderLongDescription(std::string_view ownerType, const ReminderOwnerNames& n) {
  // Owner types are compared exactly; any other value, empty included, gives the all-reminders
  // heading with the clipped manager/presenter and filter lines, all joined by CR LF.
  if (ownerType == "COM") return "Filing Action Reminder Report for Company: " + n.company;
  if (ownerType == "PER") return "Filing Action Reminder Report for Person: " + n.person;
  if (ownerType == "DIR")
    return "Filing Action Reminder Report for " + rt::clip(n.officerKind) + ": " + n.person + "\r\nof " + n.company;
  if (ownerType == "MEM") return "Filing Action Reminder Report for Member: " + n.person + "\r\nof " + n.company;
  return "Filing Action Reminder Report\r\n" + rt::clip(n.managerPresenter) + "\r\n" + rt::clip(n.filterDescription);
}

}  // namespace tq::office
