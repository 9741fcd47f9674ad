/*
 * Declares the controls of the authentication code request window through three helpers. The drop
 * list, list text, count and repeat tick are bound to the fields of a CacValues owned by the
 * caller, and the caller keeps it in scope for the window's whole run.
 */
#include "main/efiling/cac_request_controls.h"

#include "runtime/rights/rights.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

void declarePresenter(Window& w, CacValues& v) {
  w.add(Kind::Group, CAC_PRESENTER_GROUP, "Select Presenter", {6, 4, 318, 30});
  w.add(Kind::Prompt, CAC_PRESENTER_PROMPT, "Presenter:", {14, 16, 50, 10});
  // The drop list offers v.presenters and writes the choice into v.chosen, which readPresenter
  // matches by name.
  w.add(Kind::DropList, CAC_PRESENTER, "", {70, 15, 240, 11}).choices(v.presenters).use(v.chosen);
}

void declareCompanies(Window& w, CacValues& v) {
  w.add(Kind::Group, CAC_COMPANIES_GROUP, "Companies for selected Presenter", {6, 38, 318, 170});
  w.add(Kind::Text, CAC_LIST, "", {14, 50, 302, 110}).use(v.list).flags(CF_READONLY);
  w.add(Kind::Prompt, CAC_COUNT_PROMPT, "No. Companies:", {14, 164, 60, 10});
  w.add(Kind::String, CAC_COUNT, "", {80, 164, 40, 10}).use(v.count);
  w.add(Kind::String, CAC_NOTE,
        "The list above shows companies which do not have a CAC code. (Excludes companies with a missing company "
        "registration number).",
        {14, 178, 302, 20});
  w.add(Kind::Check, CAC_AGAIN_CHECK, "Request CAC again for companies shown as requested (indicated by a CAC of  X)",
        {6, 212, 318, 10})
      .use(v.again);
}

void declareCacRequestButtons(Window& w) {
  w.add(Kind::Button, CAC_CLOSE, "Close", {6, 230, 60, 14}).flags(CF_CANCEL);
  w.add(Kind::Button, CAC_COPY, "Copy to clipboard", {120, 230, 90, 14});
  // Send starts disabled; the window's handlers enable it later once a presenter with companies is
  // chosen.
  w.add(Kind::Button, CAC_SEND, "Send CAC Request", {230, 230, 94, 14}).flags(CF_DISABLED);
}

}  // namespace

void declareWindow(Window& w, CacValues& v) {
  w.at({0, 0, 330, 250}).flags(WF_CENTRED).icon("email2.ico").alertKey(rt::kSetAccessKey);
  declarePresenter(w, v);
  declareCompanies(w, v);
  declareCacRequestButtons(w);
}

}  // namespace tq
