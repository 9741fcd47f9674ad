/*
 * Links the Companies House officer rows of CHDATA_OFFICERS to the own DIRECTORS and PERSON
 * records of the company in the COMPANY buffer, grades each link, and on request hands every row
 * to OfficerImport. OfficerMatching runs a list of passes from strict to loose. In each pass,
 * every own officer not yet linked scans the rows of its surname and links the first row that
 * passes; the ids and a grade from gradeCurrent or gradeBefore2009 are written into that row. An
 * own officer still unlinked after the last pass, and current at the check date, gets a row of its
 * own. All work goes through the shared buffers CHDO, DIR, PER and COM, so each step relies on the
 * buffers the step before it left loaded.
 */
#include "main/chdata/officer_match.h"

#include <algorithm>
#include <set>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/address/FUZZYMATCHUK.h"
#include "functions/logs/VIEWLOG.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "functions/text/ALPHANUMONLY.h"
#include "main/chcheck/chcheck_rules.h"
#include "main/chcheck/chcheck_run.h"
#include "main/chdata/officer_import_actions.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chdata {

namespace {

// A row whose premise is exactly this text is taken to agree with the registered office, and no
// address comparison is made.
const char* const kMatchRegisteredOffice = "The Company's Registered Office";

// Compares after clipping and upper-casing, so case and trailing blanks never count as a
// difference.
bool same(std::string_view a, std::string_view b) { return rt::upper(rt::clip(a)) == rt::upper(rt::clip(b)); }

bool addressesAgree(const std::string& a, const std::string& b) {
  return COMPAREADDRESSES(rt::upper(a), rt::upper(b), 0) == 1;
}

// The grade is 1 (agrees), 2 (minor) or 0 (differs). Once it is 0 it stays 0, because minor only
// turns a 1 into a 2.
struct Grader {
  uint8_t grade = 1;
  void differs() { grade = 0; }
  void minor() {
    if (grade == 1) grade = 2;
  }
  // Title and honours: a value on one side only is minor.
  void optional(std::string_view ch, std::string_view own) {
    if (same(ch, own)) return;
    if (rt::clip(ch).empty() || rt::clip(own).empty()) minor();
    else differs();
  }
};

// Joins the Companies House address into one text, leaving the country out when withCountry is
// false.
std::string chAddressText(bool withCountry) {
  return CONCATADDRESS(CHDO.PREMISE.view(), CHDO.STREET.view(), CHDO.THOROUGHFARE.view(), CHDO.POSTTOWN.view(),
                       CHDO.COUNTY.view(), CHDO.POSTCODE.view(), withCountry ? CHDO.COUNTRY.view() : "");
}

// Equal ISO codes pass and codes FUZZYMATCHUK rejects differ. Codes it accepts but that are
// unequal count as minor, unless the Companies House code is blank, in which case they pass.
void countryCodeTest(Grader& g, std::string_view ownIso) {
  const std::string ch = rt::clip(CHDO.COUNTRYISO.view());
  if (same(ch, ownIso)) return;
  if (FUZZYMATCHUK(ch, rt::clip(ownIso)) != 1) g.differs();
  else if (!ch.empty()) g.minor();
}

// Nationality, occupation and date of birth are graded only for director rows, and occupation is
// compared with ACTUALOCCUPATION().
void personAndDirectorship(Grader& g) {
  if (CHDO.TYPE.clip() != "Director") return;
  if (!same(CHDO.NATIONALITY.view(), PER.NATIONAILTY.view())) g.differs();
  if (!same(CHDO.OCCUPATION.view(), ACTUALOCCUPATION())) g.differs();
  if (CHDO.DOB != PER.DATE_BIRTH) g.differs();
}

// The corporate details are compared only when the Companies House row is corporate; a mismatched
// indicator alone already makes the grade 0.
uint8_t gradeCurrent() {
  Grader g;
  if (int(CHDO.CORPORATEINDICATOR) != int(PER.CORPORATE_INDICATOR)) g.differs();
  if (CHDO.CORPORATEINDICATOR != 0) {
    if (CHDO.CORPORATEEEA != PER.CORPORATEEEA) g.differs();
    if (!same(CHDO.CORPORATEPLACEOFREGISTRATION.view(), PER.CORPORATEPLACEOFREGISTRATION.view()) ||
        !same(CHDO.CORPORATEREGNO.view(), PER.CORPORATEREGNO.view()) ||
        !same(CHDO.CORPORATELAWGOVERNED.view(), PER.CORPORATELAWGOVERNED.view()) ||
        !same(CHDO.CORPORATELEGALFORM.view(), PER.CORPORATELEGALFORM.view()))
      g.differs();
  }
  if (!same(CHDO.SURNAME.view(), PER.SURNAME.view()) || !same(CHDO.FORENAME.view(), PER.FORENAMES.view()))
    g.differs();
  g.optional(CHDO.TITLE.view(), PER.TITLE.view());
  g.optional(CHDO.HONOURS.view(), PER.HONOURS.view());
  if (DIR.DATE_LEFT != CHDO.RESIGNATIONDATE) g.differs();

  // When Companies House gives a country, both texts include their country; otherwise countries
  // are left out and the ISO codes are tested instead.
  const bool chCountry = !CHDO.COUNTRY.clip().empty();
  // The own address compared follows the service address option: 1 is the person's residential
  // address, 2 the company's registered office and 3 the directorship's service address. Any other
  // value skips the address test.
  switch (DIR.SERVICEADDRESSOPTION) {
    case 1:
      if (!addressesAgree(chAddressText(chCountry),
                          CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                        PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(),
                                        chCountry ? PER.ADDRESSCOUNTRY.view() : "")))
        g.differs();
      if (!chCountry) countryCodeTest(g, PER.COUNTRYISO.view());
      break;
    case 2:
      if (CHDO.PREMISE.clip() == kMatchRegisteredOffice) break;
      if (!addressesAgree(chAddressText(chCountry),
                          CONCATADDRESS(COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(), COM.ADD4.view(),
                                        COM.ADD5.view(), chCountry ? COM.ADD_COUNTRY.view() : "")))
        g.differs();
      if (!chCountry) countryCodeTest(g, COM.COUNTRYISO.view());
      break;
    case 3:
      if (!addressesAgree(chAddressText(chCountry),
                          CONCATADDRESS(DIR.SERVICEADDRESS1.view(), DIR.SERVICEADDRESS2.view(),
                                        DIR.SERVICEADDRESS3.view(), DIR.SERVICEADDRESSTOWN.view(),
                                        DIR.SERVICEADDRESSCOUNTY.view(), DIR.SERVICEADDRESSPOSTCODE.view(),
                                        chCountry ? DIR.SERVICEADDRESSCOUNTRY.view() : "")))
        g.differs();
      if (!chCountry) countryCodeTest(g, DIR.SERVICEADDRESSCOUNTRYISO.view());
      break;
    default:
      break;
  }
  personAndDirectorship(g);
  return g.grade;
}

// On or after the check date once moved on by the period (0 never is).
bool recent(int32_t date, int32_t months, int32_t checkDate) {
  return date != 0 && addMonths(date, months) >= checkDate;
}

uint8_t gradeBefore2009(int32_t checkDate, int32_t months) {
  Grader g;
  if (int(CHDO.CORPORATEINDICATOR) != int(PER.CORPORATE_INDICATOR)) g.differs();
  if (!same(CHDO.SURNAME.view(), PER.SURNAME.view()) || !same(CHDO.FORENAME.view(), PER.FORENAMES.view()))
    g.differs();
  g.optional(CHDO.TITLE.view(), PER.TITLE.view());
  g.optional(CHDO.HONOURS.view(), PER.HONOURS.view());
  // Unequal appointment dates are minor only when neither date, moved on by the period, reaches
  // the check date; a recent date on either side makes them differ.
  if (DIR.DATE_APPOINTED != CHDO.APPOINTMENTDATE) {
    if (recent(DIR.DATE_APPOINTED, months, checkDate) || recent(CHDO.APPOINTMENTDATE, months, checkDate)) g.differs();
    else g.minor();
  }
  // Unequal leaving dates are minor only when both are set and both are old; a 0 on one side
  // always differs.
  if (DIR.DATE_LEFT != CHDO.RESIGNATIONDATE) {
    const bool bothOld = DIR.DATE_LEFT != 0 && CHDO.RESIGNATIONDATE != 0 &&
                         !recent(DIR.DATE_LEFT, months, checkDate) && !recent(CHDO.RESIGNATIONDATE, months, checkDate);
    if (bothOld) g.minor();
    else g.differs();
  }
  const bool residential = DIR.SERVICEADDRESSOPTION == 1;
  const std::string ownCountry = residential ? PER.ADDRESSCOUNTRY.clip() : DIR.SERVICEADDRESSCOUNTRY.clip();
  // The country is left out of both texts only when chcheck::ukName accepts both countries.
  const bool withCountry = !(chcheck::ukName(ownCountry, false) && chcheck::ukName(CHDO.COUNTRY.view(), false));
  const std::string own =
      residential ? CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(), PER.ADDRESSTOWN.view(),
                                  PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(), withCountry ? ownCountry : "")
                  : CONCATADDRESS(DIR.SERVICEADDRESS1.view(), DIR.SERVICEADDRESS2.view(), DIR.SERVICEADDRESS3.view(),
                                  DIR.SERVICEADDRESSTOWN.view(), DIR.SERVICEADDRESSCOUNTY.view(),
                                  DIR.SERVICEADDRESSPOSTCODE.view(), withCountry ? ownCountry : "");
  if (!addressesAgree(chAddressText(withCountry), own)) g.differs();
  personAndDirectorship(g);
  return g.grade;
}

// One matching pass: which tests it makes.
struct Pass {
  // shortForenames compares only the first four letters and digits of the forenames. address
  // requires sameOfficerAddress, serviceAddress lets option 3 use the service address, and
  // appointment requires equal appointment dates.
  bool shortForenames, address, serviceAddress, appointment;
};

// An own directorship of the company, and whether it is current at the check date.
struct OwnOfficer {
  int32_t directorId;
  bool current;
};

// Loads DIR and PER for a directorship id and returns false only when the directorship is missing.
// A missing person leaves PER blank except for PERSONID, so grading compares against empty fields.
bool readDirectorship(int32_t id) {
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) return false;
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) {
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
  }
  return true;
}

// An officer leaving on the date itself counts as no longer current; a DATE_APPOINTED of 0 counts
// as appointed.
bool currentAt(int32_t date) { return DIR.DATE_APPOINTED <= date && (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT > date); }

// The ids are collected first, so later reads of DIRECTORS during matching do not disturb this
// scan.
std::vector<OwnOfficer> ownOfficers(int32_t companyId, int32_t checkDate) {
  std::vector<OwnOfficer> list;
  DIRECTORS.clear();
  DIR.COMPANYID = companyId;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0)
    while (DIRECTORS.next() == 0 && DIR.COMPANYID == companyId) list.push_back({DIR.DIRECTORID, currentAt(checkDate)});
  return list;
}

class OfficerMatching {
 public:
  OfficerMatching(chcheck::Rules rules, int32_t checkDate) : rules_(rules), date_(checkDate) {}

  void run() {
    const int32_t company = COM.COMPANYID;
    const bool current = rules_ == chcheck::Rules::Current;
    std::vector<OwnOfficer> list = ownOfficers(company, date_);
    // Under current rules the officers current at the check date come first, in their original
    // order, so they get the first chance at each row in every pass.
    if (current) std::stable_partition(list.begin(), list.end(), [](const OwnOfficer& o) { return o.current; });
    // A row or officer linked in an earlier pass is never offered again, so the looser passes see
    // only what the strict ones left.
    const std::vector<Pass> passes =
        current ? std::vector<Pass>{{false, true, true, true},  {false, true, false, true}, {false, false, false, true},
                                    {false, true, true, false}, {false, true, false, false}, {true, false, false, false}}
                : std::vector<Pass>{{true, true, false, true}, {true, false, false, true}, {true, true, false, false},
                                    {true, false, false, false}};
    for (size_t p = 0; p < passes.size(); ++p) {
      const bool last = p + 1 == passes.size();
      // Before October 2009 each pass reads the company's officers afresh.
      if (!current) list = ownOfficers(company, date_);
      for (const OwnOfficer& o : list) {
        if (linkedOwn_.count(o.directorId)) continue;
        if (!readDirectorship(o.directorId)) continue;
        if (link(passes[p])) continue;
        // Only after the final pass does an unlinked officer that is current at the check date get
        // a row of its own; former officers never linked get none.
        if (last && currentAt(date_)) addOwnRow();
      }
    }
  }

 private:
  void comparisonAddress(const Pass& pass, std::string& line1, std::string& postcode) const {
    // Under current rules the service address is used only in passes that allow it and when the
    // option is 3; under the earlier rules it is used whenever the option is not 1.
    const bool service = rules_ == chcheck::Rules::Current ? pass.serviceAddress && DIR.SERVICEADDRESSOPTION == 3
                                                           : DIR.SERVICEADDRESSOPTION != 1;
    line1 = service ? DIR.SERVICEADDRESS1.clip() : PER.ADDRESS1.clip();
    postcode = service ? DIR.SERVICEADDRESSPOSTCODE.clip() : PER.ADDRESSPOSTCODE.clip();
  }

  bool passes(const Pass& pass, const std::string& line1, const std::string& postcode) const {
    // A row already linked, or added for an own officer, is never linked again.
    if (linkedRows_.count(currentRow())) return false;
    const bool director = DIR.DIRECTORFLAG.clip() == "Director";
    // The directorship's flag picks the row type: Director for "Director", Secretary for any other
    // flag.
    if (CHDO.TYPE.clip() != (director ? "Director" : "Secretary")) return false;
    const std::string own = ALPHANUMONLY(PER.FORENAMES.view()), ch = ALPHANUMONLY(CHDO.FORENAME.view());
    // Example: "Jonathan" against "Jon" fails both tests, since the prefixes are "Jona" and "Jon".
    // Against "Jonny" it passes only the short test.
    if (pass.shortForenames ? own.substr(0, 4) != ch.substr(0, 4) : own != ch) return false;
    // Dates of birth must agree only when both are known.
    if (CHDO.DOB != PER.DATE_BIRTH && CHDO.DOB != 0 && PER.DATE_BIRTH != 0) return false;
    if (pass.address && !sameOfficerAddress(line1, postcode)) return false;
    if (pass.appointment && CHDO.APPOINTMENTDATE != DIR.DATE_APPOINTED) return false;
    return true;
  }

  static int64_t currentRow() { return CHDATA_OFFICERS.recordNumber(); }

  bool link(const Pass& pass) {
    std::string line1, postcode;
    comparisonAddress(pass, line1, postcode);
    // The surname is copied before CHDATA_OFFICERS is cleared. It serves as the key and, compared
    // without case, stops the scan at the first row of another surname.
    const std::string surname = PER.SURNAME.clip();
    CHDATA_OFFICERS.clear();
    CHDO.SURNAME = surname;
    if (CHDATA_OFFICERS.setAt(CHDO.BYNAME) != 0) return false;
    while (CHDATA_OFFICERS.next() == 0 && rt::equalNoCase(CHDO.SURNAME.clip(), surname)) {
      if (!passes(pass, line1, postcode)) continue;
      // Only the first row that passes is linked; later rows of the same surname stay free for
      // other officers.
      linkedOwn_.insert(DIR.DIRECTORID);
      linkedRows_.insert(currentRow());
      CHDO.EXISTSINOWN = 1;
      CHDO.DIRECTORID = DIR.DIRECTORID;
      CHDO.PERSONID = DIR.PERSONID;
      // Grading reads this row together with the DIR, PER and COM buffers still loaded.
      CHDO.MATCHED = gradeOfficer(rules_, date_, GLO::APPDATECRITICALPERIOD);
      CHDATA_OFFICERS.put();
      return true;
    }
    return false;
  }

  void addOwnRow() {
    CHDATA_OFFICERS.clear();
    CHDO.EXISTSINCH = 0;
    CHDO.EXISTSINOWN = 1;
    CHDO.MATCHED = 0;
    CHDO.DIRECTORID = DIR.DIRECTORID;
    CHDO.PERSONID = DIR.PERSONID;
    CHDO.TYPE = DIR.DIRECTORFLAG.clip() == "Director" ? "Director" : "Secretary";
    CHDO.SURNAME = PER.SURNAME.clip();
    CHDO.FORENAME = PER.FORENAMES.clip();
    CHDO.DOB = PER.DATE_BIRTH;
    if (rules_ == chcheck::Rules::Current) CHDO.OCCUPATION = ACTUALOCCUPATION();
    // The new row is marked as linked only when the add succeeds, so no later officer on the last
    // pass links to it; the officer is marked either way.
    if (CHDATA_OFFICERS.add() == 0) linkedRows_.insert(currentRow());
    linkedOwn_.insert(DIR.DIRECTORID);
  }

  chcheck::Rules rules_;
  int32_t date_;
  std::set<int32_t> linkedOwn_;
  std::set<int64_t> linkedRows_;
};

}  // namespace

int32_t addMonths(int32_t date, int32_t months) {
  // Example: 31 January of a non-leap year plus one month asks makeDate for day 31 of month 2,
  // which carries over to 3 March.
  if (date == 0) return 0;
  return rt::makeDate(rt::dayOf(date), rt::monthOf(date) + months, rt::yearOf(date));
}

uint8_t gradeOfficer(chcheck::Rules rules, int32_t checkDate, int32_t criticalMonths) {
  return rules == chcheck::Rules::Current ? gradeCurrent() : gradeBefore2009(checkDate, criticalMonths);
}

bool sameOfficerAddress(std::string_view ownLine1, std::string_view ownPostcode) {
  const std::string own = ALPHANUMONLY(ownPostcode), ch = ALPHANUMONLY(CHDO.POSTCODE.view());
  // When both postcodes are known they decide alone, even if the first lines differ.
  if (!own.empty() && !ch.empty()) return own == ch;
  // Premise and street are joined with one space and left-trimmed, so a blank premise leaves no
  // leading space. Example: premise "12" and street "High Street" give "12HighStreet", whose first
  // ten characters "12HighStre" must equal those of the own first line.
  const std::string chLine = rt::trimLeft(rt::clip(rt::trimLeft(CHDO.PREMISE.clip())) + " " +
                                          rt::clip(rt::trimLeft(CHDO.STREET.clip())));
  return ALPHANUMONLY(rt::trimLeft(ownLine1)).substr(0, 10) == ALPHANUMONLY(chLine).substr(0, 10);
}

std::string matchCHOfficers(chcheck::Rules rules, int32_t checkDate, bool import, bool residential) {
  // The four tables stay open for the whole call through these objects.
  rt::TableUse officers(CHDATA_OFFICERS), companies(COMPANY), directors(DIRECTORS), persons(PERSON);
  OfficerMatching(rules, checkDate).run();
  if (!import) return {};
  OfficerImport work(rules, residential);
  std::vector<int64_t> rows;
  // The record numbers are collected before any import step, so rows added or changed while
  // importing do not disturb the scan.
  if (CHDATA_OFFICERS.set(-1) == 0)
    while (CHDATA_OFFICERS.next() == 0) rows.push_back(CHDATA_OFFICERS.recordNumber());
  for (int64_t row : rows) {
    if (CHDATA_OFFICERS.getRecordNumber(row) != 0) continue;
    // Rows found only at Companies House are added, linked rows graded 0 have their differences
    // reported, and own-only rows are reported. Rows graded 1 or 2 are left alone.
    if (CHDO.EXISTSINCH == 1 && CHDO.EXISTSINOWN == 0) work.addOfficer();
    else if (CHDO.EXISTSINCH == 1 && CHDO.EXISTSINOWN == 1 && CHDO.MATCHED == 0) work.reportDifferences();
    else if (CHDO.EXISTSINCH == 0 && CHDO.EXISTSINOWN == 1) work.reportNotShown();
  }
  return work.log();
}

void ImportCHOfficers(int32_t checkDate, uint8_t import, uint8_t residential) {
  // Only an import value of 1 imports and shows the log; any other value just links and grades.
  std::string log = matchCHOfficers(chcheck::Rules::Current, checkDate, import == 1, residential == 1);
  if (import == 1) VIEWLOG("Officer Import Log", log);
}

void ImportCHOfficers_pre2009(int32_t checkDate, uint8_t import) {
  std::string log = matchCHOfficers(chcheck::Rules::Before2009, checkDate, import == 1, false);
  if (import == 1) VIEWLOG("Officer Import Log", log);
}

namespace {

struct PlugOfficerMatcher {
  PlugOfficerMatcher() {
    // Registered during static initialisation. The matcher runs without import and drops the empty
    // log.
    chcheck::setOfficerMatcher([](const chcheck::MatchRequest& r) { matchCHOfficers(r.rules, r.checkDate); });
    chcheck::setOfficerImport([](const chcheck::MatchRequest& r, bool residential) {
      if (r.rules == chcheck::Rules::Current) ImportCHOfficers(r.checkDate, 1, residential ? 1 : 0);
      else ImportCHOfficers_pre2009(r.checkDate, 1);
    });
  }
} plugOfficerMatcher;

}  // namespace

}  // namespace tq::chdata
