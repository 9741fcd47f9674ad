// New, Open and Delete on the Company List: the company form called on the
// list's thread with the request words, its navigation requests followed,
// and the page put back afterwards.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/company_list/list_window.h"
#include "runtime/core/date.h"

namespace tq::colist {

namespace {

enum Vcr : int {
  VCR_NONE = 0, VCR_INSERT_ANOTHER = 2000, VCR_LAST = 2004, VCR_FIRST = 2005, VCR_PAGE_DOWN = 2006,
  VCR_PAGE_UP = 2007, VCR_NEXT = 2008, VCR_PREVIOUS = 2009,
};

}  // namespace

void ListWindow::CallCompanyForm(int request) {
  std::string name = COM.NAME.str();
  pager.setLines(w.visibleLines(LIST));
  for (;;) {
    GLOBALREQUEST = request;
    VCRREQUEST = 0;
    callProcedure(proc::UpdateCompany);
    int vcr = VCRREQUEST;
    if (vcr == VCR_NONE) break;
    if (vcr == VCR_INSERT_ANOTHER) {
      if (request == 2) request = 1;
      vcr = VCR_NEXT;
    }
    if (vcr == VCR_NEXT && request == 1) {
      COMPANY.clear();  // another new company
      continue;
    }
    switch (vcr) {
      case VCR_NEXT: pager.lineDown(); break;
      case VCR_PREVIOUS: pager.lineUp(); break;
      case VCR_FIRST: pager.top(); break;
      case VCR_LAST: pager.bottom(); break;
      case VCR_PAGE_DOWN: pager.pageDown(); break;
      case VCR_PAGE_UP: pager.pageUp(); break;
      default: break;
    }
    showPage();
    rereadHighlighted();
    name = COM.NAME.str();
  }
  response = GLOBALRESPONSE;
  // A saved insert or change leaves the company the form saved in the buffer.
  if (GLOBALRESPONSE == 1 && request != 3 && !COM.NAME.blank()) name = COM.NAME.str();
  // A new company's form holds a numbered record while it is open, which a
  // count meanwhile may have taken in: count again after a cancelled insert too.
  if (GLOBALRESPONSE == 1 || request == 1) StartCompanyListCount(false);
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
