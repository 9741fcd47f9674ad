/*
 * Builds the certificate mail-merge CSV from the rows of the certificate work file SHCERTS.
 * fillHeading and fillLine fill the XMAILMERGE buffer (columns A to I) with either a heading or
 * the SHCERTS record in the buffer, in one of two column layouts; each filled buffer is then added
 * as one line. exportCertificates asks for the folder, removes any previous file, writes the
 * heading and walks SHCERTS in CERTKEY order on the progress window. It then reports the count
 * and, for share certificates, offers to move the stored certificate number on.
 * writeCertificateMergeLines does the same walk without any window.
 */
#include "main/members/certificate_mailmerge.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/xmailmerge.h"
#include "dictionary/tables/work_files/shcerts.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "functions/paths/REMOVEFILE.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/current_company.h"
#include "main/members/dividend_rules.h"
#include "main/process/records_process.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq {

namespace members {

namespace {

// The first 160 characters of the correspondence address field, clipped, serve as the company's
// full name; when that is blank, the company name is used.
std::string companyFullName() {
  const std::string longName = rt::clip(rt::cut(COM.CORRESPADDRESS.str(), 160));
  return longName.empty() ? COM.NAME.clip() : longName;
}

// Certificate addresses begin with "of ", so the first three characters are dropped; an address of
// three characters or fewer gives an empty column.
std::string afterOf(std::string_view address) { return address.size() > 3 ? std::string(address.substr(3)) : ""; }

// Share certificates use nine columns, A to I, and certificates of membership use six, A to F;
// fillLine must be called with the same flag as the heading.
void fillHeading(bool membership) {
  XMAILMERGE.clear();
  MAIL.A = "Company Name", MAIL.B = "Co. reg No.", MAIL.C = "Cert. Prefix", MAIL.D = "Cert. No.";
  if (membership) {
    MAIL.E = "Member Name", MAIL.F = "Address";
  } else {
    MAIL.E = "No. Shares", MAIL.F = "Paid per Share", MAIL.G = "Share Type", MAIL.H = "Member Name";
    MAIL.I = "Address";
  }
}

void fillLine(bool membership) {
  XMAILMERGE.clear();
  MAIL.A = companyFullName(), MAIL.B = COM.REGNO.clip(), MAIL.C = SHCERTPREFIX.clip();
  if (membership) {
    // Membership rows carry the member folio in the paid-per-share field, so the "Cert. No."
    // column receives the folio.
    MAIL.D = SHC.PAIDPERSHARE.clip();
    MAIL.E = rt::trimLeft(SHC.MEMBERNAME.clip());
    MAIL.F = afterOf(SHC.ADDRESS.clip());
  } else {
    MAIL.D = SHC.CERTNO.clip();
    MAIL.E = SHC.NOSHARES.value().toString();
    MAIL.F = SHC.PAIDPERSHARE.clip(), MAIL.G = SHC.SHARETYPE.clip(), MAIL.H = SHC.MEMBERNAME.clip();
    MAIL.I = afterOf(SHC.ADDRESS.clip());
  }
}

}  // namespace

std::string certificateMergeFile(const std::string& mergeFolder, const std::string& companyName) {
  return rt::joinPath(rt::joinPath(rt::joinPath(mergeFolder, "companies"), companyFolderName(companyName)),
                      "sharecerts.csv");
}

long long writeCertificateMergeLines(bool membership) {
  rt::TableUse certs(SHCERTS), file(XMAILMERGE);
  fillHeading(membership);
  // A heading that cannot be added returns -1; a line that fails later stops the walk and returns
  // the count written so far.
  if (XMAILMERGE.add() != rt::kNoError) return -1;
  long long n = 0;
  SHCERTS.clear();
  if (SHCERTS.set(SHC.CERTKEY) != rt::kNoError) return n;
  while (SHCERTS.next() == rt::kNoError) {
    fillLine(membership);
    if (XMAILMERGE.add() != rt::kNoError) break;
    ++n;
  }
  return n;
}

}  // namespace members

namespace {

void exportCertificates(bool membership) {
  // The chosen folder is kept in GLO::DEFAULTMERGEFOLDER; declining the folder request ends the
  // export with nothing written.
  if (!CHOOSEFOLDER("Please select a folder for your mailmerge data files.", GLO::DEFAULTMERGEFOLDER)) return;
  MERGEFILE = members::certificateMergeFile(rt::clip(GLO::DEFAULTMERGEFOLDER.str()), COMP_NAME.clip());
  std::error_code ec;
  // The company folder is created when missing; any error from creating it is ignored here.
  std::filesystem::create_directories(std::filesystem::path(MERGEFILE.str()).parent_path(), ec);
  // A true result from REMOVEFILE ends the export before anything is written.
  if (REMOVEFILE(MERGEFILE.str())) return;
  long long n = 0;
  bool failed = false;
  {
    rt::TableUse company(COMPANY), certs(SHCERTS), file(XMAILMERGE);
    if (membership) {
      COMPANY.clear();
      COM.COMPANYID = currentCompanyId();
      // Only the membership export reads the company record by the current company id; an
      // unreadable company leaves the buffer blank rather than stopping the export.
      if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) COMPANY.clear();
    }
    members::fillHeading(membership);
    failed = XMAILMERGE.add() != rt::kNoError;
    RecordsProcess p;
    p.procedure = membership ? "MembershipCertsMailmergeExport" : "ShareCertsMailmergeExport";
    p.text = "Extracting Share Certificate Details";
    p.tableName = "ShCerts";
    p.total = SHCERTS.records();
    SHCERTS.clear();
    const bool started = !failed && SHCERTS.set(SHC.CERTKEY) == rt::kNoError;
    // After a failed add the walk still runs to the end but writes nothing more, so n counts only
    // the lines written before the failure.
    runRecordsProcess(p, SHCERTS, started, [&] {
      if (failed) return;
      members::fillLine(membership);
      if (XMAILMERGE.add() != rt::kNoError) failed = true;
      else ++n;
    });
  }
  if (failed)
    rt::message("The mailmerge file " + rt::clip(MERGEFILE.str()) + " could not be written: " +
                    rt::clip(XMAILMERGE.errorText()) + "||The export stopped after " + std::to_string(n) + " records.",
                "Export Error", rt::Icon::Hand, rt::BUTTON_OK);
  else if (rt::message(std::to_string(n) + " records exported to: " + rt::clip(MERGEFILE.str()) +
                           "||Click 'Open File...' to view the contents of the generated mailmerge file, or just "
                           "click 'Finish' to close this message.",
                       "Finished", rt::Icon::Information, "Open File...|Finish", 2) == 1)
    ShellOpenFile(0, MERGEFILE.str(), 0);
  if (membership) return;
  // Example: with SHCERTNO 41 and 5 lines written, the last number offered is 45; on Yes,
  // NEWSHARECERTNO becomes 45 and SHCERTNO 46.
  const int32_t last = SHCERTNO + int32_t(n) - 1;
  if (rt::message("Do you wish to update the number of the last share certificate to " + std::to_string(last) + "?",
                  "Last Share Certificate Number", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES) {
    NEWSHARECERTNO = last;
    SHCERTNO = SHCERTNO + int32_t(n);
  }
}

}  // namespace

void ShareCertsMailmergeExport() { exportCertificates(false); }
void MembershipCertsMailmergeExport() { exportCertificates(true); }

}  // namespace tq
