#pragma once
// PRINT_CERTIFICATE: one share certificate as the user filled it in on the
// "Print Share Certificate" window (the CERT_* globals), on one landscape page,
// handed to the print options with keeping forced on. Once the PDF exists it
// records the certificate (its own events-log entry when CREATE_EVENT is 1,
// and the CERTLOG row when the print options' event box was ticked) in one
// transaction; a certificate that was not written leaves no record. Then it
// offers to make CERT_SUFFIX the company's last certificate number
// (NEWSHARECERTNO; COM:N3 of the thread's company record, not written here).
//
// PRINT_CERT_AUTO: every row of SHCERTS, one certificate per page (share
// certificates or certificates of membership), each logged in CERTLOG.
namespace tq {

void PRINT_CERTIFICATE();
void PRINT_CERT_AUTO();

}  // namespace tq
