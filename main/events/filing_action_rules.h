#pragma once
// The rules of the filing-action reminders, apart from their windows: the
// description of each form number, which form screen handles it and which
// records it needs, the company-type check, the password rule of the list,
// the delete questions of the reminder form and the hand-over values the
// form screens read.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::events {

// The description the list and the reminders report show for a reminder
// (at most 100 characters). `officerKind` is the appointment's
// DIR:DIRECTORFLAG ("Director", "Company Secretary"; blank when the
// appointment is gone) and `corporate` its corporate indicator.
std::string FilingActionDescription(std::string_view formNo, std::string_view notes, std::string_view officerKind = {},
                                    bool corporate = false);

// The description the reminder form shows: its own table, the LLP forms with
// the long wording and no 2009-series numbers.
std::string reminderFormDescription(std::string_view formNo, std::string_view notes, std::string_view officerKind = {});

// The notes on one line: control characters become blanks, leading blanks
// go, the first 100 characters are kept.
std::string notesOnOneLine(std::string_view notes);

// LLP forms are those whose number begins with "LL"; a company is an LLP when
// its type is "LLP".
bool isLlpForm(std::string_view formNo);
bool isLlpCompany(std::string_view typeCompany);
// "363a", "LLP363", "AR01", "LL AR01": created and deleted by the software alone.
bool isAnnualReturnForm(std::string_view formNo);

// The records the "Produce Form/eFile" action loads for a form number.
enum class LoadPath {
  None,          // blank number: the action is not available
  Officer,       // the officer appointment, its company, presenter and person
  Member,        // the member, its company, presenter and person
  Company,       // the company by registration number
  OfficerChange, // the company; then the person (linked, "All") or the appointment
  MemberChange,  // the company; then the person (linked) or the member
};

struct ReminderScreen {
  LoadPath path = LoadPath::None;
  std::string_view screen;        // the screen's procedure name
  std::string_view linkedScreen;  // the screen when the reminder is linked and the person path is taken
  bool givesLink = false;         // the screen takes the link identifier as its parameter
  bool asksAllOrJustOne = false;  // a linked reminder asks "All" or "Just this one"
};

// The form screen of a form number (compared without trailing blanks).
ReminderScreen reminderScreen(std::string_view formNo);

// Which hand-over values a screen reads besides the company part.
enum class ScreenPart { Officer, Member, Company };
ScreenPart screenPart(std::string_view screen);

// The company-type check: the message when the form's family does not fit
// the company's type; empty when it fits.
std::string companyTypeMismatch(std::string_view formNo, std::string_view typeCompany);

// The list's owner: "COM", "PER", "DIR", "MEM" or anything else (all companies).
enum class Owner { All, Company, Person, Officer, Member };
Owner ownerOf(std::string_view ownerType);
// The order number the reminders report is given: 1 company ... 5 all.
int reportOrder(Owner owner);

// The password the list asks before an action on a reminder.
enum class PasswordCheck { None, LinkGroup, Company };
// Before "Produce Form/eFile" and "Delete".
PasswordCheck actionPasswordCheck(std::string_view formNo, std::string_view linkId, Owner owner,
                                  bool companyHasPassword);
// Before "Open".
PasswordCheck openPasswordCheck(Owner owner, bool companyHasPassword);

// The text of the company password prompt.
std::string companyPasswordNotes(std::string_view companyName, std::string_view masterPassword);
// The typed password opens the company: it equals the company's, or a master
// password is set and it equals that. A blank entry never passes.
bool companyPasswordAccepted(std::string_view entered, std::string_view companyPassword,
                             std::string_view masterPassword);

// The reminder form's delete questions, in rule order.
enum class DeleteRule { Refused, Linked, Plain };
DeleteRule deleteRule(std::string_view formNo, std::string_view linkId);
std::string deleteQuestion(DeleteRule rule, std::string_view formNo);
inline constexpr std::string_view kDeleteTitle = "Delete Filing Action";
inline constexpr std::string_view kAnnualReturnRefusal =
    "Filing Action Reminders for Annual Returns are created|and deleted automatically by the software.||"
    "You cannot manually delete this entry.";

// After a "288a", "288b" or "288c" reminder was deleted, the date filed the
// list asks for; `field` 0 none, 1 DIR:DATE_APP_FILED, 2 DIR:DATE_LEFT_FILED,
// 3 DIR:DATE_CHANGE_FILED.
struct DateFiledQuestion {
  int field = 0;
  std::string question;
};
DateFiledQuestion dateFiledQuestion(std::string_view formNo, std::string_view officerKind);

// The list's title for its owner; `filtered` when the action filter is set.
std::string reminderListTitle(bool filtered, Owner owner, std::string_view name);

// The duplicate registration number question of the list.
std::string duplicateRegNoQuestion(std::string_view regNo);

}  // namespace tq::events
