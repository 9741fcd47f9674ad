#include "main/minutes/person_picker.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/common/current_company.h"
#include "main/minutes/minute_list_rules.h"
#include "main/minutes/minutes_rules.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace minutes;
using namespace rt::ui;

std::atomic<int> openOnThread{0};

struct Person {
  int32_t personId = 0;
  std::string surname, forenames, folio, sortName, personSort;
  bool red = false;
};

std::string nameAndAddressOf(int32_t personId) {
  PERSON.clear();
  PER.PERSONID = personId;
  if (!personId || PERSON.get(PER.BYPERSONID) != 0) return "";
  PersonText p{PER.TITLE.str(), PER.FORENAMES.str(), PER.SURNAME.str(), PER.HONOURS.str(),
               {PER.ADDRESS1.str(), PER.ADDRESS2.str(), PER.ADDRESS3.str(), PER.ADDRESSTOWN.str(),
                PER.ADDRESSCOUNTY.str(), PER.ADDRESSPOSTCODE.str(), PER.ADDRESSCOUNTRY.str()}};
  return nameAndAddress(p);
}

void readPerson(Person& p) {
  PERSON.clear();
  PER.PERSONID = p.personId;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  p.surname = PER.SURNAME.clip();
  p.forenames = PER.FORENAMES.clip();
  p.personSort = rt::upper(PER.FILEDAS.clip());
}

struct Picker {
  Window w{"Select Person", "GetDirector_member_details"};
  ListRows officerRows, memberRows;
  std::vector<Person> officers, members;
  bool officersDescending = false, membersByFolio = false, membersDescending = false;

  void declare(bool llp) {
    w.at({0, 0, 300, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
    w.add(Kind::String, PP_LINE1,
          "Select the Director & Secretary or Members tab and then highlight the person required", {4, 4, 292, 10});
    w.add(Kind::String, PP_LINE2,
          "Then click on the Accept button (or double-click) in order to paste the name and address into the Minutes",
          {4, 14, 292, 10});
    w.add(Kind::Sheet, PP_SHEET, "", {4, 28, 292, 180});
    w.add(Kind::Tab, PP_OFFICERS_TAB, "Directors && Secretaries").parent(PP_SHEET).flags(llp ? CF_HIDDEN : 0);
    Control& o = w.add(Kind::List, PP_OFFICERS, "", {8, 44, 284, 140}).parent(PP_OFFICERS_TAB).rows(officerRows);
    o.column({.heading = "\xC2\xBB" "Surname", .width = 140});
    o.column({.heading = "Forenames", .width = 120});
    w.add(Kind::Button, PP_OFFICERS_ACCEPT, "Accept", {236, 188, 56, 14}).parent(PP_OFFICERS_TAB);
    w.add(Kind::Tab, PP_MEMBERS_TAB, "Members").parent(PP_SHEET);
    Control& m = w.add(Kind::List, PP_MEMBERS, "", {8, 44, 284, 140}).parent(PP_MEMBERS_TAB).rows(memberRows);
    m.column({.heading = "\xC2\xBB" "Surname", .width = 110});
    m.column({.heading = "Forenames", .width = 100});
    m.column({.heading = "Folio", .width = 50});
    for (int k : characterKeys()) m.alertKey(k);
    w.add(Kind::Button, PP_MEMBERS_ACCEPT, "Accept", {236, 188, 56, 14}).parent(PP_MEMBERS_TAB);
    w.add(Kind::Button, PP_CANCEL, "Cancel", {240, 212, 56, 14}).flags(CF_CANCEL);
  }

  void read(int32_t company) {
    DIRECTORS.clear();
    DIR.COMPANYID = company;
    int rc = DIRECTORS.setAt(DIR.COMPANYIDKEY);
    while (rc == 0 && (rc = DIRECTORS.next()) == 0 && DIR.COMPANYID == company) {
      Person p;
      p.personId = DIR.PERSONID;
      p.sortName = rt::upper(DIR.FILEDAS.clip());
      readPerson(p);
      officers.push_back(p);
    }
    MEMBERS.clear();
    MEM.COMPANYID = company;
    rc = MEMBERS.setAt(MEM.COMPANYIDKEY);
    while (rc == 0 && (rc = MEMBERS.next()) == 0 && MEM.COMPANYID == company) {
      Person p;
      p.personId = MEM.PERSONID;
      p.sortName = rt::upper(MEM.FILEDAS.clip());
      p.folio = MEM.MEMBERID.clip();
      p.red = M_TEMPDATE < MEM.DATE_ENTERED || (MEM.DATE_CEASED != 0 && M_TEMPDATE >= MEM.DATE_CEASED);
      readPerson(p);
      members.push_back(p);
    }
  }

  void show() {
    auto byName = [](const Person& a, const Person& b) {
      return a.sortName != b.sortName ? a.sortName < b.sortName : a.personSort < b.personSort;
    };
    std::stable_sort(officers.begin(), officers.end(), byName);
    if (officersDescending) std::reverse(officers.begin(), officers.end());
    if (membersByFolio)
      std::stable_sort(members.begin(), members.end(),
                       [](const Person& a, const Person& b) { return rt::upper(a.folio) < rt::upper(b.folio); });
    else
      std::stable_sort(members.begin(), members.end(), byName);
    if (membersDescending) std::reverse(members.begin(), members.end());
    std::vector<Row> o, m;
    for (const Person& p : officers) o.push_back({{{p.surname}, {p.forenames}}, p.personId});
    const Colour red = rgb(255, 0, 0), white = rgb(255, 255, 255);
    for (const Person& p : members) {
      Cell folio{p.folio};
      if (p.red) folio.fg = red, folio.bg = white, folio.selectedFg = white, folio.selectedBg = red;
      m.push_back({{{p.surname}, {p.forenames}, folio}, p.personId});
    }
    officerRows.replace(std::move(o));
    memberRows.replace(std::move(m));
    const char* mark = officersDescending ? "\xC2\xAB" : "\xC2\xBB";
    w.setHeading(PP_OFFICERS, 1, std::string(mark) + "Surname");
    mark = membersDescending ? "\xC2\xAB" : "\xC2\xBB";
    w.setHeading(PP_MEMBERS, 1, membersByFolio ? "Surname" : std::string(mark) + "Surname");
    w.setHeading(PP_MEMBERS, 3, membersByFolio ? std::string(mark) + "Folio" : "Folio");
    w.display();
    w.selectRow(PP_OFFICERS, officers.empty() ? 0 : 1);
    w.selectRow(PP_MEMBERS, members.empty() ? 0 : 1);
  }

  // Builds the text of the highlighted person of a list and closes.
  void accept(int list) {
    auto& people = list == PP_OFFICERS ? officers : members;
    int row = w.selectedRow(list);
    NAME_ADDRESS_1 = row > 0 && row <= static_cast<int>(people.size()) ? nameAndAddressOf(people[row - 1].personId) : "";
    w.post(rt::EVENT_CLOSEWINDOW);
  }

  void handle(const rt::Event& e) {
    if (e.code == rt::EVENT_GAINFOCUS) w.showWindow(true);
    if (e.code == rt::EVENT_HEADERPRESSED && e.control == PP_OFFICERS && e.param == 1) {
      officersDescending = !officersDescending;
      show();
    } else if (e.code == rt::EVENT_HEADERPRESSED && e.control == PP_MEMBERS && (e.param == 1 || e.param == 3)) {
      bool folio = e.param == 3;
      membersDescending = folio == membersByFolio ? !membersDescending : false;
      membersByFolio = folio;
      show();
    } else if (e.code == rt::EVENT_ALERTKEY && e.control == PP_MEMBERS && membersByFolio && !e.text.empty() &&
               !(e.param & (KEY_CTRL | KEY_ALT))) {
      // typing moves by folio, in folio order only
      std::vector<std::string> folios;
      for (const Person& p : members) folios.push_back(p.folio);
      int row = stepToFolio(folios, w.selectedRow(PP_MEMBERS) - 1, e.text, membersDescending);
      if (row >= 0) w.selectRow(PP_MEMBERS, row + 1);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case PP_OFFICERS: case PP_OFFICERS_ACCEPT: accept(PP_OFFICERS); break;
        case PP_MEMBERS: case PP_MEMBERS_ACCEPT: accept(PP_MEMBERS); break;
        case PP_CANCEL:
          NAME_ADDRESS_1 = "";
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    }
  }
};

}  // namespace

void GetDirector_member_details() {
  GLOBALREQUEST = 0;
  int running = 0;
  if (!openOnThread.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  struct Release {
    ~Release() { openOnThread = 0; }
  } release;
  rt::TableUse company(COMPANY), officers(DIRECTORS), members(MEMBERS), persons(PERSON);
  Picker p;
  bool llp = COM.TYPECOMPANY.clip() == "LLP";
  p.declare(llp);
  p.w.open();
  if (llp) p.w.selectTab(PP_SHEET, PP_MEMBERS_TAB);
  p.read(currentCompanyId());
  p.show();
  for (;;) {
    rt::Event e = p.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    p.handle(e);
  }
}

namespace {
ProcedureRegistration registration("GetDirector_member_details",
                                   [](const rt::ThreadParameters&) { GetDirector_member_details(); });
}  // namespace

}  // namespace tq
