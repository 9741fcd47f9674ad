#pragma once
// The detail windows of three older printed forms, each started on a thread
// of its own by the company's select-form window, one window per form in the
// process (a second start brings the open one forward):
//   Screen_123 "Form 123"          notice of increase in nominal capital;
//   Screen_391 "Form 391 Details"  notice of removal of an auditor;
//   Screen_882 "Form 88(2)"        return of allotments.
// Each fills the hand-over globals its printed form reads and runs the form
// on its own thread. On closing it sets GLO:STATFORMTHREADRUNNING back to 0.
namespace tq {

void Screen_123();
void Screen_391();
void Screen_882();

}  // namespace tq
