/*
 * Exports the company action list as a CSV mailmerge file. After a folder is chosen and any old
 * actionlist.csv removed, the heading line is written. Then the companies are walked in name order
 * inside a progress window, which handles them in batches of 25. Each batch posts the event for
 * the next one, so the window keeps drawing between batches. The Export struct carries the counts
 * shared by the batch step, the percentage display and the closing message. runExport relies on
 * COMPANY having been positioned on its name key by ActionListExport beforehand.
 */
#include "main/action_list/ActionListExport.h"

#include <algorithm>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/layouts/xmailmerge2.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/company_list/PROCESSACTIONFILTER.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/REMOVEFILE.h"
#include "main/action_list/action_list_columns.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/choice_message.h"
#include "runtime/core/file_warning.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

enum { TITLE_TEXT = 1, PERCENT_TEXT, PROGRESS, CANCEL };
// A private event that each batch posts to schedule the next.
constexpr int kNextBatch = rt::EVENT_USER + 1;
constexpr int kBatch = 25;

struct Export {
  // `total` is the COMPANY record count, `read` counts every company visited, and `written` counts
  // only those that get a line.
  long total = 0, read = 0, written = 0;
  // -1 matches no real percentage, so the first batch always draws.
  int shownPercent = -1;
  bool done = false;
  std::string percentText = "0% Completed";
};

// Handles up to kBatch companies; false at the end of the walk.
bool exportBatch(Export& x) {
  for (int n = 0; n < kBatch; ++n) {
    int rc = COMPANY.next();
    if (rc != 0) {
      // kRecordNotAvailable is the normal end of the file. Other codes are reported, and either
      // way the walk stops.
      if (rc != rt::kRecordNotAvailable) rt::fileWarning(COMPANY.errorCode(), COMPANY.errorText(), COMPANY.label());
      return false;
    }
    ++x.read;
    const uint8_t awaiting = CHECKCONSENTRY(COM.COMPANYID, 1);
    const uint8_t reminders = CHECKFILINGACTION("COM", COM.REGNO.clip(), "") > 0 ? 1 : 0;
    // A filter result of 2 skips the company, though it still counts as read.
    if (PROCESSACTIONFILTER(COM.COMPANYID, awaiting, reminders) == 2) continue;
    PRESENTERS.clear();
    PRE.ID = COM.PRESENTER_ID;
    // The presenter counts as found only for a non-zero id that PRESENTERS can fetch.
    const bool presenter = COM.PRESENTER_ID != 0 && PRESENTERS.get(PRE.IDKEY) == 0;
    action_list::fillCompany(presenter, awaiting != 0);
    XMAILMERGE2.add();
    ++x.written;
  }
  return true;
}

void showPercent(rt::ui::Window& w, Export& x) {
  // For example, 50 read of 200 gives 25. The min caps it at 100 if more records are read than
  // were counted, and a total of 0 shows 100.
  int percent = x.total > 0 ? int(std::min<long>(100, x.read * 100 / x.total)) : 100;
  // Progress is redrawn only when the whole percentage changes.
  if (percent == x.shownPercent) return;
  x.shownPercent = percent;
  x.percentText = std::to_string(percent) + "% Completed";
  w.setProgress(PROGRESS, percent);
  w.display(PERCENT_TEXT);
}

void runExport(Export& x) {
  using namespace rt::ui;
  Window w("Processing Records", "ActionListExport");
  w.at({0, 0, 200, 70}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::String, TITLE_TEXT, "Extracting Action List Details", {8, 6, 184, 10});
  w.add(Kind::String, PERCENT_TEXT, "", {8, 20, 184, 10}).use(x.percentText);
  w.add(Kind::Progress, PROGRESS, "", {8, 34, 184, 10}).range(0, 100);
  w.add(Kind::Button, CANCEL, "Cancel", {74, 50, 52, 14}).flags(CF_HIDDEN);
  w.open();
  w.post(kNextBatch);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Close requests are refused until the walk is done.
    if (e.code == rt::EVENT_CLOSEWINDOW && !x.done) w.keepOpen();  // the run cannot be interrupted
    // Ignores other events, and batch events that arrive after the end.
    if (e.code != kNextBatch || x.done) continue;
    bool more = exportBatch(x);
    showPercent(w, x);
    if (more) {
      w.post(kNextBatch);
    } else {
      x.done = true;
      x.percentText = "Process Completed";
      w.display(PERCENT_TEXT);
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace

void ActionListExport() {
  // Cancelling the folder choice ends the export with nothing written.
  if (!CHOOSEFOLDER("Please select a folder for your mailmerge data files.", GLO::DEFAULTMERGEFOLDER)) return;
  MERGEFILE = ADDSLASH(GLO::DEFAULTMERGEFOLDER.str()) + "actionlist.csv";
  // A true result from REMOVEFILE ends the export before any table is opened.
  if (REMOVEFILE(MERGEFILE.str())) return;

  Export x;
  {
    rt::TableUse useCompany(COMPANY), usePresenters(PRESENTERS), useReminders(FILINGACTION),
        useReminderAlias(ALIAS_FILINGACTION), useLog(EF_LOG_HEADER), useMinwiz(MINWIZ), useOutput(XMAILMERGE2);
    MINWIZ.clear();
    // Takes the first MINWIZ record for the ten date captions; without one, the headings are
    // blank.
    if (MINWIZ.set() != 0 || MINWIZ.next() != 0) MINWIZ.clear();
    action_list::fillHeadings();
    // The heading line is added before any company line.
    XMAILMERGE2.add();
    COMPANY.stream();
    PRESENTERS.stream();
    x.total = std::max(0, COMPANY.records());
    COMPANY.clear();
    // Walking on NAMEKEY gives company-name order.
    COMPANY.set(COM.NAMEKEY);
    runExport(x);
    COMPANY.flush();
    PRESENTERS.flush();
  }
  // Reports `written`, not `read`, so filtered-out companies are not counted.
  int choice = choiceMessage(std::to_string(x.written) + " records exported to: " + rt::clip(MERGEFILE.str()) +
                                 "||Click 'Open File...' to view the contents of the generated mailmerge "
                                 "file, or just click 'Finish' to close this message.",
                             "Finished", "Open File...|Finish");
  // Choice 1 is "Open File...", the first of the two buttons.
  if (choice == 1) ShellOpenFile(0, MERGEFILE.str(), 0);
}

static ProcedureRegistration registerActionListExport(proc::ActionListExport,
                                                      [](const rt::ThreadParameters&) { ActionListExport(); });

}  // namespace tq
