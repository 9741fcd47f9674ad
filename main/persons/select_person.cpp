// The person selection: the page comes from the register pager over the view
// of person_select_rules.h.
#include "main/persons/list_helpers.h"
#include "main/persons/select_person.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/passwords/CHECKPERSONPASSWORD.h"
#include "main/common/form_rights.h"
#include "main/common/standard_warning.h"
#include "main/persons/person_select_rules.h"
#include "main/persons/update_person.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace persons;
using rt::ui::Kind;

// The positions in this string give the bits below: Access is bit 1, Insert is bit 2 and Delete is
// bit 4. The two must stay in the same order.
constexpr const char* kSelectPersonRights = "Access|Insert|Delete|||||||||||||||||||||||||||||";
enum SelectRight : uint32_t { SELECT_ACCESS = 1, SELECT_INSERT = 2, SELECT_DELETE = 4 };
constexpr int kSelectCtrlEnter = rt::ui::KEY_CTRL | rt::ui::KEY_ENTER;
constexpr int kSelectSetAccessKey = rt::ui::KEY_CTRL | rt::ui::KEY_ALT | rt::ui::KEY_F8;

// Holds the window, the paged list and the selection state that the SelectPerson event loop shares
// between its handlers.
struct Selection {
  rt::ui::Window w{"Person", "SelectPerson"};
  rt::ui::ListRows rows;
  // Every handler calls setUp() before it moves the pager, because the view, the sort direction
  // and the page size can change between events.
  common::PagedList<> pager{common::PagedView{}};
  SelectListOptions options;
  bool selecting = false, descending = false;
  // Every right is allowed until applyRights() first reads the real rights after the window has
  // opened.
  uint32_t rights = ~0u;
  // 2 is the cancelled answer. Only a successful select() or Close while browsing sets 1.
  int response = 2;
  std::string instruction, message;
  bool companyHasPassword = true;

  // The view is rebuilt from the current options on each call. When the list reports no visible
  // lines, for example before it has been laid out, a page of 20 is used.
  void setUp() {
    options.passwordIcons = GLO::DISABLEPERSONPASSWORDICONS == 0;
    pager.setView(selectListView(options));
    pager.setDescending(descending);
    int lines = w.visibleLines(SP_LIST);
    pager.setLines(lines > 0 ? lines : 20);
  }

  void show() {
    auto shown = pager.shownRows();
    band(shown, BROWSEBARS == 0);
    rows.replace(std::move(shown));
    // The scroll bar is shown only once the loaded rows fill the page. The highlight is 0-based
    // and the list rows are 1-based, hence the +1.
    w.showScrollBar(SP_LIST, int(pager.rows().size()) >= pager.lines());
    w.selectRow(SP_LIST, pager.highlight() + 1);
    if (pager.hasThumbTable()) w.setProgress(SP_LIST, persons::thumbPosition(pager));
    // When no row can be selected, the buffer is emptied so that the buttons and the message below
    // never act on a person left over from earlier.
    if (!pager.select()) PERSON.clear();
    const bool any = !pager.rows().empty();
    // The person being merged away is still listed, but while it is highlighted Select is disabled
    // and the row message is shown.
    const bool onMerged = any && options.personToMerge && PER.PERSONID == options.personToMerge;
    message = onMerged ? kMergeRowMessage : "";
    w.enable(SP_CHANGE, any);
    w.enable(SP_DELETE, any && (rights & SELECT_DELETE));
    w.enable(SP_SELECT, selecting && any && !onMerged);
    const auto h = selectListHeadings(options.order, descending);
    for (size_t i = 0; i < h.size(); ++i) w.setHeading(SP_LIST, int(i) + 1, h[i]);
    w.display();
  }

  // A read error warns once and closes the window. Callers return straight away so they do not
  // show a page that failed to load.
  bool failed() {
    if (!pager.readError()) return false;
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Person");
    w.post(rt::EVENT_CLOSEWINDOW);
    return true;
  }

  void reload(bool fromTop) {
    setUp();
    if (fromTop) pager.top();
    else pager.reload();
    if (failed()) return;
    pager.buildThumbTable();
    show();
  }

  // When a merge is in progress, the list opens at the merged person: its FILEDAS is read by id
  // and then located with a buffer holding only that field. If the read fails, the list stays at
  // the top.
  void firstLoad() {
    setUp();
    pager.top();
    if (failed()) return;
    pager.buildThumbTable();
    if (options.personToMerge) {
      PERSON.clear();
      PER.PERSONID = options.personToMerge;
      if (PERSON.get(PER.BYPERSONID) == rt::kNoError) {
        const std::string filedAs = PER.FILEDAS.clip();
        PERSON.clear();
        PER.FILEDAS = filedAs;
        pager.locateAtBuffer();
        if (failed()) return;
      }
    }
    show();
  }

  // This is also called on every focus gain, so rights changed in another window take effect the
  // next time this one is activated.
  void applyRights() {
    rights = askRights("SelectPerson", kSelectPersonRights);
    w.enable(SP_INSERT, rights & SELECT_INSERT);
  }

  // A selected row of 0 means the list has no selection, and the pager keeps its previous
  // highlight.
  bool highlighted() {
    int row = w.selectedRow(SP_LIST);
    if (row > 0) pager.setHighlight(row - 1);
    return pager.select();
  }

  // The request is 1 for new, 2 for open and 3 for delete. New asks for confirmation first; open
  // and delete need a highlighted row. UpdatePerson is called with fromForm 1, which skips its
  // password check. Afterwards a completed new or change is located by its record number, and
  // anything else reloads the current page.
  void form(int request) {
    if (request == 1) {
      PERSON.clear();
      if (rt::message("Are you sure you want to create a new PERSON|rather than selecting an existing person from "
                      "the list?",
                      "New Person", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_NO) != rt::BUTTON_YES) {
        w.select(SP_LIST);
        return;
      }
    } else if (!highlighted()) {
      return;
    }
    GLOBALREQUEST = request;
    VCRREQUEST = 0;
    UpdatePerson(1);
    const int answer = GLOBALRESPONSE;
    VCRREQUEST = 0;
    setUp();
    if (answer == 1 && request != 3 && PERSON.recordNumber()) pager.locate(PERSON.recordNumber());
    else pager.reload();
    pager.clearLocators();
    if (failed()) return;
    show();
  }

  // Only a highlighted row other than the merged person can be chosen. The person is read again by
  // key before the password check.
  void select() {
    if (!selecting || !highlighted()) return;
    if (options.personToMerge && PER.PERSONID == options.personToMerge) return;
    PERSON_RECORD whole{};
    PER.PERSONID = pager.highlighted()->row.key;
    if (PERSON.get(PER.BYPERSONID) != rt::kNoError) return;
    const uint8_t answer = CHECKPERSONPASSWORD(0);
    // A refused password closes the window as cancelled with an empty buffer.
    if (answer == 0) {
      PERSON.clear();
      response = 2;
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
    // PER is copied before the warning and put back after it, so the buffer holds the person
    // exactly as read when the window closes with answer 1.
    whole = PER;
    if (answer == 1 && !options.personToMerge && !companyHasPassword)
      rt::message("You are attempting to add a Person to this Company, who is associated|with other Companies, all "
                  "of which are password-protected.  However, this Company has no password.||If you do not set a "
                  "password for this Company, the program will not request a password in future for this Person.",
                  "Security Warning", rt::Icon::Exclamation);
    PER = whole;
    response = 1;
    w.post(rt::EVENT_CLOSEWINDOW);
  }

  // Keys and the popup menu post the same accepted event as a click, but only for enabled, visible
  // buttons, so they pass through the same rights checks as the buttons.
  void press(int button) {
    const rt::ui::ControlDecl* d = w.controlDecl(button);
    if (!d || (d->flags & (rt::ui::CF_DISABLED | rt::ui::CF_HIDDEN))) return;
    w.post(rt::EVENT_ACCEPTED, button);
  }

  void key(int k, const std::string& typed) {
    using namespace rt::ui;
    if (k == kSelectSetAccessKey) return callProcedure(proc::ds_SetAccess, "SelectPerson", kSelectPersonRights);
    const bool empty = pager.rows().empty();
    if (k == KEY_MOUSERIGHT || k == KEY_APPS) {
      // On an empty list only New is offered enabled. Select stays greyed out unless the window is
      // selecting.
      int choice = popup(empty ? "New|~Open|~&Delete|-|~&Select"
                               : std::string("New|Open|&Delete|-|") + (selecting ? "&Select" : "~&Select"));
      // Choice 4 is the separator, which maps to 0. For example, choice 3 (Delete) presses
      // SP_DELETE.
      const int buttons[] = {0, SP_INSERT, SP_CHANGE, SP_DELETE, 0, SP_SELECT};
      if (choice >= 1 && choice <= 5 && (!empty || choice == 1)) press(buttons[choice]);
      return;
    }
    if (k == KEY_INSERT) return press(SP_INSERT);
    if (empty) return;
    if (k == KEY_DELETE) return press(SP_DELETE);
    if (k == kSelectCtrlEnter) return press(SP_CHANGE);
    // Any other key goes to the pager's type-ahead search. The current highlight is taken first so
    // the search starts from the row the user sees.
    setUp();
    highlighted();
    if (!pager.typeKey(k, typed, rt::clockNow())) return;
    if (failed()) return;
    show();
  }

  void move(int code, long long param) {
    setUp();
    if (!scrollPage(pager, code, param)) return;
    pager.clearLocator();
    if (failed()) return;
    show();
  }

  // A click on the current sort column flips the direction; a click on another column sorts
  // ascending. For example, two clicks on Surname give ascending and then descending. The
  // highlighted row's position is kept so the list reopens around it, or at the top when nothing
  // was highlighted.
  void headerClicked(int column) {
    const int order = selectOrderOfColumn(column);
    if (!order) return;
    if (order == options.order) descending = !descending;
    else options.order = order, descending = false;
    const auto* row = pager.highlighted();
    const int64_t at = row ? row->position : 0;
    setUp();
    pager.clearLocator();
    if (at) pager.locate(at);
    else pager.top();
    if (failed()) return;
    pager.buildThumbTable();
    show();
  }

  // There are 18 columns: the first three show only icons and the sixth is right-aligned. The
  // headings start in surname order, and show() replaces them for the current order and direction.
  void declare() {
    using namespace rt::ui;
    w.at({0, 0, 440, 260}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED);
    w.add(Kind::String, SP_INSTRUCTION, "", {6, 4, 428, 20}).use(instruction);
    w.add(Kind::Sheet, SP_SHEET, "", {4, 26, 432, 200}).anchor(ANCHOR_GROW);
    w.add(Kind::Tab, SP_TAB, "Name").parent(SP_SHEET);
    auto& list = w.add(Kind::List, SP_LIST, "", {8, 42, 424, 180}).parent(SP_TAB).anchor(ANCHOR_GROW).rows(rows).pageLoaded();
    const int widths[] = {11, 12, 12, 100, 80, 47, 80, 50, 50, 50, 50, 50, 50, 50, 25, 25, 80, 844};
    const auto headings = selectListHeadings(kSelectSurnameOrder, false);
    for (int i = 0; i < 18; ++i) {
      Column c;
      c.heading = headings[size_t(i)];
      c.width = widths[i];
      c.iconOnly = i < 3;
      if (i == 5) c.align = Align::Right;
      list.column(c);
    }
    list.icons(selectListIcons());
    list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
    // These keys are reported to the code as EVENT_ALERTKEY instead of being handled by the list
    // itself. Character keys are included for type-ahead.
    for (int k : {int(KEY_BACKSPACE), int(KEY_INSERT), int(KEY_DELETE), kSelectCtrlEnter, int(KEY_MOUSERIGHT),
                  int(KEY_APPS)})
      list.alertKey(k);
    for (int k : characterKeys()) list.alertKey(k);
    w.alertKey(kSelectSetAccessKey);
    const unsigned br = ANCHOR_RIGHT | ANCHOR_BOTTOM;
    w.add(Kind::Button, SP_INSERT, "New", {200, 230, 44, 14}).anchor(br);
    w.add(Kind::Button, SP_CHANGE, "Open", {248, 230, 44, 14}).anchor(br);
    w.add(Kind::Button, SP_DELETE, "&Delete", {296, 230, 44, 14}).anchor(br);
    w.add(Kind::Button, SP_SELECT, "&Select", {344, 230, 44, 14}).anchor(br).flags(CF_DEFAULT);
    w.add(Kind::Button, SP_CLOSE, "Close", {392, 230, 44, 14}).anchor(br);
    w.add(Kind::String, SP_MESSAGE, "", {6, 246, 300, 10}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM).use(message);
  }
};

}  // namespace

// GLOBALREQUEST is read before it is cleared: only a request of 4 makes the window a chooser.
void SelectPerson(uint8_t member, int32_t personToMerge, uint8_t deferFill) {
  Selection s;
  s.selecting = GLOBALREQUEST == 4;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  if (!(askRights("SelectPerson", kSelectPersonRights) & SELECT_ACCESS)) {
    showAccessRestricted("SelectPerson");
    PERSON.clear();
    GLOBALRESPONSE = 2;
    return;
  }
  s.companyHasPassword = !COM.PASSWORD.blank();
  // These tables stay in use until the function returns.
  rt::TableUse p(PERSON), d(DIRECTORS), m(MEMBERS), c(COMPANY);
  s.options.personToMerge = personToMerge;
  s.instruction = selectInstruction(member != 0, personToMerge);
  s.declare();
  s.w.open();
  // When only browsing, Select is both hidden and disabled, so neither Enter nor the popup can
  // reach it.
  if (!s.selecting) {
    s.w.hide(SP_SELECT);
    s.w.disable(SP_SELECT);
  }
  s.applyRights();
  // With deferFill 0 the list is filled now. It is filled again on the first EVENT_OPENWINDOW,
  // because `first` is still true at that point.
  if (!deferFill) s.firstLoad();
  bool first = true;
  for (;;) {
    rt::Event e = s.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_OPENWINDOW:
        if (first) {
          first = false;
          s.firstLoad();
        }
        break;
      case rt::EVENT_GAINFOCUS:
        s.applyRights();
        // Before the first load there is nothing to reload. Afterwards, any change made in another
        // window shows up when focus returns.
        if (!first) s.reload(false);
        break;
      case rt::EVENT_SIZED:
        if (!first) s.reload(false);
        break;
      case rt::EVENT_HEADERPRESSED:
        if (e.control == SP_LIST) s.headerClicked(int(e.param));
        break;
      case rt::EVENT_NEWSELECTION:
        if (e.control == SP_LIST && e.param > 0) {
          s.pager.setHighlight(int(e.param) - 1);
          s.pager.selectionChanged(rt::clockNow());
          s.show();
        }
        break;
      case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
      case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
        s.move(e.code, e.param);
        break;
      case rt::EVENT_ALERTKEY:
        s.key(int(e.param), e.text);
        break;
      case rt::EVENT_ACCEPTED:
        switch (e.control) {
          case SP_LIST:
            // Double-click or Enter on a row selects it when choosing, and opens it otherwise.
            if (e.param > 0) s.pager.setHighlight(int(e.param) - 1);
            s.press(s.selecting ? SP_SELECT : SP_CHANGE);
            break;
          // The rights are checked again because a posted event could arrive even while the button
          // is disabled.
          case SP_INSERT: if (s.rights & SELECT_INSERT) s.form(1); break;
          case SP_CHANGE: s.form(2); break;
          case SP_DELETE: if (s.rights & SELECT_DELETE) s.form(3); break;
          case SP_SELECT: s.select(); break;
          case SP_CLOSE:
            // Close counts as cancelled when choosing, and as completed when only browsing. Either
            // way the buffer is emptied.
            s.response = s.selecting ? 2 : 1;
            PERSON.clear();
            s.w.post(rt::EVENT_CLOSEWINDOW);
            break;
        }
        break;
      default: break;
    }
  }
  // Only a completed choice leaves a person in the buffer for the caller.
  if (s.response != 1 || !s.selecting) PERSON.clear();
  GLOBALRESPONSE = s.response;
}

// p1 is `member`, p2 is `personToMerge` and p3 is `deferFill`. An empty p3 gives 1, and text that
// is not a number gives 0 through atoi.
static ProcedureRegistration registerSelectPerson("SelectPerson", [](const rt::ThreadParameters& p) {
  SelectPerson(uint8_t(std::atoi(p.p1.c_str())), std::atoi(p.p2.c_str()),
               uint8_t(p.p3.empty() ? 1 : std::atoi(p.p3.c_str())));
});

}  // namespace tq
