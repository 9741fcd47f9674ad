#pragma once
// The company form's use of the frame's record toolbar: the certificate-log
// list is its target, the paging and locate buttons carry the form's tips,
// the history button stays off, and a press while the certificate log has
// the focus becomes the list's own scroll, locate or help event. With the
// focus elsewhere, the moving buttons go to another company of the list
// that opened the form.
namespace rt {
struct Event;
}

namespace tq::coform {

struct CompanyForm;

// Set-up: the history button is enabled unless the form only views.
void enableHistoryButton(CompanyForm& f);
// The certificate-log list becomes the toolbar's target; the paging, locate
// and help buttons are enabled and the history button disabled.
void SetToolbarTarget(CompanyForm& f);
void SetToolbarTips(CompanyForm& f);
// A toolbar press while the certificate-log list has the focus, turned into
// the list's event; elsewhere in the form, when the list that opened it
// offered the moves, a moving button saves and moves to another company
// (moveToRecord). True when `e` was taken so.
bool ForwardToolbarButton(CompanyForm& f, const rt::Event& e);

}  // namespace tq::coform
