/*
 * Opens the step's wait window on construction and hands each request to runInWaitWindow with the
 * Cancel control, so a DocumentWait must be built before post is called.
 */
#include "main/chdata/document_wait_window.h"

#include "functions/net/wait_window_transfer.h"
#include "main/chdata/document_wait_controls.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

DocumentWait::DocumentWait(int step)
    : w_(std::make_unique<rt::ui::Window>("", step == 1 ? "RequestDocumentInfo" : "RequestDocument")) {
  declareDocumentWait(*w_, step);
  w_->open();
}

DocumentWait::~DocumentWait() = default;

std::optional<rt::net::Result> DocumentWait::post(const rt::net::Request& request) {
  return runInWaitWindow(*w_, request, DOCWAIT_CANCEL);
}

}  // namespace tq::chdata
