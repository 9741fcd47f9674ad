// The LLP annual return LL AR01 in four parts: the LLP's details, addresses
// and records (part 1), its individual and corporate members at the return
// date (part 2) and the signature with the presenter page (part 3).
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/armain.h"
#include "reports/forms2009/allotment_part.h"
#include "reports/forms2009/annual_return_part.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/llp_return_rules.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

const char* kTitle = "Annual Return of a Limited Liability Partnership (LLP)";
// Eight character-box positions, shared by the LLP number and every postcode. The strings bound to
// them are boxed to eight characters, one per box.
const std::vector<double> kBoxX = {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458};
// The gaps split the eight date boxes into two, two and four, for day, month and year. The same
// positions serve the return date and the date of birth.
const std::vector<double> kLlpAnnualReturnDateX = {1604, 1885, 2469, 2729, 3313, 3583, 3865, 4125};

// The LLP's id is the COID text, clipped and read with atol. Text that does not start with digits
// gives 0.
int32_t llpReturnCompanyId() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }

void llpHead(rr::Band& b) { pageHead(b, "LL AR01", kTitle); }

// Lays out one address block from y. The four labelled rows sit 270 apart, the postcode label 1100
// below and its boxes 1080 below, so a y of 5500 puts the boxes at 6580. The strings are bound by
// pointer, so they must be filled before the band prints.
void addressRows(rr::Band& b, const std::string* a1, const std::string* a2, const std::string* town,
                 const std::string* county, const std::string& pcodeName, const std::string* pcode, double y) {
  labelled(b, "Building name/number", a1, y);
  labelled(b, "Street", a2, y + 270);
  labelled(b, "Post town", town, y + 540);
  labelled(b, "County/Region", county, y + 810);
  boxLabel(b, "Postcode", y + 1100);
  charBoxes(b, pcodeName, pcode, kBoxX, y + 1080);
}

// ---- Part 1 ----

struct Part1Values {
  // Boxed fields start as eight blanks, so their boxes print empty until the print callback fills
  // them.
  std::string number = std::string(8, ' '), fullName, returnDate = std::string(8, ' '), logo, version,
              identification;
  std::string add1, add2, town, county, pcode = std::string(8, ' ');
  std::string sail1, sail2, sailTown, sailCounty, sailPcode = std::string(8, ' ');
  // The four A5 tick values start at "0", the unticked state.
  std::string members = "0", debentures = "0", chargesScot = "0", chargesEwni = "0";
};

// Builds both pages once, with every control bound to a field of v. FORM_LLAR01_PART1 fills v
// later, inside its print callback, so v has to outlive both bands.
void buildPart1(rr::Band& p1, rr::Band& p2, Part1Values& v) {
  formHead(p1, "LL AR01", kTitle,
           {"In accordance with", "Section 854 of the", "Companies Act 2006 as", "applied to LLPs by",
            "The Limited Liability", "Partnerships (Application", "of Companies Act 2006)", "Regulations 2009."},
           &v.logo, &v.version);
  guidance(p1, {"You may use this form to", "confirm that the LLP's", "information is up to date", "at the date of this return."},
           {"You cannot use this form to", "give notice of changes to", "the LLP's officers or", "registered office address."});
  section(p1, "A1", "LLP details", 2950);
  boxLabel(p1, "LLP number", 3478);
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.number, kBoxX, 3458);
  boxLabel(p1, "LLP name in full", 3853);
  field(p1, "ARLONGCONAME", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "A2", "Return dates", 4330);
  boxLabel(p1, "Date of this return", 4708);
  charBoxes(p1, "LOC:ARDATE", &v.returnDate, kLlpAnnualReturnDateX, 4688);
  datePicture(p1, kLlpAnnualReturnDateX, 4688);
  lines(p1, {"Date of this return", "The date of this return should be", "no later than the return date", "on the public record."},
        5900, 4688, 1850, 150, arial(7));
  section(p1, "A3", "Registered office address", 5150);
  addressRows(p1, &v.add1, &v.add2, &v.town, &v.county, "LOC:COMPOSTCODE", &v.pcode, 5500);
  section(p1, "A4", "Single alternative inspection location (SAIL) of the LLP records (if applicable)", 7000);
  addressRows(p1, &v.sail1, &v.sail2, &v.sailTown, &v.sailCounty, "LOC:SAILPOSTCODE", &v.sailPcode, 7350);
  lines(p1, {"SAIL", "Give the address of the single", "alternative inspection location", "if the LLP keeps any of its",
             "records there."},
        5900, 7350, 1850, 150, arial(7));
  pageFoot(p1, kVersionOfficerForms, nullptr);

  // The second page carries only the A5 tick boxes and a footer. That footer shows the
  // identification worked out in the print callback.
  llpHead(p2);
  section(p2, "A5", "Location of LLP records", 700);
  lines(p2, {"Please tick the box(es) below if any of the LLP's records are kept at the",
             "SAIL address shown in section A4. Records kept at the registered office are",
             "not ticked."},
        1563, 1020, 4177, 160, arial(8));
  // Each tick box names its REGISTERS field and points at the Part1Values string that decides its
  // tick.
  struct Box {
    const char* name;
    std::string* value;
    const char* text;
  } boxes[] = {{"REG:SAIL_REGMEM", &v.members, "Register of members"},
               {"REG:SAIL_REGDEB", &v.debentures, "Register of debenture holders"},
               {"REG:SAIL_INSTCHARGESCOT", &v.chargesScot,
                "Instruments creating charges and register of charges: Scotland"},
               {"REG:SAIL_INSTCHARGEEWNI", &v.chargesEwni,
                "Instruments creating charges and register of charges: England\nand Wales or Northern Ireland"}};
  // Rows are 400 apart, so the four boxes sit at 1600, 2000, 2400 and 2800, with their texts 10
  // lower.
  double y = 1600;
  for (const Box& box : boxes) {
    tickBox(p2, box.name, box.value, 1594, y);
    p2.add(rr::Control{.kind = rr::ControlKind::Text, .x = 1927, .y = y + 10, .w = 3800, .h = 340, .text = box.text,
                       .font = arial(8)});
    y += 400;
  }
  pageFoot(p2, kVersionAnnualReturn, &v.identification);
}

// ---- Part 2 ----

struct MemberValues {
  // The defaults match a blank page: eight blanks for the date-of-birth and postcode boxes and "0"
  // for the designated-member tick. fillMember resets v to them for every page.
  std::string title, forenames, surname, formerName, country, dob = std::string(8, ' '), designated = "0";
  std::string srv1, srv2, srv3, srvTown, srvCounty, srvPcode = std::string(8, ' '), srvCountry;
  std::string eeaPlace, eeaRegNo, nonEeaPlace, nonEeaRegNo, legalForm, lawGoverned;
  std::string identification;
  // The continuation caption reads this flag at print time, so setting it just before printing
  // heads that page only.
  bool continuation = false;
};

void continuationCaption(rr::Band& b, const MemberValues& v, double x) {
  rr::Control c{.name = "CONTINUATIONTEXT1", .kind = rr::ControlKind::String, .x = x, .y = 700, .w = 3000,
                .h = 240, .font = arial(11, BOLD)};
  // The lambda keeps a reference to v, so the caption is worked out when the page prints, not when
  // the band is built. For that reason v must outlive the band.
  c.source = [&v] { return v.continuation ? std::string("- continuation page") : std::string(); };
  b.add(std::move(c));
}

// Lays out seven rows from y. They are 270 apart, with the postcode boxes at y+1350 and the
// country at y+1650; the third address row has no label.
void serviceAddress(rr::Band& b, MemberValues& v, double y) {
  labelled(b, "Building name/number", &v.srv1, y, "LOC:SERVICEADDRESS1");
  labelled(b, "Street", &v.srv2, y + 270, "LOC:SERVICEADDRESS2");
  labelled(b, "", &v.srv3, y + 540, "LOC:SERVICEADDRESS3");
  labelled(b, "Post town", &v.srvTown, y + 810, "LOC:SERVICEADDRESSTOWN");
  labelled(b, "County/Region", &v.srvCounty, y + 1080, "LOC:SERVICEADDRESSCOUNTY");
  boxLabel(b, "Postcode", y + 1370);
  charBoxes(b, "LOC:SERVPOSTCODE", &v.srvPcode, kBoxX, y + 1350);
  labelled(b, "Country", &v.srvCountry, y + 1650, "LOC:SERVICEADDRESSCOUNTRY");
}

// With first set, this builds the opening "Part 2" page with its instructions; otherwise it builds
// a "Member" page with the continuation caption. Both share the B1 and B2 layout, so the same
// MemberValues fill either band.
void buildMemberPage(rr::Band& b, MemberValues& v, bool first) {
  llpHead(b);
  if (first) {
    text(b, "Part 2", 0, 700, 1400, 240, arial(12, BOLD));
    text(b, "Officers of the LLP", 1563, 700, 4000, 240, arial(12, BOLD));
    lines(b, {"Please list the members of the LLP at the date of this return. Use a",
              "separate page for each member; use a continuation page if necessary."},
          1563, 1000, 4177, 160, arial(8));
  } else {
    text(b, "Member", 0, 700, 1400, 240, arial(12, BOLD));
    continuationCaption(b, v, 1563);
  }
  section(b, "B1", "Member details", 1500);
  labelled(b, "Title *", &v.title, 1850, "PER:TITLE");
  labelled(b, "Full forename(s)", &v.forenames, 2120, "PER:FORENAMES");
  labelled(b, "Surname", &v.surname, 2390, "PER:SURNAME");
  boxLabel(b, "Former name(s)", 2700);
  field(b, "LOC:PREVIOUSNAME", &v.formerName, 2900, 2660, 2840, 400, true, true);
  labelled(b, "Country/State of residence", &v.country, 3150, "PER:ADDRESSCOUNTRY");
  boxLabel(b, "Date of birth", 3470);
  charBoxes(b, "LOC:DATEBIRTH", &v.dob, kLlpAnnualReturnDateX, 3450);
  datePicture(b, kLlpAnnualReturnDateX, 3450);
  tickBox(b, "MEM:LLP_DESIGNATEDMEMBER", &v.designated, 1594, 3850);
  text(b, "Please tick this box if you are a designated member.", 1927, 3860, 3800, 170, arial(8));
  lines(b, {"Former name(s)", "Please provide any previous", "names which have been used", "for business purposes in the",
            "last 20 years."},
        5900, 2660, 1850, 150, arial(7));
  section(b, "B2", "Member's service address", 4300);
  serviceAddress(b, v, 4650);
  lines(b, {"Service address", "If you have previously provided", "a service address which has",
            "not changed, please state", "'The LLP's Registered Office'", "if it is recorded as such."},
        5900, 4650, 1850, 150, arial(7));
  pageFoot(b, kVersionAnnualReturn, &v.identification);
}

// Corporate members have this single layout. The body's name prints from the surname field, which
// fillMember sets for both kinds.
void buildCorporatePage(rr::Band& b, MemberValues& v) {
  llpHead(b);
  text(b, "Corporate Member", 0, 700, 2000, 240, arial(12, BOLD));
  continuationCaption(b, v, 2100);
  section(b, "C1", "Corporate member details", 1100);
  boxLabel(b, "Name of corporate body/firm", 1490);
  field(b, "PER:SURNAME", &v.surname, 1563, 1450, 4177, 417, true, true);
  serviceAddress(b, v, 1950);
  tickBox(b, "MEM:LLP_DESIGNATEDMEMBER", &v.designated, 1594, 3900);
  text(b, "Please tick this box if the corporate member is a designated member.", 1927, 3910, 3800, 170, arial(8));
  section(b, "C2", "Location of the registry of the corporate body or firm", 4300);
  lines(b, {"Is the corporate member registered within the European Economic Area (EEA)?",
            "Yes  \xE2\x86\x92  Complete Section C3 only", "No   \xE2\x86\x92  Complete Section C4 only"},
        1563, 4620, 4177, 170, arial(8));
  section(b, "C3", "EEA companies", 5300);
  labelled(b, "Where the company/firm is registered", &v.eeaPlace, 5650, "LOC:EEA_CORPORATEPLACEOFREGISTRATION");
  labelled(b, "Registration number", &v.eeaRegNo, 5950, "LOC:EEA_CORPORATEREGNO");
  section(b, "C4", "Non-EEA companies", 6400);
  labelled(b, "Legal form of the corporate body or firm", &v.legalForm, 6750, "PER:CORPORATELEGALFORM");
  labelled(b, "Governing law", &v.lawGoverned, 7150, "PER:CORPORATELAWGOVERNED");
  labelled(b, "If applicable, where the company/firm is registered", &v.nonEeaPlace, 7450,
           "LOC:NONEEA_CORPORATEPLACEOFREGISTRATION");
  labelled(b, "If applicable, the registration number", &v.nonEeaRegNo, 7850, "LOC:NONEEA_CORPORATEREGNO");
  pageFoot(b, kVersionAnnualReturn, &v.identification);
}

// Fills a member's page from the MEMBERS and PERSON buffers; a cleared
// member (blank identifier) leaves every box blank.
void fillMember(MemberValues& v, bool corporate) {
  // The identification is kept over the reset, because it is set once per run while every other
  // field is rebuilt for each page from its default.
  const std::string identification = v.identification;
  v = MemberValues{};
  v.identification = identification;
  // A cleared MEMBERS buffer, as left for a padding page or a failed fetch, stops here and gives a
  // page of empty boxes.
  if (MEM.MEMBER_COMPANYID.blank()) return;
  v.designated = MEM.LLP_DESIGNATEDMEMBER != 0 ? "1" : "0";
  v.surname = PER.SURNAME.clip();
  std::string postcode;
  // A corporate member, or service option 1, uses the person's own address. Option 2 prints the
  // registered-office wording and option 3 the member's service-address fields; any other option
  // leaves every row blank.
  if (corporate || MEM.SERVICEADDRESSOPTION == 1) {
    v.srv1 = PER.ADDRESS1.clip();
    v.srv2 = PER.ADDRESS2.clip();
    v.srv3 = PER.ADDRESS3.clip();
    v.srvTown = PER.ADDRESSTOWN.clip();
    v.srvCounty = PER.ADDRESSCOUNTY.clip();
    postcode = PER.ADDRESSPOSTCODE.clip();
    v.srvCountry = PER.ADDRESSCOUNTRY.clip();
  } else if (MEM.SERVICEADDRESSOPTION == 2) {
    v.srv1 = "The LLP's Registered Office";
  } else if (MEM.SERVICEADDRESSOPTION == 3) {
    v.srv1 = MEM.SERVICEADDRESS1.clip();
    v.srv2 = MEM.SERVICEADDRESS2.clip();
    v.srv3 = MEM.SERVICEADDRESS3.clip();
    v.srvTown = MEM.SERVICEADDRESSTOWN.clip();
    v.srvCounty = MEM.SERVICEADDRESSCOUNTY.clip();
    postcode = MEM.SERVICEADDRESSPOSTCODE.clip();
    v.srvCountry = MEM.SERVICEADDRESSCOUNTRY.clip();
  }
  // Boxed for the eight postcode boxes. The postcode stays empty when the address choice supplied
  // none, such as option 2.
  v.srvPcode = boxText(postcode, 8);
  if (corporate) {
    // CORPORATEEEA 1 fills section C3. Any other value puts the same place and number in C4
    // instead.
    if (PER.CORPORATEEEA == 1) {
      v.eeaPlace = PER.CORPORATEPLACEOFREGISTRATION.clip();
      v.eeaRegNo = PER.CORPORATEREGNO.clip();
    } else {
      v.nonEeaPlace = PER.CORPORATEPLACEOFREGISTRATION.clip();
      v.nonEeaRegNo = PER.CORPORATEREGNO.clip();
    }
    v.legalForm = PER.CORPORATELEGALFORM.clip();
    v.lawGoverned = PER.CORPORATELAWGOVERNED.clip();
    // Corporate pages end here. Title, forenames, former name, residence and date of birth belong
    // only to the individual layout.
    return;
  }
  v.title = PER.TITLE.clip();
  v.forenames = PER.FORENAMES.clip();
  v.formerName = formerName(PER.PREVIOUS_TITLE.view(), PER.PREVIOUS_FORENAME.view(), PER.PREVIOUS_NAME.view(),
                            PER.PREVIOUS_HONOURS.view());
  v.country = PER.ADDRESSCOUNTRY.clip();
  v.dob = dateBoxes(PER.DATE_BIRTH);
}

// Prints part 2 for one kind of member, individuals when corporate is false and corporate members
// when true. Each kind goes to its own PDF.
FormOutcome membersPart(bool corporate) {
  // ARDATE is read once, before the run starts, like the other hand-over globals.
  const int32_t returnDate = ARDATE;
  rt::TableUse useMembers(MEMBERS), usePerson(PERSON);
  MemberValues v;
  // Individuals use both bands, the opening page and the later "Member" pages. Corporate members
  // use only the first.
  rr::Band first = pageBand("DETAIL1"), second = pageBand("DETAIL2");
  if (corporate)
    buildCorporatePage(first, v);
  else {
    buildMemberPage(first, v, true);
    buildMemberPage(second, v, false);
  }
  TickBoxes ticks;
  return runAnnualReturnPart(
      corporate ? "LLAR01_2_2.pdf" : "LLAR01_2_1.pdf",
      corporate ? "Form LL AR01 Part 2 (Corporate Members)" : "Form LL AR01 Part 2 (Members)",
      [&](rr::Report& r) {
        // ARCOMPANYNAME holds the identification left by part 1, so part 1 has to run first for
        // these footers to carry it.
        v.identification = ARCOMPANYNAME.clip();
        // The members of the kind at the return date, in their sort order.
        std::vector<int64_t> members;
        PERSON.clear();
        MEMBERS.clear();
        const int32_t coid = llpReturnCompanyId();
        // This is a keyed scan: set the company id, position with setAt, then read forward until
        // the id changes. If setAt fails, no one is listed.
        MEM.COMPANYID = coid;
        if (MEMBERS.setAt(MEMBERS_RECORD::COMPANYIDKEY) == 0) {
          while (MEMBERS.next() == 0 && MEM.COMPANYID == coid) {
            if (!memberAtReturnDate(MEM.DATE_ENTERED, MEM.DATE_CEASED, returnDate)) continue;
            lookUpPerson(MEM.PERSONID);
            // The person is looked up before the kind test because CORPORATE_INDICATOR is a PERSON
            // field. Members of the other kind are skipped.
            if ((PER.CORPORATE_INDICATOR == 1) != corporate) continue;
            // Record numbers are kept rather than values, so the second pass can refetch each
            // member and then its PERSON row.
            members.push_back(MEMBERS.recordNumber());
          }
        }
        // With three individuals, the pages are for members 1, 2 and 3; the last two use the
        // second band and only the third is marked continuation. With no corporate members, two
        // blank corporate pages still print.
        for (const MemberPage& page : memberPages(static_cast<int>(members.size()), corporate)) {
          MEMBERS.clear();
          PERSON.clear();
          // Both buffers are cleared first. A padding page, or a fetch that fails, then reaches
          // fillMember with a blank member and prints empty boxes.
          if (page.member > 0 && MEMBERS.getRecordNumber(members[page.member - 1]) == 0) lookUpPerson(MEM.PERSONID);
          fillMember(v, corporate);
          v.continuation = page.continuation;
          std::vector<rr::Band*> bands{&first};
          if (!corporate) bands.push_back(&second);
          // Ticks are applied again on every page because the designated-member value changes from
          // one member to the next.
          ticks.apply(bands);
          r.print(page.secondBand ? second : first);
        }
      },
      {}, true);
}

// ---- Part 3 ----

struct Part3Values {
  std::string identification, empty = "0";
  std::string preName, preAdd1, preAdd2, preAdd3, preCountry, prePcode = std::string(8, ' '), preDxNumber,
      preDxExchange, preTelephone;
};

// Builds the signature page and the presenter page, with the presenter's fields bound by pointer
// to v. The checklist, signature box and fee box are fixed text and shapes.
void buildPart3(rr::Band& sig, rr::Band& presenter, Part3Values& v) {
  llpHead(sig);
  text(sig, "Have you completed all the LLP officer details?", 1563, 700, 4177, 170, arial(8, BOLD));
  lines(sig, {"Yes  \xE2\x86\x92  Go to Part 3 'Signature'.",
              "No   \xE2\x86\x92  Please make sure all the officer details, at the time of this",
              "         return, have been completed."},
        1800, 950, 4000, 170, arial(8));
  text(sig, "Part 3", 0, 1700, 1400, 240, arial(12, BOLD));
  text(sig, "Signature", 1563, 1700, 3000, 240, arial(12, BOLD));
  text(sig, "This must be completed by all LLPs.", 1563, 2050, 4177, 170, arial(8));
  text(sig, "I am signing this form on behalf of the LLP.", 1563, 2300, 4177, 170, arial(8));
  sig.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 2600, .w = 2840, .h = 450, .lineWidth = 8,
                      .colour = kGrey});
  text(sig, "Signature", 2950, 2620, 1000, 150, arial(7));
  text(sig, "This form may be signed by: Designated member, Judicial factor.", 1563, 3200, 4177, 170, arial(8));
  pageFoot(sig, kVersionAnnualReturn, &v.identification);

  llpHead(presenter);
  presenterPage(presenter,
                {&v.preName, &v.preAdd1, &v.preAdd2, &v.preAdd3, &v.preCountry, &v.prePcode, &v.preDxNumber,
                 &v.preDxExchange, &v.preTelephone},
                {"The LLP name and number match the information held on the public record.",
                 "You have checked the information on the return is correct at the date of this return.",
                 "You have completed the details of every member of the LLP.",
                 "A designated member has signed the form.", "You have enclosed the correct fee."},
                true, &v.empty);
  text(presenter, "How to pay", 5900, 9000, 1850, 200, arial(10, BOLD));
  text(presenter, "A fee is payable on this form.", 5900, 9250, 1850, 150, arial(7));
  presenter.add(rr::Control{.kind = rr::ControlKind::Box, .x = 5900, .y = 9450, .w = 900, .h = 240, .lineWidth = 8,
                            .colour = kGrey});
  text(presenter, "\xC2\xA3", 5940, 9490, 200, 170, arial(8, BOLD));
  pageFoot(presenter, kVersionAnnualReturn, &v.identification);
}

}  // namespace

// Part 1 reads REGISTERS itself. It has to run before parts 2 and 3, because it leaves the footer
// identification in ARCOMPANYNAME.
forms2009::FormOutcome FORM_LLAR01_PART1() {
  // The return date is read before the run, as with every hand-over global.
  const int32_t returnDate = ARDATE;
  rt::TableUse useRegisters(REGISTERS);
  Part1Values v;
  rr::Band p1 = pageBand("DETAIL1"), p2 = pageBand("DETAIL2");
  buildPart1(p1, p2, v);
  TickBoxes ticks;
  return runAnnualReturnPart(
      "LLAR01_1.pdf", "Form LL AR01 Part 1",
      [&](rr::Report& r) {
        REGISTERS.clear();
        REG.COMPANYID = COM.COMPANYID;
        // If the company has no REGISTERS row, the buffer is cleared. The SAIL address then prints
        // blank and all four A5 ticks read "0".
        if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) REGISTERS.clear();
        // The LLP number comes from the ARMAIN work record, boxed to the eight number boxes.
        v.number = boxText(ARM.REGNO.clip(), 8);
        v.fullName = ARLONGCONAME.clip();
        v.returnDate = dateBoxes(returnDate);
        v.logo = LOGOFILE.clip();
        v.version = GLO::VERSION.clip();
        v.add1 = COM.ADD1.clip();
        v.add2 = COM.ADD2.clip();
        v.town = COM.ADD3.clip();
        v.county = COM.ADD4.clip();
        v.pcode = boxText(COM.ADD5.clip(), 8);
        v.sail1 = REG.SAIL_ADD1.clip();
        v.sail2 = REG.SAIL_ADD2.clip();
        v.sailTown = REG.SAIL_TOWN.clip();
        v.sailCounty = REG.SAIL_COUNTY.clip();
        v.sailPcode = boxText(REG.SAIL_POSTCODE.clip(), 8);
        // Any non-zero register flag ticks its box, so the tick strings are only ever "1" or "0".
        v.members = REG.SAIL_REGMEM != 0 ? "1" : "0";
        v.debentures = REG.SAIL_REGDEB != 0 ? "1" : "0";
        v.chargesScot = REG.SAIL_INSTCHARGESCOT != 0 ? "1" : "0";
        v.chargesEwni = REG.SAIL_INSTCHARGEEWNI != 0 ? "1" : "0";
        // Gives "Form LL AR01 dated dd/mm/yyyy for <full name> (LLP No.<number>)" from COMPANY's
        // name and number. It prints in this part's footer and is handed on to the later parts.
        v.identification = llpReturnIdentification(
            returnDate, fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()), COM.REGNO.view());
        ARCOMPANYNAME = v.identification;
        // Ticks are applied only after every value is set, so they match this LLP's registers.
        ticks.apply({&p1, &p2});
        r.print(p1);
        r.print(p2);
      },
      {}, true);
}

forms2009::FormOutcome FORM_LLAR01_PART2_1() { return membersPart(false); }
forms2009::FormOutcome FORM_LLAR01_PART2_2() { return membersPart(true); }

// Part 3 prints once for the one CERT record, then reloads the caller's LLP and presenter.
forms2009::FormOutcome FORM_LLAR01_PART3() {
  // The flag is read before anything else, like the other hand-over globals.
  const uint8_t presenterFlag = PRESENTER_FLAG;
  Part3Values v;
  rr::Band sig = pageBand("DETAIL1"), presenter = pageBand("Presenter");
  buildPart3(sig, presenter, v);
  // The presenter the caller's buffer holds, blanked unless it is printed.
  presenterRule(presenterFlag);
  // The presenter values are copied before runCertPart, so the presenter page prints what the
  // buffer holds at this point.
  v.preName = PRE.NAME.clip();
  v.preAdd1 = PRE.ADD1.clip();
  v.preAdd2 = PRE.ADD2.clip();
  v.preAdd3 = PRE.ADD3.clip();
  v.preCountry = PRE.COUNTRY.clip();
  v.prePcode = boxText(PRE.POSTCODE.view(), 8);
  v.preDxNumber = PRE.DX_NUMBER.clip();
  v.preDxExchange = PRE.DX_EXCHANGE.clip();
  v.preTelephone = PRE.TELEPHONE.clip();
  // Only the identification is set inside the callback; everything else on the two pages was fixed
  // before the run.
  forms2009::FormOutcome out = runCertPart("LLAR01_3.pdf", "Form LL AR01 Part 3", [&](rr::Report& r) {
    v.identification = ARCOMPANYNAME.clip();
    r.print(sig);
    r.print(presenter);
  }, true);
  // The caller's LLP and presenter whole again after the blanking.
  rt::TableUse useCompany(COMPANY), usePresenters(PRESENTERS);
  // Both are reloaded whatever the run returned, so the caller finds COMPANY and PRESENTERS back
  // on its own LLP and presenter.
  lookUpCompany(llpReturnCompanyId());
  lookUpPresenter();
  return out;
}

// Each part is registered under its name so a thread can start it. The outcome is dropped there,
// leaving PDF_FILENAME as the thread's only result.
static ProcedureRegistration registerLlAr01Part1("FORM_LLAR01_PART1",
                                                 [](const rt::ThreadParameters&) { FORM_LLAR01_PART1(); });
static ProcedureRegistration registerLlAr01Part21("FORM_LLAR01_PART2_1",
                                                  [](const rt::ThreadParameters&) { FORM_LLAR01_PART2_1(); });
static ProcedureRegistration registerLlAr01Part22("FORM_LLAR01_PART2_2",
                                                  [](const rt::ThreadParameters&) { FORM_LLAR01_PART2_2(); });
static ProcedureRegistration registerLlAr01Part3("FORM_LLAR01_PART3",
                                                 [](const rt::ThreadParameters&) { FORM_LLAR01_PART3(); });

}  // namespace tq
