// The letter asking Companies House to record a company's authentication code.
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_report_parts.h"
#include "reports/efiling/efiling_reports.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace office::layout;
using namespace efiling_reports;
namespace rr = rt::report;

constexpr std::uint32_t GREY = 0x808080;

// Same Arial face as the rest of the letter, recoloured to the grey used in the page header and
// footer.
rr::FontSpec grey(double size, int style = 400) {
  rr::FontSpec f = arial(size, style);
  f.colour = GREY;
  return f;
}

}  // namespace

// Prints one letter for the company whose number is in COID: it looks up COMPANY, builds fixed
// bands whose fields point at local strings, and fills those strings in printRecord just before
// the body band prints.
void PRINT_TAG_REQST() {
  PDF_LONGDESCRIPTION = "CAC Code Notification.";
  PDF_SETTEMPFILENAME("CAC code notification");
  rt::TableUse useCompany(COMPANY);
  const int32_t companyId = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  // Clears the buffer so no field of an earlier record is left beside the new key.
  COMPANY.clear();
  COM.COMPANYID = companyId;
  // The lookup counts only when COID's clipped text is exactly the number's decimal form: "0012"
  // parses to 12 but gives "12", so found is false even if company 12 exists.
  const bool found = COID.clip() == std::to_string(companyId) && COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) == 0;

  // The bands keep the addresses of these strings, so they must live until run.run() returns.
  std::string fullName, regAdd, dateText, reg, regNo, cac, sigType, sigName;
  rr::Report report;
  a4Portrait(report, 1906);
  report.bodyX = 698;
  report.bodyW = 6792;
  report.bodyH = 9146;
  report.font = arial(11);
  rr::Band& h = report.pageHeader;
  h.x = 708;
  h.y = 490;
  h.h = 1354;
  h.add(block(&fullName, 240, 0, 6396, 240, grey(12, BOLD)));
  h.add(block(&regAdd, 240, 208 + 40, 6396, 180, grey(10)));
  rr::Band& f = report.pageFooter;
  f.x = 708;
  f.y = 11073;
  f.h = 240;
  f.add(field(&reg, 156, 0, 6500, 170, grey(8)));

  rr::Band body{rr::BandKind::Detail};
  body.h = 6900;
  const rr::FontSpec text = arial(11);
  const std::pair<double, const char*> address[] = {
      {198, "Electronic Filing Administration"}, {375, "Companies House"}, {552, "Crown Way"}, {740, "Cardiff"},
      {927, "CF14 3UZ"}};
  for (const auto& [y, line] : address) body.add(label(line, 302, y, 4000, 220, text));
  body.add(field(&dateText, 3031, 1448, 3469, 220, arial(11, BOLD)));
  body.add(label("Dear Sir/Madam", 302, 1813, 4000, 220, text));
  body.add(label("Online Filing -  Company Authentication Code", 302, 2219, 5000, 220,
                 arial(11, BOLD | rr::FONT_UNDERLINE)));
  body.add(label("Would you please record the details shown below as the \"Company Authentication Code\"", 302, 2646,
                 6400, 220, text));
  body.add(label("for the following company:", 302, 2833, 4000, 220, text));
  body.add(label("Company Name:", 302, 3385, 2100, 220, text));
  body.add(block(&fullName, 2479, 3385, 4021, 220, text));
  body.add(label("Registered Number:", 302, 3740, 2100, 220, text));
  body.add(field(&regNo, 2479, 3740, 4021, 220, text));
  body.add(label("Company Authentication Code:", 302, 4094, 2150, 220, text));
  body.add(field(&cac, 2479, 4094, 4021, 220, text));
  body.add(label("Signed by a serving officer of the company.", 302, 5188, 5000, 220, text));
  body.add(label("Signature", 302, 5833, 1000, 220, text));
  body.add(rule(1198, 6063, 4729));
  body.add(field(&sigType, 1177, 6115, 4000, 220, arial(11, BOLD | rr::FONT_ITALIC)));
  body.add(label("Full Name", 302, 6594, 1000, 220, text));
  body.add(field(&sigName, 1177, 6594, 5000, 220, arial(11, 400 | rr::FONT_UNDERLINE)));

  // With the company missing the source has no rows, so printRecord never runs and no letter body
  // is printed.
  IndexSource source("Company", found ? 1 : 0, {});
  rr::View view(source);
  office::OfficeFrame run(report, view, "", 500, companyId, 0);
  run.frame.printRecord = [&](rr::Report& r) {
    // COM still holds the record read by the lookup above, and every value below comes from it.
    regAdd = addressLines({COM.ADD1.str(), COM.ADD2.str(), COM.ADD3.str(), COM.ADD4.str(), COM.ADD5.str()});
    // The full name, else the name (in the buffer only; nothing is saved).
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    fullName = rt::clip(COM.CORRESPADDRESS.view());
    // Built from the place and number of registration, e.g. place "Wales" and number "0123" give
    // "Registered in Wales No. 0123".
    reg = "Registered in " + COM.PLACEREG.clip() + " No. " + COM.REGNO.clip();
    dateText = dateInWords(rt::today());
    regNo = COM.REGNO.clip();
    // CAC is printed as held, only clipped, with no check of its contents.
    cac = CAC.clip();
    // SIG_NAME is upper-cased in the global itself, so the changed value remains after the letter
    // prints.
    SIG_NAME = rt::upper(SIG_NAME.str());
    sigType = SIG_TYPE.clip();
    sigName = SIG_NAME.clip();
    r.print(body);
  };
  run.run();
}

// Makes the letter callable as a procedure by this name; the thread parameters are ignored.
static ProcedureRegistration registerTagRequest("PRINT_TAG_REQST", [](const rt::ThreadParameters&) { PRINT_TAG_REQST(); });

}  // namespace tq
