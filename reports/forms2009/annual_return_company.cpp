// Annual return AR01, part 1: company details (sections A1 to A7).
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/work_files/armain.h"
#include "reports/forms2009/annual_return_part.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/register_marks.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// The values the two pages' controls point at. Box-filled fields start as spaces, one per box
// (eight, or five for SIC codes), so an unfilled page prints empty boxes. The seven company-type
// ticks start at "0".
struct Part1 {
  std::string companyNumber = std::string(8, ' '), returnDate = std::string(8, ' ');
  std::string sic[4] = {std::string(5, ' '), std::string(5, ' '), std::string(5, ' '), std::string(5, ' ')};
  std::string longName, logo, version, identification;
  std::string add1, add2, town, county, postcode = std::string(8, ' ');
  std::string sail1, sail2, sailTown, sailCounty, sailPostcode = std::string(8, ' ');
  std::array<std::string, 7> types{"0", "0", "0", "0", "0", "0", "0"};
  RecordMarks held = marksOf("");
};

// Appends the two page bands, DETAIL1 then DETAIL2, in print order; their controls hold pointers
// into v, so v must outlive pages and be filled before printing.
void buildAnnualReturnCompany(std::vector<rr::Band>& pages, Part1& v) {
  rr::Band d1 = pageBand("DETAIL1");
  formHead(d1, "AR01", "Annual Return", {"In accordance with", "Section 854 of the", "Companies Act 2006."}, &v.logo,
           &v.version);
  lines(d1, {"A fee is payable with this form", "Please see 'How to pay' on the", "last page."}, 1563, 500, 3000, 160,
        arial(8));
  text(d1, "You can use the WebFiling service to file this form online.", 1563, 1000, 4200, 170, arial(8));
  greyTick(d1, 1563, 1300);
  text(d1, "What this form is for", 1850, 1300, 1800, 170, arial(8, BOLD));
  lines(d1, {"You may use this form to", "confirm that the company", "information is correct as at", "the date of this return."},
        1850, 1470, 1900, 160, arial(8));
  greyCross(d1, 3800, 1300);
  text(d1, "What this form is NOT for", 4090, 1300, 1800, 170, arial(8, BOLD));
  lines(d1, {"You cannot use this form to give", "notice of changes to the company", "officers, registered office address",
             "or other company details."},
        4090, 1470, 1800, 160, arial(8));
  text(d1, "Part 1", 0, 2350, 1400, 240, arial(12, BOLD));
  text(d1, "Company details", 1563, 2350, 3000, 240, arial(12, BOLD));
  text(d1, "The section must be completed by all companies.", 1563, 2620, 4177, 160, arial(8));
  section(d1, "A1", "Company details", 2950);
  boxLabel(d1, "Company number", 3478);
  // Eight box positions, one for each character of the eight-wide companyNumber.
  charBoxes(d1, "LOC:COMPANYNUMBER", &v.companyNumber, {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458}, 3458);
  boxLabel(d1, "Company name in full", 3853);
  field(d1, "ARLONGCONAME", &v.longName, 1563, 3813, 4177, 417, true, true);
  section(d1, "A2", "Return date", 4400);
  lines(d1, {"Please give the annual return made up date. This must not be a",
             "future date. The annual return must be delivered within 28 days of", "the date of this return."},
        1563, 4720, 4177, 150, arial(8));
  // Eight date boxes in a pair, a pair and a group of four, with datePicture marking the same
  // positions at the same y.
  const std::vector<double> dateX = {1573, 1844, 2427, 2719, 3281, 3563, 3833, 4094};
  boxLabel(d1, "Date of this return", 5270);
  charBoxes(d1, "LOC:ARDATE", &v.returnDate, dateX, 5250);
  datePicture(d1, dateX, 5250);
  section(d1, "A3", "Principal business activity", 5800);
  lines(d1, {"Please show the trade classification code number(s) for the", "principal activity or activities."}, 1563,
        6120, 4177, 150, arial(8));
  // Four code rows 290 apart, each with five boxes for a five-wide sic entry, named LOC:SIC1 to
  // LOC:SIC4.
  for (int i = 0; i < 4; ++i) {
    boxLabel(d1, "Classification code " + std::to_string(i + 1), 6570 + i * 290);
    charBoxes(d1, "LOC:SIC" + std::to_string(i + 1), &v.sic[i], {1573, 1854, 2125, 2396, 2656}, 6550 + i * 290);
  }
  lines(d1, {"If you cannot determine a code, please give a brief description of", "your business activity below:"},
        1563, 7800, 4177, 150, arial(8));
  boxLabel(d1, "Principal activity description", 8150);
  d1.add(rr::Control{.kind = rr::ControlKind::Box, .x = 1563, .y = 8150, .w = 4177, .h = 800, .lineWidth = 8,
                     .colour = kGrey});
  pageFoot(d1, kVersionAnnualReturn, nullptr);
  pages.push_back(std::move(d1));

  rr::Band d2 = pageBand("DETAIL2");
  annualReturnHead(d2);
  section(d2, "A4", "Company type", 600);
  lines(d2, {"Please confirm your company type by ticking the appropriate box below",
             "(only one box must be ticked):"},
        1563, 920, 4177, 150, arial(8));
  // kTypeWords and kTypeNames are parallel: index i pairs a wording with its control name and with
  // v.types[i].
  static const char* kTypeWords[7] = {"Public limited company",
                                      "Private company limited by shares",
                                      "Private company limited by guarantee",
                                      "Private company limited by shares exempt under section 60",
                                      "Private company limited by guarantee exempt under section 60",
                                      "Private unlimited company with share capital",
                                      "Private unlimited company without share capital"};
  static const char* kTypeNames[7] = {"LOC:TYPE_PLC", "LOC:TYPE_PRIVATE_SHARES", "LOC:TYPE_PRIVATE_GUARANTEE",
                                      "LOC:TYPE_PRIVATE_SHARES_S60", "LOC:TYPE_PRIVATE_GUARANTEE_S60",
                                      "LOC:TYPE_PRIVATE_UNLTD_SHARECAP", "LOC:TYPE_PRIVATE_UNLTD_NOSHARES"};
  for (int i = 0; i < 7; ++i) {
    // Seven tick rows 200 apart; each wording sits 385 to the right of its box and 10 lower.
    tickBox(d2, kTypeNames[i], &v.types[i], 1594, 1250 + i * 200);
    text(d2, kTypeWords[i], 1979, 1260 + i * 200, 3800, 170, arial(8));
  }
  section(d2, "A5", "Registered office address", 2750);
  labelled(d2, "Building name/number", &v.add1, 3050, "COM:ADD1");
  labelled(d2, "Street", &v.add2, 3310, "COM:ADD2");
  labelled(d2, "Post town", &v.town, 3570, "COM:ADD3");
  labelled(d2, "County/Region", &v.county, 3830, "COM:ADD4");
  boxLabel(d2, "Postcode", 4130);
  charBoxes(d2, "LOC:COMPOSTCODE", &v.postcode, {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458}, 4110);
  section(d2, "A6", "Single alternative inspection location (SAIL) of the company records (if applicable)", 4500);
  labelled(d2, "Building name/number", &v.sail1, 4800, "REG:SAIL_ADD1");
  labelled(d2, "Street", &v.sail2, 5060, "REG:SAIL_ADD2");
  labelled(d2, "Post town", &v.sailTown, 5320, "REG:SAIL_TOWN");
  labelled(d2, "County/Region", &v.sailCounty, 5580, "REG:SAIL_COUNTY");
  boxLabel(d2, "Postcode", 5880);
  charBoxes(d2, "LOC:SAILPOSTCODE", &v.sailPostcode, {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458}, 5860);
  section(d2, "A7", "Location of company records", 6250);
  lines(d2, {"Please tick the appropriate box to indicate which records are kept at the",
             "SAIL address in Section A6:"},
        1563, 6570, 4177, 150, arial(8));
  // One tick row per record kind, 235 apart; box i reads v.held[i] and is labelled with
  // recordWording()[i].
  for (int i = 0; i < kRecords; ++i) {
    tickBox(d2, "REG:SAIL_" + std::to_string(i + 1), &v.held[i], 1594, 6900 + i * 235);
    d2.add(rr::Control{.kind = rr::ControlKind::Text, .x = 1979, .y = double(6910 + i * 235), .w = 3800, .h = 340,
                       .text = recordWording()[i], .font = arial(7)});
  }
  pageFoot(d2, kVersionAnnualReturn, &v.identification);
  pages.push_back(std::move(d2));
}

}  // namespace

// Builds the pages once, then inside the run reads the company, register and work-file values into
// v and prints both pages.
forms2009::FormOutcome FORM_AR01_PART1() {
  rt::TableUse useRegisters(REGISTERS);
  Part1 v;
  std::vector<rr::Band> pages;
  buildAnnualReturnCompany(pages, v);
  TickBoxes ticks;
  return runAnnualReturnPart("AR01_1.pdf", "Form AR01 Part 1", [&](rr::Report& r) {
    REG.COMPANYID = COM.COMPANYID;
    // When the company has no register record the buffer is cleared, so the SAIL address and
    // record ticks come out blank rather than from another company.
    if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) REGISTERS.clear();
    v.companyNumber = boxText(ARM.REGNO.clip(), 8);
    v.returnDate = dateBoxes(ARDATE);
    const std::string codes[4] = {ARM.SICODE.clip(), ARM.SICODE2.clip(), ARM.SICODE3.clip(), ARM.SICODE4.clip()};
    // SIC codes one to four go to boxes one to four in ARM's order.
    for (int i = 0; i < 4; ++i) v.sic[i] = boxText(codes[i], 5);
    v.longName = ARLONGCONAME.clip();
    v.add1 = COM.ADD1.clip();
    v.add2 = COM.ADD2.clip();
    v.town = COM.ADD3.clip();
    v.county = COM.ADD4.clip();
    v.postcode = boxText(COM.ADD5.clip(), 8);
    v.sail1 = REG.SAIL_ADD1.clip();
    v.sail2 = REG.SAIL_ADD2.clip();
    v.sailTown = REG.SAIL_TOWN.clip();
    v.sailCounty = REG.SAIL_COUNTY.clip();
    v.sailPostcode = boxText(REG.SAIL_POSTCODE.clip(), 8);
    // Flag i lands in the box beside recordWording()[i], so this order has to follow that
    // wording's order.
    const uint8_t held[kRecords] = {REG.SAIL_REGMEM,     REG.SAIL_REGDIR,      REG.SAIL_DIRSERV,
                                    REG.SAIL_DIRINDEM,   REG.SAIL_REGSEC,      REG.SAIL_RECRESOL,
                                    REG.SAIL_PURCHOWNSH, REG.SAIL_REDPURCHSH,  REG.SAIL_REGDEB,
                                    REG.SAIL_INVESTIGATE, REG.SAIL_INTERESTPLC, REG.SAIL_INSTCHARGEEWNI,
                                    REG.SAIL_INSTCHARGESCOT};
    // Any non-zero flag ticks its box as "1"; zero gives "0".
    for (int i = 0; i < kRecords; ++i) v.held[i] = held[i] ? "1" : "0";
    // Element by element: the tick boxes point at these strings.
    const std::vector<std::string> types = companyTypeFlags(COM.TYPECOMPANY.view());
    // Reads the first seven flags, one per company type in kTypeWords' order.
    for (int i = 0; i < 7; ++i) v.types[i] = types[i];
    v.logo = LOGOFILE.clip();
    v.version = GLO::VERSION.clip();
    // Sets the identification for this part and later ones, e.g. "Form AR01 dated <date> for <full
    // name> (Company No.<number>)", with the registration number clipped.
    ARCOMPANYNAME = "Form AR01 dated " + ddmmyyyy(ARDATE) + " for " +
                    fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()) + " (Company No." + COM.REGNO.clip() +
                    ")";
    // Read back from the global after it is set, so the footer prints the text as stored and
    // clipped.
    v.identification = ARCOMPANYNAME.clip();
    std::vector<rr::Band*> bands;
    for (rr::Band& b : pages) bands.push_back(&b);
    // The tick boxes are applied to both pages only after every tick value is set, and before
    // either page prints.
    ticks.apply(bands);
    for (rr::Band* b : bands) r.print(*b);
  });
}

// Registers the form under its procedure name; the outcome is discarded.
static ProcedureRegistration registerAr01Part1("FORM_AR01_PART1",
                                               [](const rt::ThreadParameters&) { FORM_AR01_PART1(); });

}  // namespace tq
