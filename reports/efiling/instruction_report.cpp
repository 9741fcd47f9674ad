// One e-filing instruction with its transactions, as a summary or in full
// detail, and optionally the client's signed authority appended.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/queues/pdf_list.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/cert.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_report_parts.h"
#include "reports/efiling/efiling_reports.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office::layout;
using namespace efiling_reports;
namespace rr = rt::report;

// Prints one e-filing instruction from the current EFL record. It shows a header of company,
// presenter, envelope and dates, optional sections of instruction text and e-mail, the attachment
// name, the transactions from EF_LOG_TRANS, and an End of Report band. InstructionLayout owns
// every band and binds its controls to its own strings, so each step assigns those strings and
// then prints a band; section() and pair() do this for headed text and for label–value lines at
// two indents. EF_PRINT_LOG_HEADER's switches, each tested for == 1, choose which parts print.
// After the frame writes the PDF, printOptions can merge in a found attachment and then hands the
// file over.
constexpr double kInstructionWidth = 7250;
// This is the x where every value column starts. Labels at 83 end at 2275 and labels at 365 end at
// 2277, just left of it.
constexpr double VALUE_X = 2292;

// The bands of the report; labels of a transaction's sections stand at 365.
struct InstructionLayout {
  rr::Report report;
  std::string coName, regNo;
  std::string current;  // the line a text band prints
  rr::Band header{rr::BandKind::Detail};
  rr::Band attachment{rr::BandKind::Detail};
  rr::Band summaryStart{rr::BandKind::Detail}, summary{rr::BandKind::Detail};
  rr::Band txStart{rr::BandKind::Detail}, chCodes{rr::BandKind::Detail};
  rr::Band end{rr::BandKind::Detail};
  // Each kind of line comes in two bands, one at x 83 for the instruction and one at x 365 for
  // transaction sections. The indented flag of section() and pair() chooses between them.
  rr::Band text83{rr::BandKind::Detail}, text365{rr::BandKind::Detail};
  rr::Band pair83{rr::BandKind::Detail}, pair365{rr::BandKind::Detail};
  rr::Band heading83{rr::BandKind::Detail}, heading365{rr::BandKind::Detail};
  // These strings are shared by both variants of the pair and heading bands. section() and pair()
  // set them just before printing.
  std::string pairLabel, pairValue, headingText;
  // Member order here must match the brace list that fills h in EF_PRINT_LOG_HEADER, which assigns
  // by position.
  struct Header {
    std::string companyName, presenter, presenterId, envelope, form, status, created, createdTime, submitted,
        submittedTime, accepted, acceptedTime;
  } h;
  std::string attachName, attachChecksum;
  struct Tx {
    std::string heading, date, time, type, memo, status, rejectCode, rejectText, iteration, envCode, envText, reference,
        contact, comment;
  } tx;

  InstructionLayout() {
    a4Portrait(report, 1156);
    report.bodyX = 510;
    report.bodyH = 9521;
    rr::Band& ph = report.pageHeader;
    ph.x = 510;
    ph.h = 700;
    ph.add(block(&coName, 0, 0, 5594, 220, arial(10, BOLD)));
    ph.add(label("Efiling Report", 5650, 0, kInstructionWidth - 5650, 220, arial(10, BOLD), rr::Align::Right));
    ph.add(label("Company Reg. No.", 0, 420, 1200, 170, arial(8, BOLD)));
    ph.add(field(&regNo, 1250, 420, 2000, 170, arial(8, BOLD)));
    ph.add(rule(0, 640, kInstructionWidth));

    // Nine rows sit 230 apart from y 60. The last starts at 1900 and ends at 2100, inside the 2170
    // band.
    header.h = 9 * 230 + 100;
    const char* labels[] = {"Company Name:",
                            "Presenter:",
                            "Companies House Presenter ID:",
                            "Companies House \"Envelope No.\"",
                            "Form No.",
                            "Efiling Status:",
                            "Instruction Created:",
                            "Instruction Submitted",
                            "Instruction Accepted"};
    // values[i] belongs to labels[i], so the two arrays must keep the same order. The three times
    // are bound separately below.
    std::string* values[] = {&h.companyName, &h.presenter, &h.presenterId, &h.envelope, &h.form,
                             &h.status,      &h.created,   &h.submitted,   &h.accepted};
    for (int i = 0; i < 9; ++i) {
      double y = 60 + i * 230;
      header.add(label(labels[i], 83, y, VALUE_X - 100, 200, arial(10)));
      // Row 0 (company name) is a wrapping block across the full width. Row 5 (status) is bold and
      // 1000 wider than the other fields.
      bool bold = i == 0 || i == 5;
      header.add(i == 0 ? block(values[i], VALUE_X, y, kInstructionWidth - VALUE_X, 200, arial(10, BOLD))
                        : field(values[i], VALUE_X, y, 800 + (i == 5 ? 3000 : 2000), 200,
                                arial(10, bold ? BOLD : 400)));
    }
    // The times share rows 6 to 8 (y 1440, 1670, 1900) with their dates and start at x 3094.
    header.add(field(&h.createdTime, 3094, 60 + 6 * 230, 900, 200, arial(10)));
    header.add(field(&h.submittedTime, 3094, 60 + 7 * 230, 900, 200, arial(10)));
    header.add(field(&h.acceptedTime, 3094, 60 + 8 * 230, 900, 200, arial(10)));

    attachment.h = 520;
    attachment.add(label("Attachment Filename:", 83, 60, VALUE_X - 100, 200, arial(10)));
    attachment.add(block(&attachName, VALUE_X, 60, kInstructionWidth - VALUE_X, 200, arial(10)));
    attachment.add(label("Attachment Checksum:", 83, 290, VALUE_X - 100, 200, arial(10)));
    attachment.add(field(&attachChecksum, VALUE_X, 290, 2000, 200, arial(10)));

    summaryStart.h = 360;
    summaryStart.add(label("Detail Created", 83, 80, 1400, 200, arial(10, BOLD)));
    summaryStart.add(label("Entry Type", 1604, 80, 3000, 200, arial(10, BOLD)));
    summaryStart.add(rule(0, 310, kInstructionWidth));
    summary.h = 400;
    summary.add(field(&tx.date, 83, 0, 740, 200, arial(10)));
    summary.add(field(&tx.time, 833, 0, 740, 200, arial(10)));
    summary.add(field(&tx.type, 1604, 0, kInstructionWidth - 1604, 200, arial(10)));
    summary.add(block(&tx.memo, 1604, 210, kInstructionWidth - 1604, 170, arial(8, 400 | rr::FONT_ITALIC)));

    txStart.h = 360;
    txStart.add(field(&tx.heading, 83, 80, 1700, 200, arial(10, BOLD)));
    txStart.add(field(&tx.date, 1800, 80, 900, 200, arial(10, BOLD)));
    txStart.add(field(&tx.time, 2700, 80, 800, 200, arial(10, BOLD)));
    txStart.add(field(&tx.type, 3500, 80, kInstructionWidth - 3500, 200, arial(10, BOLD)));
    txStart.add(rule(0, 310, kInstructionWidth));

    // The heading and its rule take 360, then nine rows of 230 follow: 360 + 2070 = 2430.
    chCodes.h = 360 + 9 * 230;
    chCodes.add(label("Companies House Codes", 365, 60, 3000, 200, arial(10, BOLD)));
    chCodes.add(rule(365, 290, kInstructionWidth - 365));
    const char* chLabels[] = {"Document Processing Status", "Reject Code:",       "Reject Text:",
                              "Reject Data Iteration:",     "Envelope Exception Code:",
                              "Envelope Exception Text:",   "Reject Reference:", "Examiner Contact:",
                              "Examiner Comment:"};
    std::string* chValues[] = {&tx.status,  &tx.rejectCode, &tx.rejectText, &tx.iteration, &tx.envCode,
                               &tx.envText, &tx.reference,  &tx.contact,    &tx.comment};
    for (int i = 0; i < 9; ++i) {
      // Rows start at 360, just below the rule at 290, so row 8 starts at 2200.
      double y = 360 + i * 230;
      chCodes.add(label(chLabels[i], 365, y, VALUE_X - 380, 200, arial(10)));
      chCodes.add(block(chValues[i], VALUE_X, y, kInstructionWidth - VALUE_X, 200, arial(10)));
    }

    for (auto [band, x] : {std::pair{&heading83, 83.0}, std::pair{&heading365, 365.0}}) {
      band->h = 340;
      band->add(field(&headingText, x, 60, 4000, 200, arial(10, BOLD)));
      band->add(rule(x, 290, kInstructionWidth - x));
    }
    for (auto [band, x] : {std::pair{&text83, 83.0}, std::pair{&text365, 365.0}}) {
      band->h = 200;
      // Both text bands print current, which printLines is handed along with the band.
      band->add(block(&current, x, 0, kInstructionWidth - x, 190, arial(10)));
    }
    for (auto [band, x] : {std::pair{&pair83, 83.0}, std::pair{&pair365, 365.0}}) {
      band->h = 230;
      band->add(field(&pairLabel, x, 0, 1000, 200, arial(10)));
      band->add(block(&pairValue, VALUE_X, 0, kInstructionWidth - VALUE_X, 200, arial(10)));
    }

    end.h = 600;
    end.add(rule(0, 120, kInstructionWidth));
    end.add(label("End of Report", 0, 200, kInstructionWidth, 220, arial(10, BOLD), rr::Align::Centre));
    end.add(rule(0, 480, kInstructionWidth));

    rr::Band& f = report.pageFooter;
    f.h = 250;
    // "Page" ends 20 left of the centre at 3625 and the number starts 20 right of it.
    f.add(rr::Control{.kind = rr::ControlKind::String, .x = 0, .y = 0, .w = kInstructionWidth / 2 - 20, .h = 200,
                      .text = "Page", .font = arial(10), .align = rr::Align::Right});
    f.add(rr::Control{.kind = rr::ControlKind::PageNumber, .x = kInstructionWidth / 2 + 20, .y = 0, .w = 600, .h = 200,
                      .font = arial(10), .align = rr::Align::Left});
  }

  // A bold heading, a rule and the lines of `text`.
  void section(rr::Report& r, bool indented, const std::string& heading, const std::string& text) {
    // headingText is set first because the heading band reads it through its pointer when it
    // prints.
    headingText = heading;
    r.print(indented ? heading365 : heading83);
    printLines(r, indented ? text365 : text83, current, text);
  }
  void pair(rr::Report& r, bool indented, const std::string& l, const std::string& v) {
    pairLabel = l;
    pairValue = v;
    r.print(indented ? pair365 : pair83);
  }
};

// @d06b is used for dates and @t04 for times, for both the instruction and its transactions.
std::string instructionDate(int32_t d) { return rt::format(d, "@d06b"); }
std::string timeText(int32_t t) { return rt::format(t, "@t04"); }

}  // namespace

void EF_PRINT_LOG_HEADER(std::string_view reportType, int32_t, int32_t, uint8_t headerNotes,
                         uint8_t headerInstructionData, uint8_t headerEmailBody, uint8_t headerEmailHeaders,
                         uint8_t detailedTx, uint8_t txChCodes, uint8_t txEmailBody, uint8_t, uint8_t txEmailHeaders,
                         uint8_t txNotes, uint8_t headerPrintPdf) {
  // The report type is clipped and cut to 20 characters before it is compared with "Transaction"
  // and passed to detailHeading.
  const std::string type = rt::cut(rt::clip(reportType), 20);
  rt::TableUse useCert(CERT, rt::AccessMode::ReadOnlyShared), useLog(EF_LOG_HEADER), useTrans(EF_LOG_TRANS),
      useCompany(COMPANY), usePresenters(PRESENTERS);
  fetchCompanyAndPresenter(EFL.COMPANYID);
  PDF_LONGDESCRIPTION = "eFiling Report.";
  PDF_SETTEMPFILENAME("eFiling report");

  InstructionLayout L;
  L.coName = ARLONGCONAME.clip();
  L.regNo = COM.REGNO.clip();

  // The transaction in full detail, with the sections its switches ask for.
  auto printFull = [&](rr::Report& r, int32_t counter) {
    // The masked body is computed for every transaction, even when no section prints it.
    const std::string body = maskPrintedSecrets(EFLTRAN.BODYTEXTBLOB.view());
    L.tx.heading = detailHeading(type, counter);
    L.tx.date = instructionDate(EFLTRAN.DATE);
    L.tx.time = timeText(EFLTRAN.TIME);
    L.tx.type = EFLTRAN.TYPEENTRY.clip();
    r.print(L.txStart);
    // The Companies House codes band prints only when txChCodes is 1. The numeric codes are turned
    // into text with to_string.
    if (txChCodes == 1) {
      L.tx.status = std::to_string(EFLTRAN.DOCPROCESSINGSTATUS);
      L.tx.rejectCode = EFLTRAN.REJECTCODE.clip();
      L.tx.rejectText = EFLTRAN.REJECTTEXT.clip();
      L.tx.iteration = std::to_string(EFLTRAN.REJECTDATAITERATION);
      L.tx.envCode = EFLTRAN.REJECTENVELOPEEXCEPTIONCODE.clip();
      L.tx.envText = EFLTRAN.REJECTENVELOPEEXCEPTIONTEXT.clip();
      L.tx.reference = EFLTRAN.REJECTREFERENCE.clip();
      L.tx.contact = EFLTRAN.REJECTEXAMINERCONTACT.clip();
      L.tx.comment = EFLTRAN.REJECTEXAMINERCOMMENT.clip();
      r.print(L.chCodes);
    }
    if (txEmailBody == 1) {
      // E-mail entries print the address, subject and sent text. Any other entry prints its masked
      // body as transaction data instead.
      if (isEmailEntryType(EFLTRAN.TYPEENTRY.str())) {
        L.pair(r, true, "To:", EFLTRAN.TOADDRESS.clip());
        L.pair(r, true, "Subject:", EFLTRAN.SUBJECT.clip());
        L.section(r, true, "Email Body:", std::string(EFLTRAN.SENTEMAILTEXT.view()));
      } else {
        L.section(r, true, "Transaction Data:", body);
      }
    }
    // The headers section is skipped when the headers are blank after clipping, so no empty
    // heading prints.
    if (txEmailHeaders == 1 && !rt::clip(EFLTRAN.RECEIVEDEMAILHEADERS.view()).empty())
      L.section(r, true, "Received Email Headers:", std::string(EFLTRAN.RECEIVEDEMAILHEADERS.view()));
    if (txNotes == 1) L.section(r, true, "Notes:", std::string(EFLTRAN.USERMEMO.view()));
  };

  office::TableSource source(CERT, -1, "Cert");
  rr::View view(source);
  office::OfficeFrame run(L.report, view, "", std::max(1, CERT.records()), 0, 1);
  run.frame.recordsPerCycle = 1000;
  run.frame.printRecord = [&](rr::Report& r) {
    const std::string headerBody = maskPrintedSecrets(EFL.BODYTEXTBLOB.view());
    // Fields are assigned by position in Header's member order, with each date followed by its
    // time.
    L.h = {EFL.COMPANYNAME.clip(),
           PRE.NAME.clip(),
           PRE.CHEF_PRESENTERID.clip(),
           rt::format(EFL.ENVELOPENUMBER, "@n06"),
           EFL.FORMNUMBER.clip(),
           EFL.FILINGSTATUS.clip(),
           instructionDate(EFL.DATECREATED),
           timeText(EFL.TIMECREATED),
           instructionDate(EFL.DATESUBMITTED),
           timeText(EFL.TIMESUBMITTED),
           instructionDate(EFL.DATEACCEPTED),
           timeText(EFL.TIMEACCEPTED)};
    r.print(L.header);
    L.section(r, false, "Instruction Details:", std::string(EFL.DETAILSOFINSTRUCTION.view()));
    if (headerNotes == 1) L.section(r, false, "Notes:", std::string(EFL.USERMEMO.view()));
    if (headerInstructionData == 1) L.section(r, false, "Instruction Data:", headerBody);
    if (headerEmailBody == 1) {
      L.pair(r, false, "From:", EFL.FROMADDRESS.clip());
      L.pair(r, false, "To:", EFL.TOADDRESS.clip());
      L.pair(r, false, "Subject:", EFL.SUBJECT.clip());
      L.section(r, false, "Email Body:", std::string(EFL.OTHEREMAILTEXT.view()));
    }
    if (headerEmailHeaders == 1)
      L.section(r, false, "Received Email Headers:", std::string(EFL.RECEIVEDEMAILHEADERS.view()));
    // The attachment band prints only when the instruction names a PDF. The checksum is widened to
    // int64 for the @n012 picture.
    if (!EFL.PDF_FILENAME.clip().empty()) {
      L.attachName = EFL.PDF_FILENAME.clip();
      L.attachChecksum = rt::format(int64_t(EFL.ATTACHMENTCHECKSUM), "@n012");
      r.print(L.attachment);
    }
    // Any type other than "Transaction", including the default "Instruction", lists every
    // transaction of this header. "Transaction" prints only the current EFLTRAN record in full,
    // with counter 0.
    if (type != "Transaction") {
      int32_t counter = 0;
      const int32_t headerId = EFL.EF_LOG_HEADERID;
      // Clearing the buffer and setting only the header id makes setAt on BYEF_LOG_HEADERID start
      // at this header's transactions. The loop stops at the first record of another header or
      // when next() fails.
      EF_LOG_TRANS.clear();
      EFLTRAN.EF_LOG_HEADERID = headerId;
      if (EF_LOG_TRANS.setAt(EF_LOG_TRANS_RECORD::BYEF_LOG_HEADERID) == 0) {
        while (EF_LOG_TRANS.next() == 0 && EFLTRAN.EF_LOG_HEADERID == headerId) {
          ++counter;
          if (detailedTx == 1) {
            printFull(r, counter);
          } else {
            // The column headings print before the first summary row only, so a header with no
            // transactions shows none.
            if (counter == 1) r.print(L.summaryStart);
            L.tx.date = instructionDate(EFLTRAN.DATE);
            L.tx.time = timeText(EFLTRAN.TIME);
            L.tx.type = EFLTRAN.TYPEENTRY.clip();
            // In the summary the memo is cut to 255 characters.
            L.tx.memo = rt::cut(std::string(EFLTRAN.USERMEMO.view()), 255);
            r.print(L.summary);
          }
        }
      }
    } else {
      printFull(r, 0);
    }
    r.print(L.end);
  };
  // Both values are read before run(), so the hand-over uses the COID and attachment name as they
  // stand when the report starts.
  const int32_t companyId = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  const std::string attachmentName = EFL.PDF_FILENAME.clip();
  run.frame.printOptions = [&](const std::string& pdf) {
    if (headerPrintPdf == 1) {
      // PDFLIST is emptied, then gets the same files, in the same order, as the merge: the written
      // report first, then the attachment.
      PDFLIST.free();
      std::vector<std::string> files;
      std::error_code ec;
      if (std::filesystem::exists(pdf, ec)) files.push_back(pdf);
      if (auto found = consentryAttachment(GLO::DATAPATH.clip(), attachmentName)) files.push_back(*found);
      for (const std::string& f : files) {
        PDFLIST.clear();
        PDFLIST.FILENAME = f;
        PDFLIST.add();
      }
      // Nothing is merged when neither file is found. The merge writes its result back over the
      // report's own path.
      if (!files.empty()) {
        MergeLabels labels{PDF_FILENAME.clip(), PDF_EMAILSUBJECT.clip(), PDF_EMAILSUBJECT.clip(),
                           GLO::PRODUCTNAME.clip(), GLO::PRODUCTNAME.clip()};
        mergePdfs(files, pdf, &labels);
      }
    }
    // The hook runs whether or not a merge took place.
    if (office::hooks().printOptions) office::hooks().printOptions(pdf, companyId, 1);
  };
  run.run();
}

// Started by name with the report type: the summary with every switch off.
static ProcedureRegistration registerLogHeader("EF_PRINT_LOG_HEADER", [](const rt::ThreadParameters& p) {
  // An empty first parameter gives the type "Instruction". The third argument is today's date.
  EF_PRINT_LOG_HEADER(p.p1.empty() ? "Instruction" : p.p1, 0, rt::today(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
});

}  // namespace tq
