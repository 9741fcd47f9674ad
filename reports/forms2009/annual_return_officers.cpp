// Annual return AR01, part 2: the secretaries (sections B and C) and the
// directors (sections D and E) at the return date.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "reports/forms2009/annual_return_part.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// Block holds the text of one officer page. Each page passes the addresses of these fields to its
// controls, so refilling one shared Block before each print changes what that print shows. The
// date of birth and the three postcodes start as eight spaces, one for each character box.
struct Block {
  std::string title, forenames, surname, previousName, country, nationality, occupation;
  std::string dob = std::string(8, ' ');
  std::string srv1, srv2, srv3, srvTown, srvCounty, srvCountry, srvPcode = std::string(8, ' ');
  std::string add1, add2, add3, town, county, addCountry, perPcode = std::string(8, ' ');
  std::string eeaPlace, eeaRegNo, nonEeaPlace, nonEeaRegNo, legalForm, lawGoverned;
  std::string identification;
};

// Day, month and year each blank when zero.
std::string birthBoxes(int32_t date) {
  // A zero date means no birth date is held, so all eight boxes stay blank instead of being passed
  // to dateBoxes.
  if (date == 0) return std::string(8, ' ');
  return dateBoxes(date);
}

// Copies the officer in the current DIR and PER buffers into the block. Every field is reset
// except identification, which print sets once per run. A zero DIR.DIRECTORID leaves the block
// blank; this is how the padding pages come out empty.
void fillBlock(Block& b, bool director) {
  const std::string id = b.identification;
  b = Block{};
  b.identification = id;
  if (DIR.DIRECTORID == 0) return;
  b.title = PER.TITLE.clip();
  b.forenames = PER.FORENAMES.clip();
  b.surname = PER.SURNAME.clip();
  // A corporate officer gets only the corporate address, name and registration fields. It gets no
  // service address, former name or personal director details.
  if (PER.CORPORATE_INDICATOR != 0) {
    b.add1 = PER.ADDRESS1.clip();
    b.add2 = PER.ADDRESS2.clip();
    b.add3 = PER.ADDRESS3.clip();
    b.town = PER.ADDRESSTOWN.clip();
    b.county = PER.ADDRESSCOUNTY.clip();
    b.addCountry = PER.ADDRESSCOUNTRY.clip();
    b.perPcode = boxText(PER.ADDRESSPOSTCODE.clip(), 8);
  } else {
    std::string postcode;
    // Service address option 1 copies the person's own address and option 2 prints only the
    // registered office wording. Option 3 takes the separate service address held on the director
    // record. Any other value leaves the address blank, and the postcode boxes are then filled
    // from an empty string.
    switch (DIR.SERVICEADDRESSOPTION) {
      case 1:
        b.srv1 = PER.ADDRESS1.clip(), b.srv2 = PER.ADDRESS2.clip(), b.srv3 = PER.ADDRESS3.clip();
        b.srvTown = PER.ADDRESSTOWN.clip(), b.srvCounty = PER.ADDRESSCOUNTY.clip();
        postcode = PER.ADDRESSPOSTCODE.clip(), b.srvCountry = PER.ADDRESSCOUNTRY.clip();
        break;
      case 2: b.srv1 = "The Company's Registered Office"; break;
      case 3:
        b.srv1 = DIR.SERVICEADDRESS1.clip(), b.srv2 = DIR.SERVICEADDRESS2.clip(), b.srv3 = DIR.SERVICEADDRESS3.clip();
        b.srvTown = DIR.SERVICEADDRESSTOWN.clip(), b.srvCounty = DIR.SERVICEADDRESSCOUNTY.clip();
        postcode = DIR.SERVICEADDRESSPOSTCODE.clip(), b.srvCountry = DIR.SERVICEADDRESSCOUNTRY.clip();
        break;
      default: break;
    }
    b.srvPcode = boxText(postcode, 8);
    // The four parts are joined with single spaces, so empty parts leave stray spaces. For
    // example, an empty title with forename "Ann", name "Smith" and empty honours gives " Ann
    // Smith ", and the leading space is cut. When every part is empty, the string is only spaces,
    // find_first_not_of returns npos, and the former name stays empty.
    std::string prev = PER.PREVIOUS_TITLE.clip() + " " + PER.PREVIOUS_FORENAME.clip() + " " + PER.PREVIOUS_NAME.clip() +
                       " " + PER.PREVIOUS_HONOURS.clip();
    size_t lead = prev.find_first_not_of(' ');
    b.previousName = lead == std::string::npos ? std::string() : rt::clip(prev.substr(lead));
    // Only director pages show date of birth, occupation, residence and nationality. Secretary
    // pages keep the blank defaults.
    if (director) {
      b.dob = birthBoxes(PER.DATE_BIRTH);
      b.occupation = ACTUALOCCUPATION();
      b.country = PER.ADDRESSCOUNTRY.clip();
      b.nationality = PER.NATIONAILTY.clip();
    }
  }
  // A CORPORATEEEA value of 1 sends place and number to the EEA section, and any other value sends
  // them to the non-EEA section. This runs for every officer with a director id, individual or
  // corporate.
  if (PER.CORPORATEEEA == 1) {
    b.eeaPlace = PER.CORPORATEPLACEOFREGISTRATION.clip();
    b.eeaRegNo = PER.CORPORATEREGNO.clip();
  } else {
    b.nonEeaPlace = PER.CORPORATEPLACEOFREGISTRATION.clip();
    b.nonEeaRegNo = PER.CORPORATEREGNO.clip();
  }
  b.legalForm = PER.CORPORATELEGALFORM.clip();
  b.lawGoverned = PER.CORPORATELAWGOVERNED.clip();
}

// Builds the page layout for individual officers, with every position offset from y. The part
// heading adds the Part 2 introduction and moves the block from 700 down to 2050. Director pages
// add four more fields, which pushes the service address section from y + 2000 to y + 3100.
rr::Band individualPage(Block& b, bool director, bool partHeading, std::string name) {
  rr::Band p = pageBand(std::move(name));
  annualReturnHead(p, true);
  double y = 700;
  if (partHeading) {
    text(p, "Part 2", 0, 700, 1400, 240, arial(12, BOLD));
    text(p, "Officers of the company", 1563, 700, 3000, 240, arial(12, BOLD));
    lines(p, {"This section should include details of the company at the date to which",
              "this annual return is made up.", "Secretary who is an individual: Section B1.",
              "Corporate secretary: Section C1.", "Director who is an individual: Section D1.",
              "Corporate director: Section E1."},
          1563, 1000, 4177, 150, arial(8));
    y = 2050;
  }
  const std::string n = director ? "D" : "B";
  text(p, director ? "Director" : "Secretary", 1563, y, 3000, 240, arial(12, BOLD));
  section(p, n + "1", director ? "Director's details" : "Secretary's details", y + 300);
  text(p, director ? "Please use this section to list all the directors of the company."
                   : "Please use this section to list all the secretaries of the company.",
       1563, y + 620, 4177, 150, arial(8));
  labelled(p, "Title *", &b.title, y + 850, "PER:TITLE");
  labelled(p, "Full forename(s)", &b.forenames, y + 1110, "PER:FORENAMES");
  labelled(p, "Surname", &b.surname, y + 1370, "PER:SURNAME");
  labelled(p, "Former name(s)", &b.previousName, y + 1630, "LOC:PREVIOUSNAME");
  double a = y + 2000;
  if (director) {
    labelled(p, "Country/State of residence", &b.country, y + 1890, "PER:ADDRESSCOUNTRY");
    labelled(p, "Nationality", &b.nationality, y + 2150, "PER:NATIONAILTY");
    // These are the x positions of the eight date boxes; datePicture draws over the same
    // positions.
    const std::vector<double> xs = {1604, 1885, 2469, 2729, 3313, 3583, 3865, 4125};
    boxLabel(p, "Date of birth", y + 2470);
    charBoxes(p, "LOC:DOB", &b.dob, xs, y + 2450);
    datePicture(p, xs, y + 2450);
    labelled(p, "Business occupation (if any)", &b.occupation, y + 2750, "LOC:OCCUPATION");
    a = y + 3100;
  }
  section(p, n + "2", director ? "Director's service address" : "Secretary's service address", a);
  address(p, &b.srv1, &b.srv2, &b.srv3, &b.srvTown, &b.srvCounty, a + 330);
  boxLabel(p, "Postcode", a + 1730);
  charBoxes(p, "LOC:SERVPOSTCODE", &b.srvPcode, {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458}, a + 1710);
  labelled(p, "Country", &b.srvCountry, a + 2010, "LOC:SERVICEADDRESSCOUNTRY");
  lines(p, {"Service address", "If you have previously", "provided a service address at", "the registered office, write",
            "'The Company's Registered", "Office'."},
        5900, a + 330, 1850, 150, arial(7));
  // The footer shows b.identification, the company name that print sets before any page is filled.
  pageFoot(p, kVersionAnnualReturn, &b.identification);
  return p;
}

// Corporate pages use fixed positions with section letters E for directors and C for secretaries.
// Both the EEA and non-EEA sections are always drawn, while fillBlock fills only one place and
// number pair.
rr::Band corporatePage(Block& b, bool director) {
  rr::Band p = pageBand("CORPDETAIL");
  annualReturnHead(p, true);
  const std::string n = director ? "E" : "C";
  const std::string who = director ? "director" : "secretary";
  text(p, director ? "Corporate director" : "Corporate secretary", 1563, 700, 3000, 240, arial(12, BOLD));
  section(p, n + "1", "Corporate " + who + "'s details", 1000);
  lines(p, {"Please use this section to list all the corporate " + who + "s of the", std::string("company.")}, 1563,
        1320, 4177, 150, arial(8));
  boxLabel(p, "Corporate body/firm name", 1690);
  field(p, "PER:SURNAME", &b.surname, 1563, 1650, 4177, 300);
  address(p, &b.add1, &b.add2, &b.add3, &b.town, &b.county, 2050);
  boxLabel(p, "Postcode", 3450);
  charBoxes(p, "LOC:PERPOSTCODE", &b.perPcode, {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458}, 3430);
  labelled(p, "Country", &b.addCountry, 3730, "PER:ADDRESSCOUNTRY");
  section(p, n + "2", "Location of the registry of the corporate body or firm", 4150);
  lines(p, {"Is the corporate " + who + " registered within the European Economic Area", std::string("(EEA)?"),
            "Yes  \xE2\x86\x92  Complete Section " + n + "3 only", "No   \xE2\x86\x92  Complete Section " + n + "4 only"},
        1563, 4470, 4177, 170, arial(8));
  section(p, n + "3", "EEA companies", 5300);
  labelled(p, "Where the company/firm is registered", &b.eeaPlace, 5620, "LOC:EEA_CORPORATEPLACEOFREGISTRATION");
  labelled(p, "Registration number", &b.eeaRegNo, 5900, "LOC:EEA_CORPORATEREGNO");
  section(p, n + "4", "Non-EEA companies", 6350);
  labelled(p, "Legal form of the corporate body or firm", &b.legalForm, 6670, "PER:CORPORATELEGALFORM");
  labelled(p, "Governing law", &b.lawGoverned, 6950, "PER:CORPORATELAWGOVERNED");
  labelled(p, "If applicable, where the company/firm is registered", &b.nonEeaPlace, 7230,
           "LOC:NONEEA_CORPORATEPLACEOFREGISTRATION");
  labelled(p, "If applicable, the registration number", &b.nonEeaRegNo, 7510, "LOC:NONEEA_CORPORATEREGNO");
  lines(p, {"EEA", "A full list of countries of the EEA", "can be found in our guidance.", "", "Non-EEA",
            "Where you have provided", "details of the register, you must", "also provide its number."},
        5900, 5620, 1850, 150, arial(7));
  pageFoot(p, kVersionAnnualReturn, &b.identification);
  return p;
}

// Calls `each` for every officer of the flag at the return date, individual or corporate, in FILEDAS order.
int forEachOfficer(const std::string& flag, bool corporate, const std::function<void()>& each) {
  // A company id that is not numeric parses to 0 through atol.
  const int32_t company = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  int n = 0;
  DIRECTORS.clear();
  DIR.COMPANYID = company;
  DIR.DIRECTORFLAG = flag;
  // With an empty FILEDAS, the key points at the first record for this company and flag. A failed
  // setAt counts as zero officers.
  DIR.FILEDAS = "";
  if (DIRECTORS.setAt(DIRECTORS_RECORD::COMPANYIDDIRSECKEY) != 0) return 0;
  while (DIRECTORS.next() == 0) {
    // The key keeps each company and flag together, so the first record of another group ends the
    // scan.
    if (DIR.COMPANYID != company || DIR.DIRECTORFLAG.clip() != flag) break;
    // For example, with appointed 100 and left 200, a return date of 199 is included but a return
    // date of 200 is not.
    if (!officerAtReturnDate(DIR.DATE_APPOINTED, DIR.DATE_LEFT, ARDATE)) continue;
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    // If no person record is found, the buffer is cleared again so that fields from the previous
    // officer are not printed.
    if (PERSON.get(PERSON_RECORD::BYPERSONID) != 0) PERSON.clear();
    // The corporate pass keeps any nonzero indicator, while the individual pass skips only the
    // value 1.
    if (corporate ? PER.CORPORATE_INDICATOR == 0 : PER.CORPORATE_INDICATOR == 1) continue;
    // Printing reads the buffers only; the place in the key stays.
    each();
    // n counts only the officers handed to each, not the records that were skipped.
    ++n;
  }
  return n;
}

// The three bands are built once and all point into the same Block b. Only the secretary part puts
// the Part 2 heading on its first page.
forms2009::FormOutcome officersPart(bool director) {
  rt::TableUse useDirectors(DIRECTORS), usePerson(PERSON);
  Block b;
  rr::Band first = individualPage(b, director, !director, "NONCORPDETAIL");
  rr::Band further = individualPage(b, director, false, "NONCORPDETAIL:2");
  rr::Band corporate = corporatePage(b, director);
  // The CONTINUATIONTEXT1 control exists on every band because each page calls annualReturnHead
  // with true.
  auto showContinuation = [](rr::Band& band, bool show) { band.control("CONTINUATIONTEXT1")->hidden = !show; };
  const std::string flag = director ? "Director" : "Company Secretary";
  auto print = [&](rr::Report& r) {
    // This is set once per run; fillBlock keeps it while clearing everything else.
    b.identification = ARCOMPANYNAME.clip();
    PERSON.clear();
    int printed = 0;
    forEachOfficer(flag, false, [&] {
      fillBlock(b, director);
      ++printed;
      if (director) {
        // Every director prints on the first band, so the first two carry no continuation text and
        // the third onward does.
        showContinuation(first, printed > 2);
        r.print(first);
      } else if (printed == 1) {
        showContinuation(first, false);
        r.print(first);
      } else {
        showContinuation(further, true);
        r.print(further);
      }
    });
    // The form keeps its B page, or its two D pages, when the list is short.
    for (int blank = printed; blank < (director ? 2 : 1); ++blank) {
      DIRECTORS.clear();
      PERSON.clear();
      fillBlock(b, director);
      showContinuation(first, false);
      r.print(first);
    }
    // count lives inside the lambda, so only corporate pages after the first are marked as
    // continuations.
    int corporates = forEachOfficer(flag, true, [&, count = 0]() mutable {
      fillBlock(b, director);
      showContinuation(corporate, ++count > 1);
      r.print(corporate);
    });
    // With no corporate officers, one blank corporate page keeps the section on the form.
    if (corporates == 0) {
      DIRECTORS.clear();
      PERSON.clear();
      fillBlock(b, director);
      showContinuation(corporate, false);
      r.print(corporate);
    }
  };
  // Only the director part passes a record filter, which checks ARPRINT_2. The secretary part
  // prints every ARMAIN record the run visits.
  if (director)
    return runAnnualReturnPart("AR01_2_dir.pdf", "Form AR01 Part 2", print, [] { return ARPRINT_2 == 1; });
  return runAnnualReturnPart("AR01_2_sec.pdf", "Form AR01 Part 2 (Secretaries)", print);
}

}  // namespace

forms2009::FormOutcome FORM_AR01_PART2_SEC() { return officersPart(false); }
forms2009::FormOutcome FORM_AR01_PART2_DIR() { return officersPart(true); }

// The registered procedures ignore the thread parameters and discard the returned outcome.
static ProcedureRegistration registerAr01Sec("FORM_AR01_PART2_SEC",
                                             [](const rt::ThreadParameters&) { FORM_AR01_PART2_SEC(); });
static ProcedureRegistration registerAr01Dir("FORM_AR01_PART2_DIR",
                                             [](const rt::ThreadParameters&) { FORM_AR01_PART2_DIR(); });

}  // namespace tq
