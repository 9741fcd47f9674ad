// The member form's use of the frame's record toolbar: the certificate log is
// its target, the ditto button recalls a field outside view mode, and with the
// focus elsewhere the moving buttons go to another member of the list that
// opened the form.
#include "dictionary/globals/thread_globals.h"
#include "main/common/record_toolbar.h"
#include "main/members/member_form_controls.h"
#include "main/members/member_form_state.h"
#include "runtime/core/event.h"
#include "runtime/ui/toolbar.h"

namespace tq::memform {

void MemberForm::setToolbar() {
  using namespace rt::ui;
  setToolbarTarget(w, MB_CERTLOG);
  enableToolbar(w, {TOOLBAR_BOTTOM, TOOLBAR_TOP, TOOLBAR_PAGEDOWN, TOOLBAR_PAGEUP, TOOLBAR_DOWN, TOOLBAR_UP,
                    TOOLBAR_LOCATE});
  enableToolbar(w, {TOOLBAR_HISTORY}, request != 6);
}

void MemberForm::moveCertlog(int code) {
  switch (code) {
    case rt::EVENT_SCROLLUP: certlog.lineUp(); break;
    case rt::EVENT_SCROLLDOWN: certlog.lineDown(); break;
    case rt::EVENT_PAGEUP: certlog.pageUp(); break;
    case rt::EVENT_PAGEDOWN: certlog.pageDown(); break;
    case rt::EVENT_SCROLLTOP: certlog.top(); break;
    case rt::EVENT_SCROLLBOTTOM: certlog.bottom(); break;
    default: return;
  }
  certRows.replace(certlog.shownRows());
  w.selectRow(MB_CERTLOG, certlog.highlight() + 1);
}

bool MemberForm::toolbarPressed(const rt::Event& e) {
  if (rt::ui::forwardToolbarButton(w, e) || common::takeDittoButton(w, e, kMemberDittoKey)) return true;
  if (!movesOffered || !common::takeRecordMove(w, e)) return common::toolbarPress(w, e);
  // Saved as by Save (a form that cannot save only closes); a form that
  // stays open drops the move.
  saved = false;
  if (!(rights & SAVE) || request == 6) {
    response = 2;
    saved = true;
    w.post(rt::EVENT_CLOSEWINDOW);
  } else {
    saveButton();
  }
  if (!saved) VCRREQUEST = 0;
  return true;
}

}  // namespace tq::memform
