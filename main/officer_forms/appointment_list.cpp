#include "main/officer_forms/appointment_list.h"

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

void AppointmentListState::addProblem(const std::string& line) {
  problems += line + "\r\n";
  if (problems.size() > 10000) problems.resize(10000);
}

namespace {

const char* kSecretaryOnlyTypes[] = {"Date of Birth", "Occupation", "Nationality"};

bool oneOf(const std::string& v, std::initializer_list<const char*> list) {
  for (const char* s : list) if (v == s) return true;
  return false;
}

std::string companyFullName() {
  return COM.CORRESPADDRESS.view().empty() || rt::clip(COM.CORRESPADDRESS.view()).empty()
             ? COM.NAME.str()
             : rt::cut(COM.CORRESPADDRESS.view(), 160);
}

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

std::string methodText() { return PRE.EFILEMETHOD.clip() == "XM" ? "CH (XML)" : "* NONE *"; }

// Whether a secretary's appointment belongs to the person's list.
bool secretaryListed(ChangeWindow window, bool optional) {
  if (window == ChangeWindow::Form288c) {
    if (!(F288_CHANGE_NAME || F288_CHANGE_ADDRESS || F288_CHANGE_OTHER)) return false;
    if (!optional && !F288_CHANGE_NAME && !F288_CHANGE_ADDRESS &&
        oneOf(F288_CHANGE_OTHER_TYPE.clip(), {"Date of Birth", "Occupation", "Nationality"}))
      return false;
    return true;
  }
  return F288_CHANGE_NAME || F288_09_CHANGE_SERVICE_ADDRESS || (F288_CHANGE_ADDRESS && DIR.SERVICEADDRESSOPTION == 1) ||
         F288_09_CHANGE_EEA_PLACEREG || F288_09_CHANGE_EEA_REGNO || F288_09_CHANGE_EEA_LEGALFORM ||
         F288_09_CHANGE_EEA_LAWGOV;
}

// The presenter account step of the person's list.
void presenterAccount(AppointmentListState& s) {
  if (PRE.NAME.blank()) return;
  if (PRE.EFILEMETHOD.clip() != "XM") {
    s.addProblem("Presenter " + PRE.NAME.clip() + " does not have an eFiling Method set.");
    s.noClientAuthority = 1;
    s.rowEfileable = false;
    return;
  }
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

void addRow(AppointmentListState& s) {
  M288C.EFILEABLE = s.rowEfileable ? 1 : 0;
  MULTI288C.add();
  if (M288C.EFILEABLE && !M288C.HIDDEN) ++s.efileableCount;
  else if (!M288C.EFILEABLE) ++s.notEfileableCount;
}

void readPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  if (id == 0 || PERSON.get(PER.BYPERSONID) != 0) {
    PERSON.clear();
    PER.PERSONID = id;
  }
}

void personsDirectors(ChangeWindow window, AppointmentRowChecks& checks, bool optional, AppointmentListState& s) {
  readPerson(GLO::PERSONID);
  std::vector<DIRECTORS_RECORD> appointments;
  DIRECTORS.clear();
  DIR.PERSONID = GLO::PERSONID;
  DIRECTORS.set(DIR.PERSONIDKEY);
  while (DIRECTORS.next() == 0 && DIR.PERSONID == GLO::PERSONID) appointments.push_back(DIR);
  for (const auto& a : appointments) {
    DIR = a;
    if (DIR.DATE_APPOINTED > DATE_CHANGE) continue;
    if (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= DATE_CHANGE) continue;
    const bool director = DIR.DIRECTORFLAG.str() == "Director" || DIR.DIRECTORFLAG.clip() == "Director";
    if (!director && !secretaryListed(window, optional)) continue;
    readCompany(DIR.COMPANYID);
    if (F288_CHANGE_OTHER && F288_CHANGE_OTHER_TYPE.clip() == "Occupation" && !F288_CHANGE_NAME &&
        !F288_CHANGE_ADDRESS && !F288_CHANGE_OTHERDIR && !DIR.OVERRIDEOCCUPATION.blank()) {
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
    s.rowEfileable = true;
    presenterAccount(s);
    checks.companyAndPresenter(s);
    checks.officer(s);
    addRow(s);
  }
  if (window == ChangeWindow::Form288c && F288_CHANGE_OTHERDIR) {
    const bool keep = s.rowEfileable;
    CheckOutsideOtherDirectorships(s);
    s.rowEfileable = keep;
  }
}

void personsMembers(ChangeWindow window, AppointmentRowChecks& checks, AppointmentListState& s) {
  s.memberRowCount = 0;
  std::vector<MEMBERS_RECORD> members;
  MEMBERS.clear();
  MEM.PERSONID = GLO::PERSONID;
  MEMBERS.set(MEM.PERSONIDKEY);
  while (MEMBERS.next() == 0 && MEM.PERSONID == GLO::PERSONID) members.push_back(MEM);
  for (const auto& m : members) {
    MEM = m;
    if (MEM.DATE_ENTERED > DATE_CHANGE) continue;
    if (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= DATE_CHANGE) continue;
    readCompany(MEM.COMPANYID);
    if (COM.TYPECOMPANY.str() != "LLP" && COM.TYPECOMPANY.clip() != "LLP") continue;
    MULTI288C.clear();
    M288C.COMPANYREGNO = COM.REGNO.view();
    M288C.COMPANYNAME = companyFullName();
    M288C.DATE_APPOINTED = MEM.DATE_ENTERED;
    M288C.DIRECTORFLAG = MEM.LLP_DESIGNATEDMEMBER == 1 ? "Designated Member (LLP)" : "Member (LLP)";
    M288C.PRESENTER = PRE.NAME.view();
    M288C.DIRECTORID = 0;
    M288C.HIDDEN = 0;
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

void singleAppointment(ChangeWindow window, AppointmentRowChecks& checks, bool optional, AppointmentListState& s) {
  if (!optional && F288_APPTYPE.clip() == "1" && !F288_CHANGE_NAME && !F288_CHANGE_ADDRESS &&
      oneOf(F288_CHANGE_OTHER_TYPE.clip(), {"Date of Birth", "Occupation", "Nationality"}))
    return;
  readCompany(int32_t(std::strtol(COID.clip().c_str(), nullptr, 10)));
  MULTI288C.clear();
  M288C.COMPANYREGNO = EFILE_CONUMBER.view();
  M288C.COMPANYNAME = EFILE_CONAME.view();
  M288C.DATE_APPOINTED = rt::readDate(F288_APPDATE.clip(), "@d06").value_or(0);
  M288C.PRESENTER = EFILE_FIRMNAME.view();
  M288C.EF_METHOD = methodText();
  if (!PRE.NAME.blank()) {
    s.presenters.push_back({PRE.ID, PRE.NAME.clip(), PRE.EFILEMETHOD.clip(), PRE.EFILE_ACCOUNT.clip(),
                            PRE.CHEF_PRESENTERID.clip(), PRE.CHEF_AUTHCODE.clip(), PRE.CHEF_PIN.clip()});
    if (PRE.EFILEMETHOD.clip() != "XM" || PRE.USECONSENTRY == 0) s.noClientAuthority = 1;
  }
  s.rowEfileable = true;
  bool member = false;
  const int32_t directorId = window == ChangeWindow::Form288c ? DIRID : F288_DIRECTORID;
  if (window == ChangeWindow::Form288c || F288_DIRECTORID != 0) {
    DIRECTORS.clear();
    DIR.DIRECTORID = directorId;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
    M288C.DIRECTORID = directorId;
    if (window == ChangeWindow::Form288c)
      M288C.DIRECTORFLAG = F288_APPTYPE.clip() == "0" ? "Director" : "Secretary";
    else
      M288C.DIRECTORFLAG = DIR.DIRECTORFLAG.clip() == "Director" ? "Director" : "Secretary";
  } else {
    M288C.DIRECTORID = 0;
    M288C.MEMBER_COMPANYID = rt::cut(MEMCOID.str(), 20);
    if (!MEMCOID.blank()) {
      member = true;
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = rt::cut(MEMCOID.str(), 20);
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
      M288C.DIRECTORFLAG = MEM.LLP_DESIGNATEDMEMBER == 1 ? "Designated Member (LLP)" : "Member (LLP)";
    }
  }
  readPerson(member ? MEM.PERSONID : DIR.PERSONID);
  checks.companyAndPresenter(s);
  if (member) checks.llpMember(s);
  else if (window == ChangeWindow::Form288c || F288_DIRECTORID != 0) checks.officer(s);
  if (window == ChangeWindow::Form288c && DIR.DIRECTORFLAG.clip() == "Director" && F288_CHANGE_OTHERDIR) {
    CheckOutsideOtherDirectorships(s);
    CheckOwnOtherDirectorships(s, DIR.DIRECTORID);
  }
  M288C.HIDDEN = 0;
  addRow(s);
}

}  // namespace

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

void CheckOwnOtherDirectorships(AppointmentListState& s, int32_t directorId) {
  rt::TableUse directors(ALIAS_DIRECTORS), companies(ALIAS_COMPANY);
  std::vector<DIRECTORS_RECORD> found;
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = PER.PERSONID;
  ALIAS_DIRECTORS.set(A_DIR.PERSONIDKEY);
  while (ALIAS_DIRECTORS.next() == 0 && A_DIR.PERSONID == PER.PERSONID) found.push_back(A_DIR);
  const int32_t fiveYearsBefore =
      rt::makeDate(rt::dayOf(DATE_CHANGE), rt::monthOf(DATE_CHANGE), rt::yearOf(DATE_CHANGE) - 5);
  for (const auto& d : found) {
    if (d.DIRECTORFLAG.clip() != "Director" || d.DIRECTORID == directorId || d.DATE_APPOINTED > DATE_CHANGE) continue;
    if (d.DATE_LEFT != 0 && d.DATE_LEFT < fiveYearsBefore) continue;
    ALIAS_COMPANY.clear();
    A_COM.COMPANYID = d.COMPANYID;
    if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) continue;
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

void buildAppointmentList(ChangeWindow window, AppointmentRowChecks& checks, bool optional,
                          AppointmentListState& s) {
  rt::TableUse list(MULTI288C), directors(DIRECTORS), members(MEMBERS), companies(COMPANY), presenters(PRESENTERS),
      persons(PERSON);
  MULTI288C.empty();
  s = AppointmentListState{};
  if (GLO::PERSONID != 0) {
    personsDirectors(window, checks, optional, s);
    personsMembers(window, checks, s);
    if (s.occupationOverrideCount >= 1)
      rt::message(occupationMessage(window, s.occupationOverrideCount), occupationCaption(window));
  } else {
    singleAppointment(window, checks, optional, s);
  }
}

}  // namespace tq::officer_forms
