// The share class form's statement of capital and transactions tabs, and the
// three buttons below the tabs.
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/allotments/MARKMOVFULLYPAID.h"
#include "functions/capital/POPULATESHARETYPECAPITAL.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/logs/VIEWLOG.h"
#include "main/common/current_company.h"
#include "main/common/paged_list.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/share_capital/share_class_controls.h"
#include "main/share_capital/share_class_rules.h"
#include "main/share_capital/share_class_state.h"
#include "main/share_capital/share_class_window.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/picture.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"

namespace tq::share_capital {

using rt::ui::Cell;
using rt::ui::Row;

namespace {

// Colours for list rows. Red marks values to check, grey and silver mark unregistered movements,
// and the bar colour shades every second statement row.
constexpr rt::ui::Colour kMovementRed = 0x0000FF, kMovementWhite = 0xFFFFFF, kMovementGrey = 0x808080, kMovementSilver = 0xC0C0C0,
                         kMovementBar = 0xFFF1EE;

// Clamps the places to 0..12, so an out-of-range ROUNDINGPLACES still formats.
std::string number(const rt::Decimal& d, int places) {
  if (places < 0) places = 0;
  if (places > 12) places = 12;
  return d.toString(places);
}

// A red cell keeps white text on red while selected.
Cell redWhen(std::string text, bool red) {
  Cell c{std::move(text)};
  if (red) {
    c.fg = kMovementRed;
    c.selectedFg = kMovementWhite;
    c.selectedBg = kMovementRed;
  }
  return c;
}

// Rows at odd positions (1, 3, …) are shaded only when BROWSEBARS is 0, and only in cells with no
// background of their own.
void tint(Row& r, std::size_t index) {
  if (BROWSEBARS || index % 2 == 0) return;
  for (Cell& c : r.cells)
    if (c.bg == rt::ui::COLOUR_NONE) c.bg = kMovementBar;
}

std::string movementDate(int32_t d) { return rt::format(d, "@d06b"); }

// Scans every SHARETYPECAPITAL line and keeps those of the class in the SHA buffer. Payable, paid,
// shares and nominal show red at 0 or below; unpaid shows red only below 0. The share and nominal
// totals add up every line shown.
void loadStatement(ShareClassForm& f) {
  const int places = SHA.ROUNDINGPLACES;
  std::vector<Row> rows;
  rt::Decimal shares(0), nominal(0);
  SHARETYPECAPITAL.set();
  while (SHARETYPECAPITAL.next() == 0) {
    if (STC.SHARETYPEID != SHA.SHARETYPEID) continue;
    const rt::Decimal payable = STC.PAYABLE_PER_SHARE, paid = STC.PAID_PER_SHARE, unpaid = STC.UNPAID_PER_SHARE,
                      n = STC.NOSHARES, agg = STC.AGGREGATE_NOMINAL_VALUE, zero(0);
    Row r;
    r.cells = {redWhen(number(payable, places), payable <= zero), redWhen(number(paid, places), paid <= zero),
               redWhen(number(unpaid, places), unpaid < zero), redWhen(n.toString(0), n <= zero),
               redWhen(agg.toString(2), agg <= zero)};
    tint(r, rows.size());
    rows.push_back(std::move(r));
    shares += n;
    nominal += agg;
  }
  f.statement.replace(std::move(rows));
  f.totalShares = shares.toString(0);
  f.totalNominal = nominal.toString(2);
}

// Returns an empty name when either the member or the person is not found. The MEM and PER buffers
// are left on this lookup.
std::string memberName(const rt::Text<20>& link) {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = link;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) return {};
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  return PERSON.get(PER.BYPERSONID) == 0 ? PER.FILEDAS.clip() : std::string();
}

// Builds a row from the MOV buffer. An unregistered movement is all grey and gets no red marks. A
// share count or distinctive number of 0 shows blank, and the row key is MOVEMENTID so the list
// can locate it again.
Row transactionRow() {
  const bool grey = MOV.UNREGISTERED == 1;
  const rt::Decimal n = MOV.NOSHARES, pps = MOV.PAYABLE_PER_SHARE, total = MOV.PAYABLE_TOTAL;
  auto num = [](const rt::Decimal& d, int p) { return d.isZero() ? std::string() : d.toString(p); };
  Row r;
  r.cells = {Cell{movementDate(MOV.DATE)},
             Cell{MOV.TYPE.clip()},
             Cell{memberName(MOV.MEMBE_COMPANYRID)},
             Cell{MOV.ALLOT_TRANSFER_NUMBER.clip()},
             Cell{num(n, 0)},
             grey ? Cell{pps.toString(7)} : redWhen(pps.toString(7), payableIsZero(pps)),
             grey ? Cell{total.toString(2)} : redWhen(total.toString(2), payableIsZero(total)),
             Cell{movementDate(MOV.DATE_PAID)},
             Cell{MOV.PAID_REF.clip()},
             Cell{rt::Decimal(MOV.AMOUNT_CREDITED).toString(2)},
             Cell{num(MOV.DISTINCTIVE_NUMBERS_FROM, 0)},
             Cell{num(MOV.DISTINCTIVE_NUMBERS_TO, 0)}};
  if (grey)
    for (Cell& c : r.cells) {
      c.fg = kMovementGrey;
      c.selectedBg = kMovementSilver;
    }
  r.key = MOV.MOVEMENTID;
  return r;
}

// The class's transactions by type and date (only those payable at nil when
// asked); typing a letter steps through the types.
common::PagedView transactionView(int32_t coid, int32_t classId, bool problemsOnly) {
  common::PagedView v;
  v.table = &MOVEMENTS;
  v.key = MOV.COMPANYSHARETYPEDATE;
  // The start and end bounds bracket the class by key, with the end at classId+1. `side` says
  // whether the buffer is before, inside or after that range.
  v.primeStart = [coid, classId] {
    MOVEMENTS.clear();
    MOV.COMPANYID = coid;
    MOV.SHARETYPEID = classId;
  };
  v.primeEnd = [coid, classId] {
    MOVEMENTS.clear();
    MOV.COMPANYID = coid;
    MOV.SHARETYPEID = classId + 1;
  };
  v.side = [coid, classId] {
    if (MOV.COMPANYID != coid) return MOV.COMPANYID < coid ? -1 : 1;
    return MOV.SHARETYPEID < classId ? -1 : MOV.SHARETYPEID > classId ? 1 : 0;
  };
  if (problemsOnly) v.qualifies = [] { return payableIsZero(MOV.PAYABLE_PER_SHARE); };
  v.build = transactionRow;
  v.sortField = [] { return common::SortValue(rt::upper(MOV.TYPE.clip())); };
  // The low bound is the typed text with date 0. The high bound pads the text with '\x7F' and uses
  // date INT32_MAX, so every type beginning with the text falls between the two.
  v.primeLocator = [coid, classId](const std::string& text, bool high) {
    MOVEMENTS.clear();
    MOV.COMPANYID = coid;
    MOV.SHARETYPEID = classId;
    MOV.TYPE = high ? text + std::string(20, '\x7F') : text;
    MOV.DATE = high ? INT32_MAX : 0;
  };
  v.stepLocator = true;
  return v;
}

// Does nothing in view mode, with an empty list or with no highlighted row. GLOBALREQUEST is saved
// and restored around the call. The capital is always recalculated afterwards, but the list
// returns to the opened record only when an open (request 2) came back with response 1.
void openTransaction(ShareClassForm& f, int request) {
  if (f.view() || f.transactions.empty() || !f.transactions.selectHighlighted()) return;
  const int64_t opened = MOVEMENTS.recordNumber();
  const int ownRequest = GLOBALREQUEST;
  GLOBALREQUEST = request;
  VCRREQUEST = 0;
  callProcedure(proc::UpdateMovements);
  const bool changed = GLOBALRESPONSE == 1 && request == 2;
  GLOBALREQUEST = ownRequest;
  GLOBALRESPONSE = 2;
  workOutCapital(f);
  if (changed) {
    f.transactions.locate(opened);
    f.w.display();
  }
  f.w.select(SC_TRANSACTIONS);
}

// Cancelling the first prompt does nothing. Answering No to the warning shows kNothingDone.
// Otherwise the count returned by MARKMOVFULLYPAID is reported and the capital recalculated.
void markFullyPaid(ShareClassForm& f) {
  if (rt::message(kMarkPaidFirst, kMarkPaidTitle, rt::Icon::Information, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                  rt::BUTTON_OK) != rt::BUTTON_OK)
    return;
  if (rt::message(kMarkPaidWarning, "WARNING", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES) {
    rt::message(kNothingDone, "", rt::Icon::Information);
    return;
  }
  int32_t n;
  {
    rt::ui::WaitCursor wait(&f.w);
    n = MARKMOVFULLYPAID(SHA.COMPANYID, SHA.SHARETYPEID);
  }
  rt::message(markedPaidMessage(n), kMarkPaidTitle, rt::Icon::Information);
  workOutCapital(f);
}

}  // namespace

// A class with id 0 has its pager cleared. The first load starts at the top, and later loads
// reload to keep the position. A read failure saves the error, warns and closes the window.
void loadTransactions(ShareClassForm& f) {
  f.transactions.window = &f.w;
  f.transactions.control = SC_TRANSACTIONS;
  if (SHA.SHARETYPEID == 0) {  // a class being added has none
    f.transactions.pager.clear();
    f.transactions.show();
    return enableCapitalControls(f);
  }
  const bool fromTop = f.transactions.empty();
  f.transactions.setView(transactionView(currentCompanyId(), SHA.SHARETYPEID, f.problemsOnly != 0));
  if (!(fromTop ? f.transactions.top() : f.transactions.reload())) {
    RISAVEERROR(MOVEMENTS);
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Movements");
    f.w.post(rt::EVENT_CLOSEWINDOW);
  }
  enableCapitalControls(f);
}

// The class's statement is populated as at the form's date first, because loadStatement reads it.
// The transactions are then reloaded.
void workOutCapital(ShareClassForm& f) {
  POPULATESHARETYPECAPITAL(0, f.asAt, uint8_t(f.treatAsFullyPaid ? 1 : 0), 0, SHA.SHARETYPEID);
  f.decimalsLine = decimalsLine(SHA.ROUNDINGPLACES);
  loadStatement(f);
  loadTransactions(f);
  f.w.display();
}

// View mode disables everything here. Open and Delete also need at least one transaction.
void enableCapitalControls(ShareClassForm& f) {
  const bool view = f.view();
  f.w.enable(SC_TX_OPEN, !view && !f.transactions.empty());
  f.w.enable(SC_TX_DELETE, !view && !f.transactions.empty());
  for (int id : {SC_ASAT_CALENDAR, SC_SHOW_CALCULATIONS, SC_MARK_PAID, SC_DIVIDENDS}) f.w.enable(id, !view);
  f.w.readOnly(SC_TOTAL_SHARES);
  f.w.readOnly(SC_TOTAL_NOMINAL);
}

void capitalEvent(ShareClassForm& f, int control) {
  switch (control) {
    case SC_ASAT:
    case SC_FULLY_PAID:
      workOutCapital(f);
      break;
    case SC_ASAT_CALENDAR:
      CALPOP(f.asAt);
      workOutCapital(f);
      break;
    case SC_SHOW_CALCULATIONS: {
      std::string log = GLO::STC_LOG.clip();
      VIEWLOG("Statement of Capital Allocation", log, 1);
      break;
    }
    case SC_TX_PROBLEMS:
      loadTransactions(f);
      break;
    case SC_TX_OPEN:
    case SC_TRANSACTIONS:
      openTransaction(f, 2);
      break;
    case SC_TX_DELETE:
      openTransaction(f, 3);
      break;
    case SC_MARK_PAID:
      if (!f.view()) markFullyPaid(f);
      break;
    case SC_IMPORT:
      // Import also needs bit 2 of the form's rights. GLOBALREQUEST is restored after the import,
      // and the capital is recalculated.
      if (!f.view() && (f.rights & 2)) {
        const int ownRequest = GLOBALREQUEST;
        callProcedure(proc::ImportShareTransactions);
        GLOBALREQUEST = ownRequest;
        workOutCapital(f);
      }
      break;
    case SC_DIVIDENDS:
      if (!f.view()) {
        // SH_ID passes the class to the dividend history procedure.
        SH_ID = SHA.SHARETYPEID;
        startProcedure(proc::PRINT_DIVI_HISTORY_SHARETYPE, {}, {}, {}, 25000);
      }
      break;
    default:
      break;
  }
}

void transactionKey(ShareClassForm& f, int key, const std::string& typed) {
  using namespace rt::ui;
  // Delete and Ctrl+Enter are posted as button events, so they pass through capitalEvent's checks.
  // The popup's "~" items are used when the list cannot be opened. Any other key steps through
  // types as typed.
  if (key == KEY_DELETE) {
    f.w.post(rt::EVENT_ACCEPTED, SC_TX_DELETE);
  } else if (key == (KEY_CTRL | KEY_ENTER)) {
    f.w.post(rt::EVENT_ACCEPTED, SC_TX_OPEN);
  } else if (key == KEY_MOUSERIGHT || key == KEY_APPS) {
    const bool on = !f.view() && !f.transactions.empty();
    int chosen = popup(on ? "Open|Delete" : "~Open|~Delete");
    if (chosen == 1) f.w.post(rt::EVENT_ACCEPTED, SC_TX_OPEN);
    if (chosen == 2) f.w.post(rt::EVENT_ACCEPTED, SC_TX_DELETE);
  } else if (!f.transactions.empty()) {
    f.transactions.selectHighlighted();
    if (f.transactions.pager.typeKey(key, typed, rt::clockNow())) f.transactions.show();
  }
}

// Hands the event to the transaction list and returns its result.
bool transactionListEvent(ShareClassForm& f, const rt::Event& e) { return f.transactions.take(e); }

}  // namespace tq::share_capital
