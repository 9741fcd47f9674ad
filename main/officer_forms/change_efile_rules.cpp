/*
 * Supplies the helpers of the change e-filing run: the form codes and printed forms picked by
 * officer kind and indicator, the appointment type codes from the list's flags, the hand-over
 * values of a row, its personal attributes, the 288c work row, the question asked when rows cannot
 * be filed, and the counting of send outcomes into a closing summary. changeRowValues reads the
 * current PRE, COM, PER and DIR or MEM records, so these must be loaded for the row before it is
 * called. Each instruction's outcome passes through countOutcome into one RunCounts, which
 * runSummary or runSummary288c then turns into the message shown.
 */
#include "main/filing/work_file.h"
#include "main/officer_forms/officer_request.h"
#include "main/officer_forms/change_efile_rules.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {

// A zero date gives empty text, so a date not set leaves its hand-over field blank.
std::string changeDateText(int32_t date) { return date == 0 ? std::string() : rt::format(date, "@d06"); }

}  // namespace

// An indicator of 0 picks the first form and any other value the second; a flag other than
// "Director", blank included, picks the secretary forms.
std::string changeFormCode(bool member, std::string_view directorFlag, int indicator) {
  if (member) return indicator == 0 ? "LL CH01" : "LL CH02";
  if (rt::clip(directorFlag) == "Director") return indicator == 0 ? "CH01" : "CH02";
  return indicator == 0 ? "CH03" : "CH04";
}

// Only indicators 0 and 1 pick a director's printed form; any other indicator, or a non-director
// with a non-zero one, gives FORM_CH04.
std::string changePrintedForm(bool llp, std::string_view directorFlag, int indicator) {
  if (llp) return indicator == 0 ? "FORM_LLCH01" : "FORM_LLCH02";
  const bool director = rt::clip(directorFlag) == "Director";
  if (director && indicator == 0) return "FORM_CH01";
  if (director && indicator == 1) return "FORM_CH02";
  if (!director && indicator == 0) return "FORM_CH03";
  return "FORM_CH04";
}

// Any other flag, blank included, gives an empty type.
std::string changeAppointmentType(std::string_view listFlag) {
  const std::string f = rt::clip(listFlag);
  if (f == "Director") return "0";
  if (f == "Secretary") return "1";
  if (f == "Member (LLP)") return "2";
  if (f == "Designated Member (LLP)") return "3";
  return {};
}

// Keeps the first three filled slots in order, each with its code and the unclipped text cut to 3,
// e.g. PAD_1 "ABC", PAD_6 "123", PAD_9 "XYZ" with PAD_10 "1" give codes "1 ", "6 ", "9 ".
PersonalAttributes fillPersonalAttributes(const MEMBERS_RECORD& m) {
  PersonalAttributes a;
  const std::pair<const char*, std::string> items[] = {
      {"1 ", m.PAD_1.str()}, {"3 ", m.PAD_3.str()}, {"5 ", m.PAD_5.str()}, {"6 ", m.PAD_6.str()},
      {"7 ", m.PAD_7.str()}, {"8 ", m.PAD_8.str()}, {"9 ", m.PAD_9.str()}};
  int count = 0;
  bool wrongLength = false;
  for (const auto& [code, item] : items) {
    const std::string v = rt::clip(item);
    if (v.empty()) continue;
    ++count;
    if (count <= 3) {
      a.codes[count - 1] = code;
      a.items[count - 1] = rt::cut(item, 3);
    }
    if (v.size() != 3) wrongLength = true;
  }
  // The whole set is emptied unless exactly three slots are filled, each is three characters once
  // clipped, and PAD_10 parses to exactly 1.
  if (wrongLength || count != 3 || std::strtol(m.PAD_10.clip().c_str(), nullptr, 10) != 1) a = PersonalAttributes{};
  return a;
}

filing::HandOver changeRowValues(const MULTI288C_RECORD& row, bool member, const filing::ChangeValues& change,
                                bool includeOptionalFields, std::string_view contactReference) {
  filing::HandOver h;
  h.ref = PRE.EFILE_ACCOUNT.str();
  h.email = PRE.EFILE_EMAIL.str();
  h.firmName = PRE.NAME.str();
  h.cac = COM.EF_TAG.str();
  h.conumber = COM.REGNO.str();
  h.coid = std::to_string(COM.COMPANYID);
  // The correspondence address replaces the company name whenever it is not blank.
  h.coname = rt::clip(COM.CORRESPADDRESS.view()).empty() ? COM.NAME.str() : rt::clip(COM.CORRESPADDRESS.view());
  h.add[0] = COM.ADD1.str();
  h.add[1] = COM.ADD2.str();
  h.add[2] = COM.ADD3.str();
  h.add[3] = COM.ADD4.str();
  h.add[4] = COM.ADD5.str();
  h.addCountry = COM.ADD_COUNTRY.str();
  h.contactRef = std::string(contactReference);

  h.appDate = changeDateText(member ? MEM.DATE_ENTERED : DIR.DATE_APPOINTED);
  // A non-zero old date of birth from the change wins over the one on the person record.
  h.dob = changeDateText(change.oldDob != 0 ? change.oldDob : PER.DATE_BIRTH);
  if (member) {
    // For a member, occupation carries "Designated" when the designation flag is non-zero and is
    // blank otherwise; nationality stays empty.
    h.occupation = MEM.LLP_DESIGNATEDMEMBER ? "Designated" : "";
  } else {
    h.nationality = PER.NATIONAILTY.str();
    h.occupation = ACTUALOCCUPATION();
  }
  h.appType = changeAppointmentType(row.DIRECTORFLAG.view());
  // A secretary's date of birth, nationality and occupation are blanked unless optional fields are
  // included.
  if (h.appType == "1" && !includeOptionalFields) h.dob = h.nationality = h.occupation = "";
  h.directorId = row.DIRECTORID;
  h.dirid = row.DIRECTORID;
  h.memcoid = row.MEMBER_COMPANYID.str();
  h.title = PER.TITLE.str();
  h.corpIndicator = std::to_string(PER.CORPORATE_INDICATOR);
  h.corpSurname = PER.COMPANY_PERSON_SURNAME.str();
  h.corpAuthForename = PER.COMPANY_PERSON_FORENAMES.str();
  h.surname = PER.SURNAME.str();
  h.forenames = PER.FORENAMES.str();
  h.prevSurname = PER.PREVIOUS_NAME.str();
  h.prevForenames = PER.PREVIOUS_FORENAME.str();
  h.add1 = PER.ADDRESS1.str();
  h.add2 = PER.ADDRESS2.str();
  h.add3 = PER.ADDRESS3.str();
  h.town = PER.ADDRESSTOWN.str();
  h.county = PER.ADDRESSCOUNTY.str();
  h.country = PER.ADDRESSCOUNTRY.str();
  h.postcode = PER.ADDRESSPOSTCODE.str();
  h.termDate = changeDateText(member ? MEM.DATE_CEASED : DIR.DATE_LEFT);
  if (member) {
    const PersonalAttributes a = fillPersonalAttributes(MEM);
    // Attribute codes and items are handed over only for members and stay empty for officers.
    h.pai = a.codes;
    h.pad = a.items;
  }
  return h;
}

// "|" separates the lines of the message. With n equal to memberRows, only LLP forms failed; with
// some member rows, the LLP note comes before the officer text; otherwise substr(2) drops the
// tail's leading "||" so it follows "NB: " directly.
std::string notEfileableQuestion(int32_t n, int32_t memberRows) {
  const std::string count = std::to_string(n);
  const std::string tail =
      "||Change Form(s) for Directors or Secretaries may not be available|to eFile if, for example, the presenter is "
      "not set up|for eFiling or the Company does not have a valid \"CAC\" code.||Do you wish to eFile the remaining "
      "forms?";
  if (n == memberRows)
    return "WARNING - " + count + " LLP Change Form(s) cannot be filed electronically.||Do you wish to eFile the "
           "remaining forms?";
  if (memberRows != 0)
    return "WARNING - " + count + " Change Form(s) cannot be filed electronically.||NB: Forms LLP Forms are not "
           "available to be eFiled." + tail;
  return "WARNING - " + count + " Change Form(s) cannot be filed electronically.||NB: " + tail.substr(2);
}

std::string notEfileableQuestion288c(int32_t n, int32_t memberRows) {
  const std::string count = std::to_string(n);
  const std::string tail =
      "||Form(s) 288c for Directors or Secretaries may not be available|to eFile if, for example, the presenter is "
      "not set up|for eFiling or the Company does not have a valid \"CAC\" code.||Do you wish to eFile the remaining "
      "forms?";
  // Same three cases as notEfileableQuestion, with the 288c and LLP288c wording.
  if (n == memberRows)
    return "WARNING - " + count + " Form(s) LLP288c cannot be filed electronically.||Do you wish to eFile the "
           "remaining forms?";
  if (memberRows != 0)
    return "WARNING - " + count + " Form(s) 288c/LLP288c cannot be filed electronically.||NB: Forms LLP288c are not "
           "available to be eFiled." + tail;
  return "WARNING - " + count + " Form(s) 288c cannot be filed electronically.||NB: " + tail.substr(2);
}

std::string form288cAppointmentType(std::string_view listFlag) {
  const std::string f = rt::clip(listFlag);
  if (f == "Director") return "0";
  if (f == "Secretary") return "1";
  // "4" stands for the combined director and secretary flag; any other flag gives an empty type.
  if (f == "Director & Secretary") return "4";
  return {};
}

int otherChangeCode(std::string_view otherType) {
  const std::string t = rt::clip(otherType);
  if (t == "Nationality") return 1;
  if (t == "Occupation") return 2;
  if (t == "Date of Birth") return 3;
  if (t == "Other") return 4;
  // Any other text, blank included, gives 0.
  return 0;
}

EFILE_COMPANY_CSV_RECORD form288cWorkRow(const filing::HandOver& h, const filing::ChangeValues& change,
                                         std::string_view reference, bool director, bool overriddenInList) {
  // The request is built from the hand-over and the change, then the given reference overwrites
  // the work row's EFILEREF.
  EFILE_COMPANY_CSV_RECORD row = filing::workRecord(form288cRequest(h, change, director, overriddenInList, {}));
  row.EFILEREF = reference;
  return row;
}

bool countOutcome(RunCounts& c, int32_t outcome, bool& maySend) {
  // Only 999990 returns false and leaves every count unchanged; 999999 also clears maySend, and
  // any code not listed counts as a problem and as not sent.
  switch (outcome) {
    case 0: ++c.sent; return true;
    case 333333: ++c.awaiting; return true;
    case 222222: ++c.notSent; return true;
    case 999990: return false;
    case 999999:
      ++c.problems;
      ++c.notSent;
      maySend = false;
      return true;
    default:
      ++c.problems;
      ++c.notSent;
      return true;
  }
}

RunSummary runSummary(const RunCounts& c) {
  RunSummary s;
  s.shown = true;
  // The first count that applies decides, in the order problems, not sent, sent, awaiting; with
  // all four at zero nothing is shown.
  if (c.problems >= 1) {
    s.icon = rt::Icon::Exclamation;
    s.text = "There was a problem sending the electronic filing instruction||This may be caused by a problem "
             "connecting to the Internet, your security settings or incorrect parameter settings.|For details, see "
             "eFiling Log.||" + std::to_string(c.sent) + " instruction(s) were successfully sent.|" +
             std::to_string(c.notSent) + " instruction(s) have not been sent.";
  } else if (c.notSent >= 1) {
    s.text = "This workstation is set not to send or receive Companies House instructions.||" +
             std::to_string(c.notSent) +
             " instruction(s) have been added to the eFiling queue to be sent by the eFiling Server or another "
             "workstation.";
  } else if (c.sent >= 1) {
    s.text = std::to_string(c.sent) + " electronic filing instruction(s) were sent successfully.";
  } else if (c.awaiting >= 1) {
    s.text = std::to_string(c.awaiting) +
             " forms have been added to the eFiling queue, and| PDF copies have been sent to the client to "
             "authorise.||Once authority has been received, each form will be eFiled|automatically by the eFiling "
             "Server or the receiving workstation.";
  } else {
    s.shown = false;
    s.icon = rt::Icon::Exclamation;
  }
  return s;
}

RunSummary runSummary288c(const RunCounts& c) {
  RunSummary s = runSummary(c);
  // Only the problems text differs from runSummary, ending with the queued count; every other case
  // is kept as runSummary built it.
  if (c.problems >= 1)
    s.text = "There was a problem sending the electronic filing instruction||This may be caused by a problem "
             "connecting to the Internet, your security settings or incorrect parameter settings.||" +
             std::to_string(c.sent) + " instruction(s) were successfully sent.|" + std::to_string(c.notSent) +
             " instruction(s) have been added to the eFiling queue to be sent later.";
  return s;
}

}  // namespace tq::officer_forms
