/*
 * Makes the instruction form's decisions without a window, so each result depends only on its
 * arguments and the file system. consentryPdfCheck compares the kept PDF's CRC with the stored
 * checksum. consentryActionFor turns the status into the 0/1 action flag, and statusAfterResolved
 * toggles between the rejected and resolved statuses. instructionLayout picks the title, tabs,
 * marks and first tab from the status, envelope and form.
 */
#include "main/efiling/instruction_form_rules.h"

#include <cctype>
#include <filesystem>

#include "functions/efiling/efiling_log.h"
#include "functions/paths/GETFILECRC.h"
#include "main/efiling/consentry_pdf.h"
#include "main/efiling/instruction_form_controls.h"
#include "main/efiling/mail_reply_rules.h"
#include "runtime/core/text.h"

namespace tq {

namespace efiling {

std::string consentryPdfCheck(std::string_view fileName, uint32_t checksum) {
  const std::string path = consentryPdfPath(fileName);
  std::error_code ec;
  // The error_code overload reports file-system failures as "not found" instead of throwing, and
  // an empty resolved path counts as not found too.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return "PDF report file not found";
  // The file's CRC is compared as 32 bits, and an empty string means the file is unchanged.
  return uint32_t(GETFILECRC(path)) == checksum ? "" : "WARNING! - PDF report file is NOT the same as originally saved";
}

uint8_t consentryActionFor(std::string_view status) {
  // The status is clipped and upper-cased, so "Awaiting authority " gives 1. The bool result
  // becomes 0 or 1.
  std::string s = rt::clip(status);
  for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s == "AWAITING AUTHORITY" || s == "CONSENTRY NOT SENT" || s == "NOT AUTHORISED";
}

std::string statusAfterResolved(std::string_view status, bool resolved) {
  const std::string s = rt::clip(status);
  // Only these two statuses swap. Any other status, such as "Accepted" with the mark set, comes
  // back clipped and otherwise unchanged.
  if (s == kRejected && resolved) return "Rejected - Resolved";
  if (s == "Rejected - Resolved" && !resolved) return std::string(kRejected);
  return s;
}

}  // namespace efiling

namespace efiling {

InstructionLayout instructionLayout(std::string_view statusText, int32_t envelope, std::string_view formText) {
  InstructionLayout l;
  const std::string status = rt::clip(statusText), form = rt::clip(formText);
  std::string upperForm = form;
  for (auto& ch : upperForm) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  // Statuses are compared case-sensitively, while the form is upper-cased only for the "COMMS
  // TEST" check.
  l.resolvedMark = status == kRejected || status == "Rejected - Resolved";
  l.hiddenMark = status == kCancelled || upperForm == "COMMS TEST";
  l.resendButton = status == kAwaitingAuthority || status == kNotAuthorised || status == kConsentryNotSent;
  l.firstTab = EFH_TAB_INSTRUCTION;
  // With envelope 0, status "Accepted" and form "CAC Request", the title becomes "CAC Request",
  // only the Data tab is shown and it opens first. Any other form gives "Other Email" with the
  // body and header tabs, opening on Notes.
  if (envelope == 0 && status != kAwaitingAuthority && status != kCancelled) {
    const bool cac = form == "CAC Request";
    l.title = cac ? "CAC Request" : "Other Email";
    l.instructionTab = false;
    l.emailBodyTab = !cac;
    l.dataTab = cac;
    l.headersTab = !cac;
    l.firstTab = cac ? EFH_TAB_DATA : EFH_TAB_NOTES;
  }
  return l;
}

}  // namespace efiling

}  // namespace tq
