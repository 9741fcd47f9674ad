// One e-mail of the e-filing log: a received e-mail logged as an instruction
// of its own, or an e-mail sent as a step of an instruction.
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/work_files/cert.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/efiling/efiling_report_parts.h"
#include "reports/efiling/efiling_reports.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office::layout;
using namespace efiling_reports;
namespace rr = rt::report;

// The e-mail text in Courier New, then "Notes", a rule and the notes.
struct EmailLayout {
  // Prints one logged e-mail as a PDF: a page header that each entry point builds, the e-mail text
  // in Courier New, then a Notes heading, a rule and the notes. Each entry point opens its tables,
  // names the PDF, builds an EmailLayout with its own body position and text width, binds header
  // fields to strings from value(), and calls run(). run() hands the layout to an OfficeFrame over
  // the CERT table. Both text bands print through the one string current, which printLines is
  // handed along with each band.
  rr::Report report;
  rr::Band mailLine{rr::BandKind::Detail}, notesHead{rr::BandKind::Detail}, noteLine{rr::BandKind::Detail};
  std::string current;
  // Header fields keep pointers to these strings, so each string has its own heap allocation. A
  // plain vector<string> would move its strings when it grows and leave those pointers dangling.
  std::vector<std::unique_ptr<std::string>> values;

  EmailLayout(double bodyX, double bodyY, double textWidth) {
    a4Portrait(report, bodyY);
    report.bodyX = bodyX;
    report.pageHeader.x = bodyX;
    report.pageFooter.x = bodyX;
    mailLine.h = 190;
    mailLine.add(block(&current, 0, 0, textWidth, 180, rr::FontSpec{"Courier New", 10, 400, 0}));
    notesHead.h = 400;
    notesHead.add(label("Notes", 0, 100, 2000, 200, arial(10, BOLD)));
    notesHead.add(rule(0, 330, textWidth));
    noteLine.h = 200;
    noteLine.add(block(&current, 0, 0, textWidth, 190, arial(10)));
    rr::Band& f = report.pageFooter;
    f.h = 250;
    // The label ends 20 left of the page centre (7250 / 2 = 3625) and the page number starts 20
    // right of it, so "Page n" reads as one phrase around the centre.
    f.add(label("Page", 0, 0, 7250 / 2 - 20, 200, arial(10), rr::Align::Right));
    f.add(rr::Control{.kind = rr::ControlKind::PageNumber, .x = 7250 / 2 + 20, .y = 0, .w = 600, .h = 200,
                      .font = arial(10), .align = rr::Align::Left});
  }
  // Returns a new string whose address stays fixed for the life of the layout, ready to bind to a
  // header field.
  std::string& value() {
    values.push_back(std::make_unique<std::string>());
    return *values.back();
  }
  void run(int32_t companyId, uint8_t defaultNoSave, const std::string& text, const std::string& notes) {
    office::TableSource source(CERT, -1, "Cert");
    rr::View view(source);
    // max(1, ...) keeps the record figure passed to the frame at 1 or more when CERT holds no
    // records.
    office::OfficeFrame frame(report, view, "", std::max(1, CERT.records()), companyId, defaultNoSave);
    frame.frame.recordsPerCycle = 1000;
    // The printed text comes from the arguments, not from the CERT record. The notes heading
    // prints whatever the notes hold.
    frame.frame.printRecord = [&](rr::Report& r) {
      printLines(r, mailLine, current, text);
      r.print(notesHead);
      printLines(r, noteLine, current, notes);
    };
    frame.run();
  }
};

}  // namespace

void EF_PRINTEMAIL() {
  rt::TableUse useCert(CERT, rt::AccessMode::ReadOnlyShared), useLog(EF_LOG_HEADER);
  PDF_LONGDESCRIPTION = "eFiling email.";
  PDF_SETTEMPFILENAME("eFiling email");
  EmailLayout L(500, 1729, 6760);
  rr::Band& h = L.report.pageHeader;
  h.h = 1150;
  const std::pair<const char*, std::string> lines[] = {
      {"From:", EFL.FROMADDRESS.clip()},
      {"To:", EFL.TOADDRESS.clip()},
      {"Received:", rt::format(EFL.DATECREATED, "@d06b") + "  " + rt::format(EFL.TIMECREATED, "@t04")},
      {"Subject:", rt::cut(EFL.SUBJECT.clip(), 100)}};
  // Rows fall at y 100, 350, 600 and 850. The last row ends at 1050, inside the 1150-high header.
  double y = 100;
  for (const auto& [text, v] : lines) {
    h.add(label(text, 177, y, 700, 200, arial(10, BOLD)));
    std::string& value = L.value();
    value = v;
    h.add(field(&value, 906, y, 7250 - 906, 200, arial(10, BOLD)));
    y += 250;
  }
  // COID is parsed with atol, so a value that is not a number gives company 0. This variant passes
  // 1 as defaultNoSave, where the sent variant passes 0.
  L.run(static_cast<int32_t>(std::atol(COID.clip().c_str())), 1, std::string(EFL.OTHEREMAILTEXT.view()),
        std::string(EFL.USERMEMO.view()));
}

void EF_PRINTEMAILSENT() {
  rt::TableUse useCert(CERT, rt::AccessMode::ReadOnlyShared), useLog(EF_LOG_HEADER), useCompany(COMPANY),
      useTrans(EF_LOG_TRANS);
  PDF_LONGDESCRIPTION = "eFiling Email Sent.";
  PDF_SETTEMPFILENAME("eFiling email sent");
  EmailLayout L(490, 1500, 6958);
  rr::Band& h = L.report.pageHeader;
  h.h = 950;
  std::string& name = L.value();
  // The name is cut to 50 characters. It shares the top row with the entry type, which is
  // right-aligned from x 3600.
  name = rt::cut(COM.NAME.clip(), 50);
  std::string& type = L.value();
  type = EFLTRAN.TYPEENTRY.clip();
  h.add(field(&name, 83, 0, 3500, 220, arial(10, BOLD)));
  h.add(field(&type, 3600, 0, 7250 - 3600, 220, arial(10, BOLD), rr::Align::Right));
  std::string& envelope = L.value();
  envelope = rt::format(EFL.ENVELOPENUMBER, "@n06");
  std::string& form = L.value();
  form = EFL.FORMNUMBER.clip();
  h.add(label("Envelope No.", 83, 300, 900, 200, arial(10)));
  h.add(field(&envelope, 1010, 300, 1500, 200, arial(10)));
  h.add(label("Form No.", 83, 530, 900, 200, arial(10)));
  h.add(field(&form, 1010, 530, 1500, 200, arial(10)));
  // The rule at 800 closes the 950-high header under the Envelope and Form rows at 300 and 530.
  h.add(rule(0, 800, 7250));
  // Handed over for the instruction's company, whatever COID holds.
  L.run(EFL.COMPANYID, 0, std::string(EFLTRAN.SENTEMAILTEXT.view()), std::string(EFLTRAN.USERMEMO.view()));
}

// Both procedures are started by name and ignore the thread parameters. They print whatever EFL
// record is current, and the sent variant also the current EFLTRAN and COM records.
static ProcedureRegistration registerEmail("EF_PRINTEMAIL", [](const rt::ThreadParameters&) { EF_PRINTEMAIL(); });
static ProcedureRegistration registerEmailSent("EF_PRINTEMAILSENT",
                                               [](const rt::ThreadParameters&) { EF_PRINTEMAILSENT(); });

}  // namespace tq
