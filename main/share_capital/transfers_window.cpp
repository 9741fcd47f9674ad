// SelectTransfer: the transfers of the company, both rows of each, and the
// stock transfer form of the selected one.
#include "main/share_capital/transfers_window.h"

#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "main/common/current_company.h"
#include "main/common/paged_list.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/common/window_list.h"
#include "runtime/core/event.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// The thread that owns the open window, or 0; SelectTransfer claims it and gives it back on exit.
std::atomic<int> transfersOwner{0};

enum { ST_LIST = 1, ST_NOTE, ST_PRINT, ST_CLOSE };

// Builds a row from the MOVEMENTS record in the buffer. The member is fetched first, because the
// person key comes from it, and then the share type. A failed get clears its buffer, so those
// cells show blank rather than an earlier record's values.
Row transferRow() {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  SHARETYPES.clear();
  SHA.SHARETYPEID = MOV.SHARETYPEID;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
  const rt::Decimal shares = MOV.NOSHARES;
  Row r;
  // A zero date shows as an empty cell; the share count is formatted with no decimal places.
  r.cells = {Cell{MOV.DATE ? rt::format(int64_t(MOV.DATE), "@d06") : std::string()},
             Cell{MOV.ALLOT_TRANSFER_NUMBER.clip()}, Cell{shares.toString(0)}, Cell{MEM.MEMBERID.clip()},
             Cell{PER.SURNAME.clip()}, Cell{PER.FORENAMES.clip()}, Cell{SHA.DESCRIPTION.clip()}};
  // A negative count recolours its own cell. An unregistered movement then recolours every cell,
  // replacing the count's foreground and selected background but keeping its selected foreground.
  if (shares < rt::Decimal(0)) r.cells[2].fg = 0x0000FF, r.cells[2].selectedBg = 0x0000FF, r.cells[2].selectedFg = 0xFFFFFF;
  if (MOV.UNREGISTERED == 1)
    for (Cell& c : r.cells) c.fg = 0x808080, c.selectedBg = 0xC0C0C0;
  return r;
}

// The company's transfers, both rows of each, in date, number and member
// order; the scroll thumb moves by date.
common::PagedView transferView(int32_t coid) {
  // primeStart and primeEnd bracket the company's records between COMPANYID coid and coid+1. side
  // reports whether the current record lies before, inside or past that range, and qualifies keeps
  // only "Transfer" movements. For coid 42, the scan runs from 42 up to, but not including, 43.
  common::PagedView v;
  v.table = &MOVEMENTS;
  v.key = MOV.COIDDATETFFOLIOKEY;
  v.primeStart = [coid] {
    MOVEMENTS.clear();
    MOV.COMPANYID = coid;
  };
  v.primeEnd = [coid] {
    MOVEMENTS.clear();
    MOV.COMPANYID = coid + 1;
  };
  v.side = [coid] { return MOV.COMPANYID < coid ? -1 : MOV.COMPANYID > coid ? 1 : 0; };
  v.qualifies = [] { return MOV.TYPE.view() == "Transfer"; };
  v.build = transferRow;
  v.sortField = [] { return common::SortValue(int64_t(MOV.DATE)); };
  v.thumbTable = true;
  return v;
}

}  // namespace

// One window per process: a second call posts a gain-focus event to the owning thread and returns.
void SelectTransfer() {
  int expected = 0;
  if (!transfersOwner.compare_exchange_strong(expected, rt::thisThread())) {
    rt::Event focus;
    focus.code = rt::EVENT_GAINFOCUS;
    rt::post(expected, focus);
    return;
  }
  {
    // The tables and the window live in this block, so all are closed before the shared flags are
    // reset below.
    rt::TableUse moves(MOVEMENTS), members(MEMBERS), persons(PERSON), classes(SHARETYPES);
    common::WindowList transfers;
    Window w("List of Transfers", "SelectTransfer");
    transfers.window = &w;
    transfers.control = ST_LIST;
    w.at({0, 0, 420, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE).icon("FORM.ICO");
    auto& list = w.add(Kind::List, ST_LIST, "", {6, 6, 408, 190})
                     .rows(transfers.rows)
                     .anchor(ANCHOR_GROW)
                     .tip("Highlight transfer entry in list and then click on Print Stock Transfer Form button");
    const std::tuple<const char*, int, Align> columns[] = {
        {"Date", 44, Align::Left},   {"T/f No.", 40, Align::Centre}, {"No. Shares", 50, Align::Right},
        {"Folio", 40, Align::Left},  {"Surname", 80, Align::Left},   {"Forenames", 70, Align::Left},
        {"Share Description", 80, Align::Left}};
    for (auto [h, width, align] : columns) {
      Column c;
      c.heading = h;
      c.width = width;
      c.align = align;
      c.resizable = true;
      list.column(c);
    }
    w.add(Kind::String, ST_NOTE, "Unregistered transfers are shown in grey", {6, 202, 200, 10})
        .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
    w.add(Kind::Button, ST_PRINT, "Print Stock Transfer Form", {250, 210, 100, 14})
        .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM)
        .tip("Print Stock Transfer Form for selected transfer");
    w.add(Kind::Button, ST_CLOSE, "Close", {356, 210, 56, 14}).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM).tip("Cancel");
    w.open();
    // Starts at 0, so the first refresh counts as another company and positions at the first
    // transfer, unless the current company id is itself 0.
    int32_t builtFor = 0;
    // The list follows the company now in COID: built again for another
    // company from its first transfer, else read again around its row. A read
    // error is shown and closes the window.
    auto refresh = [&] {
      const int32_t now = currentCompanyId();
      const bool another = now != builtFor;
      builtFor = now;
      transfers.setView(transferView(builtFor));
      if (another ? transfers.top() : transfers.reload()) return w.display();
      RISAVEERROR(MOVEMENTS);
      STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Movements");
      w.post(rt::EVENT_CLOSEWINDOW);
    };
    refresh();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // Events the paged list consumes, such as its own scrolling and selection, never reach the
      // branches below.
      if (transfers.take(e)) continue;
      if (e.code == rt::EVENT_GAINFOCUS) {
        refresh();
      } else if (e.code == rt::EVENT_ACCEPTED && e.control == ST_PRINT) {
        // With a highlighted transfer, COID and TRANSFERNO come from that movement; with none,
        // TRANSFERNO is blank and the procedure is still called. The list is refreshed afterwards
        // because the current company may have changed.
        if (transfers.selectHighlighted()) {
          COID = std::to_string(MOV.COMPANYID);
          TRANSFERNO = MOV.ALLOT_TRANSFER_NUMBER.clip();
        } else {
          TRANSFERNO = "";
        }
        callProcedure(proc::STOCK_TRANSFER);
        refresh();
      } else if (e.code == rt::EVENT_ACCEPTED && e.control == ST_CLOSE) {
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  }
  // The form-thread flag is cleared before the slot is freed, so a new call never sees the slot
  // free while the flag is still set.
  GLO::STATFORMTHREADRUNNING = 0;
  transfersOwner = 0;
}

namespace {
ProcedureRegistration selectTransferRegistration(proc::SelectTransfer, [](const rt::ThreadParameters&) { SelectTransfer(); });
}  // namespace

}  // namespace tq
