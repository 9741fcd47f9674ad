/*
 * Prints sections 10 and 11 of the combined register, mortgages and debentures, through one shared
 * routine. Each public entry describes its section as a list of ChargeRow entries (captions plus a
 * value computed from the current record). It then hands printFamily the table, key, company
 * accessor and listing test. printFamily builds the header, the footer and a single detail band
 * from the rows, and sizes the band to its lowest element. It prints that band once for each
 * record of the company that passes the listing test over FROM_DATE and TO_DATE.
 */
#include "reports/registers/charges.h"

#include <functional>
#include <string>
#include <vector>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/mortgages.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// Both bounds are inclusive, and created has no upper bound. With from 100 and to 200: created 150
// with discharged 0 is listed; created 150 with discharged 180 is not; created 90 is never listed.
bool chargeListed(int32_t created, int32_t discharged, int32_t from, int32_t to) {
  return created >= from && (discharged == 0 || discharged >= to);
}

}  // namespace registers

namespace {

namespace rr = rt::report;
using namespace office::layout;
using namespace registers;

std::string d06bCharges(int32_t d) { return rt::format(d, "@d06b"); }

// One labelled entry of the detail block. Its captions stack downwards from y, 170 apart, and its
// value sits at valueY, or at y when valueY is negative.
struct ChargeRow {
  double y;
  std::vector<const char*> captions;
  std::function<std::string()> value;
  double boxHeight = 0;  // 0: one line; else a growing text box
  double valueY = -1;
};

// One section of the family: header, footer and the labelled block.
void printFamily(int section, const char* file, const char* title, double titleX, const char* userText,
                 rt::Table& table, int key, const std::function<void()>& position,
                 const std::function<int32_t()>& company, const std::function<bool()>& listed, bool italic,
                 double labelX, double valueX, double valueW, const std::vector<ChargeRow>& rows, double bodyX,
                 double bodyY, double bodyW, double bodyH, double footerTextX) {
  // The order is part switch, section prefix, NO_DATA, then the section switch, so SNO is set even
  // for a switched-off section.
  if (!startPart(file)) return partSwitchedOff();
  SNO = sectionPrefix(section, PRINT_PAGENUMBERS == 1);
  NO_DATA = 1;
  if (sectionSwitch(section) != 1) return partSwitchedOff();
  rt::TableUse use(table);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10, italic ? 4096 : 400);
  report.bodyX = bodyX;
  report.bodyY = bodyY;
  report.bodyH = bodyH;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 490, h.h = 800;
  h.add(office::layout::block(&name, 52, 177, 3479, 170, arial(10, BOLD)));
  h.add(field(&number, 52, 354, 3400, 160, arial(8, BOLD)));
  // The title runs from titleX to 7300, so its width shrinks as titleX grows.
  h.add(label(title, titleX, 167, 7300 - titleX, 220, arial(12, BOLD)));
  h.add(rule(0, 600, bodyW));
  const rr::Control* longName = &h.controls.front();
  report.pageFooter.x = 500, report.pageFooter.y = 10979;
  sectionFooter(report.pageFooter, bodyW, &prefix);
  // Moves the third control that sectionFooter added, so this depends on the order in which
  // sectionFooter adds its controls.
  report.pageFooter.controls[2].x = footerTextX;

  rr::Band block{rr::BandKind::Detail};
  const rr::FontSpec font = arial(10, italic ? 4096 : 400), bold = arial(10, BOLD | (italic ? 4096 : 0));
  double bottom = 0;
  // bottom tracks the lowest point reached by any caption stack or value. The last mortgage row,
  // at 4250, has two captions (reaching 4590) and a 656-high box (reaching 4906). So bottom is
  // 4906, the band is 5106 high, and its closing rule sits at 5026.
  for (const ChargeRow& row : rows) {
    double y = row.y;
    for (const char* c : row.captions) {
      block.add(label(c, labelX, y, valueX - labelX - 50, 180, font));
      y += 170;
    }
    double vy = row.valueY >= 0 ? row.valueY : row.y;
    rr::Control v = computed(row.value, valueX, vy, valueW, row.boxHeight > 0 ? row.boxHeight : 180, bold);
    // Rows with a box height become text controls of that height; the others keep a single
    // 180-high line.
    if (row.boxHeight > 0) v.kind = rr::ControlKind::Text;
    block.add(v);
    bottom = std::max({bottom, y, vy + (row.boxHeight > 0 ? row.boxHeight : 180)});
  }
  block.h = bottom + 200;
  block.add(rule(0, bottom + 120, bodyW));

  // Reading stops at the first record whose company differs from coid.
  KeyRangeSource source(
      table, key, "Register", position, [company, coid] { return company() == coid; });
  rr::View view(source);
  // Company and section switch are checked again for every record before the listing test.
  view.setFilter([company, coid, listed, section] { return company() == coid && sectionSwitch(section) == 1 && listed(); });
  PartRun run(report, view, userText, 2, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    r.print(block);
    NO_DATA = 0;
  };
  run.run();
}

}  // namespace

void PRINT_REG_MORTG() {
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());
  // The "Short Description" row shows only the first 30 characters; the instrument row further
  // down shows the whole field.
  std::vector<ChargeRow> rows{
      {104, {"Date:"}, [] { return d06bCharges(MOR.DATE); }},
      {385, {"Short Description:"}, [] { return MOR.SHORTDESCRIPTION.clip().substr(0, 30); }},
      {667, {"Amount:"}, [] { return MOR.AMOUNT.str(); }, 180},
      {948, {"Date Creation Registered:"}, [] { return d06bCharges(MOR.COHOUSEREG_CREATION); }},
      {1229, {"Date Discharged:"}, [] { return d06bCharges(MOR.DATEDISCHARGE); }},
      {1542, {"Date Satisfaction Registered:"}, [] { return d06bCharges(MOR.COHOUSEREG_SATISFACTION); }},
      {1958, {"Description of instrument", "creating or evidencing the mortgage", "or charge"},
       [] { return MOR.SHORTDESCRIPTION.clip(); }, 0, 2125},
      {2563, {"Particulars of Property Mortgaged", "or Charged"}, [] { return MOR.PROPERTYPARTICULARS.str(); }, 427},
      {3281, {"Names, Addresses & Descriptions", "of Mortgagees or the Persons", "Entitled to the Charge"},
       [] { return MOR.MORTAGEESDETAILS.str(); }, 656},
      {4250, {"Particulars of Commission Allowance", "or Discount & Remarks"}, [] { return MOR.REMARKS.str(); }, 656},
  };
  // Section 10 uses the italic font, captions at 52 and values at 2792 with a width of 3800.
  // Listing goes by MOR.DATE and MOR.DATEDISCHARGE.
  printFamily(
      10, "Print_reg_mortg.pdf", "Register of Mortgages & Charges", 4656, "Register of Mortgages", MORTGAGES,
      MOR.COMPANYIDKEY, [coid] { MOR.COMPANYID = coid; }, [] { return MOR.COMPANYID; },
      [] { return chargeListed(MOR.DATE, MOR.DATEDISCHARGE, FROM_DATE, TO_DATE); }, true, 52, 2792, 3800, rows, 490,
      1354, 7448, 9594, 4125);
}

void PRINT_REG_DEB() {
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());
  std::vector<ChargeRow> rows{
      {104, {"Date of Debenture:"}, [] { return d06bCharges(DEB.DATE_DEBENTURE); }},
      {375, {"Date of Trust Deed:"}, [] { return d06bCharges(DEB.DATE_DEED); }},
      // The amount is free text: a number prints through its picture, other text as typed.
      {646, {"Amount:"}, [] {
         std::string typed = rt::clip(DEB.AMOUNT_DEBENTURE.str());
         auto n = rt::Decimal::parse(typed);
         return n ? numberText(*n, "@n14.2b") : typed;
       }},
      {917, {"Reference:"}, [] { return DEB.REFERENCE.clip(); }},
      {1188, {"Date of Repayment:"}, [] { return d06bCharges(DEB.DATE_REPAYMENT); }},
      {1490, {"Interest p.a.:"}, [] { return DEB.INTEREST_PER_ANNUM.clip(); }},
      {1969, {"Interest Date(s) Payable:"}, [] { return DEB.INTEREST_DATES_PAYABLE.str(); }, 531},
      {2854, {"Debenture Holders Names", "Addresses & Descriptions"}, [] { return DEB.DEBENTURE_HOLDER_DETAILS.str(); },
       458},
      {3594, {"General Description of", "Property Charged"}, [] { return DEB.DESCRIPTION_CHARGED_PROPERTY.str(); }, 656},
      {4500, {"Remarks:"}, [] { return DEB.REMARKS.str(); }, 490},
  };
  // Section 11 uses the upright font. Listing goes by debenture date and repayment date, so an
  // unrepaid debenture (0) is listed whenever its date is on or after FROM_DATE.
  printFamily(
      11, "Print_reg_deb.pdf", "Register of Debenture Holders", 4885, "Register of Debentures", DEBENTURES,
      DEB.COMPANYIDKEY, [coid] { DEB.COMPANYID = coid; }, [] { return DEB.COMPANYID; },
      [] { return chargeListed(DEB.DATE_DEBENTURE, DEB.DATE_REPAYMENT, FROM_DATE, TO_DATE); }, false, 31, 2240, 4270,
      rows, 510, 1375, 7292, 9573, 4052);
}

namespace {
// Each registration makes its section callable by name; the thread parameters are ignored.
ProcedureRegistration regMortg("PRINT_REG_MORTG", [](const rt::ThreadParameters&) { PRINT_REG_MORTG(); });
ProcedureRegistration regDeb("PRINT_REG_DEB", [](const rt::ThreadParameters&) { PRINT_REG_DEB(); });
}  // namespace

}  // namespace tq
