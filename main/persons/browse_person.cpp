// The people list: the page comes from the register pager over the view of
// people_list_rules.h; this file holds the window, its task panel and its
// actions.
#include "main/persons/list_helpers.h"
#include "main/persons/browse_person.h"

#include <atomic>

#include "dictionary/globals/col.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "kit/task_panel.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/passwords/CHECKPERSONPASSWORD.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/persons/REMOVEUNLINKEDPERSONS.h"
#include "main/common/form_rights.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/persons/flag_duplicate_persons.h"
#include "main/persons/merge_person_records.h"
#include "main/persons/people_list_rules.h"
#include "main/persons/update_person.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace persons;
using rt::ui::Kind;

// The first eight names are in the same order as the PeopleRight bits: name k, counting from 0, is
// bit 1 << k. The rights mask is tested against those bits.
constexpr const char* kPeopleRights =
    "Access|Insert|Delete|Merge|Mark Duplicate|Merge Persons|Prevent Mark Dupl.|Check for Dupl.||||||||||||||||||||||||";
enum PeopleRight : uint32_t {
  PEOPLE_ACCESS = 1,
  PEOPLE_INSERT = 2,
  PEOPLE_DELETE = 4,
  PEOPLE_MERGE = 8,
  PEOPLE_MARK = 16,
  PEOPLE_MERGE_PERSONS = 32,
  PEOPLE_PREVENT = 64,
  PEOPLE_CHECK = 128
};
constexpr int kPeopleCtrlEnter = rt::ui::KEY_CTRL | rt::ui::KEY_ENTER;
constexpr int kPeopleSetAccessKey = rt::ui::KEY_CTRL | rt::ui::KEY_ALT | rt::ui::KEY_F8;

// Holds the thread id of the one open people list, or 0 when none is open. BrowsePerson claims it
// with compare_exchange, and a scoped releaser puts 0 back.
std::atomic<int> openOnThread{0};

struct People;

// Adds handling for the two mailmerge tasks, which have no button, to the base panel's actions.
// The reference it holds points to the People it is a member of, so it lives exactly as long as
// that People.
class PeopleTaskPanel : public POTaskPanelClass {
 public:
  explicit PeopleTaskPanel(People& owner) : owner_(owner) {}
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t value) override;

 private:
  People& owner_;
};

// Holds all the state of one open list window. panel is built with *this while People is still
// being constructed; it only stores the reference, so nothing is read from People at that point.
struct People {
  rt::ui::Window w{"People in All Companies", "BrowsePerson"};
  rt::ui::ListRows rows;
  common::PagedList<> pager{common::PagedView{}};
  PeopleTaskPanel panel{*this};
  PeopleListOptions options;
  uint8_t showDuplicates = 0;
  bool descending = false;
  // Every bit stays set until applyRights replaces the mask after the window opens.
  uint32_t rights = ~0u;
  // Stays 2 unless Close is pressed, which sets 1. This value becomes GLOBALRESPONSE when the
  // window ends.
  int response = 2;
  bool totalsRun = false;
  PeopleTotals totals;
  // These hold the panel ids returned by ADDHEADER and ADDTASK. EXECUTEACTION compares against
  // them to recognise the mailmerge tasks.
  std::int32_t maintenance = 0, actions = 0, excludeTask = 0, personsMailmerge = 0, officersMailmerge = 0;

  // Rebuilds the pager's view before each read from the duplicates check box and the current
  // global settings, so a change to any of them applies on the next read. The page size falls back
  // to 20 lines when the list reports none visible.
  void setUp() {
    options.showDuplicates = showDuplicates != 0;
    options.passwordIcons = GLO::DISABLEPERSONPASSWORDICONS == 0;
    options.bands = BROWSEBARS == 0;
    pager.setView(peopleListView(options));
    pager.setDescending(descending);
    int lines = w.visibleLines(BP_LIST);
    pager.setLines(lines > 0 ? lines : 20);
  }

  void show() {
    auto shown = pager.shownRows();
    band(shown, options.bands);
    rows.replace(std::move(shown));
    // The scroll bar appears only when the page is full. With 20 lines, 20 rows read shows it and
    // 19 rows hide it.
    w.showScrollBar(BP_LIST, int(pager.rows().size()) >= pager.lines());
    // The pager's highlight counts from 0, while the window's rows count from 1.
    w.selectRow(BP_LIST, pager.highlight() + 1);
    if (pager.hasThumbTable()) w.setProgress(BP_LIST, persons::thumbPosition(pager));
    if (!pager.select()) PERSON.clear();
    const bool any = !pager.rows().empty();
    w.enable(BP_CHANGE, any);
    w.enable(BP_DELETE, any && (rights & PEOPLE_DELETE));
    // With an empty page the exclude text is chosen as for 0, so it never depends on what the
    // PERSON buffer last held.
    const ExcludeTask t = excludeTaskOf(any ? PER.POSSIBLEDUPLICATE : 0);
    w.setText(BP_EXCLUDE, t.text);
    w.control(BP_EXCLUDE).tip(t.tip);
    const auto h = peopleListHeadings(options.order, descending);
    for (size_t i = 0; i < h.size(); ++i) w.setHeading(BP_LIST, int(i) + 1, h[i]);
    w.display();
  }

  // A read error shows one warning and posts a close event. Callers return at once without
  // redrawing.
  bool failed() {
    if (!pager.readError()) return false;
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Person");
    w.post(rt::EVENT_CLOSEWINDOW);
    return true;
  }

  // With fromTop the list restarts at the first row; otherwise the page is reread where it stood.
  // The thumb table is rebuilt after every successful read.
  void reload(bool fromTop) {
    rt::ui::WaitCursor wait(&w);
    setUp();
    if (fromTop) pager.top();
    else pager.reload();
    if (failed()) return;
    pager.buildThumbTable();
    show();
  }

  // Rights are asked for again on each call, so a change applies at the next focus. Merge needs
  // both Merge and Merge Persons, and exclusion needs both Mark Duplicate and Prevent Mark Dupl.
  void applyRights() {
    rights = askRights("BrowsePerson", kPeopleRights);
    w.enable(BP_INSERT, rights & PEOPLE_INSERT);
    w.enable(BP_DELETE, (rights & PEOPLE_DELETE) && !pager.rows().empty());
    w.enable(BP_MERGE, (rights & PEOPLE_MERGE) && (rights & PEOPLE_MERGE_PERSONS));
    w.enable(BP_EXCLUDE, (rights & PEOPLE_MARK) && (rights & PEOPLE_PREVENT));
    w.enable(BP_CHECKDUPLICATES, rights & PEOPLE_CHECK);
  }

  // Copies the window's 1-based selected row into the pager's 0-based highlight. A row of 0 or
  // less keeps the pager's own highlight.
  bool selected() {
    int row = w.selectedRow(BP_LIST);
    if (row > 0) pager.setHighlight(row - 1);
    return pager.select();
  }

  // The person form with a request, following the toolbar's moves from
  // person to person, then the page around the person it left.
  void form(int request) {
    using namespace common;
    // Request 1 inserts into a cleared buffer. Requests 2 (change) and 3 (delete) need a selected
    // person and return quietly without one.
    if (request == 1) {
      PERSON.clear();
    } else if (!selected()) {
      return;
    }
    int answer = 2;
    for (;;) {
      GLOBALREQUEST = request;
      VCRREQUEST = 0;
      {
        RecordMovesOffered offer;
        UpdatePerson();
      }
      answer = GLOBALRESPONSE;
      const int move = VCRREQUEST;
      VCRREQUEST = 0;
      // A delete never moves on to another person. The loop also ends when the form asked for no
      // move.
      if (move == MOVE_NONE || request == 3) break;
      // Insert from any form, or Next from an insert form, opens another blank insert. For
      // example, saving a new person with Next gives a second new person rather than the next one
      // in the list.
      if (move == MOVE_INSERT || (move == MOVE_NEXT && request == 1)) {
        request = 1;
        PERSON.clear();  // another new person
        continue;
      }
      setUp();
      // The move starts from the saved record when the form was confirmed (answer 1), otherwise
      // from 0. If there is nowhere to move to, the loop ends.
      if (!followRecordMove(pager, move, answer == 1 ? PERSON.recordNumber() : 0)) break;
      request = 2;
    }
    setUp();
    // After a confirmed insert or change, the page is found around that person. After a delete or
    // a cancel, it is reread where it stood.
    if (answer == 1 && request != 3 && PERSON.recordNumber()) pager.locate(PERSON.recordNumber());
    else pager.reload();
    pager.clearLocators();
    if (failed()) return;
    show();
  }

  void toggleExclusion() {
    // Without both rights or a selected person, nothing happens.
    if (!(rights & PEOPLE_MARK) || !(rights & PEOPLE_PREVENT) || !selected()) return;
    PER.POSSIBLEDUPLICATE = toggledExclusion(PER.POSSIBLEDUPLICATE);
    PERSON.put();  // a failed write leaves the mark, which the refreshed row shows
    reload(false);
  }

  void merge() {
    if (!(rights & PEOPLE_MERGE) || !selected()) return;
    // A result of 0 stops the merge before anything changes.
    if (CHECKPERSONPASSWORD(0) == 0) return;
    const int32_t id = PER.PERSONID;
    MergePersonRecords(id);
    reload(false);
  }

  // totalsRun records that totals exist, so closing() can set the duplicate warning from the last
  // run. The totals are refreshed only by this method.
  void runTotals() {
    rt::ui::WaitCursor wait(&w);
    totals = peopleTotals();
    totalsRun = true;
  }

  void removeUnlinked() {
    runTotals();
    if (totals.unlinked == 0) {
      rt::message("All Persons are linked to one or more Companies.", "Nothing to Delete", rt::Icon::Information);
      return;
    }
    // No is the default button, so only an explicit Yes deletes anything.
    if (rt::message(removeUnlinkedQuestion(totals), "Delete Unlinked Persons", rt::Icon::Information,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
      return;
    REMOVEUNLINKEDPERSONS();
    // After the deletion, duplicate flags are recomputed for everyone, exactly as the Check for
    // duplicates command does.
    FlagDuplicatePersons(1, "", "");
    reload(false);
  }

  void toggleProtected() {
    // Hiding needs no password. Showing requires the entered password to match the master password
    // after both are clipped. A wrong password leaves the option unchanged, but the list is
    // reloaded either way.
    if (options.showProtected) {
      options.showProtected = false;
      w.setText(BP_PROTECTED, "Show Protected");
    } else {
      PASSWORD_NOTES = "A \"Master Password\" has previously been created and must now be entered below in order to "
                       "display person details whose associated companies are all password-protected.";
      ENTERPASSWORD();
      if (ENTERED_PWRD.clip() == MASTER_PASSWORD.clip()) {
        options.showProtected = true;
        w.setText(BP_PROTECTED, "Hide Protected");
      } else {
        rt::message("Incorrect Password - Details will remain hidden", "Incorrect Password", rt::Icon::Exclamation);
      }
    }
    reload(false);
  }

  void headerClicked(int column) {
    // A column without a sort order gives 0 and is ignored. Clicking the current order's column
    // flips the direction, and a new column starts ascending.
    const int order = peopleOrderOfColumn(column);
    if (!order) return;
    if (order == options.order) descending = !descending;
    else options.order = order, descending = false;
    setUp();
    pager.clearLocator();
    // The highlighted row's position is used to find the same person again after the re-sort. With
    // no highlight, the list goes to the top.
    if (pager.highlighted()) pager.locate(pager.highlighted()->position);
    else pager.top();
    if (failed()) return;
    pager.buildThumbTable();
    show();
  }

  // Keys, the popup menu and list acceptance all come through here. The press posts an accepted
  // event, so it reaches command() and its rights checks, and it is dropped for a disabled or
  // hidden button.
  void press(int button) {
    const rt::ui::ControlDecl* d = w.controlDecl(button);
    if (!d || (d->flags & (rt::ui::CF_DISABLED | rt::ui::CF_HIDDEN))) return;
    w.post(rt::EVENT_ACCEPTED, button);
  }

  void key(int k, const std::string& typed) {
    using namespace rt::ui;
    // The access and help keys work even when the page is empty.
    if (k == kPeopleSetAccessKey) {
      callProcedure(proc::ds_SetAccess, "BrowsePerson", kPeopleRights);
      return;
    }
    if (k == KEY_F1) {
      callProcedure(proc::ShowHelp, "Persons.htm");
      return;
    }
    if (k == KEY_MOUSERIGHT || k == KEY_APPS) {
      const bool empty = pager.rows().empty();
      // With an empty page, Open and Delete use different menu text, and choosing them is ignored
      // below.
      int choice = popup(empty ? "New|~Open|~&Delete" : "New|Open|&Delete");
      if (choice == 1) press(BP_INSERT);
      else if (choice == 2 && !empty) press(BP_CHANGE);
      else if (choice == 3 && !empty) press(BP_DELETE);
      return;
    }
    if (k == KEY_INSERT) return press(BP_INSERT);
    // Every key after Insert needs at least one row.
    if (pager.rows().empty()) return;
    if (k == KEY_DELETE) return press(BP_DELETE);
    if (k == kPeopleCtrlEnter) return press(BP_CHANGE);
    // The remaining keys are typed-ahead search. The view and the selection are refreshed first.
    // typeKey is given the current clock, and a false result means there is nothing to redraw.
    setUp();
    selected();
    if (!pager.typeKey(k, typed, rt::clockNow())) return;
    if (failed()) return;
    show();
  }

  void move(int code, long long param) {
    setUp();
    // A false result means the page did not change. Otherwise the typed locator is cleared and the
    // new selection time is noted.
    if (!scrollPage(pager, code, param)) return;
    pager.clearLocator();
    pager.selectionChanged(rt::clockNow());
    if (failed()) return;
    show();
  }

  void command(int control) {
    switch (control) {
      // The list restarts from the top because setUp reads the filter from showDuplicates.
      case BP_SHOWDUPLICATES: reload(true); break;
      case BP_INSERT: if (rights & PEOPLE_INSERT) form(1); break;
      case BP_CHANGE: form(2); break;
      case BP_DELETE: if (rights & PEOPLE_DELETE) form(3); break;
      case BP_EXCLUDE: toggleExclusion(); break;
      case BP_CHECKDUPLICATES:
        if (!(rights & PEOPLE_CHECK)) break;
        FlagDuplicatePersons(1, "", "");
        reload(false);
        break;
      case BP_MERGE: merge(); break;
      case BP_REMOVEUNLINKED: removeUnlinked(); break;
      case BP_TOTALS:
        runTotals();
        rt::message(totalsText(totals), "Person Totals", rt::Icon::Information);
        break;
      case BP_PROTECTED: toggleProtected(); break;
      case BP_PRINTDETAIL:
        // Only with a selected person, whose id is passed to the report as text.
        if (selected()) startProcedure(proc::REPORTPERSONDETAIL, std::to_string(PER.PERSONID), {}, {}, 25000);
        break;
      case BP_PRINTALLPERSONS:
        // The check box state is copied to GLO::PRINTONLYDUPLICATES just before the report starts.
        GLO::PRINTONLYDUPLICATES = showDuplicates;
        startProcedure(proc::REPORTPERSON, {}, {}, {}, 25000);
        break;
      case BP_PRINTALLDIRECTORS: startProcedure(proc::PRINTALLDIRECTORS, {}, {}, {}, 25000); break;
      case BP_AGEEXCEPTION: startProcedure(proc::PRINTAGEEXCEPTION, {}, {}, {}, 25000); break;
      case BP_PRINTALLMEMBERS: startProcedure(proc::PRINTALLMEMBERS, {}, {}, {}, 25000); break;
      case BP_HELP: case BP_BUTTONHELP: callProcedure(proc::ShowHelp, "Persons.htm"); break;
      case BP_CLOSE:
        // Only Close sets response to 1; any other way out leaves 2.
        response = 1;
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      default: break;
    }
  }

  void declare() {
    using namespace rt::ui;
    w.at({0, 0, 520, 300}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED);
    w.add(Kind::Region, BP_TASKPANEL, "", {4, 4, 130, 292}).anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_BOTTOM);
    w.add(Kind::Sheet, BP_SHEET, "", {138, 4, 378, 262}).anchor(ANCHOR_GROW);
    w.add(Kind::Tab, BP_TAB1, "Tab 1").parent(BP_SHEET);
    auto& list = w.add(Kind::List, BP_LIST, "", {142, 20, 370, 240}).parent(BP_TAB1).anchor(ANCHOR_GROW).rows(rows).pageLoaded();
    // The 17 widths pair by index with the 17 headings. The first six columns are fixed, the first
    // three show icons only, and the sixth is right-aligned under a centred heading.
    const int widths[] = {11, 12, 12, 102, 80, 47, 25, 25, 50, 80, 50, 50, 50, 50, 50, 50, 844};
    // These headings are for ascending surname order and serve only the declaration; show()
    // replaces them for the actual order.
    const auto headings = peopleListHeadings(kPeopleSurnameOrder, false);
    for (int i = 0; i < 17; ++i) {
      Column c;
      c.heading = headings[size_t(i)];
      c.width = widths[i];
      c.fixed = i < 6;
      c.iconOnly = i < 3;
      if (i == 5) c.align = Align::Right, c.headingAlign = Align::Centre;
      list.column(c);
    }
    list.icons(peopleListIcons());
    list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
    // The list reports these keys and every character key as alert events, which key() handles.
    // The access and help keys are reported from anywhere in the window.
    for (int k : {int(KEY_BACKSPACE), int(KEY_INSERT), int(KEY_DELETE), kPeopleCtrlEnter, int(KEY_MOUSERIGHT),
                  int(KEY_APPS)})
      list.alertKey(k);
    for (int k : characterKeys()) list.alertKey(k);
    w.alertKey(kPeopleSetAccessKey);
    w.alertKey(KEY_F1);
    const unsigned bl = ANCHOR_LEFT | ANCHOR_BOTTOM, br = ANCHOR_RIGHT | ANCHOR_BOTTOM;
    // The getter returns "1" or "0", and the setter stores 1 only for the text "1".
    w.add(Kind::Check, BP_SHOWDUPLICATES, "Show Duplicates Only", {140, 270, 90, 10}).anchor(bl).use(
        [this] { return std::string(showDuplicates ? "1" : "0"); },
        [this](const std::string& v) { showDuplicates = v == "1"; });
    w.add(Kind::Button, BP_TOTALS, "Show Totals", {140, 282, 60, 14}).anchor(bl);
    w.add(Kind::Button, BP_PROTECTED, "Show Protected", {204, 282, 64, 14}).anchor(bl);
    w.add(Kind::Button, BP_HELP, "Help Merging Persons", {300, 282, 80, 14}).anchor(br);
    w.add(Kind::Button, BP_INSERT, "New", {384, 268, 40, 14}).anchor(br);
    w.add(Kind::Button, BP_CHANGE, "Open", {428, 268, 40, 14}).anchor(br);
    w.add(Kind::Button, BP_DELETE, "&Delete", {472, 268, 40, 14}).anchor(br);
    w.add(Kind::Button, BP_CLOSE, "Close", {472, 282, 40, 14}).anchor(br);
    // The buttons the task panel stands for: declared with no size.
    const std::pair<int, const char*> hidden[] = {
        {BP_REMOVEUNLINKED, "RemoveUnlinked"}, {BP_AGEEXCEPTION, "Age Exception Report"},
        {BP_PRINTDETAIL, "Print Person Detail"}, {BP_PRINTALLPERSONS, ""}, {BP_PRINTALLDIRECTORS, ""},
        {BP_PRINTALLMEMBERS, ""}, {BP_EXCLUDE, "Mark as duplicated"}, {BP_BUTTONHELP, "Help"},
        {BP_CHECKDUPLICATES, "Check for Duplicates"}, {BP_MERGE, "Merge Person"}};
    // The zero-size buttons on tab 1 give the task panel controls to follow and give press()
    // controls to post to.
    for (const auto& [id, text] : hidden) w.add(Kind::Button, id, text, {0, 0, 0, 0}).parent(BP_TAB1);
  }

  void buildPanel() {
    panel.INIT(BP_TASKPANEL);
    panel.SETFONT("MS Sans Serif", 13);
    panel.SETTASKSPACING(0);
    panel.SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, 0, 0);
    panel.SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                      COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
    panel.SETCOLORGRP(3, COL::TASKPANEL_HIHEADER_BACKGROUND, COL::TASKPANEL_HIHEADERGRADIENT_FROM,
                      COL::TASKPANEL_HIHEADERGRADIENT_TO, COL::TASKPANEL_HIHEADER_TEXT,
                      COL::TASKPANEL_HIHEADER_TEXTHOVER);
    panel.SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                      COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT,
                      COL::TASKPANEL_TASKS_DISABLED);
    auto task = [&](std::int32_t header, const std::string& text, int button, const std::string& icon,
                    const std::string& tip) {
      std::int32_t id = panel.ADDTASK(header, text, button, button != 0, icon, true);
      if (!tip.empty()) panel.SETTASKTOOLTIP(header, id, tip);
      if (button) {
        // A task keeps its own text; it follows its button's state and tooltip.
        panel.SETTASKMIMICTEXT(header, id, false);
        panel.SETTASKMIMICTIP(header, id, true);
      }
      return id;
    };
    actions = panel.ADDHEADER("Actions", 0, true, "F_comp.ico");
    panel.SETALWAYSEXPANDED(actions);
    task(actions, "Print Highlighted Person", BP_PRINTDETAIL, "F_doc3.ico",
         "Print a detail report of the highlighted Person");
    task(actions, "Print all Persons", BP_PRINTALLPERSONS, "F_userA.ico", "");
    task(actions, "Print all Directors && Secretaries", BP_PRINTALLDIRECTORS, "F_UserC.ico", "");
    task(actions, "Print Age Exception Report", BP_AGEEXCEPTION, "F_Users2.ico",
         "Print a list of Directors/Secretaries for all companies according to age");
    task(actions, "Print all Members", BP_PRINTALLMEMBERS, "F_UserB.ico", "");
    panel.ADDTASK(actions, "", 0, false, {}, false, 0, true);
    // The mailmerge tasks have no button, so their ids are kept for EXECUTEACTION to match.
    personsMailmerge = task(actions, "Mailmerge Persons", 0, "F_doc2.ico", "");
    officersMailmerge = task(actions, "Mailmerge Directors / Secretaries / Members for all companies", 0, "F_doc2.ico", "");
    maintenance = panel.ADDHEADER("Maintenance", 0, true, "f_cp.ico");
    panel.SETALWAYSEXPANDED(maintenance);
    task(maintenance, "Merge selected person with another", BP_MERGE, "F_users1.ico",
         "Allows you to select another person into which to merge data from the selcted person.");
    excludeTask = task(maintenance, "Exclude from Duplicate Checking", BP_EXCLUDE, "F_UserC.ico", "");
    // Unlike the other tasks, the exclude task copies its button's text, which show() sets from
    // the highlighted person's duplicate state.
    panel.SETTASKMIMICTEXT(maintenance, excludeTask, true);
    task(maintenance, "Check for duplicates", BP_CHECKDUPLICATES, "F_srch.ico", "");
    task(maintenance, "Remove Unlinked Persons", BP_REMOVEUNLINKED, "F_userA.ico",
         "Remove all Person records that are not associated with any Companies");
    const std::int32_t key = panel.ADDHEADER("Key", 0, false, "f_doctic.ico");
    const std::pair<const char*, const char*> legend[] = {
        {"Possible Duplicate", "excl.ico"},
        {"Excluded from Duplicate Checking", "excl5s.ico"},
        {"Possible Duplicate and Excluded from Duplicate Checking", "excl4s.ico"},
        {"Person has no associated Companies", "redtriangle.ico"},
        {"Password-protected", "F_secure.ico"},
        {"Password protection warning", "F_secure_warn.ico"}};
    // The legend entries are disabled tasks with no button, each showing only its icon and text.
    for (const auto& [text, icon] : legend) panel.SETDISABLED(key, task(key, text, 0, icon, ""), true);
  }

  void closing() {
    // The cross-reference runs only when GLO::MERGEPERSONFLAG is set.
    if (GLO::MERGEPERSONFLAG) {
      rt::message("You have just merged two or more Person records. Now that you are exiting the List of All People, "
                  "the system will perform an automatic cross-reference of information relating to the merged "
                  "Persons.||This procedure is only ever run when person records have been merged - please press OK "
                  "to proceed.",
                  "Performing cross-reference", rt::Icon::Information);
      callProcedure(proc::CrossCheckDirInt);
    }
    // The warning flag is 1 only if totals were run in this window and found duplicates; otherwise
    // it is reset to 0.
    GLO::DUPLICATEWARNINGFLAG = totalsRun && totals.duplicates > 0 ? 1 : 0;
  }
};

void PeopleTaskPanel::EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t value) {
  // The base action runs first. The two mailmerge tasks are then matched on both header and task
  // id.
  POTaskPanelClass::EXECUTEACTION(header, task, kind, value);
  if (task == owner_.personsMailmerge && header == owner_.actions)
    startProcedure(proc::PersonsMailmergeExport, {}, {}, {}, 25000);
  else if (task == owner_.officersMailmerge && header == owner_.actions)
    startProcedure(proc::Mailmerge, "", {}, {}, 25000);
}

}  // namespace

void BrowsePerson() {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  // Access is checked before the single-window slot is claimed, so a refused user never holds the
  // slot or focuses another thread's list.
  if (!(askRights("BrowsePerson", kPeopleRights) & PEOPLE_ACCESS)) {
    showAccessRestricted("BrowsePerson");
    GLOBALRESPONSE = 2;
    return;
  }
  int expected = 0;
  // If another thread already holds the slot, expected receives its id. That thread is sent a
  // gain-focus event instead of a second list being opened.
  if (!openOnThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::Event focus;
    focus.code = rt::EVENT_GAINFOCUS;
    rt::post(expected, focus);
    return;
  }
  // The releaser resets the slot on every return that follows.
  struct Release {
    ~Release() { openOnThread = 0; }
  } release;
  rt::TableUse c(COMPANY), d(DIRECTORS), m(MEMBERS), p(PERSON);
  People l;
  // With no master password set, protected people are shown and the toggle button is hidden.
  l.options.showProtected = MASTER_PASSWORD.blank();
  l.declare();
  l.w.open();
  if (MASTER_PASSWORD.blank()) l.w.hide(BP_PROTECTED);
  l.applyRights();
  // The panel and the first page are built on the first open-window event only. Focus and resize
  // events reload only after that.
  bool first = true;
  for (;;) {
    rt::Event e = l.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_OPENWINDOW:
        if (first) {
          first = false;
          l.buildPanel();
          l.reload(true);
        }
        break;
      case rt::EVENT_GAINFOCUS:
        l.applyRights();
        if (!first) l.reload(false);
        break;
      case rt::EVENT_SIZED:
        if (!first) l.reload(false);
        break;
      case rt::EVENT_HEADERPRESSED:
        if (e.control == BP_LIST) l.headerClicked(int(e.param));
        break;
      case rt::EVENT_NEWSELECTION:
        // param is the 1-based row; 0 or less is ignored.
        if (e.control == BP_LIST && e.param > 0) {
          l.pager.setHighlight(int(e.param) - 1);
          l.pager.selectionChanged(rt::clockNow());
          l.show();
        }
        break;
      case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
      case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
        l.move(e.code, e.param);
        break;
      case rt::EVENT_ALERTKEY:
        l.key(int(e.param), e.text);
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == BP_LIST) {
          // Accepting a list row opens that person through the Change button, so Change's checks
          // apply.
          if (e.param > 0) l.pager.setHighlight(int(e.param) - 1);
          l.press(BP_CHANGE);
        } else {
          l.command(e.control);
        }
        break;
      default: break;
    }
  }
  // closing() runs before the response is handed back, so any cross-reference and the duplicate
  // warning flag are settled first.
  l.closing();
  GLOBALRESPONSE = l.response;
}

static ProcedureRegistration registerBrowsePerson("BrowsePerson", [](const rt::ThreadParameters&) { BrowsePerson(); });

}  // namespace tq
