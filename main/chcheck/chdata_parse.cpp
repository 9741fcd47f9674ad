/*
 * Fills the thread's Companies House work tables from a parsed company data answer and builds both
 * sides of the company tab. Each list parser clears its table buffer, reads one entry from the
 * ResponseReader and adds it as a row. A list stops at the first missing or nameless entry, or at
 * 999 entries for the lists that are read by index. Because the buffer is cleared before that
 * test, it is blank when the parser returns. The rule set picks the element names and fields: the
 * current layout when countryCodes is set, the older one otherwise. emptyCHDataTables must run
 * before the parsers, or rows from an earlier run remain.
 */
#include "main/chcheck/chdata_parse.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_issuedsharecap.h"
#include "dictionary/tables/efiling_work/chdata_issuedshares.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/address/FUZZYMATCHUK.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "functions/text/CONVERTCURRENCYSYMBOL.h"
#include "functions/text/FIRSTCAP.h"
#include "functions/text/STRIPCHARS.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::chcheck {

namespace {

// Upper bound on entries read from an indexed list.
constexpr int kListLimit = 999;

// Care-of name; premise and street; thoroughfare; town; county; postcode.
std::string chAddress(std::string_view careOf, std::string_view premise, std::string_view street,
                      std::string_view thoroughfare, std::string_view town, std::string_view county,
                      std::string_view postcode) {
  return CONCATADDRESS(careOf, joined(premise, street), thoroughfare, town, county, postcode);
}

// The 13 own register flags in the same order as chSailFlag and sailRegisters(), so one index
// names the same register in all three. i must be 0..12.
uint8_t* sailFlag(int i) {
  uint8_t* flags[] = {&REG.SAIL_REGMEM,     &REG.SAIL_REGDIR,      &REG.SAIL_DIRSERV,       &REG.SAIL_DIRINDEM,
                      &REG.SAIL_REGSEC,     &REG.SAIL_RECRESOL,    &REG.SAIL_PURCHOWNSH,    &REG.SAIL_REDPURCHSH,
                      &REG.SAIL_REGDEB,     &REG.SAIL_INVESTIGATE, &REG.SAIL_INTERESTPLC,   &REG.SAIL_INSTCHARGEEWNI,
                      &REG.SAIL_INSTCHARGESCOT};
  return flags[i];
}

// The Companies House counterparts of sailFlag, index for index. Each flag holds "X" when the
// answer listed that register at the inspection location.
rt::Text<1>* chSailFlag(int i) {
  rt::Text<1>* flags[] = {&CHDC.SAIL_MEMBER,  &CHDC.SAIL_DIR,         &CHDC.SAIL_DIRCONTRACT, &CHDC.SAIL_DIRINDEM,
                          &CHDC.SAIL_SEC,     &CHDC.SAIL_RESMEET,     &CHDC.SAIL_OWNSHRPURCH, &CHDC.SAIL_OWNSHRCAP,
                          &CHDC.SAIL_DEB,     &CHDC.SAIL_INVEST,      &CHDC.SAIL_INTEREST,    &CHDC.SAIL_CHARGEEWNI,
                          &CHDC.SAIL_CHARGESC};
  return flags[i];
}

// A failed add is reported through the file warning with the table label, and parsing carries on
// with the next entry.
void addRow(rt::Table& table, const char* label) {
  if (table.add() != 0) rt::fileWarning(table.errorCode(), table.errorText(), label);
}

// Under country-code rules the answer's Country holds a code. It goes to COUNTRYISO and the text
// field is blanked; the care-of name is also read. Older rules store Country as text.
void readRegisteredOffice(const ResponseReader& r, const RuleSet& set) {
  Span a = r.element("RegisteredOfficeAddress", r.whole());
  CHDC.REGOFFICEADD_PREMISE = r.value("Premise", a);
  CHDC.REGOFFICEADD_STREET = r.value("Street", a);
  CHDC.REGOFFICEADD_THOROUGHFARE = r.value("Thoroughfare", a);
  CHDC.REGOFFICEADD_POSTTOWN = r.value("PostTown", a);
  CHDC.REGOFFICEADD_COUNTY = r.value("County", a);
  CHDC.REGOFFICEADD_POSTCODE = r.value("Postcode", a);
  if (set.countryCodes) {
    CHDC.REGOFFICEADD_COUNTRYISO = r.value("Country", a);
    CHDC.REGOFFICEADD_COUNTRY = "";
    CHDC.REGOFFICEADD_CAREOFNAME = r.value("CareofName", a);
  } else {
    CHDC.REGOFFICEADD_COUNTRY = r.value("Country", a);
  }
}

// The same address fields as the registered office, always read as a country code.
void readSail(const ResponseReader& r) {
  Span a = r.element("SailAddress", r.whole());
  CHDC.SAILADD_PREMISE = r.value("Premise", a);
  CHDC.SAILADD_STREET = r.value("Street", a);
  CHDC.SAILADD_THOROUGHFARE = r.value("Thoroughfare", a);
  CHDC.SAILADD_POSTTOWN = r.value("PostTown", a);
  CHDC.SAILADD_COUNTY = r.value("County", a);
  CHDC.SAILADD_COUNTRYISO = r.value("Country", a);
  CHDC.SAILADD_COUNTRY = "";
  CHDC.SAILADD_POSTCODE = r.value("Postcode", a);
  CHDC.SAILADD_CAREOFNAME = r.value("CareofName", a);
  const auto& registers = sailRegisters();
  // Each SailRecords entry names one register by RecordType, and the walk ends at the first entry
  // without one. Flags are only ever set to "X" here, never cleared. ParseCHCompany's
  // CHDATA_COMPANY.clear() beforehand is what leaves unlisted registers blank.
  for (int n = 1; n <= kListLimit; ++n) {
    const std::string code = r.value("RecordType", r.element("SailRecords", r.whole(), n));
    if (code.empty()) break;
    for (int i = 0; i < 13; ++i)
      if (code == registers[i].code) *chSailFlag(i) = "X";
  }
}

// Older rules carry separate members' and debenture holders' register addresses instead of a SAIL
// address and record list.
void readRegisterAddresses(const ResponseReader& r) {
  Span m = r.element("RegisterMembersAddress", r.whole());
  CHDC.REGMEMBERSADD_PREMISE = r.value("Premise", m);
  CHDC.REGMEMBERSADD_STREET = r.value("Street", m);
  CHDC.REGMEMBERSADD_THOROUGHFARE = r.value("Thoroughfare", m);
  CHDC.REGMEMBERSADD_POSTTOWN = r.value("PostTown", m);
  CHDC.REGMEMBERSADD_COUNTY = r.value("County", m);
  CHDC.REGMEMBERSADD_COUNTRY = r.value("Country", m);
  CHDC.REGMEMBERSADD_POSTCODE = r.value("Postcode", m);
  Span d = r.element("RegisterDebenturesHoldersAddress", r.whole());
  CHDC.REGDEBADD_PREMISE = r.value("Premise", d);
  CHDC.REGDEBADD_STREET = r.value("Street", d);
  CHDC.REGDEBADD_THOROUGHFARE = r.value("Thoroughfare", d);
  CHDC.REGDEBADD_POSTTOWN = r.value("PostTown", d);
  CHDC.REGDEBADD_COUNTY = r.value("County", d);
  CHDC.REGDEBADD_COUNTRY = r.value("Country", d);
  CHDC.REGDEBADD_POSTCODE = r.value("Postcode", d);
}

// Both sides pass their four SIC codes through sortedSic, so the two lists are prepared the same
// way before comparison.
void fillChSides(const RuleSet& set, CompanySides& s) {
  s.chName = CHDC.COMPANYNAME.clip();
  s.chCategory = categoryText(set, CHDC.COMPANYCATEGORY.clip());
  s.chNextReturn = CHDC.NEXTDUEDATE;
  s.chSic = sortedSic({CHDC.SIC_1.clip(), CHDC.SIC_2.clip(), CHDC.SIC_3.clip(), CHDC.SIC_4.clip()});
  s.chRegOffice = chAddress(CHDC.REGOFFICEADD_CAREOFNAME.clip(), CHDC.REGOFFICEADD_PREMISE.clip(),
                            CHDC.REGOFFICEADD_STREET.clip(), CHDC.REGOFFICEADD_THOROUGHFARE.clip(),
                            CHDC.REGOFFICEADD_POSTTOWN.clip(), CHDC.REGOFFICEADD_COUNTY.clip(),
                            CHDC.REGOFFICEADD_POSTCODE.clip());
  if (set.countryCodes) {
    s.chCountryCode = CHDC.REGOFFICEADD_COUNTRYISO.clip();
    s.chCountry = countryText(s.chCountryCode);
    s.chSail = chAddress(CHDC.SAILADD_CAREOFNAME.clip(), CHDC.SAILADD_PREMISE.clip(), CHDC.SAILADD_STREET.clip(),
                         CHDC.SAILADD_THOROUGHFARE.clip(), CHDC.SAILADD_POSTTOWN.clip(), CHDC.SAILADD_COUNTY.clip(),
                         CHDC.SAILADD_POSTCODE.clip());
    s.chSailCountryCode = CHDC.SAILADD_COUNTRYISO.clip();
    // The SAIL country text is only shown when there is a SAIL address; a code on its own gives
    // blank text.
    s.chSailCountry = s.chSail.empty() ? std::string() : countryText(s.chSailCountryCode);
    // A register counts as held at the SAIL only when its flag is exactly "X".
    for (int i = 0; i < 13; ++i) s.chFlags[i] = chSailFlag(i)->clip() == "X";
  } else {
    s.chCountry = CHDC.REGOFFICEADD_COUNTRY.clip();
    s.chMembersAddress = CONCATADDRESS(joined(CHDC.REGMEMBERSADD_PREMISE.clip(), CHDC.REGMEMBERSADD_STREET.clip()),
                                       CHDC.REGMEMBERSADD_THOROUGHFARE.clip(), CHDC.REGMEMBERSADD_POSTTOWN.clip(),
                                       CHDC.REGMEMBERSADD_COUNTY.clip(), CHDC.REGMEMBERSADD_POSTCODE.clip());
    s.chDebentureAddress = CONCATADDRESS(joined(CHDC.REGDEBADD_PREMISE.clip(), CHDC.REGDEBADD_STREET.clip()),
                                         CHDC.REGDEBADD_THOROUGHFARE.clip(), CHDC.REGDEBADD_POSTTOWN.clip(),
                                         CHDC.REGDEBADD_COUNTY.clip(), CHDC.REGDEBADD_POSTCODE.clip());
  }
}

// The forenames of a person: the Forename elements before the first Surname.
std::string forenamesOf(const ResponseReader& r, Span officer) {
  // Forenames are only looked for before the first Surname element, so later name parts in the
  // entry are not taken as forenames. When there is no Surname, the whole entry is searched.
  Span surname = r.element("Surname", officer);
  Span before{officer.begin, surname.found ? surname.begin : officer.end, true};
  std::string names;
  // Up to 10 forenames, each prefixed by a space and then left-trimmed. Forename "Anne" then
  // "Marie" gives "Anne Marie".
  for (int k = 1; k <= 10; ++k) {
    const std::string f = r.value("Forename", before, k);
    if (f.empty()) break;
    names += " " + f;
  }
  return rt::trimLeft(names);
}

void readOfficerAddress(const ResponseReader& r, Span o) {
  // Any non-blank SameAsRegisteredOffice value replaces the whole address with the marker text.
  // The other address fields stay as the cleared buffer left them.
  if (!r.value("SameAsRegisteredOffice", o).empty()) {
    CHDO.PREMISE = "The Company's Registered Office";
    return;
  }
  CHDO.PREMISE = r.value("Premise", o);
  CHDO.STREET = r.value("Street", o);
  CHDO.THOROUGHFARE = r.value("Thoroughfare", o);
  CHDO.POSTTOWN = r.value("PostTown", o);
  CHDO.COUNTY = r.value("County", o);
  CHDO.COUNTRYISO = r.value("Country", o);
  CHDO.COUNTRY = r.value("OtherForeignCountry", o);
  CHDO.POSTCODE = r.value("Postcode", o);
}

// Current-layout officers of one kind. Each pass hands the start of the previous match back to
// element() as position instead of using an index, so this list has no 999 limit.
void parseOfficersCurrent(const ResponseReader& r, const char* kind) {
  size_t position = 0;
  for (;;) {
    Span o = r.element(kind, r.whole(), 1, position);
    // The buffer is cleared before the found check, so a leftover entry never leaks into the next
    // row or stays behind after the loop.
    CHDATA_OFFICERS.clear();
    if (!o.found) break;
    // A corporate name takes priority. When it is present the officer is marked corporate and no
    // title or forenames are read.
    CHDO.SURNAME = FIRSTCAP(r.value("CorporateName", o));
    if (!CHDO.SURNAME.clip().empty()) {
      CHDO.CORPORATEINDICATOR = 1;
    } else {
      CHDO.SURNAME = FIRSTCAP(r.value("Surname", o));
      CHDO.TITLE = r.value("Title", o);
      CHDO.FORENAME = forenamesOf(r, o);
    }
    // An entry with neither a corporate nor a personal surname ends the whole list, not just this
    // entry.
    if (CHDO.SURNAME.clip().empty()) break;
    const bool director = std::string_view(kind) == "Director";
    CHDO.TYPE = director ? "Director" : "Secretary";
    if (director) readOfficerAddress(r, o);
    CHDO.DOB = r.date("DOB", o);
    CHDO.NATIONALITY = r.value("Nationality", o);
    CHDO.OCCUPATION = r.value("Occupation", o);
    if (director) CHDO.COUNTRYOFRESIDENCE = r.value("CountryOfResidence", o);
    if (!director) readOfficerAddress(r, o);
    CHDO.CORPORATEPLACEOFREGISTRATION = r.value("PlaceRegistered", o);
    CHDO.CORPORATEREGNO = r.value("RegistrationNumber", o);
    CHDO.CORPORATELAWGOVERNED = r.value("LawGoverned", o);
    CHDO.CORPORATELEGALFORM = r.value("LegalForm", o);
    // EEA is derived rather than read: a blank LawGoverned marks the corporate officer as EEA (1),
    // a filled one as non-EEA (0). Appointment and resignation dates are not read in this layout.
    CHDO.CORPORATEEEA = CHDO.CORPORATELAWGOVERNED.clip().empty() ? 1 : 0;
    CHDO.EXISTSINCH = 1;
    addRow(CHDATA_OFFICERS, "CHData_Officers");
    position = o.begin;
  }
}

// Older-layout officers, read by index up to 999. The surname is tried first and the corporate
// name only when the surname is blank, the reverse of the current layout.
void parseOfficersBefore2009(const ResponseReader& r, const char* kind) {
  for (int n = 1; n <= kListLimit; ++n) {
    Span o = r.element(kind, r.whole(), n);
    CHDATA_OFFICERS.clear();
    if (!o.found) break;
    CHDO.SURNAME = FIRSTCAP(r.value("Surname", o));
    if (CHDO.SURNAME.clip().empty()) {
      CHDO.SURNAME = FIRSTCAP(r.value("CorporateName", o));
      CHDO.CORPORATEINDICATOR = 1;
    }
    if (CHDO.SURNAME.clip().empty()) break;
    CHDO.TYPE = std::string_view(kind) == "Director" ? "Director" : "Secretary";
    CHDO.TITLE = r.value("Title", o);
    std::string names;
    // Unlike forenamesOf, the forenames are searched over the whole officer entry. Up to 10 are
    // joined with single spaces.
    for (int k = 1; k <= 10; ++k) {
      const std::string f = r.value("Forename", o, k);
      if (f.empty()) break;
      names += " " + f;
    }
    CHDO.FORENAME = rt::trimLeft(names);
    CHDO.HONOURS = r.value("Honours", o);
    CHDO.DOB = r.date("DOB", o);
    CHDO.NATIONALITY = r.value("Nationality", o);
    CHDO.OCCUPATION = r.value("Occupation", o);
    CHDO.PREMISE = r.value("Premise", o);
    CHDO.STREET = r.value("Street", o);
    CHDO.THOROUGHFARE = r.value("Thoroughfare", o);
    CHDO.POSTTOWN = r.value("PostTown", o);
    CHDO.COUNTY = r.value("County", o);
    CHDO.COUNTRY = r.value("Country", o);
    CHDO.POSTCODE = r.value("Postcode", o);
    // Both indicators are stored as the low byte of the number read.
    CHDO.SERVICEADDRESSIND = uint8_t(r.number("ServiceAddressInd", o).toInt64());
    CHDO.FOREIGNADDRESS = uint8_t(r.number("ForeignAddress", o).toInt64());
    CHDO.APPOINTMENTDATE = r.date("AppointmentDate", o);
    CHDO.RESIGNATIONDATE = r.date("ResignationDate", o);
    CHDO.EXISTSINCH = 1;
    addRow(CHDATA_OFFICERS, "CHData_Officers");
  }
}

// Forenames from the second onwards belong to joint holders. For Forename 2 "Bob", Surname 2
// "Jones", Forename 3 "Carol", Surname 3 "Lee", JOINTFORENAME is "Bob" and JOINTSURNAME is "Jones
// & Carol Lee". Holders 3 to 10 are joined with " & ".
void readJointHolders(const ResponseReader& r, Span h) {
  for (int k = 2; k <= 10; ++k) {
    const std::string forename = r.value("Forename", h, k);
    if (forename.empty()) break;
    if (k == 2) {
      CHDSH.JOINTFORENAME = forename;
      CHDSH.JOINTSURNAME = r.value("Surname", h, 2);
    } else {
      CHDSH.JOINTSURNAME = rt::trimLeft(CHDSH.JOINTSURNAME.clip() + " & " + forename + " " + r.value("Surname", h, k));
    }
  }
}

// codes follows the rule set. With codes, Country is a code and OtherForeignCountry gives the
// text; without, Country is the text.
void readHolderAddress(const ResponseReader& r, Span h, bool codes) {
  CHDSH.PREMISE = r.value("Premise", h);
  CHDSH.STREET = r.value("Street", h);
  CHDSH.THOROUGHFARE = r.value("Thoroughfare", h);
  CHDSH.POSTTOWN = r.value("PostTown", h);
  CHDSH.COUNTY = r.value("County", h);
  if (codes) {
    CHDSH.COUNTRYISO = r.value("Country", h);
    CHDSH.COUNTRY = r.value("OtherForeignCountry", h);
  } else {
    CHDSH.COUNTRY = r.value("Country", h);
  }
  CHDSH.POSTCODE = r.value("Postcode", h);
}

// First forename only, capitalised by FIRSTCAP, with commas removed.
std::string firstForename(const ResponseReader& r, Span h) {
  std::string f = FIRSTCAP(r.value("Forename", h));
  STRIPCHARS(f, ",");
  return f;
}

}  // namespace

void fillOwnSides(const RuleSet& set, CompanySides& s) {
  // A non-blank CORRESPADDRESS field is used as the own name in place of COM.NAME.
  s.ownName = COM.CORRESPADDRESS.str().empty() ? COM.NAME.clip() : rt::clip(COM.CORRESPADDRESS.str());
  s.ownCategory = COM.TYPECOMPANY.clip();
  s.ownNextReturn = COM.NEXTARTODATE;
  s.ownSic = sortedSic({COM.SICODE.clip(), COM.SICODE2.clip(), COM.SICODE3.clip(), COM.SICODE4.clip()});
  s.ownRegOffice = CONCATADDRESS(COM.ADD1.clip(), COM.ADD2.clip(), COM.ADD3.clip(), COM.ADD4.clip(), COM.ADD5.clip());
  if (set.countryCodes) {
    s.ownCountryCode = COM.COUNTRYISO.clip();
    s.ownCountry = countryText(s.ownCountryCode);
    s.ownSail = CONCATADDRESS(REG.SAIL_ADD1.clip(), REG.SAIL_ADD2.clip(), REG.SAIL_TOWN.clip(), REG.SAIL_COUNTY.clip(),
                              REG.SAIL_POSTCODE.clip());
    s.ownSailCountryCode = REG.SAIL_COUNTRYISO.clip();
    s.ownSailCountry = countryText(s.ownSailCountryCode);
    // An own register flag counts as held at the SAIL only when its byte is exactly 1.
    for (int i = 0; i < 13; ++i) s.ownFlags[i] = *sailFlag(i) == 1;
  } else {
    s.ownCountry = COM.ADD_COUNTRY.clip();
    s.ownMembersAddress = CONCATADDRESS(REG.MEMBER_ADD1.clip(), REG.MEMBER_ADD2.clip(), REG.MEMBER_TOWN.clip(),
                                        REG.MEMBER_COUNTY.clip(), REG.MEMBER_POSTCODE.clip());
    s.ownDebentureAddress = CONCATADDRESS(REG.DEB_ADD1.clip(), REG.DEB_ADD2.clip(), REG.DEB_TOWN.clip(),
                                          REG.DEB_COUNTY.clip(), REG.DEB_POSTCODE.clip());
  }
}

// The company number and name are read without a parent span. Dates, addresses and SIC codes are
// read from the whole answer or the named element.
void ParseCHCompany(const ResponseReader& r, const RuleSet& set, CompanySides& sides) {
  CHDATA_COMPANY.clear();
  CHDC.COMPANYNUMBER = r.value("CompanyNumber");
  CHDC.COMPANYNAME = FIRSTCAP(r.value("CompanyName"));
  CHDC.COMPANYCATEGORY = r.value("CompanyCategory");
  if (set.countryCodes) {
    CHDC.JURISDICTION = r.value("Jurisdiction");
    const std::string j = CHDC.JURISDICTION.clip();
    // Jurisdictions SC, NI and R are prefixed to the number, so "SC" and " 123456" give
    // "SC123456". Other jurisdictions leave the number as sent.
    if (j == "SC" || j == "NI" || j == "R") CHDC.COMPANYNUMBER = j + rt::trimLeft(CHDC.COMPANYNUMBER.clip());
  }
  CHDC.MADEUPDATE = r.date("MadeUpDate", r.whole());
  CHDC.NEXTDUEDATE = r.date("NextDueDate", r.whole());
  readRegisteredOffice(r, set);
  if (set.inspectionLocation) readSail(r);
  else readRegisterAddresses(r);
  Span sic = r.element("SICCodes", r.whole());
  CHDC.SIC_1 = r.value("SICCode", sic, 1);
  CHDC.SIC_2 = r.value("SICCode", sic, 2);
  CHDC.SIC_3 = r.value("SICCode", sic, 3);
  CHDC.SIC_4 = r.value("SICCode", sic, 4);
  // The sides are reset before both are filled, so no value from an earlier company survives a
  // field that a rule set does not fill.
  sides = CompanySides{};
  fillChSides(set, sides);
  fillOwnSides(set, sides);
}

bool askRegisteredOfficeCountry() {
  const std::string ch = CHDC.REGOFFICEADD_COUNTRYISO.clip(), own = COM.COUNTRYISO.clip();
  // No question is asked when the codes are equal or FUZZYMATCHUK matches them. Two blank codes
  // count as equal.
  if (ch == own || FUZZYMATCHUK(ch, own)) return false;
  const std::string text = "The Registered Office Country returned by Companies House|does not agree with your own "
                           "records:||Per Own Records: " + COM.ADD_COUNTRY.clip() + " (" + own +
                           ")|Per Companies House: " + rt::clip(LOOKUPUK_COUNTRYISO(ch)) + " (" + ch +
                           ")||Do you wish to update your own records now?";
  if (rt::message(text, "Registered Office Country", rt::Icon::Asterisk, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_YES) != rt::BUTTON_YES)
    return false;
  // On Yes, the own code and the looked-up country text are both replaced and written to the
  // COMPANY record. A failed write is warned about and reported as no change.
  COM.COUNTRYISO = ch;
  COM.ADD_COUNTRY = LOOKUPUK_COUNTRYISO(ch);
  if (COMPANY.put() != 0) {
    rt::fileWarning(COMPANY.errorCode(), COMPANY.errorText(), "Company");
    return false;
  }
  return true;
}

void ParseCHOfficers(const ResponseReader& r, const RuleSet& set) {
  // Directors are parsed before secretaries, and both are appended to the same CHDATA_OFFICERS
  // table.
  for (const char* kind : {"Director", "Secretary"}) {
    if (set.countryCodes) parseOfficersCurrent(r, kind);
    else parseOfficersBefore2009(r, kind);
  }
}

void ParseCHShareholdings(const ResponseReader& r, const RuleSet& set) {
  size_t position = 0;
  // Under current rules the index bound does not stop the loop. Entries are found by position and
  // the loop ends only at a missing entry or a blank name. Older rules read by index up to 999.
  for (int n = 1; n <= kListLimit || set.countryCodes; ++n) {
    Span h = set.countryCodes ? r.element("Shareholdings", r.whole(), 1, position)
                              : r.element("ShareHolding", r.whole(), n);
    CHDATA_SHAREHOLDINGS.clear();
    if (!h.found) break;
    if (set.countryCodes) {
      CHDSH.SHARECLASS = rt::upper(CONVERTCURRENCYSYMBOL(r.value("ShareClass", h)));
      CHDSH.NUMSHARES = r.number("NumberHeld", h);
      // The current layout tries AmalgamatedName first. Otherwise it uses Surname and Forename,
      // and a holder with a surname but no forename is marked corporate.
      CHDSH.SURNAME = FIRSTCAP(r.value("AmalgamatedName", h));
      if (CHDSH.SURNAME.clip().empty()) {
        CHDSH.SURNAME = FIRSTCAP(r.value("Surname", h));
        CHDSH.FORENAME = FIRSTCAP(r.value("Forename", h));
        if (CHDSH.FORENAME.clip().empty()) CHDSH.CORPORATEINDICATOR = 1;
      }
      if (CHDSH.SURNAME.clip().empty()) break;
      std::string f = CHDSH.FORENAME.clip();
      STRIPCHARS(f, ",");
      CHDSH.FORENAME = f;
    } else {
      // The older layout tries CorporateName (marking the holder corporate), then Surname, then
      // AmalgamatedName.
      CHDSH.SURNAME = FIRSTCAP(r.value("CorporateName", h));
      if (!CHDSH.SURNAME.clip().empty()) {
        CHDSH.CORPORATEINDICATOR = 1;
      } else {
        CHDSH.SURNAME = FIRSTCAP(r.value("Surname", h));
        if (CHDSH.SURNAME.clip().empty()) CHDSH.SURNAME = FIRSTCAP(r.value("AmalgamatedName", h));
      }
      if (CHDSH.SURNAME.clip().empty()) break;
      CHDSH.SHARECLASS = rt::upper(CONVERTCURRENCYSYMBOL(r.value("ShareClass", h)));
      CHDSH.NUMSHARES = r.number("NumShares", h);
      CHDSH.FORENAME = firstForename(r, h);
    }
    readJointHolders(r, h);
    readHolderAddress(r, h, set.countryCodes);
    CHDSH.EXISTSINCH = 1;
    addRow(CHDATA_SHAREHOLDINGS, "CHData_Shareholdings");
    position = h.begin;
  }
}

// Each capital entry with a currency becomes one CHDATA_ISSUEDSHARECAP row. It is followed by its
// share class rows, which are searched only inside that entry and carry the same currency.
void ParseCHCapital(const ResponseReader& r, const RuleSet& set) {
  const char* capitalTag = set.countryCodes ? "Capital" : "IssuedShareCapital";
  const char* sharesTag = set.countryCodes ? "Shares" : "IssuedShares";
  for (int i = 1; i <= kListLimit; ++i) {
    Span c = r.element(capitalTag, r.whole(), i);
    CHDATA_ISSUEDSHARECAP.clear();
    if (!c.found) break;
    CHDISC.NUMSHARES = r.number(set.countryCodes ? "TotalNumberOfIssuedShares" : "NumShares", c);
    CHDISC.CURRENCY = rt::upper(r.value(set.countryCodes ? "ShareCurrency" : "Currency", c));
    CHDISC.SHAREVALUE = r.number(set.countryCodes ? "TotalAggregateNominalValue" : "ShareValue", c);
    // The currency test comes after the three reads, and a blank currency ends the capital list.
    // Share classes likewise stop at the first blank class.
    if (CHDISC.CURRENCY.clip().empty()) break;
    addRow(CHDATA_ISSUEDSHARECAP, "CHData_IssuedShareCap");
    const std::string currency = CHDISC.CURRENCY.clip();
    for (int j = 1; j <= kListLimit; ++j) {
      Span s = r.element(sharesTag, c, j);
      CHDATA_ISSUEDSHARES.clear();
      if (!s.found) break;
      CHDIS.CURRENCY = currency;
      CHDIS.SHARECLASS = rt::upper(r.value("ShareClass", s));
      if (CHDIS.SHARECLASS.clip().empty()) break;
      CHDIS.NUMSHARES = r.number("NumShares", s);
      if (set.countryCodes) {
        CHDIS.PRESCRIBEDPARTICULARS = rt::upper(r.value("PrescribedParticulars", s));
        CHDIS.AMOUNTPAIDPERSHARE = r.number("AmountPaidDuePerShare", s);
        CHDIS.AMOUNTUNPAIDPERSHARE = r.number("AmountUnpaidPerShare", s);
        CHDIS.AGGREGATENOMINALVALUE = r.number("AggregateNominalValue", s);
      } else {
        CHDIS.AGGREGATENOMINALVALUE = r.number("AggregrateNominalValue", s);
      }
      addRow(CHDATA_ISSUEDSHARES, "CHData_IssuedShares");
    }
  }
}

// Closed tables are opened first. Records are then deleted one at a time from the first record,
// restarting with set(-1) each time, until next() or a delete fails. Tables for which empty()
// returns 0 are skipped.
void emptyCHDataTables() {
  for (rt::Table* t : std::initializer_list<rt::Table*>{&CHDATA_COMPANY, &CHDATA_OFFICERS, &CHDATA_SHAREHOLDINGS,
                                                       &CHDATA_ISSUEDSHARECAP, &CHDATA_ISSUEDSHARES}) {
    if (!t->isOpen()) t->open();
    if (t->empty() == 0) continue;
    while (t->set(-1) == 0 && t->next() == 0)
      if (t->deleteRecord() != 0) break;
  }
}

}  // namespace tq::chcheck
