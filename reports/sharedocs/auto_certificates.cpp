/*
 * Prints a batch of share or membership certificates, one page per row of the SHCERTS work table,
 * and then logs what was printed. All rows are read into memory first. A single detail band is
 * built whose text controls point at local strings, and printRecord fills those strings from the
 * current row before each page prints. Each printed page also adds a cert::LogEntry, and the
 * DocumentRun calls the record lambda to write those entries to the certificate log. When the last
 * page was a share certificate, the user is offered to move the company's last certificate number
 * on.
 */
#include <string>
#include <vector>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/work_files/shcerts.h"
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/engine/report_frame.h"
#include "reports/sharedocs/certificate_layout.h"
#include "reports/sharedocs/certificate_record.h"
#include "reports/sharedocs/certificate_rules.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/holder.h"
#include "reports/sharedocs/layout.h"
#include "reports/sharedocs/share_certificate.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace sharedocs;
using namespace sharedocs::layout;

// One row of SHCERTS as read.
struct AutoCertificatesRow {
  std::string name, address, shareType, certNo, paid, memberCoid;
  rt::Decimal shares;
  int32_t certNumber = 0, person = 0;
  // A row counts as a membership certificate when its share count is zero or less, so a negative
  // count also prints as membership.
  bool membership() const { return !(shares > rt::Decimal(0)); }
};

std::vector<AutoCertificatesRow> readAutoCertificateRows() {
  std::vector<AutoCertificatesRow> rows;
  // A failed positioning on CERTKEY yields no rows, which later leads to the no-data message;
  // otherwise rows come back in CERTKEY order.
  if (SHCERTS.set(SHC.CERTKEY) != 0) return rows;
  while (SHCERTS.next() == 0)
    rows.push_back({SHC.MEMBERNAME.clip(), SHC.ADDRESS.clip(), SHC.SHARETYPE.clip(), SHC.CERTNO.clip(),
                    SHC.PAIDPERSHARE.clip(), SHC.MEMBERCOID.clip(), SHC.NOSHARES.value(), SHC.CERTNO_NUMERIC,
                    SHC.PERSONID});
  return rows;
}

rr::Control autoSlotText(const std::string* value, double x, double y, double w, double h, const rr::FontSpec& font,
                     rr::Align align, bool multiLine = false) {
  rr::Control c = multiLine ? block(value, x, y, w, h, font, align) : field(value, x, y, w, h, font, align);
  // A zero height grows with the font: the point size at 1000 units per 72 points, widened by 1.2
  // for line spacing, so a 14-point slot gets 14*1000/72*1.2, about 233.
  if (h == 0) c.h = font.size * 1000 / 72 * 1.2;
  return c;
}

}  // namespace

void PRINT_CERT_AUTO() {
  PDF_SETTEMPFILENAME("Share and membership certificates");
  // Stays 1 until printRecord prints a page, so still being 1 after the run means nothing was
  // printed.
  NO_DATA = 1;
  // A blank SHCERT file name defaults to shcert.tps in the temporary folder before the table uses
  // below are taken.
  if (FIL::SHCERT.blank()) FIL::SHCERT = rt::addSlash(GLO::TEMPFOLDER.clip()) + "shcert.tps";
  rt::TableUse log(CERTLOG), companies(COMPANY), events(EVENTS), batch(SHCERTS);
  const std::vector<AutoCertificatesRow> rows = readAutoCertificateRows();
  const int32_t company = sharedocs::currentCompany();
  readCompany(company);
  ARLONGCONAME = companyFullName();
  COMP_REG_NO = COM.REGNO.clip();
  const std::string prefix = SHCERTPREFIX.clip();
  // The heading and the transfer notice follow the first row only, so a batch that mixes share and
  // membership rows takes the first row's kind for both.
  PDF_LONGDESCRIPTION = !rows.empty() && !rows.front().membership() ? "Share Certificates:" : "Certificates of Membership";
  const bool hideTransferNotice = !rows.empty() && rows.front().membership();
  const std::string companyName = ARLONGCONAME.clip(), given = cert::givenLine(GLO::SEAL == 1, CERT_DATE),
                    regLine = cert::registrationLine(COMP_REG_NO.clip()), dots(68, '.');
  const cert::Signing sign = cert::signing(DIRSEC);
  std::string certificateNo, sharesLine, guarantee, name, address, holding, memorandum, paid;
  std::vector<cert::LogEntry> printed;
  bool lastWasShare = false;

  rr::Report report;
  cert::certificatePage(report);
  const auto slot = cert::readFontSlots();
  rr::Band d{rr::BandKind::Detail};
  d.x = 10;
  d.h = 7698;
  // Empty when there is no border file, in which case the page simply has no image.
  const std::string border = cert::borderFile();
  if (!border.empty())
    d.add(rr::Control{.kind = rr::ControlKind::Image, .x = 563, .y = 104, .w = 10500, .h = 7396, .text = border});
  // The certificate number and the share count share the line at y 625, one left-aligned and one
  // right-aligned in overlapping boxes; the share count is blank on membership pages.
  d.add(label("Certificate No.", 1052, 625, 1050, 229, slot[1]));
  d.add(autoSlotText(&certificateNo, 2146, 625, 7583, 229, slot[1], rr::Align::Left));
  d.add(autoSlotText(&sharesLine, 1063, 625, 9406, 229, slot[2], rr::Align::Right));
  d.add(autoSlotText(&companyName, 958, 1135, 9729, 969, slot[3], rr::Align::Centre, true));
  d.add(label("This is to Certify that", 958, 2250, 9729, 271, slot[4], rr::Align::Centre));
  d.add(autoSlotText(&name, 979, 2510, 9740, 729, slot[5], rr::Align::Centre, true));
  d.add(autoSlotText(&address, 979, 3240, 9729, 240, slot[6], rr::Align::Centre));
  d.add(autoSlotText(&holding, 979, 3594, 9729, 0, slot[6], rr::Align::Centre));
  d.add(autoSlotText(&memorandum, 979, 3938, 9729, 0, slot[6], rr::Align::Centre));
  d.add(autoSlotText(&paid, 990, 4281, 9729, 0, slot[6], rr::Align::Centre));
  d.add(autoSlotText(&given, 990, 5552, 9177, 240, slot[7], rr::Align::Right));
  // Each signing capacity has a dotted line beside it, hidden when signing() gives no line for
  // that position, so choice 3 shows only the first.
  d.add(autoSlotText(&sign.first, 1948, 6104, 5188, 0, slot[8], rr::Align::Right));
  rr::Control first = autoSlotText(&dots, 7333, 6104, 3600, 0, slot[8], rr::Align::Left);
  first.hidden = !sign.firstLine;
  d.add(first);
  d.add(autoSlotText(&sign.second, 1948, 6521, 5188, 0, slot[8], rr::Align::Right));
  rr::Control second = autoSlotText(&dots, 7333, 6521, 3600, 0, slot[8], rr::Align::Left);
  second.hidden = !sign.secondLine;
  d.add(second);
  // The transfer notice and the guarantee line sit in the same spot: the notice is hidden for a
  // batch that starts with a membership row and the guarantee is cleared on share rows, so only
  // one shows when the batch is all of one kind.
  rr::Control notice = label(
      "A transfer of any of the above-mentioned shares will not be registered unless accompanied by this certificate",
      750, 6917, 10125, 188, slot[9], rr::Align::Centre);
  notice.hidden = hideTransferNotice;
  d.add(notice);
  d.add(autoSlotText(&guarantee, 948, 6927, 9729, 229, slot[9], rr::Align::Centre));
  d.add(autoSlotText(&regLine, 3573, 7094, 4458, 188, slot[9], rr::Align::Centre));

  int32_t eventsBefore = 0;
  // Runs after the PDF exists: rereads the company so every entry carries its current name, then
  // writes the log when SAVECERTLOG is set, linked to an events row the print options added after
  // printing began, if there is one.
  auto record = [&] {
    readCompany(company);
    for (cert::LogEntry& e : printed) e.companyName = COM.NAME.clip();
    cert::recordCertificates(printed, GLO::SAVECERTLOG != 0, CERT_DATE, cert::eventAddedSince(eventsBefore, company),
                             nullptr);
  };
  size_t count = rows.size();
  ListSource source("Shcerts", count);
  rr::View view(source);
  DocumentRun run(report, view, "Share Certificates", static_cast<long>(count),
                  {.company = company, .defaultNoSave = 0, .saveOption = 1}, record);
  run.frame.printRecord = [&](rr::Report& r) {
    // source.index() is the view's current position, which matches the order of the rows read
    // above.
    const AutoCertificatesRow& row = rows[source.index()];
    // A name containing a line break is treated as joint holders, switching the holding sentence
    // to the plural.
    const bool plural = row.name.find('\n') != std::string::npos || row.name.find('\r') != std::string::npos;
    cert::LogEntry e;
    e.company = company;
    e.memberCoid = row.memberCoid;
    e.person = row.person;
    if (!row.membership()) {
      // For exactly one share the description is made singular.
      const std::string description = cert::singularDescription(row.shareType, row.shares);
      sharesLine = cert::sharesLine(row.shares, 15);
      guarantee.clear();
      certificateNo = rt::clip(prefix + " " + row.certNo);
      holding = cert::holdingSentence(row.shares, description, plural);
      memorandum = "subject to the Memorandum and Articles of Association of the Company and that upon";
      // The paid line uses the global CERT_PAID_PER_SHARE for every row, not the row's own paid
      // field.
      paid = "each of such Shares the sum of " + CERT_PAID_PER_SHARE.clip() + " has been paid";
      e.description = description;
      // The log number is the prefix and certificate number with leading spaces removed, cut to 20
      // characters; the suffix is the certificate number's numeric value and the share count is
      // truncated to whole shares.
      e.numberText = rt::left(rt::trimLeft(prefix + " " + row.certNo), 20);
      e.prefix = prefix;
      e.suffix = static_cast<int32_t>(rt::Decimal::fromText(row.certNo).toInt64());
      e.shares = row.shares.truncate(0);
      PDF_LONGDESCRIPTION = PDF_LONGDESCRIPTION.clip() + "\r\n" + row.name + ": Cert. No. " + certificateNo + " for " +
                            row.shares.toString() + " share(s) (" + CERT_PAID_PER_SHARE.clip() + " paid per share)";
    } else {
      sharesLine.clear();
      guarantee = "Certificate of Membership for a Company limited by guarantee and not having a share capital";
      certificateNo = rt::clip(prefix + " " + row.paid);
      holding = plural ? "are members of the above-named Company" : "is a member of the above-named Company";
      memorandum = "subject to the Memorandum and Articles of Association of the Company";
      paid.clear();
      e.description = "Certificate of Membership";
      e.numberText = rt::left(rt::trimLeft(prefix + " " + row.certNo), 20);
      // For membership certificates the whole number text is stored as the prefix, with a zero
      // suffix and no shares.
      e.prefix = e.numberText;
      e.suffix = 0;
      e.shares = rt::Decimal(0);
      PDF_LONGDESCRIPTION = PDF_LONGDESCRIPTION.clip() + "\r\n" + row.name + ": Cert. No. " + certificateNo;
    }
    name = row.name;
    address = row.address;
    CERT_CONAME = COMP_NAME.clip();
    // Overwritten on every page, so after the run SHCERTNO holds the last row's number; rows "101"
    // then "102" leave 102.
    SHCERTNO = static_cast<int32_t>(rt::Decimal::fromText(row.certNo).toInt64());
    // Likewise reflects only the last row printed.
    lastWasShare = !row.membership();
    printed.push_back(e);
    // Marks the events position once, before the first page, so eventAddedSince later finds only
    // an event newer than this.
    if (printed.size() == 1) eventsBefore = GETNEXTEVENTID() - 1;
    // The strings above must be filled before this call because the band's controls read them when
    // the page prints.
    r.print(d);
    NO_DATA = 0;
  };
  run.run();
  if (NO_DATA == 1) {
    noReportInformation();
    return;
  }
  // Only a batch whose last page was a share certificate offers to update the number.
  if (!lastWasShare) return;
  if (rt::message("Do you wish to update the number of the last share certificate to " + std::to_string(SHCERTNO) + "?",
                  "Last Share Certificate Number", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) == rt::BUTTON_YES) {
    readCompany(company);
    // On Yes the company's last number and NEWSHARECERTNO take the last printed number and
    // SHCERTNO moves one past it: 102 is stored and 103 comes next.
    COM.N3 = SHCERTNO;
    NEWSHARECERTNO = SHCERTNO;
    ++SHCERTNO;
  }
}

namespace {
// Makes the report callable by the name PRINT_CERT_AUTO through the procedure registry; the thread
// parameters are ignored.
ProcedureRegistration regAuto("PRINT_CERT_AUTO", [](const rt::ThreadParameters&) { PRINT_CERT_AUTO(); });
}  // namespace

}  // namespace tq
