#pragma once
// SetDefaultAuthorityEmails: fills the four default wordings of the client
// authority e-mails (GLO:DEFAULTAUTHEMAILBODY, ...ACK..., ...REJECTACK...,
// ...IGNOREACK...). The address of the free PDF reader's download page is the
// setting TESSALON_PDF_READER_URL.
namespace tq {

void SetDefaultAuthorityEmails();

}  // namespace tq
