// New, Open and Delete on the Company List: the company form called on the
// list's thread with the request words, its navigation requests followed,
// and the page put back afterwards.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/common/record_toolbar.h"
#include "main/company_list/list_window.h"
#include "runtime/core/date.h"

namespace tq::colist {

void ListWindow::CallCompanyForm(int request) {
  using namespace common;
  std::string name = COM.NAME.str();
  pager.setLines(w.visibleLines(LIST));
  bool counted = false;  // a company was added or saved on the way
  for (;;) {
    GLOBALREQUEST = request;
    VCRREQUEST = 0;
    {
      RecordMovesOffered offer;
      callProcedure(proc::UpdateCompany);
    }
    counted = counted || GLOBALRESPONSE == 1 || request == 1;
    const int move = VCRREQUEST;
    VCRREQUEST = 0;
    if (move == MOVE_NONE || request == 3) break;
    if (move == MOVE_INSERT || (move == MOVE_NEXT && request == 1)) {
      request = 1;
      COMPANY.clear();  // another new company
      continue;
    }
    // From the company the form saved or showed to the one the move reaches,
    // opened to change (also after a new company).
    const int64_t saved = GLOBALRESPONSE == 1 && !COM.NAME.blank() ? COMPANY.recordNumber() : 0;
    if (!followRecordMove(pager, move, saved)) break;
    showPage();
    request = 2;
    name = COM.NAME.str();
  }
  response = GLOBALRESPONSE;
  // A saved insert or change leaves the company the form saved in the buffer.
  if (GLOBALRESPONSE == 1 && request != 3 && !COM.NAME.blank()) name = COM.NAME.str();
  // A new company's form holds a numbered record while it is open, which a
  // count meanwhile may have taken in: count again after a cancelled insert too.
  if (counted) StartCompanyListCount(false);
  // The company by its remembered name, or the next one in name order.
  COM.NAME = name;
  if (COMPANY.get(COM.NAMEKEY) != 0) {
    COM.NAME = name;
    if (COMPANY.setAt(COM.NAMEKEY) != 0 || COMPANY.next() != 0) COMPANY.clear();
  }
  RefreshRecentTasks();
  locator.clearAll();
  locator.selectionChanged(rt::clockNow());
  w.select(LIST);
}

void ListWindow::newCompany() {
  COMPANY.clear();
  CallCompanyForm(1);
  if (GLOBALRESPONSE == 1 && !COM.NAME.blank()) {
    pager.locate(COMPANY.recordNumber());
  } else {
    pager.reload();
  }
  pager.buildThumbTable();
  selectionChange();
  RefreshCompanyList();
}

void ListWindow::openCompany() {
  if (GLO::ENABLESYNCIN || GLO::ENABLESYNCOUT) {
    syncOnThisThread = true;
    RunSyncNow();
    syncOnThisThread = false;
    rereadHighlighted();
  }
  CallCompanyForm(2);
  if (GLOBALRESPONSE == 1 && !COM.NAME.blank()) {
    // Located at the company's key values in the current order.
    pager.locate(COMPANY.recordNumber());
  } else {
    pager.reload();
  }
  pager.buildThumbTable();
  selectionChange();
  RefreshCompanyList();
}

void ListWindow::deleteCompany() {
  std::string name = COM.NAME.str();
  CallCompanyForm(3);
  bool completed = GLOBALRESPONSE == 1;
  COMPANY.clear();
  COM.NAME = name;
  if (COMPANY.setAt(COM.NAMEKEY) != 0 || COMPANY.next() != 0) COMPANY.clear();
  if (completed) pager.removeHighlighted();
  pager.reload();
  pager.buildThumbTable();
  selectionChange();
  RefreshCompanyList();
}

}  // namespace tq::colist
