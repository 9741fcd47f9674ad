/*
 * Turns filing-action reminder data into display text and decisions, with no record access. Form
 * numbers are matched after trailing blanks are clipped. They map to descriptions through three
 * fixed tables and a wording builder for officer forms, and to form screens through
 * `reminderScreen`; `screenPart` then says which hand-over values a screen reads. Owner codes
 * become an `Owner`, which drives the password checks, the report order and the list title. The
 * delete rule and the date-filed question build the reminder form's prompts from the form number
 * and link identifier.
 */
#include "main/events/filing_action_rules.h"

#include <array>
#include <utility>

#include "functions/filing_actions/annual_return_forms.h"
#include "functions/passwords/password_digest.h"
#include "runtime/core/text.h"

namespace tq::events {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Descriptions of the numbers that need no officer.
constexpr std::array<Pair, 30> kListDescriptions{{
    {"190", "Location of Register of Debenture Holders"},
    {"LLP190", "Location of Register of Debenture Holders of an LLP"},
    {"225", "Change of Accounting Reference Date"},
    {"LLP225", "Change of Accounting Reference Date of an LLP"},
    {"287", "Change of Registered Office Address"},
    {"LLP287", "Change of Registered Office Address of an LLP"},
    {"318", "Location of Directors Service Contracts"},
    {"353", "Location of Register of Members"},
    {"363a", "Annual Return"},
    {"88(2)", "Return of Allotment of Shares"},
    {"LLP363", "Annual Return for an LLP"},
    {"LLP288a", "Appointment of a Member to an LLP"},
    {"LLP288b", "Terminating the Membership of a Member of an LLP"},
    {"LLP288c", "Change of Particulars of a Member of an LLP"},
    {"AD02", "Notification of single alternative inspection location (SAIL)"},
    {"LL AD02", "Notification of single alternative inspection location (SAIL) for an LLP"},
    {"AD03", "Change of location of the company records to the SAIL"},
    {"LL AD03", "Change of location of the company records to the SAIL of an LLP"},
    {"AD04", "Change of location of the records to the registered office"},
    {"LL AD04", "Change of location of the records to the registered office of an LLP"},
    {"AA01", "Change of Accounting Reference Date"},
    {"LL AA01", "Change of Accounting Reference Date of an LLP"},
    {"AD01", "Change of Registered Office Address"},
    {"LL AD01", "Change of Registered Office Address of an LLP"},
    {"AR01", "Annual Return"},
    {"SH01", "Return of Allotment of Shares"},
    {"LL AR01", "Annual Return for an LLP"},
    {"LL AP01", "Appointment of a Member to an LLP"},
    {"LL AP02", "Appointment of a Corporate Member to an LLP"},
    {"LL TM01", "Termination of Appointment of Member of an LLP"},
}};

// Searched only after `kListDescriptions` misses; "LL CH01" and "LL CH02" are not in the first
// table, so they are found here.
constexpr std::array<Pair, 2> kListChangeOfMember{{
    {"LL CH01", "Change of Details of a Member of an LLP"},
    {"LL CH02", "Change of Details of a Corporate Member of an LLP"},
}};

// Used only by `reminderFormDescription`: the older numbers with the long "Limited Liability
// Partnership" wording. A number such as "AD01" is not found here and gets no description on the
// reminder form.
constexpr std::array<Pair, 13> kFormDescriptions{{
    {"190", "Location of Register of Debenture Holders"},
    {"LLP190", "Location of Register of Debenture Holders of a Limited Liability Partnership"},
    {"225", "Change of Accounting Reference Date"},
    {"LLP225", "Change of Accounting Reference Date of a Limited Liability Partnership"},
    {"287", "Change of Registered Office Address"},
    {"LLP287", "Change of Registered Office Address of a Limited Liability Partnership"},
    {"318", "Location of Directors Service Contracts"},
    {"353", "Location of Register of Members"},
    {"363a", "Annual Return"},
    {"LLP363", "Annual Return for a Limited Liability Partnership"},
    {"LLP288a", "Appointment of a Member to a Limited Liability Partnership"},
    {"LLP288b", "Terminating the Membership of a Member of a Limited Liability Partnership"},
    {"LLP288c", "Change of Particulars of a Member of a Limited Liability Partnership"},
}};

// Linear scan over a small table; the first entry whose number equals `form` exactly, case
// included, wins. The returned pointer is into the constexpr table, so it stays valid after the
// call; nullptr means no entry.
template <size_t N>
const std::string_view* lookUp(const std::array<Pair, N>& table, std::string_view form) {
  for (const Pair& p : table)
    if (p.first == form) return &p.second;
  return nullptr;
}

// Exact, case-sensitive comparison against each listed number; an empty list gives false.
bool oneOf(std::string_view form, std::initializer_list<std::string_view> numbers) {
  for (std::string_view n : numbers)
    if (form == n) return true;
  return false;
}

// Builds the wording for officer forms from the officer kind. `corporate` only adds "Corporate "
// to the AP and CH series. For example, "CH02" with kind "Director" and corporate true gives
// "Change of Corporate Directors Details". Numbers outside these series give an empty string.
std::string officerWording(std::string_view form, std::string_view kind, bool corporate) {
  std::string k = rt::clip(kind);
  std::string corp = corporate ? "Corporate " : "";
  if (form == "288a") return "Appointment of " + k;
  if (form == "288b") return "Termination of Appointment of " + k;
  if (form == "288c") return "Change in Particulars of " + k;
  if (oneOf(form, {"AP01", "AP02", "AP03", "AP04"})) return "Appointment of " + corp + k;
  if (oneOf(form, {"TM01", "TM02"})) return "Termination of Appointment of " + k;
  if (oneOf(form, {"CH01", "CH02", "CH03", "CH04"})) return "Change of " + corp + k + "s Details";
  return {};
}

}  // namespace

// Bytes below 32 become blanks; the cast keeps bytes of 128 and above from counting as negative,
// so they are kept. For example, "\r\nFee due" becomes "  Fee due", then "Fee due" after the
// leading blanks are trimmed.
std::string notesOnOneLine(std::string_view notes) {
  std::string s(notes);
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return rt::cut(rt::trimLeft(s), 100);
}

// A blank number falls back to the notes. Otherwise the list table is tried, then the
// member-change table, then the officer wording, which is empty for any number none of these know.
// For example, "288a" with kind "Director" is in neither table and gives "Appointment of
// Director".
std::string FilingActionDescription(std::string_view formNo, std::string_view notes, std::string_view officerKind,
                                    bool corporate) {
  std::string form = rt::clip(formNo);
  if (form.empty()) return notesOnOneLine(notes);
  if (auto d = lookUp(kListDescriptions, form)) return std::string(*d);
  if (auto d = lookUp(kListChangeOfMember, form)) return std::string(*d);
  // Only the built wording is cut; both tables' texts are within 100 characters already.
  return rt::cut(officerWording(form, officerKind, corporate), 100);
}

// Unlike the list description, only "288a", "288b" and "288c" get officer wording here, always
// without the corporate prefix. A known number missing from `kFormDescriptions`, such as "AP01",
// returns an empty string.
std::string reminderFormDescription(std::string_view formNo, std::string_view notes, std::string_view officerKind) {
  std::string form = rt::clip(formNo);
  if (form.empty()) return notesOnOneLine(notes);
  if (auto d = lookUp(kFormDescriptions, form)) return std::string(*d);
  if (oneOf(form, {"288a", "288b", "288c"})) return officerWording(form, officerKind, false);
  return {};
}

// `rfind` at position 0 is a prefix test, so both "LLP190" and "LL AD02" count as LLP forms, and
// "190" does not.
bool isLlpForm(std::string_view formNo) { return rt::clip(formNo).rfind("LL", 0) == 0; }
bool isLlpCompany(std::string_view typeCompany) { return rt::clip(typeCompany) == "LLP"; }
bool isAnnualReturnForm(std::string_view formNo) { return fia::isAnnualReturnForm(rt::clip(formNo)); }

// The checks are exact matches, so their order matters only for readability. Any non-blank number
// not listed here, including unknown ones, goes to the company selection screen. The two change
// entries that ask "All or Just this one" are the only ones that set `asksAllOrJustOne`. "LLP288c"
// and the "LL CH" forms switch to an officer screen when the linked person path is taken.
ReminderScreen reminderScreen(std::string_view formNo) {
  std::string form = rt::clip(formNo);
  if (form.empty()) return {};
  if (form == "288a") return {LoadPath::Officer, "Screen_288a"};
  if (form == "288b") return {LoadPath::Officer, "Screen_288b"};
  if (form == "288c") return {LoadPath::OfficerChange, "Screen_288c", "Screen_288c", true, true};
  if (form == "LLP288a") return {LoadPath::Member, "Screen_LLP288a"};
  if (form == "LLP288b") return {LoadPath::Member, "Screen_LLP288b"};
  if (form == "LLP288c") return {LoadPath::MemberChange, "Screen_LLP288c", "Screen_288c", true, false};
  if (oneOf(form, {"AP01", "AP02", "AP03", "AP04"})) return {LoadPath::Officer, "Screen_DirAppoint"};
  if (oneOf(form, {"TM01", "TM02"})) return {LoadPath::Officer, "Screen_DirTerminate"};
  if (oneOf(form, {"CH01", "CH02", "CH03", "CH04"}))
    return {LoadPath::OfficerChange, "Screen_DirChange", "Screen_DirChange", true, true};
  if (oneOf(form, {"LL AP01", "LL AP02"})) return {LoadPath::Member, "Screen_LLP_Appoint"};
  if (form == "LL TM01") return {LoadPath::Member, "Screen_LLP_Resign"};
  if (oneOf(form, {"LL CH01", "LL CH02"}))
    return {LoadPath::MemberChange, "Screen_LLP_Chnge", "Screen_DirChange", true, false};
  return {LoadPath::Company, "StatFormsSelect_Company"};
}

// Only the company selection screen is `Company` and only the six LLP screens are `Member`. Every
// other name, including unknown names and "Screen_DirChange" used for linked LLP changes, is
// treated as `Officer`.
ScreenPart screenPart(std::string_view screen) {
  if (screen == "StatFormsSelect_Company") return ScreenPart::Company;
  if (oneOf(screen, {"Screen_LLP288a", "Screen_LLP288b", "Screen_LLP288c", "Screen_LLP_Appoint", "Screen_LLP_Resign",
                     "Screen_LLP_Chnge"}))
    return ScreenPart::Member;
  return ScreenPart::Officer;
}

// Compares the two families: an LLP company needs an "LL" form and any other company a non-LLP
// form. When they agree the result is empty, and the caller treats that as a pass.
std::string companyTypeMismatch(std::string_view formNo, std::string_view typeCompany) {
  bool llpCompany = isLlpCompany(typeCompany), llpForm = isLlpForm(formNo);
  if (llpCompany && !llpForm)
    return "This company is an LLP, however the form that you have tried to|produce is for a non-LLP.||"
           "This has arisen because the filing action reminder was created when|this company type was set to a "
           "non-LLP.  ||Click OK to delete this filing action reminder.";
  if (!llpCompany && llpForm)
    return "This company is not an LLP, however the form that you have tried to|produce is for an LLP.||"
           "This has arisen because the filing action reminder was created when|this company type was set to an "
           "LLP.  ||Click OK to delete this filing action reminder.";
  return {};
}

// Codes are compared after clipping; any code not listed, blank included, means the list shows all
// companies.
Owner ownerOf(std::string_view ownerType) {
  std::string t = rt::clip(ownerType);
  if (t == "COM") return Owner::Company;
  if (t == "PER") return Owner::Person;
  if (t == "DIR") return Owner::Officer;
  if (t == "MEM") return Owner::Member;
  return Owner::All;
}

// Gives the reminders report a fixed order: company 1, person 2, officer 3, member 4, and `All` 5.
int reportOrder(Owner owner) {
  switch (owner) {
    case Owner::Company: return 1;
    case Owner::Person: return 2;
    case Owner::Officer: return 3;
    case Owner::Member: return 4;
    default: return 5;
  }
}

// A linked "288c" or "LLP288c" reminder always needs the link group's passwords, whatever the
// owner or company password. Otherwise the company password is asked only when the list is for all
// companies or a person. A list opened for one company, officer or member asks nothing here.
PasswordCheck actionPasswordCheck(std::string_view formNo, std::string_view linkId, Owner owner,
                                  bool companyHasPassword) {
  std::string form = rt::clip(formNo);
  if ((form == "288c" || form == "LLP288c") && !rt::clip(linkId).empty()) return PasswordCheck::LinkGroup;
  if ((owner == Owner::All || owner == Owner::Person) && companyHasPassword) return PasswordCheck::Company;
  return PasswordCheck::None;
}

// Unlike the action check, "Open" asks the company password for officer and member lists too, and
// never uses the link group.
PasswordCheck openPasswordCheck(Owner owner, bool companyHasPassword) {
  return companyHasPassword && owner != Owner::Company ? PasswordCheck::Company : PasswordCheck::None;
}

// The master-password sentence is added only when a master password is set, so the prompt never
// offers a password that cannot pass.
std::string companyPasswordNotes(std::string_view companyName, std::string_view masterPassword) {
  std::string notes = "A password has previously been created for " + rt::clip(companyName) +
                      ". Please enter this password below in order to proceed.";
  if (!rt::clip(masterPassword).empty()) notes += "\r\n\r\nYou may also enter the system \"Master Password\".";
  return notes;
}

// A blank entry is refused before hashing. A blank company password is never compared, so then
// only the master password can pass; if both are blank, nothing passes. The digest is taken of the
// entry as typed, while only the blank test uses the clipped text.
bool companyPasswordAccepted(std::string_view entered, std::string_view companyPassword,
                             std::string_view masterPassword) {
  if (rt::clip(entered).empty()) return false;
  pwd::Digest typed = pwd::digestOf(entered);
  if (!rt::clip(companyPassword).empty() && pwd::sameDigest(typed, pwd::digestOf(companyPassword))) return true;
  return !rt::clip(masterPassword).empty() && pwd::sameDigest(typed, pwd::digestOf(masterPassword));
}

// The annual-return test comes first, so a linked annual-return reminder is still refused rather
// than offered a linked delete.
DeleteRule deleteRule(std::string_view formNo, std::string_view linkId) {
  if (isAnnualReturnForm(formNo)) return DeleteRule::Refused;
  if (!rt::clip(linkId).empty()) return DeleteRule::Linked;
  return DeleteRule::Plain;
}

// The `Linked` question names the form number, so the caller must pass the same number that chose
// the rule.
std::string deleteQuestion(DeleteRule rule, std::string_view formNo) {
  switch (rule) {
    case DeleteRule::Refused:
      return std::string(kAnnualReturnRefusal);
    case DeleteRule::Linked:
      return "The highlighted Filing Action Reminder is for Form " + rt::clip(formNo) +
             ", which may|have other associated reminders for the same person.||Are you sure you wish to delete "
             "this Filing Action Reminder|together with any associated reminders?";
    default:
      return "Are you sure you wish to delete the highlighted Filing Action Reminder?";
  }
}

// For example, "288b" with kind "Director" gives field 2 and "Enter the Date Filed for the
// resignation of this Director." followed by the Date Left default note. Any other form gives
// field 0 and an empty question, which callers read as "ask nothing".
DateFiledQuestion dateFiledQuestion(std::string_view formNo, std::string_view officerKind) {
  std::string form = rt::clip(formNo), kind = rt::clip(officerKind);
  auto text = [&](const char* what, const char* defaulted) {
    return std::string("Enter the Date Filed for the ") + what + " this " + kind +
           ".\r\nThe date has been defaulted to same as " + defaulted + ".\r\nYou may edit or delete this date.";
  };
  if (form == "288a") return {1, text("appointment of", "Date Appointed")};
  if (form == "288b") return {2, text("resignation of", "Date Left")};
  if (form == "288c") return {3, text("change to", "Date Changed")};
  return {};
}

// `filtered` matters only for the all-companies title; a list tied to one owner always names that
// owner. The officer title has no "Officer:" label.
std::string reminderListTitle(bool filtered, Owner owner, std::string_view name) {
  std::string title = filtered ? "Filing Action Reminders (Filtered)" : "Filing Action Reminders (All Companies)";
  std::string n = rt::clip(name);
  switch (owner) {
    case Owner::Company: return "Filing Actions Reminders for Company: " + n;
    case Owner::Person: return "Filing Actions Reminders for Person: " + n;
    case Owner::Officer: return "Filing Actions Reminders for " + n;
    case Owner::Member: return "Filing Actions Reminders for Member: " + n;
    default: return title;
  }
}

// The registration number is clipped before it goes into the warning.
std::string duplicateRegNoQuestion(std::string_view regNo) {
  return "WARNING!||There is more than one company with Company Registration No. " + rt::clip(regNo) +
         ".  The Form/eFiling may therefore relate to the wrong company.||Do you wish to continue?";
}

}  // namespace tq::events
