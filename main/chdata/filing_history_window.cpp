/*
 * Runs the filing-history window for the company in the COMPANY buffer, and the detail window for
 * one row. CHFilingHistory loads every page into SORT first, then opens the window over a
 * common::WindowList that pages through SORT. Each event goes to the toolbar, the list, or the
 * heading, key or button handlers, and the buttons are re-enabled after every event. Handlers that
 * act on a row first read the highlighted row into the SOR buffer, which ShowCH_FilingDetail and
 * the plugged-in image download then read.
 */
#include "main/chdata/filing_history_window.h"


#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/subscription.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/paths/FIXCRLF.h"
#include "main/chdata/filing_history_controls.h"
#include "main/chdata/filing_history_rules.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/record_toolbar.h"
#include "main/common/window_list.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

namespace {

using namespace rt::ui;

ImageDownload& plugged() {
  // A function-local static is initialised on first use, so a setImageDownload call from another
  // file's static initialiser finds it ready.
  static ImageDownload d = nullptr;
  return d;
}

// `response` holds the last answer from LoadFilingHistory and from any download, and is handed to
// the detail window.
struct FilingWindow {
  common::WindowList list;  // read a page at a time
  FilingOrder order = FilingOrder::Date;
  bool reversed = false;
  std::string coName, regNo, response;
};

// Reads the list again around the highlighted row (from the top when the
// order changed or nothing is highlighted), with a wait cursor.
void fill(Window& w, FilingWindow& s, bool fromTop = false) {
  WaitCursor wait(&w);
  // reload keeps the list positioned around the highlighted row; top restarts it from the
  // beginning, which also happens when the list is empty.
  const bool ok = fromTop || s.list.empty() ? s.list.top() : s.list.reload();
  if (!ok) rt::fileWarning(s.list.pager.readError(), SORT.errorText(), "SORT");
  s.coName = GLO::CHDATA_CONAME.clip();
  s.regNo = GLO::CHDATA_REGNO.clip();
  w.setHeading(FH_LIST, 1, filingHeading("Date", s.order == FilingOrder::Date, s.reversed));
  w.setHeading(FH_LIST, 2, filingHeading("Type", s.order == FilingOrder::Type, s.reversed));
  w.display();
  w.enable(FH_DETAILS, !s.list.empty());
}

void setOrder(Window& w, FilingWindow& s) {
  s.list.setView(filingView(s.order));
  s.list.pager.setDescending(s.reversed);
  fill(w, s, true);
}

bool readHighlighted(FilingWindow& s) { return s.list.selectHighlighted(); }

void buttons(Window& w, FilingWindow& s) {
  // readHighlighted also loads the highlighted row into SOR, which is why the date test follows
  // it; rows with a zero date cannot be downloaded.
  w.enable(FH_DOWNLOAD, readHighlighted(s) && SOR.DATE != 0);
  w.enable(FH_DETAILS, !s.list.empty());
}

void headingPressed(Window& w, FilingWindow& s, long long column) {
  const FilingOrder order = column == 1 ? FilingOrder::Date : column == 2 ? FilingOrder::Type : s.order;
  if (column != 1 && column != 2) return;
  // Pressing the current column flips the direction; pressing the other column switches to it
  // ascending. Two presses on Date give date order reversed.
  s.reversed = order == s.order ? !s.reversed : false;
  s.order = order;
  setOrder(w, s);
}

void command(Window& w, FilingWindow& s, int control) {
  switch (control) {
    case FH_DETAILS:
      if (readHighlighted(s)) ShowCH_FilingDetail(s.response);
      fill(w, s);
      break;
    case FH_PRINT:
      PRINT_CHFILINGS();
      fill(w, s);
      break;
    case FH_DOWNLOAD:
      if (!readHighlighted(s) || SOR.DATE == 0) break;
      if (plugged()) plugged()(s.response);
      else
        rt::message("The download of document images is not available in this version.", "Download Document Image",
                    rt::Icon::Information);
      fill(w, s);
      break;
    case FH_FROM:
    case FH_TO: fill(w, s); break;
    case FH_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
    default: break;
  }
}

// A typed character in type order steps through the types.
void keyPressed(Window& w, FilingWindow& s, const rt::Event& e) {
  if (e.param == (KEY_CTRL | KEY_ENTER)) {
    command(w, s, FH_DETAILS);
    return;
  }
  // Typed characters work only in type order; the pager matches them against the types, taking the
  // current time into account.
  if (e.control != FH_LIST || s.order != FilingOrder::Type || e.text.empty()) return;
  s.list.selectHighlighted();
  if (s.list.pager.typeKey(int(e.param), e.text, rt::clockNow())) s.list.show();
}

}  // namespace

void setImageDownload(ImageDownload download) { plugged() = download; }

void CHFilingHistory() {
  rt::TableUse companies(COMPANY), events(EVENTS), settings(SUBSCRIPTION), sort(SORT);
  if (GLO::FILINGS_TO == 0) GLO::FILINGS_TO = rt::today();
  FilingWindow s;
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set(-1) != 0 || SUBSCRIPTION.next() != 0) SUBSCRIPTION.clear();
  // Its result is not checked: with a refused number the window still opens, over the SORT rows
  // that were emptied before the check.
  LoadFilingHistory(s.response);
  Window w("Companies House Live Data Check - Filing History", "CHFilingHistory");
  declareFilingHistory(w, s.list.rows, s.coName, s.regNo);
  w.open();
  s.list.window = &w;
  s.list.control = FH_LIST;
  setOrder(w, s);
  buttons(w, s);
  common::serveList(w, FH_LIST, 0, FH_DETAILS, 0);  // the frame's toolbar works the list
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (forwardToolbarButton(w, e)) continue;
    if (s.list.take(e)) {
      if (s.list.pager.readError()) rt::fileWarning(s.list.pager.readError(), SORT.errorText(), "SORT");
    } else if (e.code == rt::EVENT_HEADERPRESSED && e.control == FH_LIST) {
      headingPressed(w, s, e.param);
    } else if (e.code == rt::EVENT_ALERTKEY) {
      keyPressed(w, s, e);
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == FH_LIST) {
      command(w, s, FH_DETAILS);
    } else if (e.code == rt::EVENT_ACCEPTED) {
      command(w, s, e.control);
    }
    buttons(w, s);
  }
}

void ShowCH_FilingDetail(const std::string& response) {
  // The fields come from the SOR buffer, where S1 is the form type, S3 the detail text and S4 the
  // image key; the answer is passed through FIXCRLF and cut to 50,000 characters.
  std::string date = rt::format(SOR.DATE, "@d06b"), form = SOR.S1.clip(), description = SOR.S3.clip(),
              imageKey = SOR.S4.clip(), data = rt::cut(FIXCRLF(response), 50000), pdf;
  Window w("Individual Filing", "ShowCH_FilingDetail");
  declareFilingDetail(w, date, form, description, imageKey, data);
  w.open();
  // A row without an image key shows the unavailable note; a key whose earlier file still exists
  // shows the View Image button.
  if (imageKey.empty()) {
    w.hide(FD_UNAVAILABLE, false);
  } else if (filingImageStatus(imageKey, &pdf) == 1) {
    w.hide(FD_IMAGE_GROUP, false);
    w.hide(FD_VIEW_IMAGE, false);
  }
  w.display();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == FD_VIEW_IMAGE && !pdf.empty()) ShellOpenFile(w.id(), pdf, 0);
    if (e.control == FD_CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {

ProcedureRegistration filingHistoryRegistration(proc::CHFilingHistory.view(), [](const rt::ThreadParameters&) { CHFilingHistory(); });

}  // namespace

}  // namespace tq::chdata
