#include "main/chdata/filing_history_window.h"

#include <vector>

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
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

namespace {

using namespace rt::ui;

ImageDownload& plugged() {
  static ImageDownload d = nullptr;
  return d;
}

struct FilingWindow {
  ListRows rows;
  std::vector<int64_t> records;
  FilingOrder order = FilingOrder::Date;
  bool reversed = false;
  std::string coName, regNo, response;
};

void fill(Window& w, FilingWindow& s) {
  const int selected = w.selectedRow(FH_LIST);
  const int64_t keep = selected > 0 && size_t(selected) <= s.records.size() ? s.records[size_t(selected) - 1] : 0;
  s.records = filingRows(s.order, s.reversed, GLO::FILINGS_FROM, GLO::FILINGS_TO);
  std::vector<Row> rows;
  rt::TableUse sort(SORT);
  int again = 0;
  for (size_t i = 0; i < s.records.size(); ++i) {
    if (SORT.getRecordNumber(s.records[i]) != 0) continue;
    const int status = filingImageStatus(SOR.S4.view());
    Row r;
    r.key = s.records[i];
    r.cells = {{rt::format(SOR.DATE, "@d06b")}, {SOR.S1.clip()},
               {status == 1 ? "exists" : status == 2 ? "missing" : "", status}, {SOR.S2.clip()}};
    rows.push_back(std::move(r));
    if (s.records[i] == keep) again = int(i) + 1;
  }
  s.rows.replace(std::move(rows));
  s.coName = GLO::CHDATA_CONAME.clip();
  s.regNo = GLO::CHDATA_REGNO.clip();
  w.setHeading(FH_LIST, 1, filingHeading("Date", s.order == FilingOrder::Date, s.reversed));
  w.setHeading(FH_LIST, 2, filingHeading("Type", s.order == FilingOrder::Type, s.reversed));
  w.display();
  if (!s.records.empty()) w.selectRow(FH_LIST, again ? again : 1);
  w.enable(FH_DETAILS, !s.records.empty());
}

bool readHighlighted(Window& w, FilingWindow& s) {
  const int row = w.selectedRow(FH_LIST);
  if (row < 1 || size_t(row) > s.records.size()) return false;
  return SORT.getRecordNumber(s.records[size_t(row) - 1]) == 0;
}

void buttons(Window& w, FilingWindow& s) {
  w.enable(FH_DOWNLOAD, readHighlighted(w, s) && SOR.DATE != 0);
}

void headingPressed(Window& w, FilingWindow& s, long long column) {
  const FilingOrder order = column == 1 ? FilingOrder::Date : column == 2 ? FilingOrder::Type : s.order;
  if (column != 1 && column != 2) return;
  s.reversed = order == s.order ? !s.reversed : false;
  s.order = order;
  fill(w, s);
}

void command(Window& w, FilingWindow& s, int control) {
  switch (control) {
    case FH_DETAILS:
      if (readHighlighted(w, s)) ShowCH_FilingDetail(s.response);
      fill(w, s);
      break;
    case FH_PRINT:
      PRINT_CHFILINGS();
      fill(w, s);
      break;
    case FH_DOWNLOAD:
      if (!readHighlighted(w, s) || SOR.DATE == 0) break;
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

void handle(Window& w, FilingWindow& s, const rt::Event& e) {
  // A toolbar press moves the highlighted row, or presses Details.
  if (rt::ui::forwardToolbarButton(w, e) || common::scrollShownRows(w, e, FH_LIST, int(s.records.size()))) return;
  if (e.code == rt::EVENT_HEADERPRESSED && e.control == FH_LIST) headingPressed(w, s, e.param);
  else if (e.code == rt::EVENT_ACCEPTED && e.control == FH_LIST) command(w, s, FH_DETAILS);
  else if (e.code == rt::EVENT_ACCEPTED) command(w, s, e.control);
}

}  // namespace

void setImageDownload(ImageDownload download) { plugged() = download; }

void CHFilingHistory() {
  rt::TableUse companies(COMPANY), events(EVENTS), settings(SUBSCRIPTION), sort(SORT);
  if (GLO::FILINGS_TO == 0) GLO::FILINGS_TO = rt::today();
  FilingWindow s;
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set(-1) != 0 || SUBSCRIPTION.next() != 0) SUBSCRIPTION.clear();
  LoadFilingHistory(s.response);
  Window w("Companies House Live Data Check - Filing History", "CHFilingHistory");
  declareFilingHistory(w, s.rows, s.coName, s.regNo);
  w.open();
  fill(w, s);
  buttons(w, s);
  // The frame's toolbar moves through the list and its change button acts as Details.
  common::serveList(w, FH_LIST, 0, FH_DETAILS);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handle(w, s, e);
    buttons(w, s);
  }
}

void ShowCH_FilingDetail(const std::string& response) {
  std::string date = rt::format(SOR.DATE, "@d06b"), form = SOR.S1.clip(), description = SOR.S3.clip(),
              imageKey = SOR.S4.clip(), data = rt::cut(FIXCRLF(response), 50000), pdf;
  Window w("Individual Filing", "ShowCH_FilingDetail");
  declareFilingDetail(w, date, form, description, imageKey, data);
  w.open();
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

ProcedureRegistration reg(proc::CHFilingHistory.view(), [](const rt::ThreadParameters&) { CHFilingHistory(); });

}  // namespace

}  // namespace tq::chdata
