// The two lists of the e-filing log window: the instructions in the chosen
// order with the scope and filter applied, their counts on the filter bar,
// the history of the highlighted instruction or its received e-mail, and the
// buttons its status offers.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/efiling_log.h"
#include "functions/text/STRIPNULLS.h"
#include "main/efiling/eflog_controls.h"
#include "main/efiling/eflog_filter_bar.h"
#include "main/efiling/eflog_state.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/keys.h"

namespace tq {

namespace {

using namespace efiling;
using namespace rt::ui;

// Background that band() lays on alternate rows; kGrey, kWhite and kPurple colour the cells of
// hidden instructions in headerRow, and band() skips cells in kGrey text.
constexpr Colour kBand = rgb(238, 241, 255);
constexpr Colour kGrey = rgb(128, 128, 128);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kPurple = rgb(64, 0, 64);

// Cells carry an icon as its 1-based position in logIcons() rather than by name; 0 shows no icon.
int iconIndex(std::string_view name) { return logIconIndex(name); }

std::string listDateText(int32_t d) { return rt::format(d, "@d06"); }

std::string listTimeText(int32_t t) { return rt::format(t, "@t04"); }

// A time of 0 leaves the date alone; otherwise two spaces separate the date from the time.
std::string dateTime(int32_t d, int32_t t) {
  std::string out = listDateText(d);
  if (t) out += "  " + listTimeText(t);
  return out;
}

// Copies the fields the scope, filter and button rules read from whatever header the EFL buffer
// holds now, so it is only meaningful inside a view callback or right after the highlighted row
// was selected. Status and form are clipped.
LogRow rowOfBuffer() {
  LogRow r;
  r.companyId = EFL.COMPANYID;
  r.envelope = EFL.ENVELOPENUMBER;
  r.status = EFL.FILINGSTATUS.clip();
  r.form = EFL.FORMNUMBER.clip();
  r.manual = EFL.MANUALLYCREATED == 1;
  r.hidden = EFL.HIDDEN == 1;
  return r;
}

// At most the first 255 characters of the memo, run through STRIPNULLS, so the notes fit one list
// cell.
std::string notesCell(std::string_view memo) {
  std::string notes(memo.substr(0, 255));
  STRIPNULLS(notes, 1, 0);
  return notes;
}

// The Company List's presenter and manager selection drops the row's company.
bool selectionDrops() {
  // With both "all" settings on, no company or presenter is read and nothing is dropped.
  if (ALL_PRESENTERS && ALLMANAGERS) return false;
  ALIAS_COMPANY.clear();
  // The company is read into the A_COM alias buffer, so the EFL buffer the caller relies on is
  // left alone; a company that cannot be read counts as dropped.
  A_COM.COMPANYID = EFL.COMPANYID;
  if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) return true;
  // The manager reference and the company's T3 are compared case-insensitively after clipping.
  if (!ALLMANAGERS && rt::upper(MANAGERREF.clip()) != rt::upper(A_COM.T3.clip())) return true;
  if (!ALL_PRESENTERS) {
    PRESENTERS.clear();
    PRE.ID = A_COM.PRESENTER_ID;
    // The presenter is found through the company's PRESENTER_ID; a missing presenter or a
    // different name drops the row.
    if (PRESENTERS.get(PRE.IDKEY) != 0 || PRE.NAME.clip() != PRESENTER_SELECTED.clip()) return true;
  }
  return false;
}

bool inScopeNow(const EfLog& log) {
  const LogRow r = rowOfBuffer();
  // The selection is read only for rows the window's own scope leaves to it.
  const bool own = r.companyId == log.company;
  // The && chain below calls selectionDrops() only when the row belongs to another company and the
  // window admits other companies, so own-company rows cost no extra reads.
  const bool others = log.company == 0 || log.showAll == 1;
  return inScope(r, log.company, log.showAll == 1, log.showHidden == 1, !own && others && selectionDrops());
}

// Builds the list row for the header in the EFL buffer, keyed by its header id.
Row headerRow() {
  Row r;
  r.key = EFL.EF_LOG_HEADERID;
  const bool hidden = EFL.HIDDEN == 1;
  // Hidden rows: the first columns white on grey, the status and dates in grey.
  auto cell = [&](std::string text, int icon = 0, int greying = 0) {
    Cell c;
    c.text = std::move(text);
    c.icon = icon;
    if (hidden && greying == 1) {
      c.fg = c.selectedFg = kWhite;
      c.bg = kGrey;
      c.selectedBg = kPurple;
    } else if (hidden && greying == 2) {
      c.fg = kGrey;
    }
    return c;
  };
  char env[16] = "";
  // Envelope 0 leaves the cell blank; otherwise six zero-padded digits, e.g. 42 gives "000042".
  if (EFL.ENVELOPENUMBER) std::snprintf(env, sizeof env, "%06d", EFL.ENVELOPENUMBER);
  // Thirteen cells, one for each column from COL_STATUS_ICON to COL_NOTES in order; the two icon
  // cells have no text.
  r.cells = {cell({}, iconIndex(statusIcon(EFL.FILINGSTATUS.view(), EFL.ENVELOPENUMBER))),
             cell({}, EFL.MANUALLYCREATED == 1 ? iconIndex("F_write.ico") : 0),
             cell(dateTime(EFL.DATECREATED, EFL.TIMECREATED), 0, 1),
             cell(env, 0, 1),
             cell(EFL.FORMNUMBER.clip(), 0, 1),
             cell(formDescription(EFL.FORMNUMBER.view())),
             cell(EFL.FILINGSTATUS.clip(), 0, 2),
             cell(EFL.COMPANYNAME.clip()),
             cell(EFL.EFILEMETHOD.clip()),
             cell(dateTime(EFL.DATESUBMITTED, EFL.TIMESUBMITTED), 0, 2),
             cell(dateTime(EFL.DATEACCEPTED, EFL.TIMEACCEPTED), 0, 2),
             cell(listedReference(EFL.EF_LOG_HEADERID, EFL.ATTACHMENTCHECKSUM, EFL.PDF_FILENAME.view())),
             cell(notesCell(EFL.USERMEMO.view()), 0, 2)};
  return r;
}

// The key fields after the leading one at their lowest, or highest.
void lowOrHigh(int32_t& a, int32_t& b, bool high) { a = b = high ? INT32_MAX : INT32_MIN; }

// For the upper bound, 60 '\x7F' characters follow the text, so stored values that begin with the
// text and go on in lower characters still fall below it.
std::string padded(const std::string& text, bool high) { return high ? text + std::string(60, '\x7F') : text; }

// The order of the instruction list: its key, range and locator.
void setOrder(common::PagedView& v, const EfLog& log) {
  const int column = log.sort.column;
  const int32_t company = log.company;
  // Each order names a key and fills the key's trailing fields with their lowest or highest value,
  // so the locator lands on the first record of the typed value or just past the last.
  switch (column) {
    case COL_STATUS:
      v.key = EFL.FILINGSTATUSENVELOPEKEY;
      v.sortField = [] { return common::SortValue(rt::upper(EFL.FILINGSTATUS.clip())); };
      v.primeLocator = [](const std::string& text, bool high) {
        EF_LOG_HEADER.clear();
        // The typed status is re-cased by locatorStatus to the case statuses are stored in, e.g.
        // "pend" becomes "Pend".
        EFL.FILINGSTATUS = padded(locatorStatus(text), high);
        EFL.ENVELOPENUMBER = high ? INT32_MAX : INT32_MIN;
      };
      return;
    case COL_FORM:
      v.key = EFL.FORMNOENVKEY;
      v.sortField = [] { return common::SortValue(rt::upper(EFL.FORMNUMBER.clip())); };
      v.primeLocator = [](const std::string& text, bool high) {
        EF_LOG_HEADER.clear();
        EFL.FORMNUMBER = padded(rt::upper(text), high);
        EFL.ENVELOPENUMBER = high ? INT32_MAX : INT32_MIN;
      };
      return;
    case COL_ENVELOPE:
      v.key = EFL.ENVELOPEDATETIMEKEY;
      v.sortField = [] { return common::SortValue(int64_t(EFL.ENVELOPENUMBER)); };
      v.primeLocator = [](const std::string& text, bool high) {
        EF_LOG_HEADER.clear();
        // atoi reads non-numeric text as 0.
        EFL.ENVELOPENUMBER = std::atoi(text.c_str());
        lowOrHigh(EFL.DATESUBMITTED, EFL.TIMESUBMITTED, high);
      };
      return;
    case COL_REFERENCE:
      v.key = EFL.BYEF_LOG_HEADERID;
      v.sortField = [] { return common::SortValue(int64_t(EFL.EF_LOG_HEADERID)); };
      // The id is the whole key, so there is no high bound to fill.
      v.primeLocator = [](const std::string& text, bool) {
        EF_LOG_HEADER.clear();
        EFL.EF_LOG_HEADERID = std::atoi(text.c_str());
      };
      return;
    case COL_SUBMITTED:
    case COL_ACCEPTED: {
      const bool submitted = column == COL_SUBMITTED;
      v.key = submitted ? EFL.DATETIMESUBMITTEDENVKEY : EFL.DATETIMEACCEPTEDENVKEY;
      v.sortField = [submitted] {
        return common::SortValue(int64_t(submitted ? EFL.DATESUBMITTED : EFL.DATEACCEPTED));
      };
      v.primeLocator = [submitted](const std::string& text, bool high) {
        EF_LOG_HEADER.clear();
        (submitted ? EFL.DATESUBMITTED : EFL.DATEACCEPTED) = locatorDate(text, rt::today());
        lowOrHigh((submitted ? EFL.TIMESUBMITTED : EFL.TIMEACCEPTED), EFL.ENVELOPENUMBER, high);
      };
      return;
    }
    default: break;
  }
  // Creation order, which also serves every column without its own order. A window for one company
  // that is not showing all companies keys by company; primeStart seeds the key at that company,
  // and side reports -1, 0 or 1 as a record's company lies before, at or after it.
  const bool oneCompany = company != 0 && log.showAll == 0;
  v.key = oneCompany ? EFL.COMPANYIDKEY : EFL.DATETIMECREATEDENVKEY;
  if (oneCompany) {
    v.primeStart = [company] {
      EF_LOG_HEADER.clear();
      EFL.COMPANYID = company;
    };
    v.side = [company] { return EFL.COMPANYID < company ? -1 : EFL.COMPANYID > company ? 1 : 0; };
  }
  v.sortField = [] { return common::SortValue(int64_t(EFL.DATECREATED)); };
  v.primeLocator = [company, oneCompany](const std::string& text, bool high) {
    EF_LOG_HEADER.clear();
    // The company is kept in the locator's key so the search stays inside that company's records.
    if (oneCompany) EFL.COMPANYID = company;
    EFL.DATECREATED = locatorDate(text, rt::today());
    lowOrHigh(EFL.TIMECREATED, EFL.ENVELOPENUMBER, high);
  };
}

// The view captures log by reference, so it must not outlive the EfLog. A header qualifies when it
// passes both the scope and the current filter, each read from the record the view has just
// loaded.
common::PagedView headerView(EfLog& log) {
  common::PagedView v;
  v.table = &EF_LOG_HEADER;
  setOrder(v, log);
  v.qualifies = [&log] { return inScopeNow(log) && passesFilter(log.filter, rowOfBuffer()); };
  v.build = headerRow;
  return v;
}

// The history of one instruction: its transactions under the header id, seeded at that id, with
// side reporting -1, 0 or 1 as a transaction's header id lies before, at or after it.
common::PagedView transView(int32_t headerId) {
  common::PagedView v;
  v.table = &EF_LOG_TRANS;
  v.key = EFLTRAN.BYEF_LOG_HEADERID;
  v.primeStart = [headerId] {
    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_HEADERID = headerId;
  };
  v.side = [headerId] { return EFLTRAN.EF_LOG_HEADERID < headerId ? -1 : EFLTRAN.EF_LOG_HEADERID > headerId ? 1 : 0; };
  v.build = [] {
    Row r;
    r.key = EFLTRAN.EF_LOG_TRANSID;
    Cell icon, when, type, notes;
    icon.icon = iconIndex(entryTypeIcon(EFLTRAN.TYPEENTRY.view()));
    when.text = dateTime(EFLTRAN.DATE, EFLTRAN.TIME);
    type.text = EFLTRAN.TYPEENTRY.clip();
    notes.text = notesCell(EFLTRAN.USERMEMO.view());
    r.cells = {icon, when, type, notes};
    return r;
  };
  return v;
}

// With BROWSEBARS set, nothing changes. Otherwise the rows at indices 1, 3, 5 … get kBand on cells
// with no background and no grey text, so a hidden row's grey cells keep their look.
void band(std::vector<Row>& rows) {
  if (BROWSEBARS) return;
  for (size_t i = 1; i < rows.size(); i += 2)
    for (auto& c : rows[i].cells)
      if (c.bg == COLOUR_NONE && c.fg != kGrey) c.bg = kBand;
}

void showPage(common::PagedList<>& list, ListRows& rows) {
  auto shown = list.shownRows();
  band(shown);
  rows.replace(std::move(shown));
}

}  // namespace

// One pass gives every count: the view keeps the scope but drops the filter, and each record in
// scope adds 1 to each filter it passes. A Pending row, for example, adds to both All and Pending.
// With DISABLEEFTOTALS, no pass is made and the captions carry no counts.
void EfLog::countFilters() {
  std::vector<long> counts(FILTER_COUNT, 0);
  if (!GLO::DISABLEEFTOTALS) {
    common::PagedList<> counter;
    common::PagedView v = headerView(*this);
    v.qualifies = [this] { return inScopeNow(*this); };
    counter.setView(v);
    counter.count([&] {
      const LogRow r = rowOfBuffer();
      for (int f = 0; f < FILTER_COUNT; ++f) counts[size_t(f)] += passesFilter(f, r);
    });
  }
  filterCaptions.clear();
  for (int f = 0; f < FILTER_COUNT; ++f)
    filterCaptions.push_back(GLO::DISABLEEFTOTALS ? filterItem(f).caption : filterCaption(f, counts[size_t(f)]));
  // The filter bar may not exist yet; the captions are then only kept.
  if (bar) bar->setCaptions(filterCaptions);
}

void EfLog::setHeadings(bool restore) {
  // Starts at COL_CREATED, so the two icon columns keep their headings. With restore set, every
  // heading is written plain without a sort mark.
  for (int c = COL_CREATED; c <= COL_COUNT; ++c) {
    const std::string heading = columnHeading(c);
    w.setHeading(EFLOG_LIST, c, !restore && c == sort.column ? markedHeading(heading, sort.descending) : heading);
  }
  w.setHeading(EFLOG_TRANS, 2, restore ? "Date / Time" : markedHeading("Date / Time", transDescending));
}

// The pass in countFilters loads other headers into the EFL buffer. showTransactions therefore
// comes last, because it selects the highlighted header again before reading it.
void EfLog::reload(bool fromTop) {
  list.setView(headerView(*this));
  list.setDescending(sort.descending);
  list.setLines(std::max(8, w.visibleLines(EFLOG_LIST)));
  if (fromTop)
    list.top();
  else
    list.reload();
  showPage(list, rows);
  // The window numbers rows from 1 and the list's highlight from 0.
  w.selectRow(EFLOG_LIST, list.highlight() + 1);
  countFilters();
  showTransactions();
}

// Reads EFL.EFILEMETHOD, so the row must still be in the buffer. Each of the seven buttons shows
// only when commandsFor sets its bit. Delete needs both the status rule and the delete right;
// Cancel is enabled by the authorise right.
void EfLog::setButtons(const LogRow& r) {
  const RowCommands c = commandsFor(r, EFL.EFILEMETHOD.view());
  const std::pair<int, unsigned> buttons[] = {{EFLOG_CANCEL, BTN_CANCEL_INSTRUCTION}, {EFLOG_AUTHORISE, BTN_AUTHORISE},
                                              {EFLOG_RESEND, BTN_RESEND_AUTH},        {EFLOG_ACCEPT, BTN_MARK_ACCEPTED},
                                              {EFLOG_STATUS, BTN_GET_STATUS},         {EFLOG_RESUBMIT, BTN_RESUBMIT},
                                              {EFLOG_LINK, BTN_LINK}};
  for (auto& [id, bit] : buttons) w.hide(id, !(c.shown & bit));
  w.enable(EFLOG_DELETE, c.deleteEnabled && (rights & EFLOG_RIGHT_DELETE));
  w.enable(EFLOG_RESUBMIT, rights & EFLOG_RIGHT_RESUBMIT);
  w.enable(EFLOG_AUTHORISE, rights & EFLOG_RIGHT_AUTHORISE);
  w.enable(EFLOG_CANCEL, rights & EFLOG_RIGHT_AUTHORISE);
  w.enable(EFLOG_ARCHIVE, rights & EFLOG_RIGHT_DELETE);
}

// The transaction tab for an instruction with an envelope number or without
// e-mail text, else the received e-mail.
void EfLog::showHistoryTab(const LogRow& r) {
  const bool email = r.envelope == 0 && !rt::clip(EFL.OTHEREMAILTEXT.view()).empty();
  // From, to and subject are set for every row; the date, time and text only when the e-mail tab
  // shows, and they are blank otherwise.
  from = EFL.FROMADDRESS.clip();
  to = EFL.TOADDRESS.clip();
  subject = EFL.SUBJECT.clip();
  dateText = email ? listDateText(EFL.DATECREATED) : "";
  timeText = email ? listTimeText(EFL.TIMECREATED) : "";
  emailText = email ? rt::clip(EFL.OTHEREMAILTEXT.view()) : "";
  w.hide(EFLOG_TRANS_TAB, email);
  w.hide(EFLOG_EMAIL_TAB, !email);
  w.selectTab(EFLOG_SHEET, email ? EFLOG_EMAIL_TAB : EFLOG_TRANS_TAB);
}

void EfLog::showTransactions() {
  // With no highlighted row, the history, caption and command buttons are cleared and only the
  // transaction tab stays visible.
  if (!list.select()) {
    transRows.replace({});
    caption.clear();
    for (int id : {EFLOG_CANCEL, EFLOG_AUTHORISE, EFLOG_RESEND, EFLOG_ACCEPT, EFLOG_STATUS, EFLOG_RESUBMIT, EFLOG_LINK})
      w.hide(id);
    w.enable(EFLOG_DELETE, false);
    w.hide(EFLOG_EMAIL_TAB);
    w.hide(EFLOG_TRANS_TAB, false);
    return;
  }
  const LogRow r = rowOfBuffer();
  caption = historyCaption(r);
  showHistoryTab(r);
  setButtons(r);
  trans.setView(transView(EFL.EF_LOG_HEADERID));
  trans.setDescending(transDescending);
  // At least six lines, even when the window reports fewer; the first history row is selected when
  // there is one.
  trans.setLines(std::max(6, w.visibleLines(EFLOG_TRANS)));
  trans.top();
  showPage(trans, transRows);
  w.selectRow(EFLOG_TRANS, transRows.size() ? 1 : 0);
}

void EfLog::headingClicked(int column) {
  // Columns outside 1..COL_COUNT are ignored. Locators are cleared because the typed text belonged
  // to the old order.
  if (column < 1 || column > COL_COUNT) return;
  sort = afterHeadingClick(sort, column);
  list.clearLocators();
  setHeadings();
  reload(true);
}

void EfLog::transHeadingClicked() {
  // Flips the history order and rebuilds the history from its top.
  transDescending = !transDescending;
  setHeadings();
  showTransactions();
}

void EfLog::keyTyped(int key, const std::string& typed) {
  // Backspace on an empty list is ignored; when typeKey reports no change, nothing is redrawn.
  if (list.rows().empty() && key == KEY_BACKSPACE) return;
  // The page length is refreshed first so the locator pages by the window's current height.
  list.setLines(std::max(8, w.visibleLines(EFLOG_LIST)));
  if (!list.typeKey(key, typed, rt::clockNow())) return;
  showPage(list, rows);
  w.selectRow(EFLOG_LIST, list.highlight() + 1);
  showTransactions();
}

void EfLog::scrolled(int control, int code, long long param) {
  // The control picks the list to scroll; codes other than the six scroll events return without
  // redrawing.
  common::PagedList<>& l = control == EFLOG_TRANS ? trans : list;
  switch (code) {
    case rt::EVENT_SCROLLUP: l.lineUp(); break;
    case rt::EVENT_SCROLLDOWN: l.lineDown(); break;
    case rt::EVENT_PAGEUP: l.pageUp(); break;
    case rt::EVENT_PAGEDOWN: l.pageDown(); break;
    case rt::EVENT_SCROLLTOP: l.top(); break;
    case rt::EVENT_SCROLLBOTTOM: l.bottom(); break;
    default: return;
  }
  (void)param;
  // Scrolling the history redraws only the history; scrolling the instructions also moves the
  // highlight, so the history is rebuilt.
  if (control == EFLOG_TRANS) {
    showPage(trans, transRows);
    w.selectRow(EFLOG_TRANS, trans.highlight() + 1);
    return;
  }
  showPage(list, rows);
  w.selectRow(EFLOG_LIST, list.highlight() + 1);
  list.selectionChanged(rt::clockNow());
  showTransactions();
}

// The highlighted instruction read again into the buffer.
bool EfLog::highlighted() {
  // The window's selection (1-based, 0 for none) is copied into the list first, so a click the
  // list has not seen still counts.
  if (w.selectedRow(EFLOG_LIST) > 0) list.setHighlight(w.selectedRow(EFLOG_LIST) - 1);
  if (!list.select()) return false;
  const int32_t id = EFL.EF_LOG_HEADERID;
  // Read again by id so the buffer holds the full current record; true only when the get returns
  // 0.
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  return EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0;
}

}  // namespace tq
