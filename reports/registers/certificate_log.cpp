/*
 * Prints the share certificate log of the current company: one line per log record, in
 * company/date key order. Each line shows the holder's name, looked up through the member and
 * person tables, with the notes beneath it. holderName and certificateNotes build the two text
 * values that printRecord stores just before each line prints, into strings the detail band points
 * at. Unlike the register sections, this report has no part or section switch.
 */
#include "reports/registers/certificate_log.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/register_frame.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// Each part is clipped and empty parts are skipped, so no doubled or edge blanks appear. ("Mr",
// "", "Brown") gives "Mr Brown", and three empty parts give an empty string.
std::string holderName(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string out;
  for (std::string_view part : {title, forenames, surname}) {
    std::string p = rt::clip(part);
    if (p.empty()) continue;
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

// Only the cancelled branch clips the notes; notes that are not cancelled are returned exactly as
// stored. A cancelled log line with empty notes gives the prefix alone, trailing blank included.
std::string certificateNotes(bool cancelled, std::string_view notes) {
  std::string n = rt::clip(notes);
  return cancelled ? "** Certificate Cancelled ** " + n : std::string(notes);
}

}  // namespace registers

void PRINT_SHARECERTLOG_COMPANY() {
  namespace rr = rt::report;
  using namespace office::layout;
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = "Share Certificate Log.";
  PDF_SETTEMPFILENAME("Share Certificate Log");
  rt::TableUse log(CERTLOG), members(MEMBERS), persons(PERSON), companies(COMPANY);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 1021;
  report.bodyY = 1635;
  report.bodyH = 8833;
  std::string name = ARLONGCONAME.clip(), regNo = COMP_REG_NO.clip(), member, notes;
  rr::Band& h = report.pageHeader;
  h.x = 1021, h.y = 490, h.h = 1104;
  h.add(field(&name, 31, 104, 4948, 200, arial(10, BOLD)));
  h.add(label("Company Reg. No.", 31, 344, 1050, 160, arial(8, BOLD)));
  h.add(field(&regNo, 1104, 344, 2000, 160, arial(8, BOLD)));
  h.add(label("Share Certificate Log", 5010, 104, 1700, 200, arial(10, BOLD)));
  h.add(rule(31, 531, 6552));
  h.add(label("Date", 31, 927, 600, 160, arial(8, BOLD)));
  h.add(label("Share Type", 698, 927, 2000, 160, arial(8, BOLD)));
  h.add(label("Certificate No.", 2813, 927, 880, 160, arial(8, BOLD)));
  h.add(label("Member", 3698, 927, 2000, 160, arial(8, BOLD)));
  h.add(label("No. Shares", 5979, 927, 700, 160, arial(8, BOLD)));
  rr::Band& f = report.pageFooter;
  f.x = 1021, f.y = 10479, f.h = 229;
  f.add(rule(10, 31, 6521));
  f.add(computed([] { return VERSION_FOOTER.clip(); }, 10, 52, 2417, 160, arial(8)));
  f.add(computed([] { return FOOTER_TEXT.clip(); }, 2458, 52, 2406, 160, arial(8)));
  addPageNumber(f, 5896, 52, 781, arial(8));

  rr::Band line{rr::BandKind::Detail};
  // The height holds two rows: the data row, and the notes block 177 below it.
  line.h = 219 + 160;
  line.add(computed([] { return CERTLOG.DATE == 0 ? std::string() : rt::format(CERTLOG.DATE, "@d6"); }, 21, 21, 650,
                    160, arial(8)));
  line.add(computed([] { return CERTLOG.SHARETYPEDESCRIPTION.clip(); }, 688, 21, 2063, 160, arial(8)));
  line.add(computed([] { return CERTLOG.CERTIFICATENUMBER.clip(); }, 2800, 21, 800, 160, arial(8)));
  line.add(field(&member, 3688, 21, 2021, 160, arial(8)));
  line.add(computed([] { return registers::numberText(CERTLOG.NUMBERSHARES.value(), "@n17"); }, 5583, 21, 1000, 160,
                    arial(8), rr::Align::Right));
  line.add(block(&notes, 729, 177, 5833, 160, arial(8, 400 | 4096)));

  registers::KeyRangeSource source(
      CERTLOG, CERTLOG.COMPANYDATEKEY, "Certlog", [coid] { CERTLOG.COID = coid; },
      [coid] { return CERTLOG.COID == coid; });
  rr::View view(source);
  view.setFilter([coid] { return CERTLOG.COID == coid; });
  office::OfficeFrame run(report, view, "Share Certificate Log", 2, coid);
  run.frame.noDataMessage = true;
  run.frame.noDataIcon = rt::Icon::Information;
  run.frame.printRecord = [&](rr::Report& r) {
    // Each lookup clears its buffer first and again when the get returns nonzero. A missing
    // member, person or company therefore leaves blank fields instead of the previous line's
    // values.
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = CERTLOG.MEMCOID.clip();
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    // A zero PERSONID skips the read and leaves the person blank; the company lookup below follows
    // the same rule with COMPANYID.
    if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    COMPANY.clear();
    COM.COMPANYID = MEM.COMPANYID;
    if (MEM.COMPANYID == 0 || COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    member = registers::holderName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip());
    // Any nonzero CANCELLEDFLAG counts as cancelled.
    notes = registers::certificateNotes(CERTLOG.CANCELLEDFLAG != 0, CERTLOG.NOTES.str());
    r.print(line);
    NO_DATA = 0;
  };
  run.run();
}

namespace {
ProcedureRegistration regLog("PRINT_SHARECERTLOG_COMPANY", [](const rt::ThreadParameters&) {
  PRINT_SHARECERTLOG_COMPANY();
});
}  // namespace

}  // namespace tq
