/*
 * Lays out the modal, centred wait window of a document-image step: a heading, the step's text
 * chosen by `step` (1 for details, any other value for the image), the picture and a Cancel
 * button.
 */
#include "main/chdata/document_wait_controls.h"

#include "runtime/ui/window.h"

namespace tq::chdata {

using namespace rt::ui;

void declareDocumentWait(Window& w, int step) {
  w.at({0, 0, 200, 62}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::String, DOCWAIT_HEADING, "Communicating with Companies House ....", {36, 8, 158, 10});
  w.add(Kind::String, DOCWAIT_STEP, step == 1 ? kDocumentInfoStepText : kDocumentStepText, {36, 22, 158, 10});
  w.add(Kind::Image, DOCWAIT_PICTURE, "flashdot.gif", {6, 6, 24, 24});
  w.add(Kind::Button, DOCWAIT_CANCEL, "Cancel", {75, 42, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::chdata
