// The company form's record toolbar: the certificate log as its target.
#include "main/company/navigation_toolbar.h"

#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/common/record_toolbar.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq::coform {

using namespace rt::ui;

// Request 6 is the view-only request, so a viewing form keeps the history button off;
// SetToolbarTarget disables it again whatever the request.
void enableHistoryButton(CompanyForm& f) {
  if (f.window) enableToolbar(*f.window, {TOOLBAR_HISTORY}, f.request != 6);
}

void SetToolbarTarget(CompanyForm& f) {
  if (!f.window) return;
  setToolbarTarget(*f.window, LIST_CERTLOG);
  enableToolbar(*f.window, {TOOLBAR_BOTTOM, TOOLBAR_TOP, TOOLBAR_PAGEDOWN, TOOLBAR_PAGEUP, TOOLBAR_DOWN, TOOLBAR_UP,
                            TOOLBAR_LOCATE, TOOLBAR_HELP});
  // This runs after the group is enabled, so the history button always ends up off even when
  // enableHistoryButton had turned it on.
  enableToolbar(*f.window, {TOOLBAR_HISTORY}, false);
}

void SetToolbarTips(CompanyForm& f) {
  if (!f.window) return;
  static const std::pair<int, const char*> tips[] = {
      {TOOLBAR_BOTTOM, "Go to the Last Page"},   {TOOLBAR_TOP, "Go to the First Page"},
      {TOOLBAR_PAGEDOWN, "Go to the Next Page"}, {TOOLBAR_PAGEUP, "Go to the Prior Page"},
      {TOOLBAR_DOWN, "Go to the Next Record"},   {TOOLBAR_UP, "Go to the Prior Record"},
      {TOOLBAR_INSERT, "Insert a new Record"},
  };
  for (auto& [button, tip] : tips) setToolbarTip(*f.window, button, tip);
}

// The window's own forwarding is tried first; only when it declines and the opening list offered
// moves does a moving button go to moveToRecord, and any other press is left to toolbarPress,
// whose answer is returned.
bool ForwardToolbarButton(CompanyForm& f, const rt::Event& e) {
  if (!f.window) return false;
  if (forwardToolbarButton(*f.window, e)) return true;
  if (!f.movesOffered || !common::takeRecordMove(*f.window, e)) return common::toolbarPress(*f.window, e);
  moveToRecord(f);
  return true;
}

}  // namespace tq::coform
