#pragma once
// RequestAuthority: asks the client, by e-mail with the printed form attached,
// to authorise the instruction in the thread's EF_LOG_HEADER buffer (just added
// by the caller as "Preparing CSQ") before it is e-filed. The presenter and
// company are the thread's PRESENTERS and COMPANY records; the PDF is
// PDF_FILENAME / PDF_FILEDESCRIPTION. Results: 0 sent, 1 cancelled, 2 sending
// failed (waits to be re-sent), 3 this workstation does not send e-mail.
#include <cstdint>
#include <string_view>

namespace tq {

uint8_t RequestAuthority(int32_t date, uint8_t resend, std::string_view recipient, std::string_view reference,
                         std::string_view form, std::string_view xmlBody);

// Tells the user why Consentry cannot be used for the company's presenter
// (PRESENTERS buffer), or nothing when it can.
void ClientAuthorityNotAvailable(uint8_t somePresentersNotXml);

}  // namespace tq
