/*
 * Runs the five lists on the person form's tabs: directorships, other directorships,
 * secretaryships, memberships and share certificates. Each List holds its control ids, pager and
 * rows. declare adds the controls, load reads every list for the person in PER, and handle passes
 * each event to the list that owns the control. callForm calls the editing procedure repeatedly,
 * following the record toolbar's moves, then reads the list again. Reading lists and calling forms
 * reuse the shared person buffer, so most paths copy PER first and put it back afterwards. rights_
 * and fromForm_ decide which buttons can act.
 */
#include "main/persons/list_helpers.h"
#include "main/persons/person_form_lists.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/persons/person_form_controls.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::persons {

namespace {

using rt::ui::Kind;

// These are the bits tested against rights_ for New, Open and Delete.
constexpr uint32_t kInsert = 2, kChange = 4, kDelete = 8;
constexpr int kListsCtrlEnter = rt::ui::KEY_CTRL | rt::ui::KEY_ENTER;

// This name is passed to the warning when a list cannot be read.
const char* labelOf(PersonList l) {
  switch (l) {
    case PersonList::Directorships: return "Directors";
    case PersonList::Others: return "OtherDirectorships";
    case PersonList::Secretaryships: return "ALIAS_Directors_2";
    case PersonList::Memberships: return "Members";
    default: return "CertLog";
  }
}

// Secretaryships use the directors' form because their rows live in DIRECTORS and are only listed
// through the alias.
ProcedureName formOf(PersonList l) {
  switch (l) {
    case PersonList::Directorships:
    case PersonList::Secretaryships: return proc::UpdateDirectors;
    case PersonList::Others: return proc::UpdateOtherDirectorships;
    default: return proc::UpdateMembers;
  }
}

rt::Table& tableOf(PersonList l) {
  switch (l) {
    case PersonList::Directorships: return DIRECTORS;
    case PersonList::Others: return OTHERDIRECTORSHIPS;
    case PersonList::Secretaryships: return ALIAS_DIRECTORS_2;
    case PersonList::Memberships: return MEMBERS;
    default: return CERTLOG;
  }
}

}  // namespace

PersonFormLists::List* PersonFormLists::byControl(int control) {
  // Certificates have 0 for add, open and del, so this early return stops an event with control 0
  // from matching that list.
  if (control == 0) return nullptr;
  for (List& l : lists_)
    if (l.control == control || l.add == control || l.open == control || l.del == control) return &l;
  return nullptr;
}

void PersonFormLists::declare(rt::ui::Window& w, bool fromForm, uint32_t rights) {
  using namespace personform;
  using namespace rt::ui;
  fromForm_ = fromForm;
  rights_ = rights;
  struct Place {
    int tab, list, add, open, del, count, y, height;
  };
  // Entries match lists_ by index. Elsewhere in this file, index 3 is taken as memberships and
  // index 4 as certificates, so the order must be kept. The two directorship lists share a tab,
  // stacked at y 46 and 160.
  const Place places[5] = {{DIRECTORSHIPS_TAB, LIST, INSERT, CHANGE, DELETE, COUNT1, 46, 90},
                           {DIRECTORSHIPS_TAB, LIST_OTHERS, INSERT_OTHERS, CHANGE_OTHERS, DELETE_OTHERS, COUNT2, 160, 80},
                           {SECRETARYSHIPS_TAB, LIST_SECRETARYSHIPS, INSERT_SECRETARYSHIPS, CHANGE_SECRETARYSHIPS,
                            DELETE_SECRETARYSHIPS, COUNT3, 46, 180},
                           {MEMBERSHIPS_TAB, LIST_MEMBERSHIPS, INSERT_MEMBERSHIPS, CHANGE_MEMBERSHIPS,
                            DELETE_MEMBERSHIPS, COUNT4, 46, 180},
                           {CERTIFICATES_TAB, LIST_CERTIFICATES, 0, 0, 0, 0, 46, 180}};
  w.add(Kind::Tab, DIRECTORSHIPS_TAB, "Directorships").parent(SHEET);
  w.add(Kind::Tab, SECRETARYSHIPS_TAB, "Secretaryships").parent(SHEET);
  w.add(Kind::Tab, MEMBERSHIPS_TAB, "Memberships").parent(SHEET);
  w.add(Kind::Tab, CERTIFICATES_TAB, "Share Certificates").parent(SHEET);
  w.add(Kind::String, INTERNAL_TEXT,
        "INTERNAL - Companies administered within this program (excluding \"Hidden\" companies):", {10, 34, 380, 10})
      .parent(DIRECTORSHIPS_TAB);
  w.add(Kind::String, EXTERNAL_TEXT, "EXTERNAL - Companies NOT administered within this program:", {10, 148, 380, 10})
      .parent(DIRECTORSHIPS_TAB);
  w.add(Kind::String, HIDDEN_TEXT_SECRETARYSHIPS, "(excluding \"Hidden\" companies)", {10, 34, 200, 10})
      .parent(SECRETARYSHIPS_TAB);
  w.add(Kind::String, HIDDEN_TEXT_MEMBERSHIPS, "(excluding \"Hidden\" companies)", {10, 34, 200, 10})
      .parent(MEMBERSHIPS_TAB);
  w.add(Kind::String, CANCELLED_TEXT, "Cancelled certificates shown in Red", {10, 34, 200, 10}).parent(CERTIFICATES_TAB);
  for (size_t i = 0; i < 5; ++i) {
    List& l = lists_[i];
    const Place& p = places[i];
    l.control = p.list, l.add = p.add, l.open = p.open, l.del = p.del, l.count = p.count;
    auto& list = w.add(Kind::List, p.list, "", {10, p.y, 340, p.height}).parent(p.tab).rows(l.rows).pageLoaded();
    for (const Column& c : personListColumns(l.kind)) list.column(c);
    // The lock icon is offered to every list except other directorships and certificates.
    if (l.kind != PersonList::Others && l.kind != PersonList::Certificates) list.icons({"~lock_sml.ico"});
    if (l.kind != PersonList::Certificates)
      list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
    // These keys return as EVENT_ALERTKEY: Insert, Delete and Ctrl+Enter act on the buttons, while
    // the others drive the locator.
    for (int k : {int(KEY_INSERT), int(KEY_DELETE), kListsCtrlEnter, int(KEY_BACKSPACE)}) list.alertKey(k);
    for (int k : characterKeys()) list.alertKey(k);
    if (p.add) {
      // When opened from a form, every list except other directorships has hidden buttons. Only
      // New is disabled here for missing rights, because show enables Open and Delete.
      const bool hidden = fromForm && l.kind != PersonList::Others;
      const unsigned flags = hidden ? unsigned(CF_HIDDEN) : 0u;
      w.add(Kind::Button, p.add, "New", {356, p.y, 40, 14}).parent(p.tab).flags(flags | ((rights & kInsert) ? 0u : unsigned(CF_DISABLED)));
      w.add(Kind::Button, p.open, "Open", {356, p.y + 16, 40, 14}).parent(p.tab).flags(flags);
      w.add(Kind::Button, p.del, "&Delete", {356, p.y + 32, 40, 14}).parent(p.tab).flags(flags);
      // The count sits at the list's bottom edge: y + height - 10.
      w.add(Kind::String, p.count, "", {356, p.y + p.height - 10, 50, 10}).parent(p.tab);
    }
  }
  w.add(Kind::String, LLP_MEMBERSHIPS, "", {200, 230, 150, 10}).parent(MEMBERSHIPS_TAB);
  w.add(Kind::Button, RECALCFORM42BUTTON, "Recalculate Form 42 Info.", {10, 230, 100, 14})
      .parent(MEMBERSHIPS_TAB)
      .tip("Recalculate Form 42 Information\r\nfor all share transactions in all companies\r\nfor this Person.");
  w.add(Kind::Button, EDITLOGBUTTON, "Edit Log", {300, 230, 44, 14}).parent(CERTIFICATES_TAB);
  w.add(Kind::Button, OPENCERTLOGBUTTON, "Open", {348, 230, 44, 14}).parent(CERTIFICATES_TAB);
}

void PersonFormLists::setUp(rt::ui::Window& w, List& l) {
  // The view is rebuilt on each call so that it follows personId_ and the current certificate
  // order. Only certificates can be descending.
  l.pager.setView(personListView(l.kind, personId_, certificateOrder_));
  l.pager.setDescending(l.kind == PersonList::Certificates && certificatesDescending_);
  int lines = w.visibleLines(l.control);
  // If the window reports no visible lines, the pager falls back to 10.
  l.pager.setLines(lines > 0 ? lines : 10);
}

void PersonFormLists::show(rt::ui::Window& w, List& l) {
  using namespace personform;
  auto shown = l.pager.shownRows();
  // Rows are banded only when BROWSEBARS is 0.
  band(shown, BROWSEBARS == 0);
  l.rows.replace(std::move(shown));
  w.showScrollBar(l.control, int(l.pager.rows().size()) >= l.pager.lines());
  // The pager's highlight is 0-based and the window's rows are 1-based.
  w.selectRow(l.control, l.pager.highlight() + 1);
  const bool any = !l.pager.rows().empty();
  if (l.open) w.enable(l.open, any && (rights_ & kChange));
  if (l.del) w.enable(l.del, any && (rights_ & kDelete));
  if (l.kind == PersonList::Certificates) {
    // select reads the highlighted certificate into CERTLOG. Open is enabled only when that
    // certificate has an event log.
    const bool event = any && l.pager.select() && CERTLOG.EVENTLOGID != 0;
    w.enable(OPENCERTLOGBUTTON, event);
  }
}

void PersonFormLists::read(rt::ui::Window& w, List& l) {
  const PERSON_RECORD person = PER;
  setUp(w, l);
  l.pager.top();
  // On a read error, n is -1, but the early return means it is never stored.
  long n = l.pager.readError() ? -1 : l.pager.count();
  if (l.pager.readError()) {
    // A list that cannot be read closes the whole window after the warning. PER is still restored.
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, labelOf(l.kind));
    w.post(rt::EVENT_CLOSEWINDOW);
    PER = person;
    return;
  }
  // The list's index comes from its position in lists_.
  counts_[size_t(&l - lists_.data())] = n;
  // Directorship lists show a bare number such as "3", and the others show "Records: 3".
  if (l.count) w.setText(l.count, l.kind == PersonList::Directorships || l.kind == PersonList::Others
                                      ? std::to_string(n)
                                      : "Records: " + std::to_string(n));
  show(w, l);
  PER = person;
}

void PersonFormLists::load(rt::ui::Window& w) {
  using namespace personform;
  personId_ = PER.PERSONID;
  for (List& l : lists_) read(w, l);
  const PERSON_RECORD person = PER;
  w.setText(LLP_MEMBERSHIPS, "inc. " + std::to_string(llpMemberships(personId_)) + " LLP Memberships");
  PER = person;
  // Recalculation is enabled only when at least one membership was read.
  w.enable(RECALCFORM42BUTTON, counts_[3] >= 1);
}

bool PersonFormLists::passwordGiven(List& l) {
  // Inside a form, no company password is asked for.
  if (fromForm_) return true;
  std::string password;
  if (l.kind == PersonList::Directorships || l.kind == PersonList::Memberships) {
    COMPANY.clear();
    COM.COMPANYID = l.kind == PersonList::Directorships ? DIR.COMPANYID : MEM.COMPANYID;
    // If the company cannot be read, or has an empty password, the row opens without a prompt.
    if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) return true;
    password = COM.PASSWORD.clip();
  } else if (l.kind == PersonList::Secretaryships) {
    ALIAS_COMPANY.clear();
    A_COM.COMPANYID = A_DIR2.COMPANYID;
    if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != rt::kNoError) return true;
    password = A_COM.PASSWORD.clip();
  } else {
    return true;
  }
  if (password.empty()) return true;
  ENTERED_PWRD.clear();
  PASSWORD_NOTES = companyPasswordNotes(!MASTER_PASSWORD.blank());
  ENTERPASSWORD();
  // The entry is checked against both the company's password and the master password.
  if (companyPasswordAccepted(ENTERED_PWRD.view(), password, MASTER_PASSWORD.view())) return true;
  rt::message("The password entered was incorrect.", "Incorrect Password", rt::Icon::Exclamation);
  return false;
}

namespace {

// The secretaryships list walks an alias: the form gets the row in DIRECTORS.
void openSecretaryship() {
  DIRECTORS.clear();
  DIR.DIRECTORID = A_DIR2.DIRECTORID;
  DIRECTORS.get(DIR.DIRECTORIDKEY);
}

}  // namespace

// A new row of the person: the buffer cleared, its person set.
void PersonFormLists::primeNew(List& l) {
  // A new secretaryship is primed in DIRECTORS because that is the table the directors' form
  // edits.
  if (l.kind == PersonList::Secretaryships) {
    DIRECTORS.clear();
    DIR.PERSONID = personId_;
    return;
  }
  tableOf(l.kind).clear();
  if (l.kind == PersonList::Directorships) DIR.PERSONID = personId_;
  else if (l.kind == PersonList::Others) OTH.PERSONID = personId_;
  else MEM.PERSONID = personId_;
}

// The toolbar's move of the form just closed: the next form's request and
// record (a new one, or the row moved to, its password asked again); false
// when the form is not to be called again.
bool PersonFormLists::followMove(rt::ui::Window& w, List& l, int& request, int move) {
  using namespace common;
  // The response is read first because it shows whether the form just closed saved its record.
  const bool saved = GLOBALRESPONSE == 1;
  // Stopping on no move or after a delete ends callForm's loop.
  if (move == MOVE_NONE || request == 3) return false;
  // Insert, or Next after an insert, starts another new record.
  if (move == MOVE_INSERT || (move == MOVE_NEXT && request == 1)) {
    request = 1;
    primeNew(l);
    return true;
  }
  // The form saved a secretaryship in DIRECTORS, the list walks its alias.
  rt::Table& form = l.kind == PersonList::Secretaryships ? static_cast<rt::Table&>(DIRECTORS) : tableOf(l.kind);
  setUp(w, l);
  // The saved record's number, or 0 when nothing was saved, tells followRecordMove where to move
  // from. The row moved to needs its password again.
  if (!followRecordMove(l.pager, move, saved ? form.recordNumber() : 0) || !passwordGiven(l)) return false;
  if (l.kind == PersonList::Secretaryships) openSecretaryship();
  request = 2;
  return true;
}

void PersonFormLists::callForm(rt::ui::Window& w, List& l, int request) {
  // Requests 1, 2 and 3 need the insert, change and delete rights.
  const uint32_t needed = request == 1 ? kInsert : request == 2 ? kChange : kDelete;
  if (!(rights_ & needed)) return;
  // From a form, only other directorships can be edited.
  if (fromForm_ && l.kind != PersonList::Others) return;
  const PERSON_RECORD person = PER;
  if (request == 1) {
    primeNew(l);
  } else {
    int row = w.selectedRow(l.control);
    // The window's 1-based selection becomes the pager's 0-based highlight.
    if (row > 0) l.pager.setHighlight(row - 1);
    if (!l.pager.select()) return;
    if (!passwordGiven(l)) {
      PER = person;
      return;
    }
    if (l.kind == PersonList::Secretaryships) openSecretaryship();
  }
  const bool drill = l.kind != PersonList::Others;
  for (;;) {
    // The flag is set only for the duration of each call, and only for lists other than other
    // directorships.
    if (drill) GLO::NOPERSONDRILLDOWN = 1;
    GLOBALREQUEST = request;
    // VCRREQUEST is cleared before the call, so the move read afterwards comes from this form
    // alone.
    VCRREQUEST = 0;
    {
      // The offer lasts only as long as this block, which covers just the form call.
      common::RecordMovesOffered offer;
      callProcedure(formOf(l.kind));
    }
    if (drill) GLO::NOPERSONDRILLDOWN = 0;
    const int move = VCRREQUEST;
    VCRREQUEST = 0;
    if (!followMove(w, l, request, move)) break;
  }
  PER = person;  // the called form may have read the person: the form's edits stay
  read(w, l);
  // After a membership change, every list is read again, along with the LLP text and the
  // recalculation button.
  if (l.kind == PersonList::Memberships) load(w);
}

bool PersonFormLists::handle(rt::ui::Window& w, const rt::Event& e) {
  using namespace personform;
  using namespace rt::ui;
  if (e.code == rt::EVENT_ACCEPTED) {
    switch (e.control) {
      case RECALCFORM42BUTTON:
        callProcedure(proc::Create_MovForm42Info, "0", "1", std::to_string(personId_));
        return true;
      case EDITLOGBUTTON: {
        // Index 4 is the certificates list.
        List& l = lists_[4];
        const PERSON_RECORD person = PER;
        int row = w.selectedRow(l.control);
        if (row > 0) l.pager.setHighlight(row - 1);
        l.pager.select();
        GLOBALREQUEST = 2;
        callProcedure(proc::UpdateCertlog);
        PER = person;
        read(w, l);
        return true;
      }
      case OPENCERTLOGBUTTON: {
        List& l = lists_[4];
        int row = w.selectedRow(l.control);
        if (row > 0) l.pager.setHighlight(row - 1);
        // Without a selected row that has an event log, nothing opens.
        if (!l.pager.select() || CERTLOG.EVENTLOGID == 0) return true;
        const PERSON_RECORD person = PER;
        rt::TableUse events(EVENTS);
        EVENTS.clear();
        EVE.EVENTID = CERTLOG.EVENTLOGID;
        if (EVENTS.get(EVE.BYEVENTID) == rt::kNoError) {
          GLOBALREQUEST = 2;
          callProcedure(proc::UpdateEvent);
        }
        PER = person;
        return true;
      }
    }
  }
  // All other events go to the list owning the control. False tells the caller the event was not
  // handled.
  List* l = byControl(e.control);
  if (!l) return false;
  switch (e.code) {
    case rt::EVENT_ACCEPTED:
      if (e.control == l->control) {
        // Accepting a certificate row goes through the Open button instead of a form.
        if (l->kind == PersonList::Certificates) w.post(rt::EVENT_ACCEPTED, OPENCERTLOGBUTTON);
        else callForm(w, *l, 2);
      } else if (e.control == l->add) {
        callForm(w, *l, 1);
      } else if (e.control == l->open) {
        callForm(w, *l, 2);
      } else if (e.control == l->del) {
        callForm(w, *l, 3);
      }
      return true;
    case rt::EVENT_HEADERPRESSED:
      if (l->kind == PersonList::Certificates) {
        const int column = int(e.param);
        // Only headings 1..3 sort. Heading 2 gives order 2, and headings 1 and 3 give order 1.
        // Clicking the current order again flips its direction, and a new order starts ascending.
        if (column < 1 || column > 3) return true;
        const int order = column == 2 ? 2 : 1;
        if (order == certificateOrder_) certificatesDescending_ = !certificatesDescending_;
        else certificateOrder_ = order, certificatesDescending_ = false;
        read(w, *l);
      }
      return true;
    case rt::EVENT_NEWSELECTION:
      // param is the 1-based row.
      if (e.param > 0) {
        const PERSON_RECORD person = PER;
        l->pager.setHighlight(int(e.param) - 1);
        show(w, *l);
        PER = person;
      }
      return true;
    case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
    case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: {
      const PERSON_RECORD person = PER;
      // The pager is rebuilt before moving. An empty list ignores the scroll.
      setUp(w, *l);
      if (!l->pager.rows().empty()) {
        if (e.code == rt::EVENT_SCROLLUP) l->pager.lineUp();
        else if (e.code == rt::EVENT_SCROLLDOWN) l->pager.lineDown();
        else if (e.code == rt::EVENT_PAGEUP) l->pager.pageUp();
        else if (e.code == rt::EVENT_PAGEDOWN) l->pager.pageDown();
        else if (e.code == rt::EVENT_SCROLLTOP) l->pager.top();
        else l->pager.bottom();
        show(w, *l);
      }
      PER = person;
      return true;
    }
    case rt::EVENT_ALERTKEY: {
      const int k = int(e.param);
      // Keys post the button's event, so callForm's checks of rights and fromForm_ still apply.
      // Delete and Ctrl+Enter do nothing on an empty list.
      if (k == KEY_INSERT) {
        if (l->add) w.post(rt::EVENT_ACCEPTED, l->add);
      } else if (k == KEY_DELETE) {
        if (l->del && !l->pager.rows().empty()) w.post(rt::EVENT_ACCEPTED, l->del);
      } else if (k == kListsCtrlEnter) {
        if (l->open && !l->pager.rows().empty()) w.post(rt::EVENT_ACCEPTED, l->open);
      } else {
        const PERSON_RECORD person = PER;
        setUp(w, *l);
        // Other keys type into the locator, and the list is redrawn only when typeKey reports a
        // change.
        if (l->pager.typeKey(k, e.text, rt::clockNow())) show(w, *l);
        PER = person;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tq::persons
