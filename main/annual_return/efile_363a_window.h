#pragma once
// "e-FILE Form 363a": the e-filing of the annual return of the pre-2009
// series for the company COID, on the caller's thread. GLOBALRESPONSE is
// "completed" when the user pressed the e-FILE button, else "cancelled".
namespace tq {

void Efile_363a();
// The e-filing data print-out of the work files as the window left them
// (started on a thread of its own by "Print Details").
void Efile363aDataPDF();

}  // namespace tq
