#pragma once
// EMAIL_PDF: the window "Email copy of Form/Report", which e-mails the PDF of
// the hand-over (PDF_FILENAME), optionally as a password-protected copy, through
// the mail drop. One instance at a time; started on a thread of its own.
#include "runtime/core/thread.h"

namespace tq {

enum EMAIL_PDF_CONTROL {
  EMAILPDF_SHEET = 1,
  EMAILPDF_TAB,
  EMAILPDF_TO_PROMPT,
  EMAILPDF_TO,
  EMAILPDF_SUBJECT_PROMPT,
  EMAILPDF_SUBJECT,
  EMAILPDF_ATTACHMENT_PROMPT,
  EMAILPDF_ATTACHMENT,
  EMAILPDF_VIEW,
  EMAILPDF_MESSAGE_PROMPT,
  EMAILPDF_NOTE,
  EMAILPDF_ENCRYPT,
  EMAILPDF_PASSWORD,
  EMAILPDF_SEND,
  EMAILPDF_EXIT,
};

void EMAIL_PDF(const rt::ThreadParameters& = {});

}  // namespace tq
