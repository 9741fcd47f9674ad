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
#include "runtime/core/event.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

std::atomic<int> owner{0};

enum { ST_LIST = 1, ST_NOTE, ST_PRINT, ST_CLOSE };

struct Transfer {
  int32_t company = 0;
  std::string number;
};

// The company's transfers, both rows of each, in date, number and member order.
std::vector<Transfer> loadTransfers(int32_t coid, ListRows& rows) {
  std::vector<Transfer> out;
  std::vector<Row> list;
  std::vector<MOVEMENTS_RECORD> moves;
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  if (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) == 0)
    while (MOVEMENTS.next() == 0 && MOV.COMPANYID == coid)
      if (MOV.TYPE.view() == "Transfer") moves.push_back(MOV);
  for (const MOVEMENTS_RECORD& m : moves) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = m.MEMBE_COMPANYRID;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    SHARETYPES.clear();
    SHA.SHARETYPEID = m.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    const rt::Decimal shares = m.NOSHARES;
    Row r;
    r.cells = {Cell{m.DATE ? rt::format(int64_t(m.DATE), "@d06") : std::string()}, Cell{m.ALLOT_TRANSFER_NUMBER.clip()},
               Cell{shares.toString(0)}, Cell{MEM.MEMBERID.clip()}, Cell{PER.SURNAME.clip()},
               Cell{PER.FORENAMES.clip()}, Cell{SHA.DESCRIPTION.clip()}};
    if (shares < rt::Decimal(0)) r.cells[2].fg = 0x0000FF, r.cells[2].selectedBg = 0x0000FF, r.cells[2].selectedFg = 0xFFFFFF;
    if (m.UNREGISTERED == 1)
      for (Cell& c : r.cells) c.fg = 0x808080, c.selectedBg = 0xC0C0C0;
    if (!BROWSEBARS && list.size() % 2 == 1)
      for (Cell& c : r.cells)
        if (c.bg == COLOUR_NONE) c.bg = 0xFFF1EE;
    list.push_back(std::move(r));
    out.push_back({m.COMPANYID, m.ALLOT_TRANSFER_NUMBER.clip()});
  }
  rows.replace(std::move(list));
  return out;
}

}  // namespace

void SelectTransfer() {
  int expected = 0;
  if (!owner.compare_exchange_strong(expected, rt::thisThread())) {
    rt::Event focus;
    focus.code = rt::EVENT_GAINFOCUS;
    rt::post(expected, focus);
    return;
  }
  {
    rt::TableUse moves(MOVEMENTS), members(MEMBERS), persons(PERSON), classes(SHARETYPES);
    ListRows rows;
    Window w("List of Transfers", "SelectTransfer");
    w.at({0, 0, 420, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE).icon("FORM.ICO");
    auto& list = w.add(Kind::List, ST_LIST, "", {6, 6, 408, 190})
                     .rows(rows)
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
    int32_t builtFor = currentCompanyId();
    std::vector<Transfer> transfers = loadTransfers(builtFor, rows);
    w.display();
    auto refresh = [&] {
      const int32_t now = currentCompanyId();
      if (now != builtFor) builtFor = now;
      transfers = loadTransfers(builtFor, rows);
      w.display();
    };
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == rt::EVENT_GAINFOCUS) {
        refresh();
      } else if (e.code == rt::EVENT_ACCEPTED && e.control == ST_PRINT) {
        const int row = w.selectedRow(ST_LIST);
        if (row >= 1 && row <= int(transfers.size())) {
          COID = std::to_string(transfers[row - 1].company);
          TRANSFERNO = transfers[row - 1].number;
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
  GLO::STATFORMTHREADRUNNING = 0;
  owner = 0;
}

namespace {
ProcedureRegistration registration(proc::SelectTransfer, [](const rt::ThreadParameters&) { SelectTransfer(); });
}  // namespace

}  // namespace tq
