/*
 * Decides the report options without a window: applyReportType sets the switches for a type, and
 * reportChoices turns what the highlighted instruction and row hold into the choices shown.
 */
#include "main/efiling/log_report_rules.h"

#include "functions/efiling/efiling_log.h"
#include "main/efiling/mail_reply_rules.h"

namespace tq::efiling {

void applyReportType(ReportSwitches& s) {
  if (s.type == "Instruction") {
    s.hData = s.hNotes = 1;
    s.tCodes = s.tEmailBody = s.tHeaders = s.tNotes = s.fullDetail;
  } else if (s.type == "Transaction") {
    s.hNotes = s.hEmailBody = s.hData = s.hHeaders = 0;
    s.tCodes = s.tEmailBody = s.tHeaders = s.tNotes = 1;
  }
}

ReportChoices reportChoices(const ReportFacts& f, const std::string& type) {
  ReportChoices c;
  c.hEmailBody = f.emailText;
  c.hHeaders = f.emailHeaders;
  // Another received email, or a row from a different instruction, forces the summary; the email
  // alone also drops the data and PDF.
  c.hPdf = f.pdf && !f.otherEmail;
  c.hData = !f.otherEmail;
  c.display = !f.otherEmail;
  c.rowOnly = c.displayEnabled = f.ownRow;
  c.summaryOnly = f.otherEmail || !f.ownRow;
  // The two row switches stay true unless the type is 'Transaction'.
  if (type == "Transaction") {
    const std::string& t = f.entryType;
    const bool chAnswer = t == kEntryAccepted || t == kEntryRejected || t == kEntryPending || t == parkedEntryType();
    c.tHeaders = chAnswer || t == "Received Email" || t == "Consentry Received from Client" ||
                 t.rfind("Consentry Not Authorised", 0) == 0;
    c.tCodes = chAnswer;
  }
  return c;
}

}  // namespace tq::efiling
