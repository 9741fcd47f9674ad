#pragma once
// UpdateEFLog_Header: the form "Efiling Instruction" of one e-filing log
// header (GLOBALREQUEST 2 change, 3 delete), where only the "Resolved" and
// "Hidden" marks and the notes can be changed; it checks the client's
// Consentry PDF and re-sends the authority request (ResendAuthorityRequest).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

enum UpdateEFLog_Header_CONTROL {
  EFH_COMPANY = 1, EFH_AUTHCODE, EFH_CONAME_NOTE, EFH_ENVELOPE, EFH_FORM, EFH_OFFICER, EFH_STATUS, EFH_CREATED,
  EFH_SUBMITTED, EFH_ACCEPTED, EFH_HIDDEN, EFH_RESOLVED, EFH_METHOD, EFH_SHEET, EFH_TAB_INSTRUCTION,
  EFH_TAB_EMAILBODY, EFH_TAB_HEADERS, EFH_TAB_DATA, EFH_TAB_CONSENTRY, EFH_TAB_NOTES, EFH_INSTRUCTION,
  EFH_EMAILBODY, EFH_HEADERS, EFH_DATA, EFH_PDFNAME, EFH_CRC, EFH_PDFCHECK, EFH_VIEWPDF, EFH_RESEND, EFH_NOTES,
  EFH_OK, EFH_CANCEL
};

void UpdateEFLog_Header();
void ResendAuthorityRequest();

namespace efiling {

// The Consentry tab's check of the kept PDF: blank when it matches.
std::string consentryPdfCheck(std::string_view fileName, uint32_t checksum);
// EFL:CONSENTRYACTION as the status asks for it.
uint8_t consentryActionFor(std::string_view status);
// The status after the "Resolved" mark.
std::string statusAfterResolved(std::string_view status, bool resolved);

}  // namespace efiling

}  // namespace tq
