// The member form's holdings list with its totals, and its certificate log.
#include <cstdio>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "main/common/record_toolbar.h"
#include "main/common/standard_warning.h"
#include "main/members/form42_rules.h"
#include "main/members/member_form_controls.h"
#include "main/members/member_form_state.h"
#include "main/members/movement_form_window.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::memform {

// Rebuilds the view on every call from the current link, show-all flag, as-at date and order, so
// each move sees the current filters; when the control reports no visible lines, 12 are used.
void MemberForm::setUpHoldings() {
  holdings.setView(members::holdingsView(link(), showAll != 0, asAt, order));
  holdings.setDescending(descending);
  const int lines = w.visibleLines(MB_HOLDINGS);
  holdings.setLines(lines > 0 ? lines : 12);
}

void MemberForm::totals() {
  int error = 0;
  const members::HoldingTotals t = members::memberHoldings(link(), showAll != 0, asAt, &error);
  // A retrieval error warns and asks the window to close.
  if (error) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Movements");
    w.post(rt::EVENT_CLOSEWINDOW);
  }
  std::vector<rt::ui::Row> classes, types;
  auto line = [](const std::string& name, const rt::Decimal& n) {
    rt::ui::Row r;
    r.cells.push_back({name});
    r.cells.push_back({n.toString()});
    return r;
  };
  for (const auto& [name, n] : t.byClass) classes.push_back(line(name, n));
  for (const auto& [name, n] : members::transactionTypeLines(t)) types.push_back(line(name, n));
  classRows.replace(std::move(classes));
  typeRows.replace(std::move(types));
  totalShares = t.registered;
  totalText = t.registered.toString();
  notice = members::form42Notice(t.form42Pending);
}

void MemberForm::showHoldings() {
  auto rows = holdings.shownRows();
  // With BROWSEBARS 0, every second shown row (positions 1, 3, 5 ...) gets a background on those
  // cells that have no colour of their own.
  if (BROWSEBARS == 0)
    for (size_t i = 1; i < rows.size(); i += 2)
      for (auto& c : rows[i].cells)
        if (c.bg == rt::ui::COLOUR_NONE) c.bg = 0xFFF1EE;
  holdingRows.replace(std::move(rows));
  // The highlight counts from 0 and the control's rows from 1, so highlight 0 selects row 1; the
  // other handlers subtract 1 the other way.
  w.selectRow(MB_HOLDINGS, holdings.highlight() + 1);
  const bool any = !holdings.rows().empty();
  w.enable(MB_OPEN, any);
  w.enable(MB_DELETE, any && (rights & DELETE) && request != 6);
  // The current sort column's heading gets one mark for descending and another for ascending; the
  // other two headings get none.
  const char* mark = descending ? "\xC2\xAB" : "\xC2\xBB";
  w.setHeading(MB_HOLDINGS, 2, std::string(order == members::HoldingsOrder::ShareDescription ? mark : "") + "Share Description");
  w.setHeading(MB_HOLDINGS, 3, std::string(order == members::HoldingsOrder::Date ? mark : "") + "Date");
  w.setHeading(MB_HOLDINGS, 4, std::string(order == members::HoldingsOrder::Reference ? mark : "") + "Reference");
  std::string type;
  // The type comes from the selected movement record; with none selected it stays blank, which
  // disables both document buttons.
  if (any && holdings.select()) type = MOV.TYPE.clip();
  w.enable(MB_STOCK_TF, type == "Transfer" && request != 6);
  w.enable(MB_CERTIFICATE, !type.empty() && request != 6);
  w.hide(MB_CLASS_GROUP, summary != "1");
  w.hide(MB_CLASS_LIST, summary != "1");
  w.hide(MB_TYPE_GROUP, summary != "2");
  w.hide(MB_TYPE_LIST, summary != "2");
  w.display();
}

void MemberForm::reloadHoldings(bool fromTop) {
  // Under request 1 the holdings, the totals and the certificate log are left unloaded.
  if (request == 1) return;
  setUpHoldings();
  if (fromTop) holdings.top();
  else holdings.reload();
  // After a read error the totals and lists are not rebuilt.
  if (holdings.readError()) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Movements");
    w.post(rt::EVENT_CLOSEWINDOW);
    return;
  }
  totals();
  showHoldings();
  reloadCertlog();
}

void MemberForm::holdingsHeader(int column) {
  members::HoldingsOrder wanted;
  if (column == 2) wanted = members::HoldingsOrder::ShareDescription;
  else if (column == 3) wanted = members::HoldingsOrder::Date;
  else if (column == 4) wanted = members::HoldingsOrder::Reference;
  else return;
  // Clicking the current sort column flips its direction, and another column starts ascending:
  // Date ascending, then Date gives descending, then Reference gives Reference ascending.
  if (wanted == order) descending = !descending;
  else order = wanted, descending = false;
  // The highlighted row's position is kept and located again in the new order; a position of 0
  // means nothing was highlighted, so the list starts at the top.
  const auto* row = holdings.highlighted();
  const int64_t at = row ? row->position : 0;
  setUpHoldings();
  if (at) holdings.locate(at);
  else holdings.top();
  showHoldings();
}

void MemberForm::moveHoldings(int code, long long param) {
  setUpHoldings();
  switch (code) {
    case rt::EVENT_SCROLLUP: holdings.lineUp(); break;
    case rt::EVENT_SCROLLDOWN: holdings.lineDown(); break;
    case rt::EVENT_PAGEUP: holdings.pageUp(); break;
    case rt::EVENT_PAGEDOWN: holdings.pageDown(); break;
    case rt::EVENT_SCROLLTOP: holdings.top(); break;
    case rt::EVENT_SCROLLBOTTOM: holdings.bottom(); break;
    case rt::EVENT_SCROLLDRAG: holdings.dragThumb(int(param)); break;
    default: break;
  }
  showHoldings();
}

void MemberForm::movementForm(int movementRequest) {
  setUpHoldings();
  const int row = w.selectedRow(MB_HOLDINGS);
  if (row > 0) holdings.setHighlight(row - 1);
  // Request 1 starts a new movement tied to this member's link; any other request needs a selected
  // movement, or nothing happens.
  if (movementRequest == 1) {
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = link();
  } else if (!holdings.select()) {
    return;
  }
  // MEM is restored from this copy after each pass, so whatever the movement form leaves in the
  // buffer never replaces the member shown here.
  const MEMBERS_RECORD member = MEM;
  int answer = 2;
  for (;;) {  // following the toolbar's moves from movement to movement
    using namespace common;
    GLOBALREQUEST = movementRequest;
    VCRREQUEST = 0;
    {
      RecordMovesOffered offer;
      UpdateMovements();
    }
    answer = GLOBALRESPONSE;
    // The toolbar's move is read and then reset, so the next pass starts with no move pending.
    const int move = VCRREQUEST;
    VCRREQUEST = 0;
    MEM = member;
    // No move, or request 3, ends the loop after a single pass.
    if (move == MOVE_NONE || movementRequest == 3) break;
    // An insert, or "next" from a new movement, opens another new movement instead of stepping
    // through the list.
    if (move == MOVE_INSERT || (move == MOVE_NEXT && movementRequest == 1)) {
      movementRequest = 1;
      MOVEMENTS.clear();
      MOV.MEMBE_COMPANYRID = link();
      continue;
    }
    setUpHoldings();
    // After a save (answer 1) the move starts from the saved movement's record number; otherwise
    // from 0.
    if (!followRecordMove(holdings, move, answer == 1 ? MOVEMENTS.recordNumber() : 0)) break;
    movementRequest = 2;
  }
  setUpHoldings();
  // A saved movement is located in the list again; otherwise the list simply reloads at its place.
  if (answer == 1 && movementRequest != 3 && MOVEMENTS.recordNumber()) holdings.locate(MOVEMENTS.recordNumber());
  else holdings.reload();
  totals();
  showHoldings();
}

void MemberForm::documentForMovement(int control) {
  const int row = w.selectedRow(MB_HOLDINGS);
  if (row > 0) holdings.setHighlight(row - 1);
  if (!holdings.select()) return;
  SHARETYPES.clear();
  SHA.SHARETYPEID = MOV.SHARETYPEID;
  // A share type that is not found leaves a cleared buffer, so the hand-over gets a blank
  // description.
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
  COID = std::to_string(MOV.COMPANYID);
  TRANSFERNO = MOV.ALLOT_TRANSFER_NUMBER;
  TEMPSTRING = SHA.DESCRIPTION;
  if (control == MB_STOCK_TF) {
    if (!(MOV.TYPE == "Transfer")) return;
    STOCK_CO_NAME = COM.NAME;
    CANCEL2 = 0;  // a transfer: "N"
    startProcedure(proc::STOCK_TRANSFER, {}, {}, {}, 25000);
    return;
  }
  TEMPID = SHA.SHARETYPEID;
  TEMP_MEMBERID = MEM.MEMBERID;
  FROM_DATE = TO_DATE = MOV.DATE;
  COMP_NAME = COM.NAME;
  startProcedure(proc::Auto_print_cert_transferandAllot_window, {}, {}, {}, 25000);
}

void MemberForm::reloadCertlog() {
  common::PagedView v;
  v.table = &CERTLOG;
  v.key = CERTLOG.MEMBERKEY;
  // The view starts at the first CERTLOG entry with this member's link and pages over the member
  // key; side compares upper-cased links (-1 before, 0 inside, 1 after), so the match ignores
  // case.
  const std::string l = link(), upper = rt::upper(l);
  v.primeStart = [l] {
    CERTLOG.clear();
    CERTLOG.MEMCOID = l;
  };
  v.side = [upper] {
    const std::string held = rt::upper(CERTLOG.MEMCOID.clip());
    return held < upper ? -1 : held > upper ? 1 : 0;
  };
  v.build = [] {
    rt::ui::Row r;
    r.key = CERTLOG.EVENTLOGID;
    const bool cancelled = CERTLOG.CANCELLEDFLAG == 1;
    for (std::string text : {rt::format(int64_t(CERTLOG.DATE), "@d06b"), CERTLOG.SHARETYPEDESCRIPTION.clip(),
                             CERTLOG.CERTIFICATENUMBER.clip(),
                             rt::format(CERTLOG.NUMBERSHARES.value(), "@n-14b")}) {
      rt::ui::Cell c;
      c.text = std::move(text);
      // Cancelled entries get a different colour on every cell and a strike-out font on the date
      // and description.
      if (cancelled) c.fg = 0x0000FF, c.selectedBg = 0x0000FF;
      r.cells.push_back(std::move(c));
    }
    if (cancelled) r.cells[0].font = r.cells[1].font = rt::ui::FONT_STRIKEOUT;
    return r;
  };
  certlog.setView(v);
  const int lines = w.visibleLines(MB_CERTLOG);
  certlog.setLines(lines > 0 ? lines : 10);
  certlog.top();
  certRows.replace(certlog.shownRows());
  const bool any = !certlog.rows().empty();
  // Open also needs the highlighted entry to carry a nonzero event log ID, since that ID is used
  // to find the event.
  w.enable(MB_CERT_OPEN, any && certlog.highlighted() && certlog.highlighted()->row.key != 0);
  w.enable(MB_CERT_EDIT, any && request != 6);
  w.enable(MB_CERT_DELETE, any && (rights & DELETE) && request != 6);
}

void MemberForm::certlogCommand(int control) {
  const int row = w.selectedRow(MB_CERTLOG);
  if (row > 0) certlog.setHighlight(row - 1);
  if (!certlog.select()) return;
  if (control == MB_CERT_OPEN) {
    EVENTS.clear();
    EVE.EVENTID = CERTLOG.EVENTLOGID;
    if (EVENTS.get(EVE.BYEVENTID) != 0) EVENTS.clear();
    GLOBALREQUEST = 2;
    callProcedure(proc::UpdateEvent);
    // The response becomes 1 when the called screen answers 1 and otherwise keeps its earlier
    // value.
    response = GLOBALRESPONSE == 1 ? 1 : response;
  } else if (control == MB_CERT_EDIT) {
    GLOBALREQUEST = 2;
    callProcedure(proc::UpdateCertlog);
    response = GLOBALRESPONSE == 1 ? 1 : response;
  } else if (control == MB_CERT_DELETE) {
    // The question defaults to No, and any answer other than Yes leaves everything untouched.
    if (rt::message("Deleting this Share Certificate Log Entry will also delete|the related Report/Event Log entry "
                    "and the saved PDF share certicate.||Are you sure you want to do this?",
                    "WARNING!", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_NO) != rt::BUTTON_YES)
      return;
    // The table use holds EVENTS only for this branch.
    rt::TableUse use(EVENTS);
    EVENTS.clear();
    EVE.EVENTID = CERTLOG.EVENTLOGID;
    // The PDF and the event go only when the entry names an event that is found; the log entry
    // itself is deleted either way.
    if (CERTLOG.EVENTLOGID != 0 && EVENTS.get(EVE.BYEVENTID) == 0) {
      const std::string file = EVE.PDF_FILENAME.clip();
      // Only a plain file name is joined to the Reports folder.
      if (!file.empty() && file.find_first_of("/\\") == std::string::npos && file != "." && file != "..")
        std::remove((GLO::DATAPATH.clip() + "/Reports/" + file).c_str());
      EVENTS.deleteRecord();
    }
    CERTLOG.deleteRecord();
  }
  reloadCertlog();
  w.display();
}

}  // namespace tq::memform
