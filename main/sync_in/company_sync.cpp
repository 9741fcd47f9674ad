// The company row of a company file: matched by name, long name, number and
// outside identifier (then by the old names), then updated, added or unlinked,
// with reminders for a moved registered office or a new accounting reference
// date.
#include <string>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/services/create_guid.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "functions/identifiers/FINDCOMPANY.h"
#include "functions/identifiers/GETNEXTCOMPANYID.h"
#include "main/sync_in/sync_apply.h"
#include "main/sync_in/sync_records.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::sync_in {

namespace {

// Joins the lines of the company notes and reminder notes as CR LF pairs.
const char* const kLineBreak = "\r\n";

// Matches the cell against the listed types ignoring case and returns the list's own spelling, so
// "plc" becomes "PLC". Any other value, blank included, becomes "Private Company Limited by
// Shares".
std::string companyType(std::string_view cell) {
  static const char* const kTypes[] = {
      "Private Company Limited by Guarantee (no share cap)", "PLC", "Private Company Limited by Shares (exempt)",
      "Private Company Limited by Guarantee (exempt)", "Private Unlimited Company with Share Capital",
      "Private Unlimited Company without Share Capital", "LLP"};
  std::string up = rt::upper(rt::clip(cell));
  for (const char* t : kTypes)
    if (up == rt::upper(t)) return t;
  return "Private Company Limited by Shares";
}

// The five address lines without the country. The reminder check compares the country separately.
std::string officeLines() {
  return CONCATADDRESS(COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(), COM.ADD4.view(), COM.ADD5.view());
}

// The five lines plus the country, used for the registered-office flag test and for the reminder's
// "To:" text.
std::string fullOffice() {
  return CONCATADDRESS(COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(), COM.ADD4.view(), COM.ADD5.view(),
                       COM.ADD_COUNTRY.view());
}

// A company reminder dated by the row's change date (today without one).
void companyReminder(const RowView& r, const char* oldForm, const char* newForm, const std::string& notes,
                     int32_t oldAcRefDate, bool acRef) {
  FILINGACTION.clear();
  FIA.COMPANYREGNO = COM.REGNO.view();
  FIA.COMPANYNAME = COM.NAME.view();
  if (!rt::clip(r.cell(co::DATECHANGED)).empty()) {
    FIA.DATE = r.changeDate();
    FIA.TIME = r.changeTime();
  } else {
    FIA.DATE = rt::today();
    FIA.TIME = rt::clockNow();
  }
  FIA.EVENTDATE = FIA.DATE;
  FIA.FORMNO = beforeNewForms(FIA.DATE) ? oldForm : newForm;
  if (acRef) FIA.FORM225_OLDACREFDATE = oldAcRefDate;
  FIA.NOTES = notes;
  addReminder("PopulateCOMSyncFields (ProcessedCode)");
}

// Copies only supplied cells, so a column the file leaves out keeps the stored value. date below
// does the same for date columns.
void text(const RowView& r, int c, auto& field) {
  if (r.supplied(c)) assignCell(field, r.cell(c));
}
void date(const RowView& r, int c, int32_t& field) {
  if (r.supplied(c)) assignDate(field, r.cell(c));
}

// The old office lines, country, year end and next-accounts date are captured before any cell is
// copied, because the reminders at the end compare against them.
void populateCompany(const RowView& r) {
  const std::string oldLines = officeLines();
  const std::string oldCountry = COM.ADD_COUNTRY.clip();
  const int16_t oldDay = COM.YEAR_END_DAY;
  const std::string oldMonth = COM.YEAR_END_MONTH.clip();
  const int32_t oldNextAcs = COM.NEXTACSTODATE;

  std::string name = r.clipped(co::NAME);
  // A blank name cell keeps the stored name. A different name adds a note with the old and new
  // names before the name is replaced.
  if (!name.empty() && name != COM.NAME.clip()) {
    appendNote(COM.NOTES, "Name changed during Data Synchronisation on " + dmy(rt::today()) + kLineBreak +
                              "From: " + COM.NAME.clip() + kLineBreak + "To: " + name);
  }
  if (!name.empty()) COM.NAME = name;
  text(r, co::CORRESPADDRESS, COM.CORRESPADDRESS);
  text(r, co::REGNO, COM.REGNO);
  text(r, co::GROUPNAME, COM.GROUPNAME);
  date(r, co::DATEINCORP, COM.DATEINCORP);
  // A presenter cell of "|" is treated as no change. A name that is not found in PRESENTERS leaves
  // PRESENTER_ID unchanged.
  if (r.supplied(co::PRESENTERNAME) && r.clipped(co::PRESENTERNAME) != "|") {
    rt::TableUse use(PRESENTERS);
    PRESENTERS.clear();
    PRE.NAME = r.cell(co::PRESENTERNAME);
    if (PRESENTERS.get(PRE.NAMEKEY) == 0) COM.PRESENTER_ID = PRE.ID;
  }
  text(r, co::REG_OFFICE_FLAG, COM.REG_OFFICE_FLAG);
  // Without a presenter, the registered-office flag is always cleared, whatever the row supplied.
  if (COM.PRESENTER_ID == 0) COM.REG_OFFICE_FLAG = 0;

  // Captured after the flag is settled and before the address cells are copied. If the flag is
  // still 1 and the address with country changes, the change is marked as made by the third party
  // and the flag is cleared.
  const std::string officeBefore = fullOffice();
  text(r, co::ADD1, COM.ADD1);
  text(r, co::ADD2, COM.ADD2);
  text(r, co::ADD3, COM.ADD3);
  text(r, co::ADD4, COM.ADD4);
  text(r, co::ADD5, COM.ADD5);
  if (r.supplied(co::ADD_COUNTRY)) {
    assignCell(COM.ADD_COUNTRY, r.cell(co::ADD_COUNTRY));
    // The country is normalised before its UK code is derived, so the code matches the stored
    // spelling.
    COM.ADD_COUNTRY = normaliseCountry(COM.ADD_COUNTRY.view());
    COM.COUNTRYISO = ukCountryCode(COM.ADD_COUNTRY.view());
  }
  if (COM.REG_OFFICE_FLAG == 1 && !COMPAREADDRESSES(fullOffice(), officeBefore, 0)) {
    COM.REGOFFICECHANGEDBY3RDPARTY = 1;
    COM.REG_OFFICE_FLAG = 0;
  }

  text(r, co::TELEPHONE, COM.TELEPHONE);
  text(r, co::FAX, COM.FAX);
  date(r, co::DATE_LAST_AR, COM.DATE_LAST_AR);
  date(r, co::DATE_LAST_ACS, COM.DATE_LAST_ACS);
  text(r, co::SICODE, COM.SICODE);
  text(r, co::SICODE2, COM.SICODE2);
  text(r, co::SICODE3, COM.SICODE3);
  text(r, co::SICODE4, COM.SICODE4);
  text(r, co::CLIENTREF, COM.CLIENTREF);
  text(r, co::PAYE_REFERENCE, COM.PAYE_REFERENCE);
  if (r.supplied(co::TYPECOMPANY)) COM.TYPECOMPANY = companyType(r.cell(co::TYPECOMPANY));
  text(r, co::PLACEREG, COM.PLACEREG);
  text(r, co::CONTACT, COM.CONTACT);
  text(r, co::YEAR_END_DAY, COM.YEAR_END_DAY);
  text(r, co::YEAR_END_MONTH, COM.YEAR_END_MONTH);
  text(r, co::COMPANYSEAL, COM.COMPANYSEAL);
  text(r, co::EXPORTED, COM.EXPORTED);
  text(r, co::DORMANT_FLAG, COM.DORMANT_FLAG);
  text(r, co::ARCHIVE_FLAG, COM.ARCHIVE_FLAG);
  text(r, co::CLIENT_REF, COM.CLIENT_REF);
  text(r, co::T1, COM.T1);
  date(r, co::N1, COM.N1);
  text(r, co::N2, COM.N2);
  text(r, co::N3, COM.N3);
  text(r, co::TODO, COM.TODO);
  // These loops depend on DATE1 to DATE10, DCOM1 to DCOM10, BANKADD1 to BANKADD6 and CONTACTADD1
  // to CONTACTADD5 being consecutive column numbers.
  int32_t* dates[] = {&COM.DATE1, &COM.DATE2, &COM.DATE3, &COM.DATE4, &COM.DATE5,
                      &COM.DATE6, &COM.DATE7, &COM.DATE8, &COM.DATE9, &COM.DATE10};
  for (int i = 0; i < 10; ++i) date(r, co::DATE1 + i, *dates[i]);
  rt::Text<50>* comments[] = {&COM.DCOM1, &COM.DCOM2, &COM.DCOM3, &COM.DCOM4, &COM.DCOM5,
                              &COM.DCOM6, &COM.DCOM7, &COM.DCOM8, &COM.DCOM9, &COM.DCOM10};
  for (int i = 0; i < 10; ++i) text(r, co::DCOM1 + i, *comments[i]);
  text(r, co::DCOM_LAR, COM.DCOM_LAR);
  text(r, co::DCOM_NEXTAR, COM.DCOM_NEXTAR);
  text(r, co::DCOMP_NEXTAC, COM.DCOMP_NEXTAC);
  text(r, co::BANKNAME, COM.BANKNAME);
  rt::Text<100>* bank[] = {&COM.BANKADD1, &COM.BANKADD2, &COM.BANKADD3, &COM.BANKADD4, &COM.BANKADD5, &COM.BANKADD6};
  for (int i = 0; i < 6; ++i) text(r, co::BANKADD1 + i, *bank[i]);
  text(r, co::BANK_LETTERFLAG, COM.BANK_LETTERFLAG);
  text(r, co::CONTACTSALUTATION, COM.CONTACTSALUTATION);
  rt::Text<100>* contact[] = {&COM.CONTACTADD1, &COM.CONTACTADD2, &COM.CONTACTADD3, &COM.CONTACTADD4, &COM.CONTACTADD5};
  for (int i = 0; i < 5; ++i) text(r, co::CONTACTADD1 + i, *contact[i]);
  date(r, co::LASTFULLMEMDATE, COM.LASTFULLMEMDATE);
  date(r, co::NEXTARDUEDATE, COM.NEXTARDUEDATE);
  date(r, co::NEXTARTODATE, COM.NEXTARTODATE);
  date(r, co::NEXTACSTODATE, COM.NEXTACSTODATE);
  text(r, co::CHDATAFLAG, COM.CHDATAFLAG);
  date(r, co::DATECHECKED, COM.DATECHECKED);
  text(r, co::GUID_3RDPARTY, COM.GUID_3RDPARTY);

  // A change to any office line, or to the country, adds one reminder ("287" or "AD01") whose
  // notes show the old and new addresses. A new company starts from a cleared record, so any
  // address it is given triggers this reminder.
  if (!COMPAREADDRESSES(officeLines(), oldLines, 0) || COM.ADD_COUNTRY.clip() != oldCountry) {
    std::string from = CONCATADDRESS(oldLines, oldCountry);
    companyReminder(r, "287", "AD01",
                    std::string("Reminder created during data synchronisation.") + kLineBreak +
                        "Registered Office changed" + kLineBreak + kLineBreak + "From:" + kLineBreak + from +
                        kLineBreak + kLineBreak + "To:" + kLineBreak + fullOffice(),
                    0, false);
  }
  // A changed year end adds one "225" or "AA01" reminder that carries the old next-accounts date.
  // For example, 31 March becoming 30 June gives "changed from: 31 March to: 30 June".
  if (COM.YEAR_END_DAY != oldDay || COM.YEAR_END_MONTH.clip() != oldMonth) {
    companyReminder(r, "225", "AA01",
                    std::string("Reminder created during data synchronisation.") + kLineBreak +
                        "Accounting Reference Date changed from: " + std::to_string(oldDay) + " " + oldMonth +
                        " to: " + std::to_string(COM.YEAR_END_DAY) + " " + COM.YEAR_END_MONTH.clip(),
                    oldNextAcs, true);
  }
}

// Failure throws ApplyError, which makes processFile roll back the whole file.
void saveCompany(bool adding) {
  int rc = adding ? COMPANY.add() : COMPANY.put();
  if (rc != 0)
    throw ApplyError("Synchronisation", std::string(adding ? "Error adding Company" : "Error in PUT(Company)") +
                                            ": " + COMPANY.errorText());
}

}  // namespace

// Only the first row is used. It is matched on name, correspondence address, number and outside
// identifier, and then on the old names and number without the identifier. A company found with
// NOSYNCIN set is left untouched.
void applyCompanyFile(const SyncFile& file) {
  if (file.rows.empty()) return;
  RowView r{file, file.rows.front()};
  uint8_t noSyncIn = 0;
  int32_t id = FINDCOMPANY(r.cell(co::NAME), r.cell(co::CORRESPADDRESS), r.cell(co::REGNO),
                           r.cell(co::GUID_3RDPARTY), noSyncIn);
  if (id == 0) id = FINDCOMPANY(r.cell(co::OLDNAME), r.cell(co::OLDLONGNAME), r.cell(co::REGNO), {}, noSyncIn);
  COMPANY.clear();
  if (id != 0) {
    COM.COMPANYID = id;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0)
      throw ApplyError("Synchronisation", "Error reading Company: " + COMPANY.errorText());
    if (COM.NOSYNCIN == 1) return;
  }
  // A delete (any case) does not remove the company. It only blanks the outside identifier, and it
  // does nothing for an unmatched or exported company.
  if (rt::upper(r.clipped(co::FILEACTION)) == "DELETE") {
    if (id == 0 || COM.EXPORTED == 1) return;
    COM.GUID_3RDPARTY = "";
    saveCompany(false);
    return;
  }
  // A new company gets the next company id, the imported flag and a fresh identifier, and is added
  // rather than put.
  if (id == 0) {
    COMPANY.clear();
    populateCompany(r);
    COM.COMPANYID = GETNEXTCOMPANYID();
    COM.IMPORTEDFROM3RDPARTY = 1;
    COM.TQ_GUID = CREATEGUID();
    saveCompany(true);
    return;
  }
  // Exported companies are never updated from the file.
  if (COM.EXPORTED == 1) return;
  populateCompany(r);
  saveCompany(false);
}

}  // namespace tq::sync_in
