/*
 * Prints one manually edited share certificate from the CERT_* globals and records it.
 * PRINT_CERTIFICATE checks the required fields and derives the certificate texts through the cert
 * helpers. It then builds one detail band whose text controls take their fonts from slots read by
 * readFontSlots. The band runs through DocumentRun over a one-item list source, and the record
 * callback passed to DocumentRun writes the log entry and the optional event. After the run,
 * askLastNumber offers to make the certificate's suffix the company's last number.
 */
#include "reports/sharedocs/share_certificate.h"

#include <string>
#include <vector>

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
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/sharedocs/certificate_layout.h"
#include "reports/sharedocs/certificate_record.h"
#include "reports/sharedocs/certificate_rules.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/holder.h"
#include "reports/sharedocs/layout.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace sharedocs;
using namespace sharedocs::layout;

// "Do you wish to update the number of the last share certificate to N?"; on
// Yes the thread's company record and NEWSHARECERTNO take the number.
bool askLastNumber(int32_t number) {
  // The thread's company record is read into COM before the question, so a Yes sets N3 on the
  // current company.
  rt::TableUse companies(COMPANY);
  readCompany(currentCompany());
  const bool yes = rt::message("Do you wish to update the number of the last share certificate to " +
                                   std::to_string(number) + "?",
                               "Last Share Certificate Number", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                               rt::BUTTON_YES) == rt::BUTTON_YES;
  if (yes) {
    COM.N3 = number;
    NEWSHARECERTNO = number;
  }
  return yes;
}

// A text control of a font slot.
rr::Control certificateSlotText(const std::string* value, double x, double y, double w, double h, const rr::FontSpec& font,
                     rr::Align align, bool multiLine = false) {
  // multiLine selects a wrapping block; otherwise a single-line field is used.
  rr::Control c = multiLine ? block(value, x, y, w, h, font, align) : field(value, x, y, w, h, font, align);
  // A zero width becomes 6000 (six inches). A zero height comes from the font size: 12 pt gives
  // 12*1000/72*1.2 = 200.
  if (w == 0) c.w = 6000;
  if (h == 0) c.h = font.size * 1000 / 72 * 1.2;
  return c;
}

}  // namespace

void PRINT_CERTIFICATE() {
  const rt::Decimal shares = rt::Decimal::fromText(CERT_NO_SHARES.clip());
  // The certificate number, a non-zero share count, the share description and the amount paid are
  // required. When any is missing the user is told, GLOBALRESPONSE is set to 2, and nothing is
  // printed or recorded.
  if (CERT_NO.blank() || shares.isZero() || CERT_SHARE_DESCRIPTION.blank() || CERT_PAID_PER_SHARE.blank()) {
    rt::message("Please complete all required fields (in blue) and select share type", "Uncompleted Fields",
                rt::Icon::Exclamation, rt::BUTTON_OK);
    GLOBALRESPONSE = 2;
    return;
  }
  const std::string description = cert::singularDescription(CERT_SHARE_DESCRIPTION.clip(), shares);
  const bool plural = SECOND_MEMBER_FLAG == 1;
  const std::string numbers = cert::distinctiveNumbers(CERT_FROM_NO.value(), CERT_TO_NO.value());
  // With USECOMMAS 1 the five address lines are joined with commas; otherwise the address text is
  // used as entered.
  const std::string address =
      USECOMMAS == 1 ? cert::commaAddress(MA1.clip(), MA2.clip(), MA3.clip(), MA4.clip(), MA5.clip())
                     : CERT_MEMBER_ADDRESS.clip();
  const std::string certNo = CERT_NO.clip(), sharesLine = cert::sharesLine(shares, 12),
                    companyName = ARLONGCONAME.clip(), holders = CERT_MEMBER_NAME.clip(),
                    given = cert::givenLine(GLO::SEAL == 1, CERT_DATE),
                    regLine = cert::registrationLine(COMP_REG_NO.clip());
  const cert::Signing sign = cert::signing(DIRSEC);
  // Sixty-eight dots form each signature line; they are shown only where signing asks for a line.
  const std::string dots(68, '.');
  std::string text;
  PDF_LONGDESCRIPTION = "Manually Edited Share Certificate.";
  PDF_SETTEMPFILENAME("Manually edited share certificate");
  // Company, person and member are captured before the run because the record callback and the run
  // options use them.
  const int32_t company = currentCompany();
  const int32_t person = GLO::PERSONID;
  const std::string member = GLO::MEMBERCOMPANYID.clip();
  rt::TableUse events(EVENTS), log(CERTLOG), companies(COMPANY);

  rr::Report report;
  cert::certificatePage(report);
  const auto slot = cert::readFontSlots();
  rr::Band d{rr::BandKind::Detail};
  d.x = 10;
  d.h = 7698;
  const std::string border = cert::borderFile();
  // The border image is added only when borderFile names a file.
  if (!border.empty())
    d.add(rr::Control{.kind = rr::ControlKind::Image, .x = 563, .y = 73, .w = 10500, .h = 7396, .text = border});
  d.add(label("Certificate No.", 1052, 625, 1050, 229, slot[1]));
  d.add(certificateSlotText(&certNo, 2146, 625, 2667, 229, slot[1], rr::Align::Left));
  d.add(certificateSlotText(&sharesLine, 5208, 625, 5260, 229, slot[2], rr::Align::Right));
  d.add(certificateSlotText(&companyName, 958, 1042, 9729, 1052, slot[3], rr::Align::Centre, true));
  d.add(label("This is to Certify that", 958, 2125, 9729, 271, slot[4], rr::Align::Centre));
  d.add(certificateSlotText(&holders, 958, 2427, 9729, 740, slot[5], rr::Align::Centre, true));
  d.add(certificateSlotText(&text, 958, 3260, 9729, 2177, slot[6], rr::Align::Centre, true));
  d.add(certificateSlotText(&given, 3302, 5594, 6552, 240, slot[7], rr::Align::Right));
  d.add(certificateSlotText(&sign.first, 3125, 6104, 3750, 208, slot[8], rr::Align::Right));
  rr::Control first = certificateSlotText(&dots, 7021, 6104, 3600, 208, slot[8], rr::Align::Left);
  first.hidden = !sign.firstLine;
  d.add(first);
  d.add(certificateSlotText(&sign.second, 3125, 6563, 3750, 208, slot[8], rr::Align::Right));
  rr::Control second = certificateSlotText(&dots, 6979, 6563, 3600, 208, slot[8], rr::Align::Left);
  second.hidden = !sign.secondLine;
  d.add(second);
  d.add(label("A transfer of any of the above-mentioned shares will not be registered unless accompanied by this "
              "certificate",
              958, 6896, 9729, 240, slot[9], rr::Align::Centre));
  d.add(certificateSlotText(&regLine, 3510, 7063, 4625, 188, slot[9], rr::Align::Centre));

  // printRecord sets eventsBefore to the last event id before the page prints. record runs later
  // and compares against it, so printRecord must run first.
  int32_t eventsBefore = 0;
  auto record = [&] {
    std::vector<cert::LogEntry> entries{{company, member, description,
                                         rt::clip(CERT_PREFIX.clip() + " " + std::to_string(CERT_SUFFIX)),
                                         CERT_PREFIX.clip(), CERT_SUFFIX, shares, person, CERT_CONAME.clip()}};
    cert::OwnEvent own;
    // Event texts are built only when CREATE_EVENT is 1; otherwise recordCertificates receives
    // nullptr and writes no own event.
    if (CREATE_EVENT == 1) {
      cert::EventTexts t = cert::eventTexts(certNo, CERT_NO_SHARES.clip(), description, CERT_PAID_PER_SHARE.clip(),
                                            holders, numbers, GLO::SEAL == 1, DIRSEC, USERLOGNAME.str());
      own = {company, CERT_DATE, USERLOGNAME2.clip(), t.description, t.note};
    }
    cert::recordCertificates(entries, GLO::SAVECERTLOG != 0, CERT_DATE, cert::eventAddedSince(eventsBefore, company),
                             CREATE_EVENT == 1 ? &own : nullptr);
  };
  // A one-item source makes printRecord run exactly once, giving a single certificate page.
  size_t one = 1;
  ListSource source("Cert", one);
  rr::View view(source);
  DocumentRun run(report, view, "Share Certificate", 1000,
                  {.company = company, .person = person, .member = member, .defaultNoSave = 0, .saveOption = 1},
                  record);
  run.frame.recordsPerCycle = 1000;
  run.frame.printRecord = [&](rr::Report& r) {
    // The body text is built at print time from the address, the holding sentence, the distinctive
    // numbers and the amount paid.
    text = cert::body(address, cert::holdingSentence(shares, description, plural), numbers, CERT_PAID_PER_SHARE.clip());
    eventsBefore = GETNEXTEVENTID() - 1;
    r.print(d);
  };
  run.run();
  // The question comes after run() returns; its answer is not used here.
  askLastNumber(CERT_SUFFIX);
}

namespace {
ProcedureRegistration regCertificate("PRINT_CERTIFICATE", [](const rt::ThreadParameters&) { PRINT_CERTIFICATE(); });
}  // namespace

}  // namespace tq
