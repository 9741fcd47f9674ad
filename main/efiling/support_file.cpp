/*
 * Gathers e-filing instructions into a support text file and hands it to the e-mail window.
 * buildSupportFile walks EF_LOG_HEADER by envelope number and collects the headers in range. For
 * each header it reads the company, then the presenter named by that company. It appends a
 * detailed block to the file text and a shorter summary to the mail text, and adds each log row
 * whose type does not start with "AUTHORITY", with its body passed through maskSecrets.
 * SendXMLData asks for one or all, writes the file into the temp folder under a name built from
 * practiceName, fills the mail globals and calls EMAIL_TEXTFILE. Everything runs through the
 * thread's shared table buffers, so the order of reads matters.
 */
#include "main/efiling/support_file.h"

#include <fstream>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/xml_text.h"
#include "functions/mail/EMAIL_TEXTFILE.h"
#include "functions/text/STRIPCHARS.h"
#include "main/common/choice_message.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace efiling {

namespace {

std::string repeated(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// Forty repeats of "= " make an 80-character rule line; kHyphens is built the same way.
const std::string kEquals = repeated("= ", 40);
const std::string kHyphens = repeated("- ", 40);

std::string when(int32_t date, int32_t time) { return rt::format(date, "@d06") + "  " + rt::format(time, "@t04"); }

// CORRESPADDRESS is preferred whenever it is not blank; otherwise NAME is used.
std::string companyName() {
  std::string longName = rt::clip(COM.CORRESPADDRESS.view());
  return longName.empty() ? COM.NAME.clip() : longName;
}

// An id of 0 is never looked up. On failure the buffer is left cleared, so the caller prints blank
// company fields rather than those of the previous company.
bool readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  if (id != 0 && COMPANY.get(COM.COMPANYIDKEY) == 0) return true;
  COMPANY.clear();
  return false;
}

// Works the same way as readCompany. The caller ignores the result and reads PRE fields
// regardless.
bool readPresenter(int32_t id) {
  PRESENTERS.clear();
  PRE.ID = id;
  if (id != 0 && PRESENTERS.get(PRE.IDKEY) == 0) return true;
  PRESENTERS.clear();
  return false;
}

std::string headLines() {
  return kEquals + "\r\nPackage/Build No.:             " + GLO::PRODUCTNAME.clip() + " - Current build " + VERNO.clip() +
         "\r\nCH eFiling Package Reference:  " + GLO::XML_PACKAGEREF.clip() + "\r\n" + kEquals + "\r\n\r\n";
}

}  // namespace

// Walks presenters in NAMEKEY order and returns the first non-blank name; "Practice" is returned
// when the set fails or every name is blank.
std::string practiceName() {
  rt::TableUse presenters(PRESENTERS);
  PRESENTERS.clear();
  if (PRESENTERS.set(PRE.NAMEKEY) == 0)
    while (PRESENTERS.next() == 0)
      if (!PRE.NAME.blank()) return PRE.NAME.clip();
  return "Practice";
}

// Example: practice "A B/C", single, envelope 123 gives "A B/C_XML_EnvNo_" + envelopeText(123) +
// ".txt". STRIPCHARS then turns the blank and the slash into "_", giving "A_B_C_XML_EnvNo_...".
std::string supportFileName(std::string_view practice, bool single, int32_t envelope) {
  std::string name = rt::clip(practice) + (single ? "_XML_EnvNo_" + envelopeText(envelope) + ".txt"
                                                  : std::string("_XML_Outstanding_Submissions.txt"));
  STRIPCHARS(name, " \\/", "_");
  return name;
}

SupportFile buildSupportFile(int32_t lower, int32_t upper, bool onlySubmitted) {
  rt::TableUse headers(EF_LOG_HEADER);
  rt::TableUse rows(EF_LOG_TRANS);
  rt::TableUse companies(COMPANY);
  rt::TableUse presenters(PRESENTERS);
  SupportFile out;
  out.fileText = headLines();
  out.mailText = out.fileText;
  // Only the all-submitted mode adds this paragraph; a single-envelope mail starts with just the
  // header lines.
  if (onlySubmitted)
    out.mailText +=
        "The following instructions have all been submitted to Companies House, and received an initial "
        "\"handshake\" acknowledgement, but have not been reported as \"Accepted\" or \"Rejected\" by "
        "\"GetSubmissionStatus\".\r\n";

  // Collect first, then read the rows of each (a read of another key would move the walk).
  std::vector<EF_LOG_HEADER_RECORD> chosen;
  EF_LOG_HEADER.clear();
  EFL.ENVELOPENUMBER = lower;
  // The walk starts at `lower` in ENVELOPENUMBERKEY order, so it breaks at the first number above
  // `upper`. The `< lower` test skips any row the positioning leaves below the range.
  if (EF_LOG_HEADER.setAt(EFL.ENVELOPENUMBERKEY) == 0) {
    while (EF_LOG_HEADER.next() == 0) {
      if (EFL.ENVELOPENUMBER > upper) break;
      if (EFL.ENVELOPENUMBER < lower) continue;
      // A prefix test: any status beginning "Submitted" qualifies, for example "Submitted -
      // Awaiting Response".
      if (onlySubmitted && EFL.FILINGSTATUS.str().rfind("Submitted", 0) != 0) continue;
      // The whole record is copied, so the later company, presenter and row reads cannot change
      // what is printed for each header.
      chosen.push_back(EFL);
    }
  }

  for (const auto& h : chosen) {
    const std::string number = envelopeText(h.ENVELOPENUMBER);
    readCompany(h.COMPANYID);
    readPresenter(COM.PRESENTER_ID);
    const std::string contact = PRE.TELEPHONE.clip() + " / " + PRE.EMAIL.clip();
    const std::string company = companyName() + " (" + COM.REGNO.clip() + ")";
    out.fileText += "Envelope No:         " + number + "\r\nPresenter Name/ID:   " + PRE.NAME.clip() + " (" +
                    PRE.CHEF_PRESENTERID.clip() + ")\r\nContact Details:     " + contact +
                    "\r\nCompany Name/Number: " + company + "\r\nDate/Time Created:   " +
                    when(h.DATECREATED, h.TIMECREATED) + "\r\nCreated by Build:    " + h.GENERATEDBYBUILDNO.clip() +
                    "\r\nDate/Time Submitted: " + when(h.DATESUBMITTED, h.TIMESUBMITTED) +
                    "\r\nSubmitted by Build:  " + h.SUBMITTEDBYBUILDNO.clip() + "\r\nForm Number:         " +
                    h.FORMNUMBER.clip() + "\r\n\r\n" + kHyphens + "\r\n\r\n\r\n";
    out.mailText += "\r\nPresenter ID:                          " + PRE.CHEF_PRESENTERID.clip() +
                    "\r\nContact Details:                       " + contact +
                    "\r\nSubmission / Envelope No:              " + number +
                    "\r\nEmail address provided in submission:  " + PRE.CHEF_SMTP_FROMEMAIL.clip() +
                    "\r\nForm Number:                           " + h.FORMNUMBER.clip() +
                    "\r\nCompany Name / Number:                 " + company + "\r\n";

    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_HEADERID = h.EF_LOG_HEADERID;
    if (EF_LOG_TRANS.setAt(EFLTRAN.BYEF_LOG_HEADERID) == 0) {
      // Rows are keyed by header id, so the loop stops at the first row belonging to another
      // header.
      while (EF_LOG_TRANS.next() == 0 && EFLTRAN.EF_LOG_HEADERID == h.EF_LOG_HEADERID) {
        const std::string type = EFLTRAN.TYPEENTRY.clip();
        // Rows whose type begins "AUTHORITY" in any letter case are left out of both texts.
        if (rt::upper(type).rfind("AUTHORITY", 0) == 0) continue;
        // Only these two types add lines to the mail; every row that is not skipped adds a block
        // to the file.
        if (type == "Submitted to Companies House")
          out.mailText += "Date Submitted:                        " + rt::format(EFLTRAN.DATE, "@d06") + "\r\n";
        else if (type == "Rejected by Companies House")
          out.mailText += "Reject Code:                           " + EFLTRAN.REJECTCODE.clip() +
                          "\r\nReject Message:                        " + EFLTRAN.REJECTTEXT.clip() + "\r\n";
        out.fileText += "\r\nTransaction Date/Time: " + when(EFLTRAN.DATE, EFLTRAN.TIME) +
                        "\r\nTransaction Type:      " + type + "\r\n\r\n" +
                        maskSecrets(EFLTRAN.BODYTEXTBLOB.view()) + "\r\n" + kHyphens + "\r\n";
      }
    }
    out.fileText += "\r\n=== END OF ENVELOPE " + number + " " + std::string(54, '=') + "\r\n";
    // Counts envelopes, not rows. SendXMLData treats a count of 0 as nothing to send.
    ++out.count;
  }
  out.fileText += "\r\n=== END OF FILE " + std::string(64, '=') + "\r\n";
  return out;
}

}  // namespace efiling

void SendXMLData() {
  const int choice = choiceMessage(
      "Do you wish to send just the highlighted instruction,|or ALL instructions marked \"Submitted - Awaiting "
      "Response\"?",
      "Send XML Data", "Highlighted|ALL|Cancel");
  // Choice 1 is "Highlighted" and 2 is "ALL"; Cancel or closing the message ends here with nothing
  // written.
  if (choice != 1 && choice != 2) return;
  const bool single = choice == 1;
  // Read before buildSupportFile walks EF_LOG_HEADER through the same EFL buffer and moves it off
  // the highlighted instruction.
  const int32_t envelope = EFL.ENVELOPENUMBER;
  const auto file = single ? efiling::buildSupportFile(envelope, envelope, false)
                           : efiling::buildSupportFile(0, 999999, true);
  const std::string practice = efiling::practiceName();
  const std::string name = efiling::supportFileName(practice, single, envelope);
  const std::string path = rt::joinPath(rt::clip(GLO::TEMPFOLDER.str()), name);
  // The old file is removed before the count check, so a file left by an earlier run does not
  // survive a run with nothing to send.
  std::remove(path.c_str());
  if (file.count == 0) {
    rt::message("There are no eFiling instructions to send.", "Nothing to send", rt::Icon::Exclamation);
    return;
  }
  // Binary mode writes the "\r\n" pairs unchanged instead of letting text mode translate line
  // ends.
  std::ofstream(path, std::ios::binary) << file.fileText;
  MM::SUBJECT = "XML Software Filing Query from " + practice;
  PDF_FILENAME = path;
  PDF_FILEDESCRIPTION = name;
  // The closing count goes only into the mail text, not into the file.
  MM::MESSAGETEXT = file.mailText + "\r\n\r\nTotal number of instructions included: " + std::to_string(file.count);
  EMAIL_TEXTFILE();
}

}  // namespace tq
