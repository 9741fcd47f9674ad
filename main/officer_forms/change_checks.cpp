/*
 * Runs the row checks of the change window for the company and its presenter, a director or
 * secretary, and an LLP member, all reading the current PRE, COM, DIR, MEM and PER records. A
 * problem that stops filing goes through blocks, which adds the line and clears rowEfileable; the
 * presenter format lines only add their line. The officer and member checks first load PER through
 * readCheckedPerson, and the person, service address and authentication tests read PER and MEM
 * from there, so that read must come first. appendLines keeps the problems text at no more than
 * 10000 characters.
 */
#include "main/officer_forms/change_checks.h"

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
#include "main/filing/handover.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::officer_forms {

namespace {

// Put around field names in the messages, as in "Town" or "Auth Code".
const std::string kCheckQuote = "\"";

// Every problem that stops the row goes through here; a warning calls addProblem alone and leaves
// rowEfileable as it was.
void blocks(AppointmentListState& s, const std::string& line) {
  s.addProblem(line);
  s.rowEfileable = false;
}

// Reads the person of the appointment; false (and the row stopped) when it cannot be read.
bool readCheckedPerson(AppointmentListState& s, int32_t personId) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = personId;
  // A person id of 0 counts as unreadable without any lookup; a lookup counts as read only when
  // get returns 0.
  if (personId != 0 && PERSON.get(PER.BYPERSONID) == 0) return true;
  const std::string error = personId == 0 ? "no person is linked to this appointment" : PERSON.errorText();
  // On failure PER is cleared and given the id back, so later reads of PER see an empty record
  // carrying that id.
  PERSON.clear();
  PER.PERSONID = personId;
  blocks(s, "Error getting Person: " + error);
  return false;
}

// The corporate and individual tests shared by officers and members; `who`
// is "Director/Secretary" or "LLP Member".
void personTests(AppointmentListState& s, const std::string& who) {
  const std::string sur = PER.SURNAME.clip(), fore = PER.FORENAMES.clip();
  // Any non-zero indicator is a corporate officer: its officer names, its EEA or non-EEA
  // registration and its registered office lines are checked; otherwise the forename and
  // residential address lines are checked.
  if (PER.CORPORATE_INDICATOR != 0) {
    if (PER.COMPANY_PERSON_SURNAME.blank() || PER.COMPANY_PERSON_FORENAMES.blank())
      blocks(s, who + " " + fore + " " + sur + " is a Company, but has incomplete 'Officer' details.");
    // Only the value 1 counts as within the EEA; any other value needs the governing law and legal
    // form instead.
    if (PER.CORPORATEEEA == 1) {
      if (PER.CORPORATEPLACEOFREGISTRATION.blank() || PER.CORPORATEREGNO.blank())
        blocks(s, who + " " + sur + " is a Company within the EEA, so must have " + kCheckQuote + "Place of Registration" + kCheckQuote +
                      " and " + kCheckQuote + "Registration No." + kCheckQuote + ".");
    } else if (PER.CORPORATELAWGOVERNED.blank() || PER.CORPORATELEGALFORM.blank()) {
      blocks(s, who + " " + sur + " is a Company not within the EEA, so must have " + kCheckQuote + "Governing Law" + kCheckQuote +
                    " and " + kCheckQuote + "Legal Form" + kCheckQuote + ".");
    }
    const std::string lead = who + ": " + sur + " - Registered Office Address ";
    if (PER.ADDRESS1.blank()) blocks(s, lead + "line 1 is blank.");
    if (PER.ADDRESSTOWN.blank()) blocks(s, lead + kCheckQuote + "Town" + kCheckQuote + " is blank.");
    if (PER.ADDRESSCOUNTRY.blank()) blocks(s, lead + kCheckQuote + "Country" + kCheckQuote + " is blank.");
  } else {
    if (PER.FORENAMES.blank()) blocks(s, who + " " + sur + " does not have a Forename entered.");
    const std::string lead = who + ": " + sur + ", " + fore + " - Residential Address ";
    if (PER.ADDRESS1.blank()) blocks(s, lead + "line 1 is blank.");
    if (PER.ADDRESSTOWN.blank()) blocks(s, lead + kCheckQuote + "Town" + kCheckQuote + " is blank.");
    if (PER.ADDRESSCOUNTRY.blank()) blocks(s, lead + kCheckQuote + "Country" + kCheckQuote + " is blank.");
  }
}

// Works on DIR or MEM alike, since both records have these service address fields; the lines are
// checked only when the service address option is 3.
template <typename Record>
void serviceAddressTests(AppointmentListState& s, const std::string& who, const Record& r) {
  if (r.SERVICEADDRESSOPTION != 3) return;
  const std::string lead = who + ": " + PER.SURNAME.clip() + ", " + PER.FORENAMES.clip() + " - Service Address ";
  if (r.SERVICEADDRESS1.blank()) blocks(s, lead + "line 1 is blank.");
  if (r.SERVICEADDRESSTOWN.blank()) blocks(s, lead + kCheckQuote + "Town" + kCheckQuote + " is blank.");
  if (r.SERVICEADDRESSCOUNTRY.blank()) blocks(s, lead + kCheckQuote + "Country" + kCheckQuote + " is blank.");
}

// Seven attribute slots are checked; PAD_5 has no character rule and an empty name. Exactly three
// filled slots of three characters each are wanted.
void authenticationTests(AppointmentListState& s) {
  const std::string lead = "LLP Member " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  struct Item {
    std::string value;
    int rule;  // 0 none, 1 letters, 2 digits
    const char* name;
  } items[] = {{MEM.PAD_1.clip(), 1, "Town of Birth"},       {MEM.PAD_3.clip(), 2, "Telephone Number"},
               {MEM.PAD_5.clip(), 0, ""},                    {MEM.PAD_6.clip(), 2, "Passport Number"},
               {MEM.PAD_7.clip(), 1, "Mother's Maiden Name"}, {MEM.PAD_8.clip(), 1, "Eye Colour"},
               {MEM.PAD_9.clip(), 1, "Father's First Forename"}};
  int count = 0;
  bool wrongLength = false;
  for (const Item& i : items) {
    // Only non-blank slots are counted and tested, so blanks never raise letter, digit or length
    // lines.
    if (i.value.empty()) continue;
    ++count;
    if (i.value.size() != 3) wrongLength = true;
    if (i.rule == 1 && !ISALPHAONLY(i.value))
      blocks(s, lead + " Personal Authentication Data " + kCheckQuote + i.name + kCheckQuote + " must be letters only.");
    if (i.rule == 2 && !ISNUMONLY(i.value))
      blocks(s, lead + " Personal Authentication Data " + kCheckQuote + i.name + kCheckQuote + " must be numbers only.");
  }
  // The letter and digit lines above are already added before this, so they appear even when the
  // data is not enabled; a PAD_10 that is blank or not a number parses to 0 and skips the count
  // checks.
  if (std::strtol(MEM.PAD_10.clip().c_str(), nullptr, 10) == 0) {
    blocks(s, lead + " does not have Personal Authentication Data enabled.");
    return;
  }
  // Example: PAD_1 "LON", PAD_3 "123" and PAD_8 "BL" give count 3, so neither count line is added,
  // but "BL" sets wrongLength and the length line is added.
  if (count >= 4) blocks(s, lead + " has more than 3 Personal Authentication Data entries.");
  if (count <= 2) blocks(s, lead + " has less than 3 Personal Authentication Data entries.");
  if (wrongLength) blocks(s, lead + " has Personal Authentication Data entries that are not 3 characters.");
}

}  // namespace

// Adds nothing on empty text and never clears rowEfileable; callers do that themselves when the
// text stops the row.
void appendLines(AppointmentListState& s, const std::string& text) {
  if (text.empty()) return;
  s.problems += text;
  if (s.problems.size() > 10000) s.problems.resize(10000);
}

void ChangeRowChecks::companyAndPresenter(AppointmentListState& s) {
  const std::string pre = PRE.NAME.clip(), com = COM.NAME.clip();
  // The presenter's own checks run only when it has a name; a blank name is itself the stopping
  // problem below.
  if (!pre.empty()) {
    if (PRE.ADD1.blank()) blocks(s, "Presenter " + pre + " does not have address line 1.");
    if (PRE.EFILEMETHOD.clip() != "XM") {
      blocks(s, "Presenter " + pre + " has no eFiling Account.");
    } else {
      if (PRE.CHEF_PRESENTERID.blank()) blocks(s, "Presenter " + pre + " has no Companies House Presenter ID.");
      if (PRE.CHEF_AUTHCODE.blank())
        blocks(s, "Presenter " + pre + " has no Companies House " + kCheckQuote + "Auth Code" + kCheckQuote + ".");
      const std::string id = PRE.CHEF_PRESENTERID.clip();
      // These two format lines are warnings: they go to addProblem directly and leave the row
      // e-fileable.
      if (id.size() != 11 || !ISNUMONLY(id))
        s.addProblem("Presenter ID " + kCheckQuote + id + kCheckQuote + " format invalid - must be exactly 11 characters, all numeric.");
      if (PRE.CHEF_AUTHCODE.clip().size() != 11)
        s.addProblem("Presenter Auth Code format invalid - must be exactly 11 characters.");
    }
  } else {
    blocks(s, "Company " + com + " has no Presenter.");
  }
  // With XML e-filing on and an XM presenter, the text from CheckCoNumberFormat stops the row when
  // it is not blank; otherwise only a blank registration number stops it.
  if (GLO::XMLEFILING && PRE.EFILEMETHOD.clip() == "XM") {
    const std::string t = CheckCoNumberFormat();
    if (!rt::clip(t).empty()) {
      appendLines(s, t);
      s.rowEfileable = false;
    }
  } else if (COM.REGNO.blank()) {
    blocks(s, "Company " + com + " has no Company Registration Number.");
  }
  // The 288c window checks the registered office lines; the other windows append the text from
  // FORMATREGNOFOREFILING, which adds lines without stopping the row, and discard its digits and
  // prefix.
  if (form288c_) {
    const std::string lines[5] = {COM.ADD1.str(), COM.ADD2.str(), COM.ADD3.str(), COM.ADD4.str(), COM.ADD5.str()};
    const std::string office = registeredOfficeProblem(COM.NAME.view(), lines);
    if (!office.empty()) blocks(s, office);
  } else {
    std::string digits, prefix;
    appendLines(s, FORMATREGNOFOREFILING(COM.REGNO.view(), digits, prefix));
  }
  // A blank code passes the length test, but a code not marked accepted stops the row in either
  // case.
  if (!COM.EF_TAG.blank() && COM.EF_TAG.clip().size() != 6)
    blocks(s, "Company " + com + " Authentication Code must be 6 characters.");
  if (COM.EF_TAG_ACCEPTED == 0) blocks(s, "Company " + com + " Authentication Code not marked as accepted.");
}

std::string registeredOfficeProblem(std::string_view companyName, const std::string (&lines)[5]) {
  int filled = 0;
  for (const auto& l : lines) filled += rt::clip(l).empty() ? 0 : 1;
  if (!rt::clip(lines[0]).empty() && filled >= 3) return {};
  return "Company " + rt::clip(companyName) + " Registered Office Address must have at least 3 lines, including line 1.";
}

void ChangeRowChecks::officer(AppointmentListState& s) {
  if (!readCheckedPerson(s, DIR.PERSONID)) return;
  // The 288c window has its own narrower checks and returns before the service address and the
  // other person tests.
  if (form288c_) {
    const std::string name = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
    if (PER.CORPORATE_INDICATOR != 0) {
      if (PER.COMPANY_PERSON_SURNAME.blank() || PER.COMPANY_PERSON_FORENAMES.blank())
        blocks(s, "Director/Secretary " + name + " is a Company, but has incomplete 'Officer' details.");
    } else if (PER.FORENAMES.blank()) {
      blocks(s, "Director/Secretary " + PER.SURNAME.clip() + " does not have a Forename entered.");
    }
    if (PER.ADDRESS1.blank()) blocks(s, "Director/Secretary " + name + " does not have address line 1.");
    // The occupation, nationality and date of birth tests apply only to an individual whose flag
    // is exactly "Director".
    if (DIR.DIRECTORFLAG.clip() == "Director" && PER.CORPORATE_INDICATOR == 0) {
      if (rt::clip(ACTUALOCCUPATION()).empty()) blocks(s, "Director " + name + " does not have an Occupation entered.");
      if (PER.NATIONAILTY.blank()) blocks(s, "Director " + name + " does not have a Nationality entered.");
      if (PER.DATE_BIRTH == 0) blocks(s, "Director " + name + " does not have a Date of Birth entered.");
    }
    return;
  }
  personTests(s, "Director/Secretary");
  serviceAddressTests(s, "Director/Secretary", DIR);
  if (DIR.DIRECTORFLAG.clip() == "Director" && PER.CORPORATE_INDICATOR == 0) {
    const std::string name = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
    if (rt::clip(ACTUALOCCUPATION()).empty()) blocks(s, "Director " + name + " does not have an Occupation entered.");
    if (PER.NATIONAILTY.blank()) blocks(s, "Director " + name + " does not have a Nationality entered.");
    if (PER.DATE_BIRTH == 0) blocks(s, "Director " + name + " does not have a Date of Birth entered.");
  }
}

void ChangeRowChecks::llpMember(AppointmentListState& s) {
  if (!readCheckedPerson(s, MEM.PERSONID)) return;
  personTests(s, "LLP Member");
  serviceAddressTests(s, "LLP Member", MEM);
  const std::string name = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  // Corporate members are not asked for a date of birth.
  if (PER.CORPORATE_INDICATOR == 0 && PER.DATE_BIRTH == 0)
    blocks(s, "LLP Member " + name + " does not have a Date of Birth entered.");
  const filing::ChangeValues change = filing::currentChange();
  // The authentication and designation tests run only when the current change includes a change of
  // LLP status.
  if (!change.llpStatus) return;
  authenticationTests(s);
  // A corporate member's change of designation travels only with a change of
  // its company identification, and only as becoming designated.
  if (PER.CORPORATE_INDICATOR != 0) {
    // True when any one of the four company identification fields is part of the change.
    const bool identification = change.eeaPlaceReg || change.eeaRegNo || change.eeaLawGov || change.eeaLegalForm;
    // A stored designation other than 1 is reported as ceasing to be designated.
    if (MEM.LLP_DESIGNATEDMEMBER != 1)
      blocks(s, "LLP Member " + PER.SURNAME.clip() +
                    " is a Company: ceasing to be a Designated Member cannot be eFiled for a corporate member.");
    else if (!identification)
      blocks(s, "LLP Member " + PER.SURNAME.clip() +
                    " is a Company: becoming a Designated Member can only be eFiled together with a change of its "
                    "company details (Place Registered, Registration Number, Legal Form or Governing Law).");
  }
}

}  // namespace tq::officer_forms
