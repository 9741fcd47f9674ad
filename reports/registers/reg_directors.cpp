/*
 * Prints the register of directors and secretaries of the current company, one page for each
 * appointment in the chosen period. A page carries the person's details, the service address and
 * an optional residential address, the corporate particulars, a director's other directorships
 * gathered in the SORT work file, and the notes. DirectorsLayout builds the bands once. The view
 * walks DIRECTORS by company and joins PERSON and COMPANY for each record. printRecord fills the
 * layout strings and prints, in order, the block, the other-directorship lines, an empty band and
 * the footer. A workstation lock is held for the run because SORT belongs to the workstation.
 */
#include "reports/registers/reg_directors.h"

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/officer_block.h"
#include "reports/registers/person_address.h"
#include "reports/registers/reg_directors_rules.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/core/decimal.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

constexpr int DIRECTORS_ITALIC = 4096;

std::string directorRegisterDate(int32_t d) { return rt::format(d, "@d06b"); }

struct DirectorsLayout {
  rr::Report report;
  rr::Band block{rr::BandKind::Detail}, line{rr::BandKind::Detail}, empty{rr::BandKind::Detail},
      footer{rr::BandKind::Detail};
  // Copied from the globals when the layout is built, so COMP_NUMBER and SNO must be set before it
  // is constructed, as PRINTREGDIRECTORS does.
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  std::string registerOf, nature, corporate, address, residential, occupation, note, notes;
  const rr::Control* longName = nullptr;

  DirectorsLayout() {
    report.paperCode = 9;
    report.font = arial(8);
    report.bodyX = 500;
    report.bodyY = 1375;
    report.bodyH = 9500;
    rr::Band& h = report.pageHeader;
    h.x = 500, h.y = 500, h.h = 854;
    h.add(office::layout::block(&name, 52, 177, 3900, 170, arial(10, BOLD)));
    h.add(field(&number, 52, 354, 3400, 160, arial(8, BOLD)));
    h.add(label("Register of Directors & Secretaries", 4300, 156, 3033, 220, arial(12, BOLD), rr::Align::Right));
    h.add(field(&registerOf, 4300, 400, 3033, 180, arial(10, BOLD), rr::Align::Right));
    h.add(rule(0, 720, 7333));
    // Taken after the header's last control is added; the frame receives it as the long company
    // name.
    longName = &h.controls.front();
    report.pageFooter.x = 500, report.pageFooter.y = 10906;
    sectionFooter(report.pageFooter, 7333, &prefix);

    double y = 21;
    // Adds a caption and a bold value at the running y, then moves y down by `step`: 198 by
    // default, larger where a row needs more room.
    auto row = [&](const char* caption, std::function<std::string()> value, double step = 198) {
      block.add(label(caption, 83, y, 1200, 160, arial(8)));
      rr::Control v = computed(std::move(value), 1313, y, 5900, 160, arial(8, BOLD));
      block.add(v);
      y += step;
    };
    block.pageBefore = true;
    row("Nature of Appointment:", [this] { return nature; });
    row("Title", [] { return PER.TITLE.clip(); });
    row("Forenames:", [] { return PER.FORENAMES.clip(); });
    // Second caption line of the surname row, 130 below it; the 330 step of that row leaves space
    // for it.
    block.add(label("or Company Name:", 83, y + 130, 1200, 160, arial(8)));
    row("Surname", [] { return PER.SURNAME.clip(); }, 330);
    row("Honours:", [] { return PER.HONOURS.clip().substr(0, 20); });
    row("Previous Surname:", [] { return PER.PREVIOUS_NAME.clip(); }, 330);
    row("Previous Forename:", [] { return PER.PREVIOUS_FORENAME.clip().substr(0, 30); });
    block.add(label("Service Address:", 83, y, 1200, 160, arial(8)));
    block.add(office::layout::block(&address, 1313, y, 3100, 1000, arial(8, BOLD)));
    block.add(office::layout::block(&residential, 4573, y, 2700, 1000, arial(8, BOLD | DIRECTORS_ITALIC)));
    // Both address blocks are 1000 high, so y moves 1050 past them.
    y += 1050;
    row("# Business Occupation:", [this] { return occupation; });
    row("# Nationality:", [] { return PER.NATIONAILTY.clip(); });
    row("# Date of Birth:", [] { return directorRegisterDate(PER.DATE_BIRTH); });
    block.add(label("Date Notice filed at Companies House:", 2073, y, 2000, 150, arial(7, DIRECTORS_ITALIC)));
    block.add(label("(appointment or change)", 2073, y + 130, 2000, 150, arial(7, DIRECTORS_ITALIC)));
    block.add(computed([] { return directorRegisterDate(DIR.DATE_APP_FILED); }, 4156, y, 1000, 160, arial(8, BOLD)));
    row("Date Appointed:", [] { return directorRegisterDate(DIR.DATE_APPOINTED); }, 330);
    block.add(label("Date Notice filed at Companies House:", 2073, y, 2000, 150, arial(7, DIRECTORS_ITALIC)));
    block.add(computed([] { return directorRegisterDate(DIR.DATE_LEFT_FILED); }, 4156, y, 1000, 160, arial(8, BOLD)));
    row("Date Resigned / Retired:", [] { return directorRegisterDate(DIR.DATE_LEFT); }, 250);
    block.add(field(&corporate, 83, y, 3500, 160, arial(8, BOLD)));
    auto corp = [&](rr::Control c) {
      c.name = "corporate";
      block.add(std::move(c));
    };
    // The EEA box and the corporate rows are named "corporate" and show only when the person is a
    // company.
    rr::Control eea{.kind = rr::ControlKind::Check, .x = 4156, .y = y, .w = 2000, .h = 170, .text = "Within the EEA",
                    .font = arial(8)};
    eea.valueSource = [] { return std::to_string(PER.CORPORATEEEA); };
    corp(eea);
    const std::pair<const char*, std::function<std::string()>> corporateRows[] = {
        {"Place of Reg:", [] { return PER.CORPORATEPLACEOFREGISTRATION.clip(); }},
        {"Reg. No:", [] { return PER.CORPORATEREGNO.clip(); }},
        {"Governing Law:", [] { return PER.CORPORATELAWGOVERNED.clip(); }},
        {"Legal Form:", [] { return PER.CORPORATELEGALFORM.clip(); }},
        {"Authorised Signatory:", [] { return PER.COMPANY_PERSON_SURNAME.clip(); }},
        {"", [] { return PER.COMPANY_PERSON_FORENAMES.clip(); }}};
    // Corporate rows start 190 below the EEA box and step down by 170; y resumes 40 below the last
    // row.
    double cy = y + 190;
    for (const auto& [caption, value] : corporateRows) {
      corp(label(caption, 4156, cy, 950, 160, arial(8)));
      corp(computed(value, 5115, cy, 2200, 160, arial(8, BOLD)));
      cy += 170;
    }
    y = cy + 40;
    block.add(label("# Not required for Company Secretaries", 83, y, 3000, 160, arial(8, DIRECTORS_ITALIC)));
    y += 200;
    block.add(rule(0, y, 7333));
    y += 40;
    block.add(label("Other Directorships (within last 5 years):", 83, y, 4000, 170, arial(8, BOLD)));
    block.add(label("From", 5500, y, 700, 170, arial(8, BOLD)));
    block.add(label("To", 6500, y, 700, 170, arial(8, BOLD)));
    // The block ends 220 below the other-directorships heading; the entries follow as separate
    // `line` bands.
    block.h = y + 220;

    line.h = 200;
    // Each line prints one SORT record: S3 in the narrow first column, S1 cut to 255 characters,
    // DATE as the start date and S2 as the end date.
    line.add(computed([] { return SOR.S3.clip(); }, 83, 10, 150, 170, arial(9)));
    line.add(computed([] { return SOR.S1.clip().substr(0, 255); }, 250, 10, 5200, 170, arial(9)));
    line.add(computed([] { return directorRegisterDate(SOR.DATE); }, 5500, 10, 900, 170, arial(9)));
    // S2 holds the end date as digits, which are converted to a date number before formatting.
    line.add(computed([] { return directorRegisterDate(static_cast<int32_t>(rt::Decimal::fromText(SOR.S2.clip()).toInt64())); }, 6500,
                      10, 900, 170, arial(9)));
    empty.h = 1;
    footer.h = 420;
    // pageAfter here and pageBefore on the block give each appointment its own page.
    footer.pageAfter = true;
    footer.add(field(&note, 83, 10, 4000, 160, arial(8, DIRECTORS_ITALIC)));
    footer.add(rule(0, 200, 7333));
    footer.add(label("Notes:", 83, 240, 600, 160, arial(8)));
    footer.add(office::layout::block(&notes, 700, 240, 6600, 160, arial(8, DIRECTORS_ITALIC)));
  }
};

}  // namespace

void PRINTREGDIRECTORS(uint8_t residential) {
  // When startPart refuses, the part is reported as switched off and nothing prints.
  if (!startPart("Print_register_directors.pdf")) return partSwitchedOff();
  COMP_NUMBER = "Company Reg. No. " + COMP_REG_NO.clip();
  NO_DATA = 1;
  // The section prefix is set before the REGISTER_PRINT_4 check, so it is set even when this
  // register is off.
  SNO = sectionPrefix(4, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_4 != 1) return partSwitchedOff();
  // SORT is the workstation's: held for the run.
  WorkstationLock lock;
  // A blank SORT path defaults to sort.tps in the temporary folder.
  if (FIL::SORT.blank()) FIL::SORT = rt::addSlash(GLO::TEMPFOLDER.clip()) + "sort.tps";
  rt::TableUse officers(DIRECTORS), persons(PERSON), companies(COMPANY), alias(ALIAS_DIRECTORS),
      others(OTHERDIRECTORSHIPS), sort(SORT);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());
  const int32_t today = reportToday();

  DirectorsLayout l;
  KeyRangeSource source(
      DIRECTORS, DIR.COMPANYIDDIRSECKEY, "Company", [coid] { DIR.COMPANYID = coid; },
      [coid] { return DIR.COMPANYID == coid; });
  rr::View view(source);
  // Fills PER and COM for the current DIR record; a failed get clears the buffer, so the bands
  // print blanks rather than the previous record's values.
  view.addJoin([] {
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    COMPANY.clear();
    COM.COMPANYID = DIR.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  });
  // Besides the company, keeps appointments that officerInPeriod places within FROM_DATE to
  // TO_DATE, passing FLAG == 1 as its last argument.
  view.setFilter([coid] {
    return DIR.COMPANYID == coid && REGISTER_PRINT_4 == 1 &&
           officerInPeriod(DIR.DATE_APPOINTED, DIR.DATE_LEFT, FROM_DATE, TO_DATE, FLAG == 1);
  });
  PartRun run(l.report, view, "List Directors and Secretaries", 2, 25);
  run.frame.longName = l.longName;
  run.frame.printRecord = [&](rr::Report& r) {
    const bool director = isDirectorRole(DIR.DIRECTORFLAG.clip());
    l.registerOf = director ? "DIRECTORS" : "COMPANY SECRETARIES";
    l.nature = natureOfAppointment(DIR.DIRECTORFLAG.clip(), DIR.S_1 == 1);
    // An indicator of 1 shows the corporate caption and controls; any other value hides them.
    const bool corporate = PER.CORPORATE_INDICATOR == 1;
    l.corporate = corporate ? "\"Person\" is a Company" : "";
    for (rr::Control& c : l.block.controls)
      if (c.name == "corporate") c.hidden = !corporate;
    l.address = officerServiceAddress();
    l.residential = residentialAddressText(residential != 0);
    l.occupation = ACTUALOCCUPATION();
    std::pair<int, bool> found{0, false};
    // Other directorships are gathered only for directors, and only when neither the global option
    // nor the person's own flag excludes them.
    const bool collect = director && GLO::OMITOTHERDIRS == 0 && PER.EXCLUDEFROMOTHERDIRS == 0;
    if (collect) {
      // Otherwise SORT is emptied, so lines from an earlier appointment cannot print under this
      // one.
      found = collectOtherDirectorships(today, false);
    } else if (SORT.set() == 0) {
      while (SORT.next() == 0) SORT.deleteRecord();
    }
    l.note = noteText(otherDirsNote(director, GLO::OMITOTHERDIRS != 0, found.first, found.second));
    l.notes = DIR.NOTES.str();
    r.print(l.block);
    // Lines print in S1_A_KEY order, and only when found.first is positive.
    if (found.first > 0 && SORT.set(SOR.S1_A_KEY) == 0)
      while (SORT.next() == 0) r.print(l.line);
    r.print(l.empty);
    r.print(l.footer);
    // Cleared once any appointment prints.
    NO_DATA = 0;
  };
  DIRECTORS.stream();
  run.run();
  DIRECTORS.flush();
}

namespace {
// p1 is read as a number; any non-zero value prints the residential address.
ProcedureRegistration regDirectors("PRINTREGDIRECTORS", [](const rt::ThreadParameters& p) {
  PRINTREGDIRECTORS(static_cast<uint8_t>(rt::Decimal::fromText(p.p1).toInt64() != 0));
});
}  // namespace

}  // namespace tq
