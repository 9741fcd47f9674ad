/*
 * Runs the options window as a modal loop: it declares the controls, opens and shows the window,
 * then handles accepted events until the window closes and `accept` returns EVENT_NONE. Only the
 * OK case copies the date out and sets the result to 1. Cancel, or closing the window any other
 * way, returns 0 and leaves the caller's date untouched.
 */
#include "main/chdata/member_options_window.h"

#include "functions/dialogs/CALPOP.h"
#include "main/chdata/member_options_controls.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

namespace {

using namespace rt::ui;

// Every tick of the transactions box starts the date again at the check date.
void transactionsTicked(Window& w, MemberOptionsValues& v, int32_t checkDate) {
  // Ticking sets the date to the check date and unticking sets it to 0, so an unticked box always
  // hands back 0, meaning no transactions.
  v.transactionDate = v.transactions ? checkDate : 0;
  for (int id : {MIO_DATEGROUP, MIO_DATE, MIO_CALENDAR}) w.enable(id, v.transactions != 0);
  w.display();
}

}  // namespace

uint8_t ImportCHMembersOptions(int32_t checkDate, int32_t& transactionDate) {
  MemberOptionsValues v;
  uint8_t result = 0;
  Window w("Import New Members/Share Types/Balances", "ImportCHMembersOptions");
  declareMemberOptions(w, v);
  w.open();
  w.display();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE comes once the window has closed, after OK or Cancel has posted
    // EVENT_CLOSEWINDOW, and ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case MIO_ADDMISSING:
        v.addMissing = 1;  // the import always adds what is missing
        w.display();
        break;
      case MIO_TRANSACTIONS: transactionsTicked(w, v, checkDate); break;
      case MIO_CALENDAR:
        // CALPOP edits `transactionDate` in place. The window is then redisplayed so the entry
        // shows the new date, and the entry gets the focus.
        CALPOP(v.transactionDate);
        w.display();
        w.select(MIO_DATE);
        break;
      case MIO_OK:
        // With the transactions box unticked the copied date is 0, which callers read as no share
        // transactions.
        transactionDate = v.transactionDate;
        result = 1;
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case MIO_CANCEL: w.post(rt::EVENT_CLOSEWINDOW); break;
      default: break;
    }
  }
  return result;
}

}  // namespace tq::chdata
