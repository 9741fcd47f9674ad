#pragma once
// The form "eFiling Detail": its controls, the values they show, and the
// declaration.
#include <string>

#include "main/efiling/transaction_form_rules.h"

namespace rt::ui {
class Window;
}

namespace tq {

enum UpdateEF_Log_Trans_CONTROL {
  EFT_SHEET = 1, EFT_TAB_GENERAL, EFT_TAB_REJECTION, EFT_TAB_MESSAGES, EFT_TAB_SENT, EFT_TAB_DATA, EFT_TAB_HEADERS,
  EFT_TAB_CONSENTRY, EFT_TAB_NOTES, EFT_ENVELOPE, EFT_FORM, EFT_MARKSENT, EFT_TYPE, EFT_DATE, EFT_TIME,
  EFT_EXAMINER_GROUP, EFT_EXAMINER_CONTACT, EFT_EXAMINER_COMMENT, EFT_REJECT_CODE, EFT_REJECT_TEXT,
  EFT_REJECT_ITERATION, EFT_ENV_EXC_CODE, EFT_ENV_EXC_TEXT, EFT_REJECT_REF, EFT_MESSAGES, EFT_DATETIME, EFT_TO,
  EFT_SUBJECT, EFT_SENTTEXT, EFT_PRINT, EFT_DATA, EFT_HEADERS, EFT_CSQ_TO, EFT_PDFNAME, EFT_CRC, EFT_PDFCHECK,
  EFT_VIEWPDF, EFT_RESEND, EFT_NOTES, EFT_TXID, EFT_OK, EFT_CANCEL,
  EFT_PROMPTS = 100  // the prompt of a field: its id + EFT_PROMPTS
};

// What the form shows of the row; only the notes are edited.
struct TransValues {
  std::string envelope, form, type, date, time, contact, comment, rejectCode, rejectText, iteration, envCode,
      envText, reference, messages, dateTime, to, subject, sentText, data, headers, pdfName, crc, pdfCheck, notes,
      txid;
  efiling::TransTabs tabs;
};

void declareWindow(rt::ui::Window& w, TransValues& v);

}  // namespace tq
