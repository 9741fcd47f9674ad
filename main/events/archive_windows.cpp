// The archive windows: the choices, the preview counts, the run with its
// progress and the report at the end. The runs themselves are in archive_rules.
#include "main/events/archive_windows.h"

#include <atomic>
#include <string>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/form_rights.h"
#include "main/common/kept_record.h"
#include "main/events/archive_rules.h"
#include "main/events/date_binding.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq::archive {

namespace {

using rt::ui::Kind;

// Each holds the thread id of the open window of its kind, or 0 when none is open.
std::atomic<int> ArchiveEventsThread{0};
std::atomic<int> ArchiveScansThread{0};

// Claims the single instance; a second start brings the open one forward.
bool claim(std::atomic<int>& holder) {
  int running = 0;
  // Stores this thread only when the holder is 0; on failure, `running` receives the current
  // holder. A repeat start on the holding thread simply returns false.
  if (holder.compare_exchange_strong(running, rt::thisThread())) return true;
  // Another thread's window gets a gain-focus event, which brings it forward and recounts.
  if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
  return false;
}

// What differs between the two windows.
struct ArchiveWindow {
  std::string title, procedure, accessKey, iniSection, things, recordsText, sizeText, deleteText, deleteTip,
      note;
  bool scans = false;
};

// from, to, copy and deleteFiles point either at this struct's local fields (events window) or at
// shared globals (scans window). Either way, the controls and the options read the same storage.
struct State {
  std::string companyName, folder, progressText;
  int32_t* from = nullptr;
  int32_t* to = nullptr;
  int32_t localFrom = 0, localTo = 0;
  uint8_t* copy = nullptr;
  uint8_t* deleteFiles = nullptr;
  uint8_t localCopy = 0, localDelete = 0, deleteEvents = 0;
  long long records = 0, kilobytes = 0;
  bool canArchive = false;
};

rt::ui::Control& bindSwitch(rt::ui::Control& c, uint8_t& v) {
  // The byte shows as "1" or "0"; any text other than "1" stores 0.
  return c.use([&v] { return std::string(v ? "1" : "0"); }, [&v](const std::string& s) { v = s == "1" ? 1 : 0; });
}

void declare(rt::ui::Window& w, const ArchiveWindow& k, State& s) {
  using namespace rt::ui;
  w.at({0, 0, 300, 262}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL).alertKey(rt::kSetAccessKey);
  w.add(Kind::String, NOTE, k.note, {6, 4, 288, 20});
  w.add(Kind::Group, COMPANY_GROUP, "Company to Archive", {6, 26, 288, 24});
  w.add(Kind::Entry, COMPANY_NAME, "", {12, 34, 276, 11})
      .parent(COMPANY_GROUP)
      .flags(k.scans ? 0u : unsigned(CF_READONLY))
      .use(s.companyName);
  w.add(Kind::Group, RANGE_GROUP, "Date Range", {6, 52, 288, 24});
  w.add(Kind::Prompt, FROM_PROMPT, "From:", {12, 60, 24, 10}).parent(RANGE_GROUP);
  events::bindDate(w.add(Kind::Entry, FROM_ENTRY, "", {38, 60, 50, 11})
                       .parent(RANGE_GROUP)
                       .tip("Enter the start date from which you wish to archive documents"),
                   *s.from);
  w.add(Kind::Button, FROM_CALENDAR, "", {90, 59, 14, 13}).parent(RANGE_GROUP).icons({"~cal.ico"});
  w.add(Kind::Prompt, TO_PROMPT, "To:", {140, 60, 20, 10}).parent(RANGE_GROUP);
  events::bindDate(w.add(Kind::Entry, TO_ENTRY, "", {162, 60, 50, 11})
                       .parent(RANGE_GROUP)
                       .tip("Enter the end date to which you wish to archive documents"),
                   *s.to);
  w.add(Kind::Button, TO_CALENDAR, "", {214, 59, 14, 13}).parent(RANGE_GROUP).icons({"~cal.ico"});
  w.add(Kind::Group, TOTALS_GROUP, "Matching Records", {6, 78, 288, 36});
  w.add(Kind::Prompt, RECORDS_PROMPT, k.recordsText, {12, 86, 110, 10}).parent(TOTALS_GROUP);
  w.add(Kind::String, RECORDS, "", {124, 86, 50, 10}).parent(TOTALS_GROUP).use(s.records);
  w.add(Kind::Prompt, SIZE_PROMPT, k.sizeText, {12, 98, 110, 10}).parent(TOTALS_GROUP);
  w.add(Kind::String, SIZE, "", {124, 98, 50, 10}).parent(TOTALS_GROUP).use(s.kilobytes);
  w.add(Kind::String, SIZE_UNIT, "KB", {176, 98, 20, 10}).parent(TOTALS_GROUP);
  w.add(Kind::Button, REFRESH, "Refresh Totals", {214, 90, 74, 14})
      .parent(TOTALS_GROUP)
      .tip("Check how many documents match criteria and how many bytes the document files occupy");
  bindSwitch(w.add(Kind::Check, COPY, k.scans ? "Copy matching documents to archive folder"
                                              : "Copy attached reports to archive folder",
                   {6, 118, 288, 10})
                 .tip("Tick this box to copy matching documents to the archive\r\n(you will need to select a disk "
                      "drive letter to specify where the archive is to be located)"),
             *s.copy);
  w.add(Kind::Group, FOLDER_GROUP, "Archive Folder", {6, 130, 288, 24});
  w.add(Kind::Entry, FOLDER, "", {12, 138, 250, 11}).parent(FOLDER_GROUP).use(s.folder);
  w.add(Kind::Button, FOLDER_BUTTON, "...", {266, 137, 20, 13}).parent(FOLDER_GROUP);
  bindSwitch(w.add(Kind::Check, DELETE_FILES, k.deleteText, {6, 158, 288, 10}).tip(k.deleteTip), *s.deleteFiles);
  // Only the events window has this box. In the scans window the delete box deletes the document
  // records themselves.
  if (!k.scans)
    bindSwitch(w.add(Kind::Check, DELETE_EVENTS, "Delete Event Log entries", {6, 170, 288, 10}), s.deleteEvents);
  w.add(Kind::Group, PROGRESS_GROUP, "Progress", {6, 184, 288, 40});
  w.add(Kind::Progress, PROGRESS, "", {12, 194, 276, 10}).parent(PROGRESS_GROUP).range(0, 100);
  w.add(Kind::String, PROGRESS_TEXT, "", {12, 208, 276, 10}).parent(PROGRESS_GROUP).use(s.progressText);
  w.add(Kind::Button, PERFORM, "Perform Archive", {150, 232, 80, 14});
  w.add(Kind::Button, CLOSE, "Close", {236, 232, 54, 14}).flags(CF_CANCEL);
}

// Runs after each handled event. Perform needs the archive right, at least one counted record and,
// when copying, a folder. In the events window it also needs copying or deleting to be chosen.
void applyRules(rt::ui::Window& w, const ArchiveWindow& k, State& s) {
  bool copy = *s.copy != 0;
  w.hide(FOLDER_GROUP, !copy);
  w.hide(FOLDER, !copy);
  w.hide(FOLDER_BUTTON, !copy);
  if (!k.scans) {
    // Unticking report deletion also clears event deletion, so events are never deleted unless
    // their reports are.
    if (!*s.deleteFiles) s.deleteEvents = 0;
    w.enable(DELETE_EVENTS, *s.deleteFiles != 0);
  }
  bool perform = s.canArchive && s.records > 0 && !(copy && rt::clip(s.folder).empty());
  if (!k.scans && !copy && !*s.deleteFiles) perform = false;
  w.enable(PERFORM, perform);
  w.display();
}

void chooseFolder(State& s) {
  rt::ui::FileRequest request;
  request.mode = rt::ui::FileRequest::Folder;
  request.title = "Choose a File";
  request.filter = "All Folders|*.*";
  request.folder = rt::clip(s.folder);
  // The chosen path is cut to 255 characters.
  if (auto chosen = rt::ui::chooseFile(request)) s.folder = rt::cut(*chosen, 255);
}

// The window's loop; `count` and `run` do the work for the records chosen.
void runWindow(const ArchiveWindow& k, State& s, const std::function<events::ArchiveTotals()>& count,
               const std::function<events::ArchiveOutcome(const events::ArchiveProgress&)>& run,
               const std::function<void()>& companyChanged) {
  rt::ui::Window w(k.title, k.procedure);
  declare(w, k, s);
  w.open();
  // Runs count() under a wait cursor and stores the totals; the size is truncated to whole
  // kilobytes.
  auto recount = [&] {
    rt::ui::WaitCursor wait(&w);
    events::ArchiveTotals t = count();
    s.records = t.records;
    s.kilobytes = t.kilobytes();
  };
  // Counted before the first applyRules, so Perform starts enabled only when records match.
  recount();
  applyRules(w, k, s);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The set-access key is handled without running applyRules.
    if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) {
      rt::ds_SetAccess(k.accessKey, "Access|Archive");
      continue;
    } else if (e.code == rt::EVENT_GAINFOCUS) {
      w.showWindow(true);
      recount();
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case FROM_ENTRY: case TO_ENTRY:
          // Changed criteria zero the totals, which disables Perform until the totals are
          // refreshed.
          s.records = s.kilobytes = 0;
          break;
        case COMPANY_NAME:
          if (companyChanged) companyChanged();
          s.records = s.kilobytes = 0;
          break;
        case FROM_CALENDAR: case TO_CALENDAR:
          // CALPOP edits the chosen date in place through the bound pointer.
          CALPOP(e.control == FROM_CALENDAR ? *s.from : *s.to);
          s.records = s.kilobytes = 0;
          break;
        case FOLDER_BUTTON:
          chooseFolder(s);
          break;
        case DELETE_FILES:
          // In the scans window, ticking delete asks first; any answer but Yes (No is the default)
          // unticks it.
          if (k.scans && *s.deleteFiles &&
              rt::message("Delete matching documents from main records?", "Delete Documents?", rt::Icon::Question,
                          rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
            *s.deleteFiles = 0;
          recount();
          break;
        case REFRESH: case COPY: case DELETE_EVENTS: case FOLDER:
          recount();
          break;
        case PERFORM: {
          // Perform is ignored when its control is missing or disabled, as the rules last left it.
          if (!w.controlDecl(PERFORM) || (w.controlDecl(PERFORM)->flags & rt::ui::CF_DISABLED)) break;
          s.progressText.clear();
          events::ArchiveOutcome o = run([&](long n, long total) {
            // Percent done, using integer division: 3 of 8 gives 37, and an empty selection shows
            // 100.
            w.setProgress(PROGRESS, total > 0 ? n * 100 / total : 100);
            s.progressText = std::to_string(n) + " / " + std::to_string(total) + " files processed";
            w.display();
          });
          // A run stopped by the user gets no report, but the window still closes.
          if (!o.stopped)
            rt::message(events::archiveFinishedText(o, k.things), "Finished", rt::Icon::Information);
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
        }
        case CLOSE:
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
      }
    } else {
      // Events not handled above skip applyRules.
      continue;
    }
    applyRules(w, k, s);
  }
  // The folder is saved on every close, whether or not a run happened, and becomes the next
  // default.
  rt::putIni(k.iniSection, "Previous Folder", rt::clip(s.folder), "tessalon.ini");
}

}  // namespace

}  // namespace tq::archive

namespace tq {

void ArchiveEvents() {
  using namespace archive;
  // Only one events window can run at a time. The Release guard frees the claim on every return,
  // including a refused access.
  if (!claim(ArchiveEventsThread)) return;
  struct Release {
    ~Release() { ArchiveEventsThread = 0; }
  } release;
  uint32_t rights = askRights("ArchiveEvents", "Access|Archive");
  // rights & 1 lets the window open; rights & 2 (used below) lets Perform be enabled.
  if (!(rights & 1)) {
    showAccessRestricted("ArchiveEvents");
    return;
  }
  rt::TableUse events(EVENTS), certificates(CERTLOG);
  ArchiveWindow k{"Archive Events & Attached Reports", "ArchiveEvents", "ArchiveEvents", "Archive Events", "reports",
                  "Number of events:", "Total size of report files:", "Delete reports from Event Log",
                  "Tick this box to delete matching documents. ",
                  "IMPORTANT NOTE: It is recommended that a full backup of all data and reports has been made prior "
                  "to performing an Event archive."};
  State s;
  // With EVENT_COID set, the name comes from the company buffer as it stands; 0 means all
  // companies.
  s.companyName = EVENT_COID != 0 ? COM.NAME.clip() : "All Companies";
  s.from = &s.localFrom;
  s.to = &s.localTo;
  s.copy = &s.localCopy;
  s.deleteFiles = &s.localDelete;
  s.folder = rt::getIni("Archive Events", "Previous Folder", "", "tessalon.ini");
  s.canArchive = (rights & 2) != 0;
  // Options are rebuilt for each count and run, so they always follow the latest choices. Events
  // are deleted only together with their reports.
  auto options = [&] {
    events::EventArchiveOptions o;
    o.companyId = EVENT_COID;
    o.fromDate = s.localFrom;
    o.toDate = s.localTo;
    o.copy = s.localCopy != 0;
    o.folder = rt::clip(s.folder);
    o.deleteReports = s.localDelete != 0;
    o.deleteEvents = s.localDelete != 0 && s.deleteEvents != 0;
    return o;
  };
  runWindow(
      k, s, [&] { return events::countEventArchive(options()); },
      [&](const events::ArchiveProgress& p) {
        return events::runEventArchive(options(), events::askCopyErrorQuestion, p);
      },
      {});
}

void ArchiveScans() {
  using namespace archive;
  if (!claim(ArchiveScansThread)) return;
  struct Release {
    ~Release() { ArchiveScansThread = 0; }
  } release;
  uint32_t rights = askRights("ArchiveScans", "Access|Archive");
  if (!(rights & 1)) {
    showAccessRestricted("ArchiveScans");
    return;
  }
  // Choosing another company reads it into the thread's buffer, which may hold
  // the company form's record: that comes back as the form left it.
  KeptRecord<COMPANY_RECORD> callersCompany(COMPANY, COM);
  rt::TableUse documents(DOCUMENT), companies(COMPANY);
  ArchiveWindow k{"Archive Scanned Documents", "ArchiveScans", "ArchiveScans", "Archive Documents", "documents",
                  "Number of documents:", "Total size of document files:",
                  "Delete matching documents from main records", "Tick this box to delete matching documents. ",
                  "IMPORTANT NOTE: It is essential that a full backup of all data and document files has been made "
                  "prior to performing a document archive.",
                  true};
  // The window starts on the company in the buffer, with copy ticked and delete unticked, in the
  // shared globals the controls are bound to.
  ARCHDOC_CONAME = COM.NAME.view();
  ARCHDOC_COPYFLAG = 1;
  ARCHDOC_DELETEFLAG = 0;
  State s;
  s.companyName = ARCHDOC_CONAME.clip();
  // The dates are bound to the shared FROM_DATE and TO_DATE, so they start from whatever values
  // those already hold.
  s.from = &tq::FROM_DATE;
  s.to = &tq::TO_DATE;
  s.copy = &ARCHDOC_COPYFLAG;
  s.deleteFiles = &ARCHDOC_DELETEFLAG;
  s.folder = rt::getIni("Archive Documents", "Previous Folder", "", "tessalon.ini");
  s.canArchive = (rights & 2) != 0;
  auto options = [&] {
    // Keeps ARCHDOC_CONAME in step with the typed name before each count or run.
    ARCHDOC_CONAME = s.companyName;
    events::ScanArchiveOptions o;
    o.companyName = ARCHDOC_CONAME.clip();
    o.fromDate = tq::FROM_DATE;
    o.toDate = tq::TO_DATE;
    o.copy = ARCHDOC_COPYFLAG != 0;
    o.folder = rt::clip(s.folder);
    o.deleteDocuments = ARCHDOC_DELETEFLAG != 0;
    return o;
  };
  runWindow(
      k, s, [&] { return events::countScanArchive(options()); },
      [&](const events::ArchiveProgress& p) {
        return events::runScanArchive(options(), events::askCopyErrorQuestion, p);
      },
      [&] {
        // Looks the chosen company up by name; a name that is not found leaves the company buffer
        // cleared.
        ARCHDOC_CONAME = s.companyName;
        COMPANY.clear();
        COM.NAME = s.companyName;
        if (COMPANY.get(COM.NAMEKEY) != 0) COMPANY.clear();
      });
}

namespace {
// Each archive is registered under its own name, and each starts through a thread entry that
// ignores its parameters.
ProcedureRegistration registerArchiveEvents("ArchiveEvents", [](const rt::ThreadParameters&) { ArchiveEvents(); });
ProcedureRegistration registerArchiveScans("ArchiveScans", [](const rt::ThreadParameters&) { ArchiveScans(); });
}  // namespace

}  // namespace tq
