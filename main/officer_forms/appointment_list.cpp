/*
 * Builds the thread's MULTI288C list of the appointments that one change of particulars is filed
 * for, together with the problems text, presenter accounts and counters in AppointmentListState.
 * buildAppointmentList copies the current change and hand-over values into locals and points two
 * thread-local pointers at them, which chg() and ho() read; the pointers are cleared again when it
 * returns. With a person id it walks that person's director and secretary appointments, then the
 * LLP memberships current at the change date. Without a person id it lists the single appointment
 * named by the hand-over values. Each row is filled in the M288C buffer, passed through the
 * presenter step and the window's row checks (which may clear rowEfileable), and then added and
 * counted by addRow.
 */
#include "main/officer_forms/appointment_list.h"

#include "main/filing/handover.h"
#include "main/filing/handover.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/regno/VERIFYCONUMBERFORMAT.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::officer_forms {

// Each problem becomes one CRLF-terminated line. The text is capped at 10000 characters, so the
// tail of the last line can be cut.
void AppointmentListState::addProblem(const std::string& line) {
  problems += line + "\r\n";
  if (problems.size() > 10000) problems.resize(10000);
}

namespace {

// The values of the change being listed: the window's copy when it holds one.
thread_local const filing::ChangeValues* tListChange = nullptr;
// Holds the hand-over values of a single appointment. Both pointers are set only while
// buildAppointmentList runs.
thread_local const filing::HandOver* tListOfficer = nullptr;
// Neither accessor checks its pointer, so chg() and ho() may be called only during a build.
const filing::ChangeValues& chg() { return *tListChange; }
const filing::HandOver& ho() { return *tListOfficer; }


// Each entry is compared exactly, so callers clip the value first.
bool oneOf(const std::string& v, std::initializer_list<const char*> list) {
  for (const char* s : list) if (v == s) return true;
  return false;
}

// The correspondence address, cut to 160 characters, is used as the company name whenever it has
// any non-blank text; otherwise NAME is used.
std::string companyFullName() {
  return COM.CORRESPADDRESS.view().empty() || rt::clip(COM.CORRESPADDRESS.view()).empty()
             ? COM.NAME.str()
             : rt::cut(COM.CORRESPADDRESS.view(), 160);
}

// On a failed read the buffer is cleared but keeps the id. The company's presenter is then loaded,
// and PRESENTERS stays clear when PRESENTER_ID is 0 or its read fails.
void readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) {
    COMPANY.clear();
    COM.COMPANYID = id;
  }
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (COM.PRESENTER_ID == 0 || PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

// Only the "XM" method is shown as filing by XML; every other value reads "* NONE *".
std::string methodText() { return PRE.EFILEMETHOD.clip() == "XM" ? "CH (XML)" : "* NONE *"; }

// Whether a secretary's appointment belongs to the person's list.
bool secretaryListed(ChangeWindow window, bool optional) {
  // In Form 288c a secretary is listed only for a name, address or other change. Unless optional
  // fields are included, a change of only date of birth, occupation or nationality also leaves the
  // secretary out.
  if (window == ChangeWindow::Form288c) {
    if (!(chg().name || chg().address || chg().other)) return false;
    if (!optional && !chg().name && !chg().address &&
        oneOf(rt::clip(chg().otherType), {"Date of Birth", "Occupation", "Nationality"}))
      return false;
    return true;
  }
  // In the CH window this reads the DIR buffer, so DIR must hold the appointment being judged. A
  // residential address change counts only when SERVICEADDRESSOPTION is 1.
  return chg().name || chg().serviceAddress || (chg().address && DIR.SERVICEADDRESSOPTION == 1) ||
         chg().eeaPlaceReg || chg().eeaRegNo || chg().eeaLegalForm ||
         chg().eeaLawGov;
}

// The presenter account step of the person's list.
void presenterAccount(AppointmentListState& s) {
  // A company without a presenter adds no account and no problem.
  if (PRE.NAME.blank()) return;
  // A presenter that does not use XM leaves the row not eFileable and sets noClientAuthority.
  if (PRE.EFILEMETHOD.clip() != "XM") {
    s.addProblem("Presenter " + PRE.NAME.clip() + " does not have an eFiling Method set.");
    s.noClientAuthority = 1;
    s.rowEfileable = false;
    return;
  }
  // Accounts are matched by method and Companies House presenter id, so the first row for an id
  // records the account. Later rows only compare the first 32 characters of the auth code: a
  // differing code adds a problem and stops the row, and that presenter is not added a second
  // time.
  for (const auto& a : s.presenters) {
    if (a.efileMethod == PRE.EFILEMETHOD.clip() && a.chefPresenterId == PRE.CHEF_PRESENTERID.clip()) {
      if (rt::left(a.chefAuthCode, 32) != rt::left(PRE.CHEF_AUTHCODE.str(), 32)) {
        s.addProblem("Companies House Presenter ID " + PRE.CHEF_PRESENTERID.clip() + " for presenter " +
                     PRE.NAME.clip() + " has a different \"Auth Code\" to presenter " + a.name + ".");
        s.rowEfileable = false;
      }
      return;
    }
  }
  s.presenters.push_back({PRE.ID, PRE.NAME.clip(), PRE.EFILEMETHOD.clip(), "", PRE.CHEF_PRESENTERID.clip(),
                          PRE.CHEF_AUTHCODE.clip(), PRE.CHEF_PIN.clip()});
}

// EFILEABLE is written from rowEfileable before the add. A hidden eFileable row is counted in
// neither counter.
void addRow(AppointmentListState& s) {
  M288C.EFILEABLE = s.rowEfileable ? 1 : 0;
  MULTI288C.add();
  if (M288C.EFILEABLE && !M288C.HIDDEN) ++s.efileableCount;
  else if (!M288C.EFILEABLE) ++s.notEfileableCount;
}

// When the id is 0 or the read fails, PERSON is left cleared with PERSONID still set, so later
// code still sees the id.
void readListedPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  if (id == 0 || PERSON.get(PER.BYPERSONID) != 0) {
    PERSON.clear();
    PER.PERSONID = id;
  }
}

// The appointments are collected first because the checks work on the DIRECTORS buffer, and a read
// inside the loop would disturb the key walk. Each pass restores DIR from the copy.
void personsDirectors(ChangeWindow window, AppointmentRowChecks& checks, bool optional, AppointmentListState& s) {
  readListedPerson(chg().personId);
  std::vector<DIRECTORS_RECORD> appointments;
  DIRECTORS.clear();
  DIR.PERSONID = chg().personId;
  DIRECTORS.set(DIR.PERSONIDKEY);
  while (DIRECTORS.next() == 0 && DIR.PERSONID == chg().personId) appointments.push_back(DIR);
  for (const auto& a : appointments) {
    DIR = a;
    // An appointment is current when it was made on or before the change date and has not ended on
    // or before it; an appointment that ended on the change date itself is skipped.
    if (DIR.DATE_APPOINTED > chg().dateChange) continue;
    if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= chg().dateChange) continue;
    const bool director = DIR.DIRECTORFLAG.str() == "Director" || DIR.DIRECTORFLAG.clip() == "Director";
    if (!director && !secretaryListed(window, optional)) continue;
    readCompany(DIR.COMPANYID);
    // For an occupation-only change, an appointment with an overridden occupation is passed over
    // and counted for the message instead of being listed.
    if (chg().other && rt::clip(chg().otherType) == "Occupation" && !chg().name &&
        !chg().address && !chg().otherDirectorships && !DIR.OVERRIDEOCCUPATION.blank()) {
      ++s.occupationOverrideCount;
      continue;
    }
    const std::string flag = director ? "Director" : "Secretary";
    uint8_t hidden = 0;
    {
      // One form per company for a presenter who does not file by XML.
      const MULTI288C_RECORD pending = M288C;
      MULTI288C.clear();
      M288C.COMPANYREGNO = COM.REGNO.view();
      if (MULTI288C.get(M288C.BYREGNO) == 0 && M288C.DIRECTORFLAG.clip() != DIR.DIRECTORFLAG.clip() &&
          PRE.EFILEMETHOD.clip() != "XM") {
        M288C.DIRECTORFLAG = "Director & Secretary";
        MULTI288C.put();
        hidden = 1;
      }
      M288C = pending;
    }
    MULTI288C.clear();
    M288C.COMPANYREGNO = COM.REGNO.view();
    M288C.COMPANYNAME = companyFullName();
    M288C.DATE_APPOINTED = DIR.DATE_APPOINTED;
    M288C.DIRECTORFLAG = flag;
    M288C.PRESENTER = PRE.NAME.view();
    M288C.EF_METHOD = methodText();
    M288C.DIRECTORID = DIR.DIRECTORID;
    M288C.HIDDEN = hidden;
    // The flag is reset to true for each row because the presenter step and the checks can only
    // clear it.
    s.rowEfileable = true;
    presenterAccount(s);
    checks.companyAndPresenter(s);
    checks.officer(s);
    addRow(s);
  }
  // Other directorships are checked once per person, after the loop. Its problem lines are kept,
  // but rowEfileable is restored afterwards.
  if (window == ChangeWindow::Form288c && chg().otherDirectorships) {
    const bool keep = s.rowEfileable;
    CheckOutsideOtherDirectorships(s);
    s.rowEfileable = keep;
  }
}

// memberRowCount is reset here and counts the member rows added.
void personsMembers(ChangeWindow window, AppointmentRowChecks& checks, AppointmentListState& s) {
  s.memberRowCount = 0;
  std::vector<MEMBERS_RECORD> members;
  MEMBERS.clear();
  MEM.PERSONID = chg().personId;
  MEMBERS.set(MEM.PERSONIDKEY);
  while (MEMBERS.next() == 0 && MEM.PERSONID == chg().personId) members.push_back(MEM);
  for (const auto& m : members) {
    MEM = m;
    if (MEM.DATE_ENTERED > chg().dateChange) continue;
    if (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= chg().dateChange) continue;
    readCompany(MEM.COMPANYID);
    // Only LLP memberships are listed; other company types are skipped.
    if (COM.TYPECOMPANY.str() != "LLP" && COM.TYPECOMPANY.clip() != "LLP") continue;
    MULTI288C.clear();
    M288C.COMPANYREGNO = COM.REGNO.view();
    M288C.COMPANYNAME = companyFullName();
    M288C.DATE_APPOINTED = MEM.DATE_ENTERED;
    M288C.DIRECTORFLAG = MEM.LLP_DESIGNATEDMEMBER == 1 ? "Designated Member (LLP)" : "Member (LLP)";
    M288C.PRESENTER = PRE.NAME.view();
    M288C.DIRECTORID = 0;
    M288C.HIDDEN = 0;
    // In the 288c window LLP rows are added as not eFileable, without the presenter step or any
    // checks.
    if (window == ChangeWindow::Form288c) {
      M288C.EF_METHOD = "* N/A for LLPs *";
      s.rowEfileable = false;
      addRow(s);
    } else {
      M288C.EF_METHOD = methodText();
      M288C.MEMBER_COMPANYID = MEM.MEMBER_COMPANYID.view();
      s.rowEfileable = true;
      presenterAccount(s);
      checks.companyAndPresenter(s);
      checks.llpMember(s);
      addRow(s);
    }
    ++s.memberRowCount;
  }
}

// This is the same early exit as secretaryListed, applied when the hand-over appointment type is
// "1".
void singleAppointment(ChangeWindow window, AppointmentRowChecks& checks, bool optional, AppointmentListState& s) {
  if (!optional && rt::clip(ho().appType) == "1" && !chg().name && !chg().address &&
      oneOf(rt::clip(chg().otherType), {"Date of Birth", "Occupation", "Nationality"}))
    return;
  // COID is parsed in base 10. Non-numeric text gives 0, and readCompany then leaves the company
  // buffer empty.
  readCompany(int32_t(std::strtol(rt::clip(ho().coid).c_str(), nullptr, 10)));
  MULTI288C.clear();
  M288C.COMPANYREGNO = ho().conumber;
  M288C.COMPANYNAME = ho().coname;
  // An appDate that cannot be read with "@d06" becomes 0.
  M288C.DATE_APPOINTED = rt::readDate(rt::clip(ho().appDate), "@d06").value_or(0);
  M288C.PRESENTER = ho().firmName;
  M288C.EF_METHOD = methodText();
  // With only one row, the account is added without the duplicate check. noClientAuthority is also
  // set when USECONSENTRY is 0.
  if (!PRE.NAME.blank()) {
    s.presenters.push_back({PRE.ID, PRE.NAME.clip(), PRE.EFILEMETHOD.clip(), PRE.EFILE_ACCOUNT.clip(),
                            PRE.CHEF_PRESENTERID.clip(), PRE.CHEF_AUTHCODE.clip(), PRE.CHEF_PIN.clip()});
    if (PRE.EFILEMETHOD.clip() != "XM" || PRE.USECONSENTRY == 0) s.noClientAuthority = 1;
  }
  s.rowEfileable = true;
  bool member = false;
  // The 288c window always looks up a director by DIRID. The CH window looks one up only when
  // directorId is non-zero; otherwise the row is treated as an LLP member, but only when MEMCOID
  // is non-blank.
  const int32_t directorId = window == ChangeWindow::Form288c ? ho().dirid : ho().directorId;
  if (window == ChangeWindow::Form288c || ho().directorId != 0) {
    DIRECTORS.clear();
    DIR.DIRECTORID = directorId;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
    M288C.DIRECTORID = directorId;
    if (window == ChangeWindow::Form288c)
      M288C.DIRECTORFLAG = rt::clip(ho().appType) == "0" ? "Director" : "Secretary";
    else
      M288C.DIRECTORFLAG = DIR.DIRECTORFLAG.clip() == "Director" ? "Director" : "Secretary";
  } else {
    M288C.DIRECTORID = 0;
    M288C.MEMBER_COMPANYID = rt::cut(ho().memcoid, 20);
    if (!rt::clip(ho().memcoid).empty()) {
      member = true;
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = rt::cut(ho().memcoid, 20);
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
      M288C.DIRECTORFLAG = MEM.LLP_DESIGNATEDMEMBER == 1 ? "Designated Member (LLP)" : "Member (LLP)";
    }
  }
  // Loads the person of the member or director that was found, since the checks read the PERSON
  // buffer.
  readListedPerson(member ? MEM.PERSONID : DIR.PERSONID);
  checks.companyAndPresenter(s);
  if (member) checks.llpMember(s);
  else if (window == ChangeWindow::Form288c || ho().directorId != 0) checks.officer(s);
  // Both other-directorship checks run only for a director in the 288c window with the
  // other-directorships switch set.
  if (window == ChangeWindow::Form288c && DIR.DIRECTORFLAG.clip() == "Director" && chg().otherDirectorships) {
    CheckOutsideOtherDirectorships(s);
    CheckOwnOtherDirectorships(s, DIR.DIRECTORID);
  }
  M288C.HIDDEN = 0;
  addRow(s);
}

}  // namespace

// Produces the singular text for 1, and otherwise the count in words of the plural form; for
// example, 3 gives "...for 3 directors.".
std::string occupationMessage(ChangeWindow window, int32_t count) {
  const std::string head = window == ChangeWindow::Form288c ? "Form 288c will not be eFiled for "
                                                             : "The Change Form will not be eFiled for ";
  if (count == 1)
    return head + "1 director.||This is because you asked to file a change of the \"default\" occupation, but the "
                  "occupation has been overridden in this director entry.";
  return head + std::to_string(count) +
         " directors.||This is because you asked to file a change of the \"default\" occupation, but the "
         "occupations have been overridden in each of these director entries.";
}

std::string occupationCaption(ChangeWindow window) { return window == ChangeWindow::Form288c ? "eFile 288c" : "eFile"; }

// Reads PER.PERSONID, so PERSON must be loaded first. Each recorded directorship whose number
// draws a message from VERIFYCONUMBERFORMAT adds a problem and stops the row.
void CheckOutsideOtherDirectorships(AppointmentListState& s) {
  rt::TableUse use(OTHERDIRECTORSHIPS);
  std::vector<std::pair<std::string, std::string>> found;
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = PER.PERSONID;
  OTHERDIRECTORSHIPS.set(OTH.PERSONIDKEY);
  while (OTHERDIRECTORSHIPS.next() == 0 && OTH.PERSONID == PER.PERSONID)
    found.emplace_back(OTH.COMPANY_NAME.clip(), OTH.COMPANY_NUMBER.clip());
  for (const auto& [name, number] : found) {
    const std::string m = VERIFYCONUMBERFORMAT(number);
    if (m.empty()) continue;
    s.problems += "Other Directorship " + name + " of Director " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() +
                  ": " + m;
    s.rowEfileable = false;
  }
}

// Uses the alias tables so the main DIRECTORS and COMPANY buffers are left untouched. Only the
// person's other Director appointments are considered, made by the change date and not ended more
// than five years before it.
void CheckOwnOtherDirectorships(AppointmentListState& s, int32_t directorId) {
  rt::TableUse directors(ALIAS_DIRECTORS), companies(ALIAS_COMPANY);
  std::vector<DIRECTORS_RECORD> found;
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = PER.PERSONID;
  ALIAS_DIRECTORS.set(A_DIR.PERSONIDKEY);
  while (ALIAS_DIRECTORS.next() == 0 && A_DIR.PERSONID == PER.PERSONID) found.push_back(A_DIR);
  const int32_t dateChange = filing::currentChange().dateChange;
  // Keeps the same day and month, five years earlier. An appointment ended on that day is still
  // checked; one ended the day before is skipped.
  const int32_t fiveYearsBefore =
      rt::makeDate(rt::dayOf(dateChange), rt::monthOf(dateChange), rt::yearOf(dateChange) - 5);
  for (const auto& d : found) {
    if (d.DIRECTORFLAG.clip() != "Director" || d.DIRECTORID == directorId || d.DATE_APPOINTED > dateChange) continue;
    if (d.DATE_LEFT != 0 && d.DATE_LEFT < fiveYearsBefore) continue;
    ALIAS_COMPANY.clear();
    A_COM.COMPANYID = d.COMPANYID;
    // A company that cannot be read is skipped.
    if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) continue;
    // Dormant companies are skipped unless INCLUDEDORMANTCOMPANIES is set. Companies in the global
    // group are skipped unless group companies are included; a blank global group name never
    // matches.
    if (A_COM.DORMANT_FLAG && !GLO::INCLUDEDORMANTCOMPANIES) continue;
    if (A_COM.GROUPNAME.clip() == GLO::GROUPNAME.clip() && !GLO::GROUPNAME.blank() && !GLO::INCLUDEGROUPCOMPANIES)
      continue;
    const std::string m = VERIFYCONUMBERFORMAT(A_COM.REGNO.clip());
    if (m.empty()) continue;
    s.problems += "Other Directorship " + A_COM.NAME.clip() + " of Director " + PER.FORENAMES.clip() + " " +
                  PER.SURNAME.clip() + ": " + m;
    s.rowEfileable = false;
  }
}

// Opens the tables for the length of the build, empties the list and resets the state, so each
// call starts again from nothing.
void buildAppointmentList(ChangeWindow window, AppointmentRowChecks& checks, bool optional,
                          AppointmentListState& s) {
  rt::TableUse list(MULTI288C), directors(DIRECTORS), members(MEMBERS), companies(COMPANY), presenters(PRESENTERS),
      persons(PERSON);
  MULTI288C.empty();
  s = AppointmentListState{};
  const filing::ChangeValues change = filing::currentChange();
  const filing::HandOver officer = filing::currentHandOver();
  tListChange = &change;
  tListOfficer = &officer;
  // Clears both pointers on every exit, including an exception, so chg() and ho() never point at
  // the dead locals.
  struct Reset {
    ~Reset() { tListChange = nullptr; tListOfficer = nullptr; }
  } reset;
  if (chg().personId != 0) {
    personsDirectors(window, checks, optional, s);
    personsMembers(window, checks, s);
    // The message is shown once, after both walks.
    if (s.occupationOverrideCount >= 1)
      rt::message(occupationMessage(window, s.occupationOverrideCount), occupationCaption(window));
  } else {
    singleAppointment(window, checks, optional, s);
  }
}

}  // namespace tq::officer_forms
