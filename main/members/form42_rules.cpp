/*
 * Rules for the Form 42 part of a share movement. They decide whether Form 42 applies, which
 * entries a type of securities uses and their defaults, and how the record is cleared. They also
 * supply the texts shown to the user. form42BeforeQuestion may decide a new movement and returns
 * the question to show. form42AfterQuestion then applies the answer to that question. decideForm42
 * commits at most once per movement, through a `decided` flag the caller keeps between calls.
 */
#include "main/members/form42_rules.h"

#include <cstdlib>

#include "functions/text/GETSHORTNAME.h"
#include "runtime/core/text.h"

namespace tq::members {

// Fewer than one share never applies, so 0.5 shares gives false. For an outgoing transfer
// (transfer with directionTo), the other party's employee and officer status decides; otherwise
// the member's does.
bool form42Applies(const Form42Facts& f) {
  if (f.shares < rt::Decimal(1)) return false;
  const bool toOther = f.transfer && f.directionTo;
  const bool employee = toOther ? f.otherEmployee : f.memberEmployee;
  const bool officer = toOther ? f.otherOfficer : f.memberOfficer;
  return employee || officer;
}

// Both ends are inclusive, and left 0 means still in office. Appointed on day 100 with left 0
// covers day 100 and every later day.
bool appointmentCovers(int32_t appointed, int32_t left, int32_t date) {
  return date >= appointed && (left == 0 || left >= date);
}

// Only a single clipped letter from A to G is a Form 42 type of securities; "AB" or "H" are not.
bool form42Class(std::string_view typeOfSecurities) {
  const std::string t = rt::clip(typeOfSecurities);
  return t.size() == 1 && t[0] >= 'A' && t[0] <= 'G';
}

void clearForm42(MOVEMENTS_RECORD& m) {
  m.FORM42APPLIES = 0;
  m.FORM42SCHEDULE.clear();
  m.F42_NATUREOFREDUCTION.clear();
  m.F42_PAYE_OPERATED.clear();
  m.F42_RESTRICTIONELECTIONS.clear();
  m.F42_TOTALMARKETVALUEWHENACQUIRED = rt::Decimal(0);
  m.F42_TOTALMARKETVALUEIGNORINGREDUCTION = rt::Decimal(0);
  m.F42_ACTUALMARKETVALUE = rt::Decimal(0);
  m.F42_ERSNIC_PAID_AGREEMENT = rt::Decimal(0);
  m.F42_ERSNIC_PAID_ELECTION = rt::Decimal(0);
  m.F42_DATENIC_PAID = 0;
  m.F42_DATENIC_PAIDBYEMPLOYEE = 0;
}

void applyForm42(MOVEMENTS_RECORD& m, std::string_view typeOfSecurities) {
  m.FORM42APPLIES = 1;
  // Outside A to G, clearForm42 sets FORM42APPLIES back to 0. The result is a movement that does
  // not apply.
  if (!form42Class(typeOfSecurities)) {
    clearForm42(m);
    return;
  }
  setForm42Defaults(m, typeOfSecurities);
}

Form42Entries form42Entries(std::string_view typeOfSecurities) {
  const std::string t = rt::clip(typeOfSecurities);
  // F uses the nature of reduction, B, C and D use the elections, and every other type uses
  // neither. The split matches decide in the recalculation run.
  return {.natureOfReduction = t == "F", .elections = t == "B" || t == "C" || t == "D"};
}

void setForm42Defaults(MOVEMENTS_RECORD& m, std::string_view typeOfSecurities) {
  const Form42Entries e = form42Entries(typeOfSecurities);
  // Defaults only fill blanks, so values the user already entered are kept.
  if (e.elections && m.F42_RESTRICTIONELECTIONS.blank()) m.F42_RESTRICTIONELECTIONS = "1";
  if (e.natureOfReduction && m.F42_NATUREOFREDUCTION.blank()) m.F42_NATUREOFREDUCTION = "x";
}

void blankUnusedForm42(MOVEMENTS_RECORD& m, std::string_view typeOfSecurities) {
  const Form42Entries e = form42Entries(typeOfSecurities);
  if (!e.natureOfReduction) m.F42_NATUREOFREDUCTION.clear();
  if (!e.elections) m.F42_RESTRICTIONELECTIONS.clear();
}

Form42Told decideForm42(MOVEMENTS_RECORD& m, const Form42Facts& f, std::string_view typeOfSecurities, bool& decided) {
  // Once decided, later calls leave the record alone. A non-applying result leaves decided false,
  // so a later call with new facts can still decide.
  if (decided) return Form42Told::Nothing;
  if (!form42Applies(f)) {
    clearForm42(m);
    m.FORM42CONVERSIONFLAG = "A";
    return Form42Told::NotApplied;
  }
  decided = true;
  applyForm42(m, typeOfSecurities);
  return Form42Told::Applies;
}

std::string form42BeforeQuestion(MOVEMENTS_RECORD& m, const Form42Facts& f, std::string_view typeOfSecurities,
                                 bool newMovement, bool& decided, Form42Told& told) {
  told = Form42Told::Nothing;
  // Only a new movement still flagged "N" is decided. A non-positive share count, or a movement
  // that does not apply, ends flagged "A". form42Question then returns empty text, as for -10
  // shares.
  if (newMovement && m.FORM42CONVERSIONFLAG == "N") told = decideForm42(m, f, typeOfSecurities, decided);
  if (f.shares.sign() <= 0 || m.FORM42APPLIES != 1) m.FORM42CONVERSIONFLAG = "A";
  return form42Question(m.FORM42CONVERSIONFLAG.view());
}

bool form42AfterQuestion(MOVEMENTS_RECORD& m, const rt::Decimal& shares, std::string_view typeOfSecurities,
                         int answer) {
  // Answer 2 returns false with nothing changed. Answer 1 marks the data accepted with "A". Any
  // other answer keeps the flag.
  if (answer == 2) return false;
  if (answer == 1) m.FORM42CONVERSIONFLAG = "A";
  // Whatever the answer, a non-applying movement or one under a share is wiped and flagged "A"
  // before the unused entries are blanked.
  if (m.FORM42APPLIES == 0 || shares < rt::Decimal(1)) {
    clearForm42(m);
    m.FORM42CONVERSIONFLAG = "A";
  }
  blankUnusedForm42(m, typeOfSecurities);
  return true;
}

std::string form42Question(std::string_view state) {
  const std::string tail = "||Do you want to accept this information as correct, go back and check it now, or check it later?";
  const std::string s = rt::clip(state);
  if (s == "C")
    return "The Form 42 Information for this Share Transaction was automatically created by the upgrade process "
           "from an earlier version, because the earlier version did not support Form 42." + tail;
  if (s == "R")
    return "The Form 42 Information for this Share Transaction was changed automatically when the 'Type of "
           "Securities' of the Share Type was changed. You may meed to enter more Form 42 information." + tail;
  if (s == "D")
    return "The Form 42 Information for this Share Transaction was changed automatically when the Member was also "
           "added as a Director of this company. You may meed to enter more Form 42 information." + tail;
  if (s == "N") return "Default Form 42 Information has been automatically inserted." + tail;
  // "A" and any unknown state give an empty question.
  return {};
}

std::string form42StateLine(std::string_view state, bool newTransaction) {
  const std::string s = rt::clip(state);
  if (s == "N")
    return newTransaction
               ? "The Form 42 Information for this Transaction will be auto-generated when the transaction is saved. "
                 "You will be asked to accept the information when you click \"Save\"."
               : "The Form 42 Information for this Transaction was auto-generated when the transaction was created. "
                 "You will be asked to accept the information when you click \"Save\".";
  if (s == "C")
    return "The Form 42 Information for this Transaction was auto-generated by the upgrade from an earlier version "
           "of the software. You will be asked to accept the information when you click \"Save\".";
  if (s == "R")
    return "The Form 42 Information for this Transaction was changed automatically when the 'Restricted Status' of "
           "the Share Type was changed. You may need to enter more Form 42 information.";
  // Unlike form42Question, "D" and "A" give no line here.
  return {};
}

Form42Shown form42Shown(std::string_view title, std::string_view forenames, std::string_view surname,
                        std::string_view niNumber, std::string_view companyName, std::string_view payeReference) {
  Form42Shown s;
  s.name = rt::clip(GETSHORTNAME(title, forenames, surname));
  s.employer = rt::clip(companyName);
  s.niNumber = rt::clip(niNumber);
  // A blank NI number or PAYE reference is shown as a bracketed placeholder. The matching flag
  // lets the caller tell the value is missing.
  s.niMissing = s.niNumber.empty();
  if (s.niMissing) s.niNumber = "[Person's NI No. missing]";
  s.payeReference = rt::clip(payeReference);
  s.payeMissing = s.payeReference.empty();
  if (s.payeMissing) s.payeReference = "[Company PAYE Ref. missing]";
  return s;
}

std::string form42GroupCaption(std::string_view typeOfSecurities) {
  return "Form 42 Section 2 (Security Type " + rt::clip(typeOfSecurities) + " was selected)";
}

std::string form42DocumentAddress() {
  const char* host = std::getenv("TESSALON_HMRC_SITE");
  // An environment variable overrides the site, and an empty value counts as unset. Trailing
  // slashes are trimmed so the path joins with exactly one.
  std::string site = host && *host ? std::string(host) : std::string("https://www.hmrc.gov.uk");
  while (!site.empty() && site.back() == '/') site.pop_back();
  return site + "/shareschemes/form42-2007.pdf";
}

std::string form42Notice(int count) {
  // Zero or negative counts give no notice.
  if (count <= 0) return {};
  return std::to_string(count) + " entries have auto-generated Form 42 info. not yet checked and accepted.";
}

}  // namespace tq::members
