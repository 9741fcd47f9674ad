#pragma once
// UpdateEF_Log_Trans: the form "eFiling Detail" of one e-filing log row; only
// the notes can be changed. A queued e-mail can be marked as sent by hand.
#include <string>
#include <string_view>

namespace tq {

enum UpdateEF_Log_Trans_CONTROL {
  EFT_SHEET = 1, EFT_TAB_GENERAL, EFT_TAB_REJECTION, EFT_TAB_MESSAGES, EFT_TAB_SENT, EFT_TAB_DATA, EFT_TAB_HEADERS,
  EFT_TAB_CONSENTRY, EFT_TAB_NOTES, EFT_ENVELOPE, EFT_FORM, EFT_MARKSENT, EFT_TYPE, EFT_DATE, EFT_TIME,
  EFT_EXAMINER_GROUP, EFT_EXAMINER_CONTACT, EFT_EXAMINER_COMMENT, EFT_REJECT_CODE, EFT_REJECT_TEXT,
  EFT_REJECT_ITERATION, EFT_ENV_EXC_CODE, EFT_ENV_EXC_TEXT, EFT_REJECT_REF, EFT_MESSAGES, EFT_DATETIME, EFT_TO,
  EFT_SUBJECT, EFT_SENTTEXT, EFT_PRINT, EFT_DATA, EFT_HEADERS, EFT_CSQ_TO, EFT_PDFNAME, EFT_CRC, EFT_PDFCHECK,
  EFT_VIEWPDF, EFT_RESEND, EFT_NOTES, EFT_TXID, EFT_OK, EFT_CANCEL
};

void UpdateEF_Log_Trans();

namespace efiling {

// Which of the entry-type tabs a row shows, and their labels.
struct TransTabs {
  bool sent = false, consentry = false, headers = false, data = false;
  std::string sentLabel = "Sent Email", dataLabel = "Instruction Data";
};
TransTabs transTabsFor(std::string_view entryType);

// Marks the queued e-mail of the row in the EF_LOG_TRANS buffer as sent by hand
// (its instruction in the EF_LOG_HEADER buffer); both written at once.
bool markRowAsSent();

}  // namespace efiling

}  // namespace tq
