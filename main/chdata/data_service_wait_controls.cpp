/*
 * Declares the modal, centred wait window: a picture, a heading, a line of text and a Cancel
 * button, whose id DSWAIT_CANCEL is the one the wait window's transfer watches.
 */
#include "main/chdata/data_service_wait_controls.h"

#include "runtime/ui/window.h"

namespace tq::chdata {

using namespace rt::ui;

void declareDataServiceWait(Window& w) {
  w.at({0, 0, 200, 62}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Image, DSWAIT_PICTURE, "wait.gif", {6, 6, 24, 24});
  w.add(Kind::String, DSWAIT_HEADING, "Companies House Data Check", {36, 8, 158, 10});
  w.add(Kind::String, DSWAIT_TEXT, "Requesting data - please wait ...", {36, 22, 158, 10});
  w.add(Kind::Button, DSWAIT_CANCEL, "Cancel", {75, 42, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::chdata
