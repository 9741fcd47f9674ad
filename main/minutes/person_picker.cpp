/*
 * Runs the Select Person dialog: two paged lists of the current company's officers and members,
 * either of which hands back a formatted name and address in NAME_ADDRESS_1. Both views read
 * DIRECTORS or MEMBERS by company key and build each row by reading the linked PERSON record into
 * the shared PER buffer, so row building and nameAndAddressOf both overwrite PER. show() rebuilds
 * views and headings whenever the sort changes. Accept or Cancel sets NAME_ADDRESS_1 and posts the
 * close that ends the loop in GetDirector_member_details, and a thread slot allows one picker per
 * process.
 */
#include "main/minutes/person_picker.h"

#include <atomic>
#include <string>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/common/current_company.h"
#include "main/common/paged_list.h"
#include "main/common/window_list.h"
#include "main/minutes/minutes_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Thread id of the running picker, 0 when none.
std::atomic<int> personPickerThread{0};

std::string nameAndAddressOf(int32_t personId) {
  using namespace minutes;
  PERSON.clear();
  PER.PERSONID = personId;
  // A zero id or a failed read gives an empty text.
  if (!personId || PERSON.get(PER.BYPERSONID) != 0) return "";
  PersonText p{PER.TITLE.str(), PER.FORENAMES.str(), PER.SURNAME.str(), PER.HONOURS.str(),
               {PER.ADDRESS1.str(), PER.ADDRESS2.str(), PER.ADDRESS3.str(), PER.ADDRESSTOWN.str(),
                PER.ADDRESSCOUNTY.str(), PER.ADDRESSPOSTCODE.str(), PER.ADDRESSCOUNTRY.str()}};
  return nameAndAddress(p);
}

void readPickedPerson(int32_t personId) {
  PERSON.clear();
  PER.PERSONID = personId;
  // A missing person leaves PER cleared, so the row shows blank names rather than those of the row
  // before.
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

Row officerRow() {
  readPickedPerson(DIR.PERSONID);
  // The row key is the person id, which accept reads back.
  return {{{PER.SURNAME.clip()}, {PER.FORENAMES.clip()}}, DIR.PERSONID};
}

// A member not holding at the minute's date shows its folio in red.
Row memberRow() {
  readPickedPerson(MEM.PERSONID);
  Cell folio{MEM.MEMBERID.clip()};
  // Red when the date comes before entry, or on or after a non-zero ceasing date: entered 100,
  // ceased 200 and date 200 shows red; ceased 0 counts as still holding.
  if (M_TEMPDATE < MEM.DATE_ENTERED || (MEM.DATE_CEASED != 0 && M_TEMPDATE >= MEM.DATE_CEASED)) {
    const Colour red = rgb(255, 0, 0), white = rgb(255, 255, 255);
    // Red on white, with the colours swapped when selected, so the mark also shows on the
    // highlight.
    folio.fg = red, folio.bg = white, folio.selectedFg = white, folio.selectedBg = red;
  }
  return {{{PER.SURNAME.clip()}, {PER.FORENAMES.clip()}, folio}, MEM.PERSONID};
}

// The company's officers by the name they are filed as.
common::PagedView officerView(int32_t company) {
  common::PagedView v;
  v.table = &DIRECTORS;
  v.key = DIR.COMPANYIDKEY;
  v.primeStart = [company] {
    DIRECTORS.clear();
    DIR.COMPANYID = company;
  };
  v.primeEnd = [company] {
    DIRECTORS.clear();
    DIR.COMPANYID = company + 1;
  };
  // Gives -1, 0 or 1 for a record before, inside or after this company's range, as in the minutes
  // view.
  v.side = [company] { return DIR.COMPANYID < company ? -1 : DIR.COMPANYID > company ? 1 : 0; };
  v.build = officerRow;
  return v;
}

// The company's members by name, or by folio with a typed character stepping
// through the folios.
common::PagedView memberView(int32_t company, bool byFolio) {
  common::PagedView v;
  v.table = &MEMBERS;
  // By folio the members are read over the company and folio key, otherwise over the company key.
  v.key = byFolio ? MEM.COMPANYMEMBERID : MEM.COMPANYIDKEY;
  v.primeStart = [company] {
    MEMBERS.clear();
    MEM.COMPANYID = company;
  };
  v.primeEnd = [company] {
    MEMBERS.clear();
    MEM.COMPANYID = company + 1;
  };
  v.side = [company] { return MEM.COMPANYID < company ? -1 : MEM.COMPANYID > company ? 1 : 0; };
  v.build = memberRow;
  if (byFolio) {
    // Folios sort in upper case.
    v.sortField = [] { return common::SortValue(rt::upper(MEM.MEMBERID.clip())); };
    v.primeLocator = [company](const std::string& text, bool high) {
      MEMBERS.clear();
      MEM.COMPANYID = company;
      // The high bound pads the text with 20 DEL characters so it sorts after every folio that
      // starts with the text.
      MEM.MEMBERID = high ? text + std::string(20, '\x7F') : text;
    };
    v.stepLocator = true;
  }
  return v;
}

struct Picker {
  Window w{"Select Person", "GetDirector_member_details"};
  common::WindowList officers, members;
  int32_t company = 0;
  bool officersDescending = false, membersByFolio = false, membersDescending = false;

  void declare(bool llp) {
    using namespace minutes;
    w.at({0, 0, 300, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
    w.add(Kind::String, PP_LINE1,
          "Select the Director & Secretary or Members tab and then highlight the person required", {4, 4, 292, 10});
    w.add(Kind::String, PP_LINE2,
          "Then click on the Accept button (or double-click) in order to paste the name and address into the Minutes",
          {4, 14, 292, 10});
    w.add(Kind::Sheet, PP_SHEET, "", {4, 28, 292, 180});
    // For an LLP the Directors & Secretaries tab is hidden.
    w.add(Kind::Tab, PP_OFFICERS_TAB, "Directors && Secretaries").parent(PP_SHEET).flags(llp ? unsigned(CF_HIDDEN) : 0u);
    Control& o = w.add(Kind::List, PP_OFFICERS, "", {8, 44, 284, 140}).parent(PP_OFFICERS_TAB).rows(officers.rows);
    o.column({.heading = "\xC2\xBB" "Surname", .width = 140});
    o.column({.heading = "Forenames", .width = 120});
    w.add(Kind::Button, PP_OFFICERS_ACCEPT, "Accept", {236, 188, 56, 14}).parent(PP_OFFICERS_TAB);
    w.add(Kind::Tab, PP_MEMBERS_TAB, "Members").parent(PP_SHEET);
    Control& m = w.add(Kind::List, PP_MEMBERS, "", {8, 44, 284, 140}).parent(PP_MEMBERS_TAB).rows(members.rows);
    m.column({.heading = "\xC2\xBB" "Surname", .width = 110});
    m.column({.heading = "Forenames", .width = 100});
    m.column({.heading = "Folio", .width = 50});
    // Only the members list takes character keys, and handle acts on them only in folio order.
    for (int k : characterKeys()) m.alertKey(k);
    w.add(Kind::Button, PP_MEMBERS_ACCEPT, "Accept", {236, 188, 56, 14}).parent(PP_MEMBERS_TAB);
    w.add(Kind::Button, PP_CANCEL, "Cancel", {240, 212, 56, 14}).flags(CF_CANCEL);
    officers.window = members.window = &w;
    officers.control = PP_OFFICERS;
    members.control = PP_MEMBERS;
  }

  // Both lists from their tops in their orders, with the headings that mark them.
  void show() {
    using namespace minutes;
    officers.setView(officerView(company));
    officers.pager.setDescending(officersDescending);
    officers.top();
    members.setView(memberView(company, membersByFolio));
    members.pager.setDescending(membersDescending);
    // Typed locator text is dropped each time the members view is rebuilt.
    members.pager.clearLocator();
    members.top();
    const char* mark = officersDescending ? "\xC2\xAB" : "\xC2\xBB";
    w.setHeading(PP_OFFICERS, 1, std::string(mark) + "Surname");
    mark = membersDescending ? "\xC2\xAB" : "\xC2\xBB";
    // Only the column that orders the members carries the mark; the other heading stays plain.
    w.setHeading(PP_MEMBERS, 1, membersByFolio ? "Surname" : std::string(mark) + "Surname");
    w.setHeading(PP_MEMBERS, 3, membersByFolio ? std::string(mark) + "Folio" : "Folio");
    w.display();
  }

  // Builds the text of the highlighted person of a list and closes.
  void accept(common::WindowList& list) {
    // No highlighted row gives an empty text.
    NAME_ADDRESS_1 = list.selectHighlighted() ? nameAndAddressOf(int32_t(list.pager.highlighted()->row.key)) : "";
    w.post(rt::EVENT_CLOSEWINDOW);
  }

  void handle(const rt::Event& e) {
    using namespace minutes;
    // The lists take their own events first.
    if (officers.take(e) || members.take(e)) return;
    if (e.code == rt::EVENT_GAINFOCUS) w.showWindow(true);
    if (e.code == rt::EVENT_HEADERPRESSED && e.control == PP_OFFICERS && e.param == 1) {
      officersDescending = !officersDescending;
      show();
    } else if (e.code == rt::EVENT_HEADERPRESSED && e.control == PP_MEMBERS && (e.param == 1 || e.param == 3)) {
      bool folio = e.param == 3;
      // Pressing the column already in use flips the order; switching to the other column starts
      // ascending.
      membersDescending = folio == membersByFolio ? !membersDescending : false;
      membersByFolio = folio;
      show();
    } else if (e.code == rt::EVENT_ALERTKEY && e.control == PP_MEMBERS && membersByFolio && !e.text.empty() &&
               !(e.param & (KEY_CTRL | KEY_ALT))) {
      // typing moves by folio, in folio order only
      members.selectHighlighted();
      // Only the first byte of the typed text is passed to the locator.
      if (members.pager.typeKey(int(e.param), e.text.substr(0, 1), rt::clockNow())) members.show();
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case PP_OFFICERS: case PP_OFFICERS_ACCEPT: accept(officers); break;
        case PP_MEMBERS: case PP_MEMBERS_ACCEPT: accept(members); break;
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
  using namespace minutes;
  // GLOBALREQUEST is set to 0 before anything else, even when the call returns early.
  GLOBALREQUEST = 0;
  int running = 0;
  // Claims the slot as Minute_list does: another running picker gets GAINFOCUS, and a repeat call
  // from the same thread just returns.
  if (!personPickerThread.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  struct Release {
    ~Release() { personPickerThread = 0; }
  } release;
  rt::TableUse company(COMPANY), officers(DIRECTORS), members(MEMBERS), persons(PERSON);
  Picker p;
  // The COM buffer is read as it stands; type "LLP" hides the officers tab and opens on the
  // members tab.
  bool llp = COM.TYPECOMPANY.clip() == "LLP";
  p.declare(llp);
  p.w.open();
  // The tab is selected after the window opens.
  if (llp) p.w.selectTab(PP_SHEET, PP_MEMBERS_TAB);
  // The company is set before show() because the views capture it.
  p.company = currentCompanyId();
  p.show();
  for (;;) {
    rt::Event e = p.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    p.handle(e);
  }
}

namespace {
// Registers the picker under its name so it can be started as a procedure.
ProcedureRegistration personPickerRegistration("GetDirector_member_details",
                                   [](const rt::ThreadParameters&) { GetDirector_member_details(); });
}  // namespace

}  // namespace tq
