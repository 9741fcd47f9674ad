// The filing-action reminders list: its view per owner, its rows, and the
// actions on the highlighted reminder.
#include "main/events/browse_filing_action.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "functions/filing_actions/BULKDELETEFILINGACTION.h"
#include "functions/messages/INFOMESSAGE.h"
#include "main/common/form_rights.h"
#include "main/common/window_list.h"
#include "main/events/filing_action_rules.h"
#include "main/events/reminder_actions.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::reminders {

namespace {

using events::Owner;

// Names the rights set that askRights reads, both at start and again each time the window regains
// focus; showAccessRestricted also takes it when access is refused.
constexpr const char* kFilingActionsAccessKey = "FilingActions";
constexpr const char* kFilingActionsRights = "Access|New|Open|Delete|Form/eFile";
// Bits tested against the mask askRights returns; their order follows the names in
// kFilingActionsRights: Access 1, New 2, Open 4, Delete 8, Form/eFile 16.
enum Right : uint32_t { ACCESS = 1, RIGHT_NEW = 2, RIGHT_OPEN = 4, RIGHT_DELETE = 8, RIGHT_FORM = 16 };

// The filter counts as set when the and/or setting is anything but "ALL" or either the managers or
// presenters flag is 0; e.g. "ALL" with ALLMANAGERS 0 still filters.
bool actionFilterSet() {
  return GLO::ACTIONFILTER_ANDOR.clip() != "ALL" || ALLMANAGERS == 0 || ALL_PRESENTERS == 0;
}

// A zero date or time gives an empty cell rather than a formatted zero.
std::string reminderDate(int32_t d) { return d ? rt::format(d, "@d06") : std::string(); }
std::string hms(int32_t t) { return t ? rt::format(t, "@t04") : std::string(); }

// The reminder's officer, person, member and company into their buffers.
void readRowRecords() {
  PERSON.clear();
  PER.UNIQUEREF = FIA.PERSONUNIQUEREF;
  if (FIA.PERSONUNIQUEREF.blank() || PERSON.get(PER.BYUNIQUEREF) != 0) PERSON.clear();
  DIRECTORS.clear();
  DIR.UNIQUEREF = FIA.DIRECTORUNIQUEREF;
  if (FIA.DIRECTORUNIQUEREF.blank() || DIRECTORS.get(DIR.UNIQUEREFKEY) != 0) DIRECTORS.clear();
  MEMBERS.clear();
  MEM.UNIQUEREF = FIA.MEMBERUNIQUEREF;
  if (FIA.MEMBERUNIQUEREF.blank() || MEMBERS.get(MEM.UNIQUEREFKEY) != 0) MEMBERS.clear();
  events::readReminderCompany();
}

// The cells must stay in the order of the twelve columns in declareWindow, since applyButtons
// reads cell 6 as the form number. Icon numbers count from 1 into the list's icons (1 linked, 2
// converted, 3 lock), and 0 shows no icon.
rt::ui::Row reminderRow() {
  readRowRecords();
  auto text = [](std::string s, std::string tip = {}) {
    rt::ui::Cell c;
    c.text = std::move(s);
    c.tip = std::move(tip);
    return c;
  };
  auto icon = [](bool on, int number) {
    rt::ui::Cell c;
    c.icon = on ? number : 0;
    return c;
  };
  rt::ui::Row r;
  r.key = FIA.FILINGACTIONID;
  r.cells = {icon(FIA.CREATEDBYCONVERT == 1, 2),
             icon(!FIA.LINKID_STRING.blank(), 1),
             text(reminderDate(FIA.EVENTDATE)),
             icon(!COM.PASSWORD.blank(), 3),
             text(FIA.COMPANYNAME.clip()),
             text(FIA.COMPANYREGNO.clip()),
             text(FIA.FORMNO.clip()),
             text(events::FilingActionDescription(FIA.FORMNO.view(), FIA.NOTES.view(), DIR.DIRECTORFLAG.view(),
                                                  DIR.CORPORATE_INDICATOR == 1)),
             text(PER.SURNAME.clip()),
             text(PER.FORENAMES.clip()),
             text(reminderDate(FIA.DATE)),
             text(hms(FIA.TIME))};
  return r;
}

// The key follows the owner. For one owner, primeStart seeks to ownerId and side compares the
// record's owner field with it without case, so reading stops once the field moves past it. For
// Company the field pointer stays null and value() reads COMPANYREGNO instead, so it is never
// dereferenced.
common::PagedView reminderView(Owner owner, const std::string& ownerId, bool filtered) {
  common::PagedView v;
  v.table = &FILINGACTION;
  rt::Text<250>* field = nullptr;
  switch (owner) {
    case Owner::Company: v.key = FIA.BYCOMPANYREGNO; break;
    case Owner::Person: v.key = FIA.BYPERSONUNIQUEREF; field = &FIA.PERSONUNIQUEREF; break;
    case Owner::Officer: v.key = FIA.BYDIRECTORUNIQUEREF; field = &FIA.DIRECTORUNIQUEREF; break;
    case Owner::Member: v.key = FIA.BYMEMBERUNIQUEREF; field = &FIA.MEMBERUNIQUEREF; break;
    default: v.key = FIA.BYEVENTDATE; break;
  }
  auto value = [owner, field]() -> std::string {
    return owner == Owner::Company ? FIA.COMPANYREGNO.clip() : field->clip();
  };
  if (owner == Owner::All) {
    // With every company shown the scan starts from a cleared buffer and side always answers 0, so
    // every record is in range.
    v.primeStart = [] { FILINGACTION.clear(); };
    v.side = [] { return 0; };
    // The thumb spreads 100 steps from the first to the last event date.
    v.sortField = [] { return common::SortValue(int64_t(FIA.EVENTDATE)); };
    // The typed text is read as a number into EVENTDATE; atoi gives 0 for text that is not a
    // number. For the high bound, the name and form are filled with '\x7F' so the key sorts after
    // every reminder of that date.
    v.primeLocator = [](const std::string& text, bool high) {
      FILINGACTION.clear();
      FIA.EVENTDATE = std::atoi(text.c_str());
      if (high) {
        FIA.COMPANYNAME = std::string(50, '\x7F');
        FIA.FORMNO = std::string(20, '\x7F');
      }
    };
    v.thumbTable = true;
  } else {
    // The owner's value is primed into the field its key starts with: the registration number for
    // a company, otherwise the person, officer or member reference.
    v.primeStart = [owner, field, ownerId] {
      FILINGACTION.clear();
      if (owner == Owner::Company) FIA.COMPANYREGNO = ownerId;
      else *field = ownerId;
    };
    v.side = [value, ownerId] {
      int c = rt::compareNoCase(value(), ownerId);
      return c < 0 ? -1 : c > 0 ? 1 : 0;
    };
  }
  if (filtered)
    v.qualifies = [] {
      if (FIA.COMPANYREGNO.blank()) return true;  // shown however the filter is set
      if (!events::readReminderCompany()) return true;
      return PROCESSACTIONFILTER(COM.COMPANYID) != 2;
    };
  v.build = reminderRow;
  return v;
}

// Shared by every handler below. window points at the Window that BrowseFilingAction keeps on its
// own stack, so it is valid only while that call runs.
struct ReminderList {
  Owner owner = Owner::All;
  std::string ownerId, ownerType;
  bool filtered = false;
  uint32_t rights = 0;
  rt::ui::Window* window = nullptr;
  common::WindowList list;
};

// The list's alert keys become button events in the event loop. New exists only for a company's
// reminders, so it is hidden for every other owner.
void declareWindow(rt::ui::Window& w, ReminderList& l) {
  using namespace rt::ui;
  w.at({0, 0, 520, 260}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED).alertKey(rt::kSetAccessKey);
  auto col = [](std::string heading, int width, std::string tip, bool iconOnly = false) {
    Column c;
    c.heading = std::move(heading);
    c.width = width;
    c.tip = std::move(tip);
    c.iconOnly = iconOnly;
    return c;
  };
  Control& list = w.add(Kind::List, LIST, "", {4, 4, 512, 200});
  list.column(col("", 10, "Created during data conversion?", true))
      .column(col("", 10, "Linked to other entries", true))
      .column(col("Event Date", 44, "Date of Event/Change"))
      .column(col("", 10, "Company is password-protected?", true))
      .column(col("Company", 100, "Company Name"))
      .column(col("Co Reg No", 44, "Company Registration Number"))
      .column(col("Form", 34, "Form Number"))
      .column(col("", 140, "Description of Form"))
      .column(col("Person Surname", 70, "Name of Person"))
      .column(col("Person Forenames", 70, "Name of Person"))
      .column(col("Date Created", 44, "Date Filing Action Reminder Created"))
      .column(col("Time", 36, "Time Filing Action Reminder Created"))
      .icons({"~Linked.ico", "~int.ico", "~lock_sml.ico"})
      .pageLoaded()
      .rows(l.list.rows)
      .alertKey(rt::ui::KEY_INSERT)
      .alertKey(rt::ui::KEY_DELETE)
      .alertKey(rt::ui::KEY_CTRL | rt::ui::KEY_ENTER)
      .anchor(ANCHOR_GROW)
      .tip("To re-sort the list, click on the column headings.");
  w.add(Kind::Image, LEGEND_LINKED, "Linked.ico", {4, 208, 10, 10}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::String, LEGEND_LINKED_TEXT, "= Entry may have other associated entries", {16, 208, 190, 10})
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Image, LEGEND_CONVERTED, "int.ico", {210, 208, 10, 10}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::String, LEGEND_CONVERTED_TEXT, "= Entry was created during data conversion", {222, 208, 190, 10})
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, PRODUCE, "Produce Form/eFile", {4, 224, 80, 14})
      .tip("Produce Form/eFile re highlighted entry")
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, BULK_DELETE, "Bulk Delete", {88, 224, 60, 14})
      .tip("Bulk Delete Filing Action Reminders")
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, PRINT, "Print List", {152, 224, 60, 14})
      .tip("Print Filing Action Reminder Report")
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, NEW, "New", {280, 224, 45, 14})
      .tip("Manually create a new reminder for this company")
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, OPEN, "Open", {329, 224, 45, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, DELETE, "Delete", {378, 224, 45, 14}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, CLOSE, "Close", {466, 224, 50, 14})
      .tip("Close Window")
      .flags(CF_CANCEL)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  if (l.owner != Owner::Company) w.control(NEW).flags(CF_HIDDEN);
}

// Enables the buttons by the rights and the highlighted row.
void applyButtons(ReminderList& l) {
  rt::ui::Window& w = *l.window;
  bool empty = l.list.empty();
  const common::PagedRow* row = l.list.pager.highlighted();
  bool hasForm = false;
  if (row) {
    const auto& cells = row->row.cells;
    hasForm = cells.size() > 6 && !cells[6].text.empty();
  }
  w.enable(PRODUCE, !empty && hasForm && (l.rights & RIGHT_FORM));
  w.enable(BULK_DELETE, !empty);
  w.enable(OPEN, !empty && (l.rights & RIGHT_OPEN));
  w.enable(DELETE, !empty && (l.rights & RIGHT_DELETE));
  w.enable(NEW, l.owner == Owner::Company && (l.rights & RIGHT_NEW));
}

// A read error shows the standard warning and closes the window.
bool readFailed(ReminderList& l) {
  if (!l.list.pager.readError()) return false;
  RISAVEERROR(FILINGACTION);
  STANDARDWARNING(WARN_RETRIEVAL_ERROR, "FilingAction");
  l.window->post(rt::EVENT_CLOSEWINDOW);
  return true;
}

// The view is rebuilt on every reload, and it keeps the same owner, id and filter choice.
void reload(ReminderList& l) {
  l.list.setView(reminderView(l.owner, l.ownerId, l.filtered));
  l.list.reload();
  if (!readFailed(l)) applyButtons(l);
}

// The highlighted reminder read again from the file; false when there is none (any more).
bool rereadHighlighted(ReminderList& l) {
  if (!l.list.selectHighlighted()) return false;
  int32_t id = FIA.FILINGACTIONID;
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  if (FILINGACTION.get(FIA.BYFILINGACTIONID) != 0) {
    reload(l);
    return false;
  }
  return true;
}

bool companyHasPassword() { return events::readReminderCompany() && !COM.PASSWORD.blank(); }

// Rights are checked again here because a double click on the list reaches this without passing
// the disabled-button check in the loop.
void produce(ReminderList& l) {
  if (!(l.rights & RIGHT_FORM) || !rereadHighlighted(l) || FIA.FORMNO.blank()) return;
  auto check = events::actionPasswordCheck(FIA.FORMNO.view(), FIA.LINKID_STRING.view(), l.owner, companyHasPassword());
  if (!events::passPasswordCheck(check)) return;
  events::ProduceReminderForm();
  reload(l);
}

// UpdateFilingAction with request 3 deletes without showing a form. The record is copied first so
// its form number is still at hand afterwards. Only forms 288a, 288b and 288c lead to the question
// about the date filed.
void deleteReminder(ReminderList& l) {
  if (!(l.rights & RIGHT_DELETE) || !rereadHighlighted(l)) return;
  auto check = events::actionPasswordCheck(FIA.FORMNO.view(), FIA.LINKID_STRING.view(), l.owner, companyHasPassword());
  if (!events::passPasswordCheck(check)) return;
  FILINGACTION_RECORD deleted = FIA;
  GLOBALREQUEST = 3;
  UpdateFilingAction();
  if (GLOBALRESPONSE == 1) {
    FIA = deleted;
    std::string form = FIA.FORMNO.clip();
    if (form == "288a" || form == "288b" || form == "288c") events::askDateFiledAfterDelete();
  }
  reload(l);
}

// After a saved edit, the record is read back by its id and the list is repositioned on its record
// number. Otherwise the whole list is reloaded.
void openReminder(ReminderList& l) {
  if (!(l.rights & RIGHT_OPEN) || !rereadHighlighted(l)) return;
  if (!events::passPasswordCheck(events::openPasswordCheck(l.owner, companyHasPassword()))) return;
  GLOBALREQUEST = 2;
  UpdateFilingAction();
  if (GLOBALRESPONSE == 1) {
    l.list.setView(reminderView(l.owner, l.ownerId, l.filtered));
    FILINGACTION.get(FIA.BYFILINGACTIONID);
    l.list.locate(FILINGACTION.recordNumber());
    if (!readFailed(l)) applyButtons(l);
  } else {
    reload(l);
  }
}

// The form opens as request 1, with a cleared buffer that holds only the company's registration
// number. The new record is located in the list only if it can be read back by its id.
void newReminder(ReminderList& l) {
  if (l.owner != Owner::Company || !(l.rights & RIGHT_NEW)) return;
  FILINGACTION.clear();
  FIA.NOTES.clear();
  FIA.COMPANYREGNO = l.ownerId;
  GLOBALREQUEST = 1;
  UpdateFilingAction();
  if (GLOBALRESPONSE == 1 && FILINGACTION.get(FIA.BYFILINGACTIONID) == 0) {
    l.list.setView(reminderView(l.owner, l.ownerId, l.filtered));
    l.list.locate(FILINGACTION.recordNumber());
    if (!readFailed(l)) applyButtons(l);
  } else {
    reload(l);
  }
}

// The caller's records back in their buffers.
void restoreCaller(const ReminderList& l, const std::string& coid) {
  COID = coid;
  if (!rt::clip(coid).empty()) {
    COMPANY.clear();
    COM.COMPANYID = std::atoi(coid.c_str());
    if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
      PRESENTERS.clear();
      PRE.ID = COM.PRESENTER_ID;
      if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
    }
  }
  auto person = [](int32_t id) {
    PERSON.clear();
    PER.PERSONID = id;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  };
  switch (l.owner) {
    case Owner::Person:
      PERSON.clear();
      PER.UNIQUEREF = l.ownerId;
      if (PERSON.get(PER.BYUNIQUEREF) != 0) PERSON.clear();
      break;
    case Owner::Officer:
      DIRECTORS.clear();
      DIR.UNIQUEREF = l.ownerId;
      if (DIRECTORS.get(DIR.UNIQUEREFKEY) == 0) person(DIR.PERSONID);
      break;
    case Owner::Member:
      MEMBERS.clear();
      MEM.UNIQUEREF = l.ownerId;
      if (MEMBERS.get(MEM.UNIQUEREFKEY) == 0) person(MEM.PERSONID);
      break;
    default:
      break;
  }
}

// The owner's name in the title, from the caller's buffers.
std::string ownerName(Owner owner) {
  std::string person = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  switch (owner) {
    case Owner::Company: return COM.NAME.clip();
    case Owner::Person: case Owner::Member: return person;
    case Owner::Officer: return DIR.DIRECTORFLAG.clip() + ": " + person;
    default: return {};
  }
}

}  // namespace

}  // namespace tq::reminders

namespace tq {

// The owner id is clipped and cut to 260 characters. COID is saved before anything else so that
// restoreCaller can put it back after the loop.
void BrowseFilingAction(std::string_view ownerId, std::string_view ownerType) {
  using namespace reminders;
  ReminderList l;
  l.owner = events::ownerOf(ownerType);
  l.ownerId = rt::cut(rt::clip(ownerId), 260);
  l.ownerType = rt::clip(ownerType);
  l.filtered = actionFilterSet();
  const std::string coid = COID.clip();
  if (l.filtered)
    INFOMESSAGE("The Company List has been filtered using the \"Action Filter\".\r\nThe list of Filing Action "
                "Reminders will be filtered in the same way\r\nand this may result in reduced performance on slow "
                "networks.",
                "Filing Action Reminders - Action Filter set", "information");
  l.rights = askRights(kFilingActionsAccessKey, kFilingActionsRights);
  // Refused access sets GLOBALRESPONSE to 2 and returns before any table is opened or any window
  // is shown.
  if (!(l.rights & ACCESS)) {
    showAccessRestricted(kFilingActionsAccessKey);
    GLOBALRESPONSE = 2;
    return;
  }
  // These uses keep the tables open for the life of the window. The three extra tables are opened
  // only when the action filter is on.
  rt::TableUse reminders(FILINGACTION), companies(COMPANY), persons(PERSON), officers(DIRECTORS), members(MEMBERS),
      presenters(PRESENTERS);
  std::vector<std::unique_ptr<rt::TableUse>> filterTables;
  if (l.filtered)
    for (rt::Table* t : std::initializer_list<rt::Table*>{&ALIAS_FILINGACTION, &EF_LOG_HEADER, &MINWIZ})
      filterTables.push_back(std::make_unique<rt::TableUse>(*t));

  rt::ui::Window w(events::reminderListTitle(l.filtered, l.owner, ownerName(l.owner)), "BrowseFilingAction");
  l.window = &w;
  l.list.window = &w;
  l.list.control = LIST;
  declareWindow(w, l);
  w.open();
  l.list.setView(reminderView(l.owner, l.ownerId, l.filtered));
  l.list.top();
  if (!readFailed(l)) applyButtons(l);

  // The list gets each event first, for paging and sorting, and only the events it does not take
  // reach the switch.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (l.list.take(e)) {
      if (!readFailed(l)) applyButtons(l);
      continue;
    }
    switch (e.code) {
      case rt::EVENT_GAINFOCUS:
        // Rights are asked for again on focus, so a change made elsewhere shows up in the buttons.
        l.rights = askRights(kFilingActionsAccessKey, kFilingActionsRights);
        reload(l);
        break;
      case rt::EVENT_ALERTKEY:
        if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kFilingActionsAccessKey, kFilingActionsRights);
        if (e.control != LIST) break;
        // Insert works only for a company's reminders, matching the hidden New button. Each key
        // posts the matching button event, so it passes the same disabled check.
        if (e.param == rt::ui::KEY_INSERT && l.owner == Owner::Company) w.post(rt::EVENT_ACCEPTED, NEW);
        else if (e.param == rt::ui::KEY_DELETE) w.post(rt::EVENT_ACCEPTED, DELETE);
        else if (e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_ENTER)) w.post(rt::EVENT_ACCEPTED, OPEN);
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == LIST) {  // a double click
          // A positive param is the row that was clicked, which is selected before producing.
          if (e.param > 0) w.selectRow(LIST, int(e.param));
          produce(l);
          break;
        }
        if (e.control != CLOSE && e.control != PRINT && e.control != BULK_DELETE) {
          const rt::ui::ControlDecl* d = w.controlDecl(e.control);
          if (d && (d->flags & rt::ui::CF_DISABLED)) break;  // keys stand for buttons: a disabled one stays inert
        }
        switch (e.control) {
          case PRODUCE: produce(l); break;
          case DELETE: deleteReminder(l); break;
          case OPEN: openReminder(l); break;
          case NEW: newReminder(l); break;
          case BULK_DELETE:
            if (l.list.empty()) break;
            // A non-empty list is the only guard; the list is reloaded afterwards whatever was
            // deleted.
            BULKDELETEFILINGACTION(l.ownerType, l.ownerId);
            reload(l);
            break;
          case PRINT:
            // The sort order for the owner is passed as text, along with the owner id and type.
            callProcedure(proc::REPORTFILINGACTION, std::to_string(events::reportOrder(l.owner)), l.ownerId, l.ownerType);
            reload(l);
            break;
          case CLOSE:
            w.post(rt::EVENT_CLOSEWINDOW);
            break;
        }
        break;
      default:
        break;
    }
  }
  // Runs after the window has closed, on every path that reached the loop.
  restoreCaller(l, coid);
}

namespace {
// Registered by name so it can be started with thread parameters: p1 is the owner id and p2 the
// owner type.
ProcedureRegistration browseFilingActionRegistration("BrowseFilingAction", [](const rt::ThreadParameters& p) {
  BrowseFilingAction(p.p1, p.p2);
});
}  // namespace

}  // namespace tq
