/*
 * Prints section 1 of the combined register: one company's details, its inspection locations, and
 * its system and user dates. The content is laid out as two detail bands, the second forced onto a
 * new page, and both print for each company record the source yields. Before printing, printRecord
 * looks up the company's registers and presenter records. It then assembles the multi-line strings
 * that block controls point at: registered office, trade classifications, SAIL and older register
 * locations, and notes. The other values are computed from the current records at print time.
 */
#include "reports/registers/company_info.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/company/si_code.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/address/FORMATADDRESS.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// Always emits all four headings with CRLF breaks. Each heading is followed by its clipped
// address, or "** NONE **" when that is empty, and then a blank line. For example, an address for
// members only still gives four sections, three of them reading "** NONE **".
std::string olderLocations(std::string_view members, std::string_view debentures, std::string_view interests,
                           std::string_view contracts) {
  std::string out;
  const std::pair<const char*, std::string_view> parts[] = {{"Members:", members},
                                                            {"Debentures:", debentures},
                                                            {"Directors' Interests in Shares:", interests},
                                                            {"Directors' Service Contracts:", contracts}};
  for (const auto& [heading, address] : parts) {
    std::string a = rt::clip(address);
    out += std::string(heading) + "\r\n" + (a.empty() ? "** NONE **" : a) + "\r\n\r\n";
  }
  return out;
}

}  // namespace registers

namespace {

namespace rr = rt::report;
using namespace office::layout;

std::string d06bCompanyInfo(int32_t d) { return rt::format(d, "@d06b"); }

// A check box whose state is the text returned by value; the callers pass flag numbers turned into
// text by std::to_string.
rr::Control tickControl(const char* caption, double x, double y, std::function<std::string()> value, double w = 1800) {
  rr::Control c{.kind = rr::ControlKind::Check, .x = x, .y = y, .w = w, .h = 180, .text = caption, .font = arial(8)};
  c.valueSource = std::move(value);
  return c;
}

// Looks the code up with SIC2007 set to 0 and adds the description only when the get returns 0. An
// empty code does no lookup and returns five blanks, which clip to empty.
std::string sicLine(std::string_view code) {
  std::string c = rt::clip(code), description;
  if (!c.empty()) {
    SI_CODE.clear();
    SIC.SIC2007 = 0;
    SIC.CODE = c;
    if (SI_CODE.get(SIC.CODEKEY) == 0) description = SIC.DESCRIPTION.clip();
  }
  return c + "     " + description;
}

}  // namespace

void PRINT_COMPANY_INFO() {
  using namespace registers;
  // Same order as the other register parts: part switch, then prefix, then section 1's own switch.
  if (!startPart("Print_company_info.pdf")) return partSwitchedOff();
  SNO = sectionPrefix(1, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_1 != 1) return partSwitchedOff();
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), registersTable(REGISTERS), sic(SI_CODE);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 521;
  report.bodyY = 490;
  // The body reaches from its top down to the footer's y of 10813.
  report.bodyH = 10813 - 490;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  std::string regOffice, trade, sail, older, email, notes;
  report.pageFooter.x = 521, report.pageFooter.y = 10813;
  sectionFooter(report.pageFooter, 7302, &prefix);

  // The designed band is taller than a page: it prints as two, the second
  // from the user dates on.
  rr::Band top{rr::BandKind::Detail}, rest{rr::BandKind::Detail};
  top.add(office::layout::block(&name, 52, 177, 3479, 170, arial(10, BOLD)));
  top.add(field(&number, 52, 354, 3958, 160, arial(8, BOLD)));
  top.add(rule(52, 542, 7250));
  // Puts the caption in regular type at 52 and the value in bold at 1875; w defaults to 3406.
  auto row = [&](rr::Band& b, const char* caption, double y, std::function<std::string()> value, double w = 3406) {
    b.add(label(caption, 52, y, 1800, 180, arial(10)));
    b.add(computed(std::move(value), 1875, y, w, 180, arial(10, BOLD)));
  };
  row(top, "Date Incorporated:", 677, [] { return rt::format(COM.DATEINCORP, "@d06b"); });
  top.add(tickControl("Hidden from Company List", 5469, 677, [] { return std::to_string(COM.ARCHIVE_FLAG); }));
  row(top, "Presenter's Name:", 875, [] { return PRE.NAME.clip(); });
  top.add(tickControl("Dormant", 5469, 875, [] { return std::to_string(COM.DORMANT_FLAG); }));
  row(top, "Auditors:", 1073, [] { return COM.T2.clip(); });
  top.add(tickControl("Company Seal held", 5469, 1073, [] { return std::to_string(COM.COMPANYSEAL); }));
  top.add(label("Registered Office:", 52, 1281, 1800, 180, arial(10)));
  top.add(tickControl("Reg. Office at Presenter", 5469, 1281, [] { return std::to_string(COM.REG_OFFICE_FLAG); }));
  top.add(office::layout::block(&regOffice, 1875, 1281, 2800, 380, arial(10, BOLD)));
  row(top, "Telephone:", 1698, [] { return COM.TELEPHONE.clip(); });
  row(top, "Fax:", 1865, [] { return COM.FAX.clip(); });
  // Captures email by reference, so the control prints the value printRecord sets for the record.
  row(top, "E-mail Address:", 2031, [&email] { return email; }, 3813);
  row(top, "Client Reference:", 2260, [] { return COM.CLIENTREF.clip(); });
  row(top, "Contact Name:", 2427, [] { return COM.CONTACT.clip(); });
  row(top, "Company Type:", 2594, [] { return COM.TYPECOMPANY.clip(); }, 5375);
  row(top, "Place of Registration:", 2760, [] { return COM.PLACEREG.clip(); });
  top.add(label("Trade Classifications:", 52, 3010, 1800, 180, arial(10)));
  top.add(office::layout::block(&trade, 1875, 3010, 5375, 180, arial(10, BOLD)));
  row(top, "Group Name:", 3271, [] { return COM.GROUPNAME.clip(); });
  // The day prints in a slot 200 wide, with the month right after it at 2083.
  row(top, "Accounting Reference Date:", 3448, [] { return rt::clip(rt::format(COM.YEAR_END_DAY, "@n2b")); }, 200);
  top.add(computed([] { return COM.YEAR_END_MONTH.clip(); }, 2083, 3448, 1500, 180, arial(10, BOLD)));

  top.add(label("Single Alternate Inspection Location (SAIL) - post-Oct 09:", 52, 3833, 6000, 180, arial(10, BOLD)));
  top.add(rule(52, 4021, 7250));
  top.add(office::layout::block(&sail, 52, 4073, 2625, 180, arial(10, BOLD)));
  // Each entry holds a tick caption, an optional second caption line, and the flag the box shows.
  const std::pair<std::pair<const char*, const char*>, std::function<std::string()>> boxes[] = {
      {{"Register of members", nullptr}, [] { return std::to_string(REG.SAIL_REGMEM); }},
      {{"Register of directors", nullptr}, [] { return std::to_string(REG.SAIL_REGDIR); }},
      {{"Directors' service contracts", nullptr}, [] { return std::to_string(REG.SAIL_DIRSERV); }},
      {{"Directors' indemnities", nullptr}, [] { return std::to_string(REG.SAIL_DIRINDEM); }},
      {{"Register of secretaries", nullptr}, [] { return std::to_string(REG.SAIL_REGSEC); }},
      {{"Records of resolutions etc.", nullptr}, [] { return std::to_string(REG.SAIL_RECRESOL); }},
      {{"Contracts relating to purchase of own shares", nullptr}, [] { return std::to_string(REG.SAIL_PURCHOWNSH); }},
      {{"Documents relating to redemption or purchase of own share", "out of capital by private company"},
       [] { return std::to_string(REG.SAIL_REDPURCHSH); }},
      {{"Register of debenture holders", nullptr}, [] { return std::to_string(REG.SAIL_REGDEB); }},
      {{"Report to members of outcode of investigation by public", "company into interests in its shares"},
       [] { return std::to_string(REG.SAIL_INVESTIGATE); }},
      {{"Register of interests in shares disclosed to public company", nullptr},
       [] { return std::to_string(REG.SAIL_INTERESTPLC); }},
      {{"Instruments creating charges and register of charges:", "England and Wales or Northern Ireland"},
       [] { return std::to_string(REG.SAIL_INSTCHARGEEWNI); }},
      {{"Instruments creating charges and register of charges:", "Scotland"},
       [] { return std::to_string(REG.SAIL_INSTCHARGESCOT); }},
  };
  double y = 4073;
  // Each tick takes 190, and a second caption line takes another 190 at an indent.
  for (const auto& [captions, value] : boxes) {
    top.add(tickControl(captions.first, 2760, y, value, 4500));
    y += 190;
    if (captions.second) {
      top.add(label(captions.second, 2927, y, 4300, 170, arial(8)));
      y += 190;
    }
  }
  // The 13 boxes, 4 of them with a second line, give 17 lines: 4073 + 17 × 190 = 7303, and adding
  // 80 gives 7383, above the 7313 floor. The floor only takes effect when there are fewer lines.
  y = std::max(y + 80, 7313.0);
  top.add(label("Location of Registers (if not at Registered Office) - pre-Oct 09:", 52, y, 6500, 180, arial(10, BOLD)));
  top.add(rule(52, y + 208, 7250));
  top.add(office::layout::block(&older, 52, y + 239, 7198, 180, arial(10, BOLD)));
  // Moves past the heading, its rule at +208 and the location block at +239, down to the system
  // dates heading.
  y += 645;
  top.add(label("System Dates:", 52, y, 1800, 180, arial(10, BOLD)));
  top.add(label("Made up to", 1700, y, 1000, 180, arial(10, BOLD), rr::Align::Centre));
  top.add(label("Due", 3000, y, 600, 180, arial(10, BOLD)));
  top.add(rule(52, y + 209, 7250));
  // Each row holds a caption, a made-up-to date, a due date and a comment; rows with no due date
  // return 0 for it.
  const std::tuple<const char*, std::function<int32_t()>, std::function<int32_t()>, std::function<std::string()>>
      system[] = {
          {"Last A/Cs", [] { return COM.DATE_LAST_ACS; }, [] { return 0; }, [] { return COM.DCOM_YE.clip(); }},
          {"Next A/Cs", [] { return COM.NEXTACSTODATE; }, [] { return COM.N1; }, [] { return COM.DCOMP_NEXTAC.clip(); }},
          {"Last Annual Return", [] { return COM.DATE_LAST_AR; }, [] { return 0; }, [] { return COM.DCOM_LAR.clip(); }},
          {"Next Annual Return", [] { return COM.NEXTARTODATE; }, [] { return COM.NEXTARDUEDATE; },
           [] { return COM.DCOM_NEXTAR.clip(); }},
          {"Last Full Members list:", [] { return COM.LASTFULLMEMDATE; }, [] { return 0; }, [] { return std::string(); }},
      };
  double sy = y + 240;
  for (const auto& [caption, madeUpTo, due, comment] : system) {
    top.add(label(caption, 52, sy, 1800, 180, arial(10)));
    // The accessors are copied into each control, which calls them when the band prints.
    top.add(computed([f = madeUpTo] { return d06bCompanyInfo(f()); }, 1875, sy, 850, 180, arial(10, BOLD), rr::Align::Right));
    top.add(computed([f = due] { return d06bCompanyInfo(f()); }, 2760, sy, 850, 180, arial(10, BOLD), rr::Align::Right));
    top.add(computed(comment, 3646, sy, 3490, 160, arial(8)));
    sy += 177;
  }
  // The band ends 100 below the last system date row.
  top.h = sy + 100;

  // rest always begins on a new page after top.
  rest.pageBefore = true;
  rest.add(label("User Defined Dates:", 52, 52, 3000, 180, arial(10, BOLD)));
  rest.add(rule(52, 271, 7250));
  // Index i pairs the i-th global caption with the i-th date and comment members of the company
  // record; both arrays hold ten entries, matching the loop count.
  const rt::Text<30>* captions[] = {&DATE1, &DATE2, &DATE3, &DATE4, &DATE5, &DATE6, &DATE7, &DATE8, &DATE9, &DATE10};
  const std::pair<int32_t COMPANY_RECORD::*, rt::Text<50> COMPANY_RECORD::*> userDates[] = {
      {&COMPANY_RECORD::DATE1, &COMPANY_RECORD::DCOM1}, {&COMPANY_RECORD::DATE2, &COMPANY_RECORD::DCOM2},
      {&COMPANY_RECORD::DATE3, &COMPANY_RECORD::DCOM3}, {&COMPANY_RECORD::DATE4, &COMPANY_RECORD::DCOM4},
      {&COMPANY_RECORD::DATE5, &COMPANY_RECORD::DCOM5}, {&COMPANY_RECORD::DATE6, &COMPANY_RECORD::DCOM6},
      {&COMPANY_RECORD::DATE7, &COMPANY_RECORD::DCOM7}, {&COMPANY_RECORD::DATE8, &COMPANY_RECORD::DCOM8},
      {&COMPANY_RECORD::DATE9, &COMPANY_RECORD::DCOM9}, {&COMPANY_RECORD::DATE10, &COMPANY_RECORD::DCOM10}};
  double uy = 302;
  for (int i = 0; i < 10; ++i) {
    const rt::Text<30>* caption = captions[i];
    auto [date, comment] = userDates[i];
    rest.add(computed([caption] { return caption->clip(); }, 52, uy, 1781, 170, arial(10)));
    // Reads the member through the pointer, from the company record that is current at print time.
    rest.add(computed([date] { return d06bCompanyInfo(COM.*date); }, 1875, uy, 850, 170, arial(10, BOLD), rr::Align::Right));
    rest.add(computed([comment] { return (COM.*comment).clip(); }, 2760, uy, 3594, 160, arial(8)));
    uy += 177;
  }
  // After ten rows, uy is 302 + 10 × 177 = 2072, and this gap makes it 2212 for the resolutions
  // heading. The notes heading then lands at 2837, and the band is 3287 high.
  uy += 140;
  rest.add(label("Elective Resolutions in Force:", 52, uy, 3000, 180, arial(10, BOLD)));
  rest.add(rule(52, uy + 209, 7250));
  rest.add(tickControl("To dispense with holding Annual General Meetings", 52, uy + 229,
                [] { return std::to_string(REG.RESOLUTION_AGM); }, 3450));
  rest.add(tickControl("To dispense with laying Accounts at General Meetings", 3583, uy + 229,
                [] { return std::to_string(REG.RESOLUTION_ACCOUNTS); }, 3650));
  uy += 625;
  rest.add(label("Notes:", 52, uy, 1000, 180, arial(10, BOLD)));
  rest.add(rule(52, uy + 209, 7250));
  rest.add(office::layout::block(&notes, 52, uy + 240, 7146, 180, arial(10)));
  rest.h = uy + 450;

  // Reads only records whose COMPANYID equals coid.
  KeyRangeSource source(
      COMPANY, COM.COMPANYIDKEY, "Company", [coid] { COM.COMPANYID = coid; }, [coid] { return COM.COMPANYID == coid; });
  rr::View view(source);
  view.setFilter([coid] { return COM.COMPANYID == coid && REGISTER_PRINT_1 == 1; });
  PartRun run(report, view, "Company Information", 1, 25);
  run.frame.printRecord = [&](rr::Report& r) {
    // A missing registers or presenter record is cleared, so its fields print blank instead of
    // carrying older values.
    REGISTERS.clear();
    REG.COMPANYID = COM.COMPANYID;
    if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
    PRESENTERS.clear();
    PRE.ID = COM.PRESENTER_ID;
    if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
    // T1 takes precedence over EMAIL whenever T1 is not blank.
    email = COM.T1.blank() ? COM.EMAIL.clip() : COM.T1.clip();
    std::string s2 = sicLine(COM.SICODE2.clip()), s3 = sicLine(COM.SICODE3.clip()), s4 = sicLine(COM.SICODE4.clip());
    // Blanks the second to fourth SIC lines when they hold only the five spacing blanks left by an
    // empty code; the first line is passed on as built.
    auto orBlank = [](const std::string& l) { return rt::clip(l).empty() ? std::string() : l; };
    trade = FORMATADDRESS(sicLine(COM.SICODE.clip()), orBlank(s2), orBlank(s3), orBlank(s4));
    regOffice = FORMATADDRESS(COM.ADD1.clip(), COM.ADD2.clip(), COM.ADD3.clip(), COM.ADD4.clip(), COM.ADD5.clip(),
                              COM.ADD_COUNTRY.clip());
    older = olderLocations(
        FORMATADDRESS(REG.MEMBER_ADD1.clip(), REG.MEMBER_ADD2.clip(), REG.MEMBER_TOWN.clip(), REG.MEMBER_COUNTY.clip(),
                      REG.MEMBER_POSTCODE.clip()),
        FORMATADDRESS(REG.DEB_ADD1.clip(), REG.DEB_ADD2.clip(), REG.DEB_TOWN.clip(), REG.DEB_COUNTY.clip(),
                      REG.DEB_POSTCODE.clip()),
        FORMATADDRESS(REG.DIRINT_ADD1.clip(), REG.DIRINT_ADD2.clip(), REG.DIRINT_TOWN.clip(), REG.DIRINT_COUNTY.clip(),
                      REG.DIRINT_POSTCODE.clip()),
        FORMATADDRESS(REG.DIRSERVCONT_ADD1.clip(), REG.DIRSERVCONT_ADD2.clip(), REG.DIRSERVCONT_TOWN.clip(),
                      REG.DIRSERVCONT_COUNTY.clip(), REG.DIRSERVCONT_POSTCODE.clip()));
    sail = FORMATADDRESS(REG.SAIL_ADD1.clip(), REG.SAIL_ADD2.clip(), REG.SAIL_TOWN.clip(), REG.SAIL_COUNTY.clip(),
                         REG.SAIL_POSTCODE.clip(), REG.SAIL_COUNTRY.clip());
    // An empty SAIL address shows "** NONE **", as olderLocations does for its blank addresses.
    if (rt::clip(sail).empty()) sail = "** NONE **";
    // When OMIT_CO_NOTES is 1, the notes block prints empty.
    notes = OMIT_CO_NOTES == 1 ? std::string() : COM.NOTES.str();
    // top prints first, and rest then starts on its own page.
    r.print(top);
    r.print(rest);
  };
  run.run();
}

namespace {
// Makes the part callable by the name PRINT_COMPANY_INFO; the thread parameters are ignored.
ProcedureRegistration regInfo("PRINT_COMPANY_INFO", [](const rt::ThreadParameters&) { PRINT_COMPANY_INFO(); });
}  // namespace

}  // namespace tq
