/*
 * Checks and lookups for the officer e-filing windows. Each *Checks function reads the thread's
 * current PRE, COM, PER, DIR or MEM record buffers and returns problem text, empty when nothing is
 * wrong. Callers must first position those buffers on the presenter, company, person and
 * appointment in question. addProblem appends one line and keeps the text within kProblemsLimit,
 * and the public checks trim again after appending text that did not pass through it. Smaller
 * helpers map appointment types and roles to form codes and titles, and form288bWorkRow builds a
 * work-file row from the 288b request.
 */
#include "main/filing/work_file.h"
#include "main/officer_forms/officer_request.h"
#include "main/officer_forms/efile_window_rules.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/gateway.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "functions/text/ISALPHAONLY.h"
#include "functions/text/ISNUMONLY.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {
// Double quote used around field names inside problem lines.
const std::string kRuleQuote = "\"";
// Shorthand for rt::clip, used throughout this file.
std::string c(std::string_view s) { return rt::clip(s); }
}  // namespace

// Appends the line and "\r\n", then truncates the whole text to kProblemsLimit. Near the limit, a
// line can be cut part way and later lines are lost.
void addProblem(std::string& problems, std::string_view line) {
  problems += std::string(line) + "\r\n";
  if (problems.size() > kProblemsLimit) problems.resize(kProblemsLimit);
}

// Codes "0" to "3" after clipping; any other value gives an empty string.
std::string officerTypeText(std::string_view appType) {
  const std::string t = c(appType);
  if (t == "0") return "Director";
  if (t == "1") return "Secretary";
  if (t == "2") return "Member (Non-Designated)";
  if (t == "3") return "Member (Designated)";
  return {};
}

// An indicator other than 0 or 1 gives an empty choice. LLP takes precedence over the role. Any
// role other than "Director" is treated as a secretary.
FormChoice appointmentForm(bool llp, std::string_view directorFlag, int indicator) {
  if (indicator != 0 && indicator != 1) return {};
  if (llp) return indicator == 0 ? FormChoice{"LL AP01", "Appointment of LLP Member"}
                                 : FormChoice{"LL AP02", "Appointment of corporate LLP Member"};
  if (c(directorFlag) == "Director")
    return indicator == 0 ? FormChoice{"AP01", "Appointment of director"}
                          : FormChoice{"AP02", "Appointment of corporate director"};
  return indicator == 0 ? FormChoice{"AP03", "Appointment of secretary"}
                        : FormChoice{"AP04", "Appointment of corporate secretary"};
}

// The same choice as for appointments, without an indicator: LLP first, then Director, then
// secretary for every other role.
FormChoice terminationForm(bool llp, std::string_view directorFlag) {
  if (llp) return {"LL TM01", "Termination of appointment of an LLP Member"};
  if (c(directorFlag) == "Director") return {"TM01", "Termination of appointment of director"};
  return {"TM02", "Termination of appointment of secretary"};
}

// With no presenter name, only the company line is added and the presenter fields are not
// examined. A method other than "XM" reports no account and skips the ID and auth-code checks. The
// company number format check runs only for XML e-filing through an "XM" presenter. The
// registration number formatter always runs, and its message is appended as it comes.
std::string presenterCompanyChecks(bool xmlEfiling) {
  std::string p;
  const std::string pre = PRE.NAME.clip(), com = COM.NAME.clip();
  if (!pre.empty()) {
    if (PRE.ADD1.blank()) addProblem(p, "Presenter " + pre + " does not have address line 1.");
    if (PRE.EFILEMETHOD.clip() != "XM") {
      addProblem(p, "Presenter " + pre + " has no eFiling Account.");
    } else {
      if (PRE.CHEF_PRESENTERID.blank()) addProblem(p, "Presenter " + pre + " has no Companies House Presenter ID.");
      if (PRE.CHEF_AUTHCODE.blank())
        addProblem(p, "Presenter " + pre + " has no Companies House " + kRuleQuote + "Auth Code" + kRuleQuote + ".");
      // A blank ID yields two lines, the missing one and the format one, because an empty ID also
      // fails the 11-digit test.
      const std::string id = PRE.CHEF_PRESENTERID.clip();
      if (id.size() != 11 || !ISNUMONLY(id))
        addProblem(p, "Presenter ID " + kRuleQuote + id + kRuleQuote + " format invalid - must be exactly 11 characters, all numeric.");
      if (PRE.CHEF_AUTHCODE.clip().size() != 11)
        addProblem(p, "Presenter Auth Code format invalid - must be exactly 11 characters.");
    }
  } else {
    addProblem(p, "Company " + com + " has no Presenter.");
  }
  if (xmlEfiling && PRE.EFILEMETHOD.clip() == "XM") {
    const std::string t = CheckCoNumberFormat();
    if (!t.empty()) p += t;
  }
  if (COM.REGNO.blank()) addProblem(p, "Company " + com + " has no Company Registration Number.");
  std::string digits, prefix;
  const std::string t = FORMATREGNOFOREFILING(COM.REGNO.clip(), digits, prefix);
  if (!t.empty()) p += t;
  // A blank authentication code is not length-checked, but the accepted flag is required either
  // way.
  if (!COM.EF_TAG.blank() && COM.EF_TAG.clip().size() != 6)
    addProblem(p, "Company " + com + " Authentication Code must be 6 characters.");
  if (COM.EF_TAG_ACCEPTED == 0) addProblem(p, "Company " + com + " Authentication Code not marked as accepted.");
  if (p.size() > kProblemsLimit) p.resize(kProblemsLimit);
  return p;
}

// Seven entries are examined; pad5 has no character test. Every filled entry counts and must be
// exactly 3 characters. Character problems are gathered first and kept even when the data is
// disabled. With pad10 enabled, exactly 3 filled entries are needed: "abc" and "123" alone give
// the "less than 3" line.
std::string padChecks(std::string_view opening, const PadItems& it) {
  std::string p;
  const std::string open(opening);
  int count = 0;
  bool wrongLength = false;
  struct Item {
    std::string_view value;
    int test;  // 0 none, 1 letters, 2 digits
    const char* name;
  } items[] = {{it.pad1, 1, "Town of Birth"},         {it.pad3, 2, "Telephone Number"},
               {it.pad5, 0, ""},                      {it.pad6, 2, "Passport Number"},
               {it.pad7, 1, "Mother's Maiden Name"},  {it.pad8, 1, "Eye Colour"},
               {it.pad9, 1, "Father's First Forename"}};
  std::string characterLines;
  for (auto& i : items) {
    const std::string v = c(i.value);
    if (v.empty()) continue;
    ++count;
    if (v.size() != 3) wrongLength = true;
    if (i.test == 1 && !ISALPHAONLY(v))
      characterLines += open + " Personal Authentication Data " + kRuleQuote + i.name + kRuleQuote + " must be letters only.\r\n";
    if (i.test == 2 && !ISNUMONLY(v))
      characterLines += open + " Personal Authentication Data " + kRuleQuote + i.name + kRuleQuote + " must be numbers only.\r\n";
  }
  // Character lines are appended directly, outside addProblem's limit; the callers trim
  // afterwards.
  p += characterLines;
  // A blank or non-numeric pad10 parses as 0 and counts as disabled, so the count and length rules
  // are not reported.
  if (std::strtol(c(it.pad10).c_str(), nullptr, 10) == 0) {
    addProblem(p, open + " does not have Personal Authentication Data enabled.");
    return p;
  }
  if (count > 3) addProblem(p, open + " has more than 3 Personal Authentication Data entries.");
  if (count < 3) addProblem(p, open + " has less than 3 Personal Authentication Data entries.");
  if (wrongLength) addProblem(p, open + " has Personal Authentication Data entries that are not 3 characters.");
  return p;
}

namespace {

// DIR and MEM records carry the same PAD_ field names, so one template serves both.
template <typename Record>
PadItems padsOf(const Record& r) {
  return {r.PAD_1.view(), r.PAD_3.view(), r.PAD_5.view(), r.PAD_6.view(),
          r.PAD_7.view(), r.PAD_8.view(), r.PAD_9.view(), r.PAD_10.view()};
}

// The officer contact names are always required. CORPORATEEEA equal to 1 needs place of
// registration and number; any other value needs governing law and legal form.
void corporateChecks(std::string& p, const std::string& who) {
  const std::string sur = PER.SURNAME.clip();
  if (PER.COMPANY_PERSON_SURNAME.blank() || PER.COMPANY_PERSON_FORENAMES.blank())
    addProblem(p, who + sur + " is a Company, but has incomplete 'Officer' details.");
  if (PER.CORPORATEEEA == 1) {
    if (PER.CORPORATEPLACEOFREGISTRATION.blank() || PER.CORPORATEREGNO.blank())
      addProblem(p, who + sur + " is a Company within the EEA, so must have " + kRuleQuote + "Place of Registration" + kRuleQuote +
                        " and " + kRuleQuote + "Registration No." + kRuleQuote + ".");
  } else if (PER.CORPORATELAWGOVERNED.blank() || PER.CORPORATELEGALFORM.blank()) {
    addProblem(p, who + sur + " is a Company not within the EEA, so must have " + kRuleQuote + "Governing Law" + kRuleQuote + " and " +
                      kRuleQuote + "Legal Form" + kRuleQuote + ".");
  }
}

// Only service address option 3 is examined; other options report nothing here.
template <typename Record>
void serviceAddressChecks(std::string& p, const std::string& opening, const Record& r) {
  if (r.SERVICEADDRESSOPTION != 3) return;
  if (r.SERVICEADDRESS1.blank()) addProblem(p, opening + " - Service Address line 1 is blank.");
  if (r.SERVICEADDRESSTOWN.blank()) addProblem(p, opening + " - Service Address " + kRuleQuote + "Town" + kRuleQuote + " is blank.");
  if (r.SERVICEADDRESSCOUNTRY.blank())
    addProblem(p, opening + " - Service Address " + kRuleQuote + "Country" + kRuleQuote + " is blank.");
}

void residentialChecks(std::string& p, const std::string& opening) {
  if (PER.ADDRESS1.blank()) addProblem(p, opening + " - Residential Address line 1 is blank.");
  if (PER.ADDRESSTOWN.blank()) addProblem(p, opening + " - Residential Address " + kRuleQuote + "Town" + kRuleQuote + " is blank.");
  if (PER.ADDRESSCOUNTRY.blank())
    addProblem(p, opening + " - Residential Address " + kRuleQuote + "Country" + kRuleQuote + " is blank.");
}

}  // namespace

// Occupation, nationality and date of birth are required only for an individual whose flag is
// "Director". Residential address lines are checked for corporate officers too. The appointment
// must have a date and must not already be marked as filed.
std::string appointmentDirectorChecks() {
  std::string p;
  const std::string sur = PER.SURNAME.clip(), fore = PER.FORENAMES.clip(), name = fore + " " + sur;
  const bool corporate = PER.CORPORATE_INDICATOR != 0;
  if (corporate) {
    corporateChecks(p, "Director/Secretary ");
  } else {
    if (PER.FORENAMES.blank()) addProblem(p, "Director/Secretary " + sur + " does not have a Forename entered.");
    if (DIR.DIRECTORFLAG.clip() == "Director") {
      if (rt::clip(ACTUALOCCUPATION()).empty())
        addProblem(p, "Director " + name + " does not have an Occupation entered.");
      if (PER.NATIONAILTY.blank()) addProblem(p, "Director " + name + " does not have a Nationality entered.");
      if (PER.DATE_BIRTH == 0) addProblem(p, "Director " + name + " does not have a Date of Birth entered.");
    }
  }
  const std::string opening = "Director/Secretary: " + sur + ", " + fore;
  residentialChecks(p, opening);
  serviceAddressChecks(p, opening, DIR);
  if (DIR.DATE_APPOINTED == 0)
    addProblem(p, "Director/Secretary " + name + " does not have a Date of Appointment entered.");
  else if (DIR.DATE_APP_FILED != 0)
    addProblem(p, "Director/Secretary " + name + " already has an 'Appointment Filed' date entered.");
  p += padChecks("Director/Secretary " + name, padsOf(DIR));
  if (p.size() > kProblemsLimit) p.resize(kProblemsLimit);
  return p;
}

// A corporate member's address is reported as its registered office, and an individual's as
// residential. The date entered must be set and the appointment not yet filed.
std::string appointmentMemberChecks() {
  std::string p;
  const std::string sur = PER.SURNAME.clip(), fore = PER.FORENAMES.clip(), name = fore + " " + sur;
  const bool corporate = PER.CORPORATE_INDICATOR != 0;
  if (corporate) {
    corporateChecks(p, "Member ");
  } else {
    if (PER.FORENAMES.blank()) addProblem(p, "Member " + sur + " does not have a Forename entered.");
    if (PER.DATE_BIRTH == 0) addProblem(p, "Member " + name + " does not have a Date of Birth entered.");
  }
  if (corporate) {
    if (PER.ADDRESS1.blank()) addProblem(p, "Member: " + sur + " - Registered Office Address line 1 is blank.");
    if (PER.ADDRESSTOWN.blank())
      addProblem(p, "Member: " + sur + " - Registered Office Address " + kRuleQuote + "Town" + kRuleQuote + " is blank.");
    if (PER.ADDRESSCOUNTRY.blank())
      addProblem(p, "Member: " + sur + " - Registered Office Address " + kRuleQuote + "Country" + kRuleQuote + " is blank.");
  } else {
    residentialChecks(p, "Member: " + sur + ", " + fore);
  }
  serviceAddressChecks(p, "Member: " + sur + ", " + fore, MEM);
  if (MEM.DATE_ENTERED == 0)
    addProblem(p, "Member " + name + " does not have a Date of Appointment entered.");
  else if (MEM.LLP_DATEAPPOINTMENTFILED != 0)
    addProblem(p, "Member " + name + " already has an 'Appointment Filed' date entered.");
  p += padChecks("Member " + name, padsOf(MEM));
  if (p.size() > kProblemsLimit) p.resize(kProblemsLimit);
  return p;
}

namespace {

// Only one date problem is reported, in this order: missing, later than today, then already filed.
// dobTested applies to individuals only.
std::string terminationChecks(const std::string& who, const std::string& dobWho, bool dobTested, int32_t left,
                              int32_t leftFiled, int32_t today) {
  std::string p;
  const std::string sur = PER.SURNAME.clip(), fore = PER.FORENAMES.clip(), name = fore + " " + sur;
  if (PER.CORPORATE_INDICATOR != 0 && (PER.COMPANY_PERSON_SURNAME.blank() || PER.COMPANY_PERSON_FORENAMES.blank()))
    addProblem(p, who + name + " is a Company, but has incomplete 'Officer' details.");
  if (PER.CORPORATE_INDICATOR == 0 && PER.FORENAMES.blank())
    addProblem(p, who + sur + " does not have a Forename entered.");
  if (dobTested && PER.CORPORATE_INDICATOR == 0 && PER.DATE_BIRTH == 0)
    addProblem(p, dobWho + name + " does not have a Date of Birth entered.");
  if (left == 0)
    addProblem(p, who + name + " does not have a Date of Termination of Appointment entered.");
  else if (left > today)
    addProblem(p, who + name + " has a future Date of Termination of Appointment.");
  else if (leftFiled != 0)
    addProblem(p, who + name + " already has a 'Leaving Filed' date entered.");
  return p;
}

}  // namespace

// Date of birth is required only when the flag is "Director".
std::string terminationDirectorChecks(int32_t today) {
  return terminationChecks("Director/Secretary ", "Director ", DIR.DIRECTORFLAG.clip() == "Director", DIR.DATE_LEFT,
                           DIR.DATE_LEFT_FILED, today);
}

// LLP members are always tested for a date of birth.
std::string terminationMemberChecks(int32_t today) {
  return terminationChecks("LLP Member ", "LLP Member ", true, MEM.DATE_CEASED, MEM.LLP_DATELEFTFILED, today);
}

// Starts from the same presenter and company lines and removes the first occurrence of the
// registration-number formatter's message.
std::string pre2009PresenterCompanyChecks(bool xmlEfiling) {
  std::string p = presenterCompanyChecks(xmlEfiling);
  // The same lines without the number's filing format, and the registered office after the number.
  std::string digits, prefix;
  const std::string format = FORMATREGNOFOREFILING(COM.REGNO.clip(), digits, prefix);
  if (!format.empty()) {
    const auto at = p.find(format);
    if (at != std::string::npos) p.erase(at, format.size());
  }
  int filled = 0;
  for (std::string_view l : {COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(), COM.ADD4.view(), COM.ADD5.view()})
    filled += rt::clip(l).empty() ? 0 : 1;
  if (COM.ADD1.blank() || filled < 3) {
    const std::string office =
        "Company " + COM.NAME.clip() + " Registered Office Address must have at least 3 lines, including line 1.\r\n";
    const std::string codeLine = "Company " + COM.NAME.clip() + " Authentication Code";
    // The office line is inserted before the first authentication code line if one is present,
    // otherwise at the end, so it sits after the registration number lines.
    const auto at = p.find(codeLine);
    p.insert(at == std::string::npos ? p.size() : at, office);
  }
  if (p.size() > kProblemsLimit) p.resize(kProblemsLimit);
  return p;
}

std::string form288aOfficerChecks() {
  std::string p;
  const std::string sur = PER.SURNAME.clip(), fore = PER.FORENAMES.clip(), name = fore + " " + sur;
  const bool corporate = PER.CORPORATE_INDICATOR != 0;
  if (!corporate && PER.FORENAMES.blank()) addProblem(p, "Director/Secretary " + sur + " does not have a Forename entered.");
  if (!corporate && DIR.DIRECTORFLAG.clip() == "Director") {
    if (rt::clip(ACTUALOCCUPATION()).empty()) addProblem(p, "Director " + name + " does not have an Occupation entered.");
    if (PER.NATIONAILTY.blank()) addProblem(p, "Director " + name + " does not have a Nationality entered.");
    if (PER.DATE_BIRTH == 0) addProblem(p, "Director " + name + " does not have a Date of Birth entered.");
  }
  if (corporate && (PER.COMPANY_PERSON_SURNAME.blank() || PER.COMPANY_PERSON_FORENAMES.blank()))
    addProblem(p, "Director/Secretary " + name + " is a Company, but has incomplete 'Officer' details.");
  if (PER.ADDRESS1.blank()) addProblem(p, "Director/Secretary " + name + " does not have address line 1.");
  if (DIR.DATE_APPOINTED == 0)
    addProblem(p, "Director/Secretary " + name + " does not have a Date of Appointment entered.");
  else if (DIR.DATE_APP_FILED != 0)
    addProblem(p, "Director/Secretary " + name + " already has an 'Appointment Filed' date entered.");
  p += padChecks("Director/Secretary " + name, padsOf(DIR));
  if (p.size() > kProblemsLimit) p.resize(kProblemsLimit);
  return p;
}

// Takes no date, so a future leaving date is not reported, and the text is returned without the
// limit trim.
std::string form288bOfficerChecks() {
  std::string p;
  const std::string sur = PER.SURNAME.clip(), fore = PER.FORENAMES.clip(), name = fore + " " + sur;
  if (PER.CORPORATE_INDICATOR != 0 && (PER.COMPANY_PERSON_SURNAME.blank() || PER.COMPANY_PERSON_FORENAMES.blank()))
    addProblem(p, "Director/Secretary " + name + " is a Company, but has incomplete 'Officer' details.");
  if (PER.CORPORATE_INDICATOR == 0 && PER.FORENAMES.blank())
    addProblem(p, "Director/Secretary " + sur + " does not have a Forename entered.");
  if (DIR.DIRECTORFLAG.clip() == "Director" && PER.CORPORATE_INDICATOR == 0 && PER.DATE_BIRTH == 0)
    addProblem(p, "Director " + name + " does not have a Date of Birth entered.");
  if (DIR.DATE_LEFT == 0)
    addProblem(p, "Director/Secretary " + name + " does not have a Date of Leaving entered.");
  else if (DIR.DATE_LEFT_FILED != 0)
    addProblem(p, "Director/Secretary " + name + " already has a 'Leaving Filed' date entered.");
  return p;
}

// The reference replaces the row's EFILEREF after the row is built from the request.
EFILE_COMPANY_CSV_RECORD form288bWorkRow(const filing::HandOver& h, std::string_view reference) {
  EFILE_COMPANY_CSV_RECORD row = filing::workRecord(form288bRequest(h));
  row.EFILEREF = reference;
  return row;
}

}  // namespace tq::officer_forms
