/*
 * Writes every company not marked NOSYNCOUT, in NAMEKEY order, to companies_from_vardo.csv. With
 * /dirsec, /mem or /llpmem it also writes their officers and members to persons_from_vardo.csv.
 * Company rows of 90 cells are built by wideCompanyRow from imp's column table and the field
 * declarations, then patched for dates, presenter, check result and blanked columns. Person rows
 * have 103 cells, placed by field name through personCol. readWidePerson loads or clears PER
 * before each row, and personColumns copies the company's name and number from the company row
 * already built. The header rows are built the same way, with ini day counts and MINWIZ labels
 * inserted.
 */
#include "exports/querywide.h"

#include <cstdio>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "exports/export_frame.h"
#include "import/import_columns.h"
#include "import/record_fields.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/table_decl.h"
#include "runtime/storage/transaction.h"

namespace exports {

namespace {

using WideRow = std::vector<std::string>;

// Headings in column order; empty strings are columns without a heading. companyHeaderRow
// overwrites several of these entries.
constexpr const char* kCompanyHeaders[90] = {
    "Company Name", "Long Company Name", "Old Name (not used)", "Old Long Name (not used)", "Company Reg No",
    "3rdParty GUID", "Group Name", "Date of Incorporation", "Presenter", "Reg Office Add 1", "Reg Office Add 2",
    "Reg Office Town", "Reg Office County", "Reg Office Postcode", "Reg Office Country", "Telephone", "Fax",
    "", "", "SI Code 1", "SI Code 2", "SI Code 3", "SI Code 4", "Client Ref", "PAYE Ref", "Company Type",
    "Place of Registration", "Contact", "Reg Office at Presenter", "Year End Day", "Year End Month",
    "Company Seal held", "Exported Flag", "Dormant", "Hidden", "Client Ref", "Email Address", "",
    "Last AGM no.", "Last share cert no.", "To Do", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "Last AR made up to (Comment)", "Next AR due (Comment)", "Next A/Cs due (Comment)", "Bank Name",
    "Bank Add 1", "Bank Add 2", "Bank Add 3", "Bank Add 4", "Bank Add 5", "Bank Add 6", "Bank Letter Reqd",
    "Contact Salutation", "Contact Add 1", "Contact Add 2", "Contact Add 3", "Contact Add 4", "Contact Add 5",
    "Date of Last Full Members List", "Next AR Due", "", "Next A/Cs made up to", "CH Data Check Result",
    "Last CH Data Check", "CompanyID", "File Action (not used)", "Date Changed (not used)",
    "Time Changed (not used)", "Software Build No", ""};

// Every cell placement goes through these two: the position of a field's column in imp's company
// and person column tables.
std::size_t companyCol(const char* field) { return imp::companyColumn(field); }
std::size_t personCol(const char* field) { return imp::personColumn(field); }

// With the version constant, this gives "AQ12.02.00".
std::string buildNo() { return std::string("AQ") + kProgramVersion; }

// Reads an entry of the [Actions] section of tessalon.ini, or the fallback, clipped.
std::string actions(const char* entry, const char* fallback) {
  return rt::clip(rt::getIni("Actions", entry, fallback, "tessalon.ini"));
}

// The text of one field of a record, numbers in decimal; blank for memos.
std::string fieldText(const rt::FieldDecl& f, const void* record) {
  // Finds the field's bytes at its offset in the record buffer, then reads them according to the
  // field kind.
  const char* at = static_cast<const char*>(record) + f.offset;
  switch (f.kind) {
    case rt::FieldKind::Int32: return std::to_string(*reinterpret_cast<const int32_t*>(at));
    case rt::FieldKind::UInt32: return std::to_string(*reinterpret_cast<const uint32_t*>(at));
    case rt::FieldKind::Int16: return std::to_string(*reinterpret_cast<const int16_t*>(at));
    case rt::FieldKind::UInt16: return std::to_string(*reinterpret_cast<const uint16_t*>(at));
    case rt::FieldKind::UInt8: return std::to_string(*reinterpret_cast<const uint8_t*>(at));
    case rt::FieldKind::Text: case rt::FieldKind::CString:
      // Text fields go through the field's getText accessor; without one, the cell stays blank.
      return f.access.getText ? std::string(f.access.getText(at)) : std::string();
    // Any other kind, memos among them, gives a blank cell.
    default: return "";
  }
}

// Turns the check flag into words; any value above 2 reads "Co. Not Found".
std::string checkResult(uint8_t flag) {
  switch (flag) {
    case 0: return "Not Checked";
    case 1: return "OK";
    case 2: return "Differences";
    default: return "Co. Not Found";
  }
}

WideRow wideCompanyRow() {
  WideRow row(90);
  for (std::size_t i = 0; i < 90; ++i) {
    const rt::FieldDecl* f = imp::fieldNamed(COMPANY, imp::kCompanyColumns[i].field);
    // First pass: each of the 90 columns gets its field's text when the field exists and is not a
    // memo.
    if (f && f->kind != rt::FieldKind::Memo) row[i] = fieldText(*f, &COM);
  }
  // The date fields are rewritten with dateText, replacing whatever the generic pass wrote in
  // their columns.
  for (const char* d : imp::kCompanyDateFields) {
    const rt::FieldDecl* f = imp::fieldNamed(COMPANY, d);
    row[companyCol(d)] = dateText(*reinterpret_cast<const int32_t*>(reinterpret_cast<const char*>(&COM) + f->offset));
  }
  // CORRESPADDRESS goes out unclipped.
  row[companyCol("CORRESPADDRESS")] = std::string(COM.CORRESPADDRESS.view());
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  // The presenter name is blank when PRESENTER_ID is 0 or no presenter record is found.
  row[companyCol("PRESENTERNAME")] =
      COM.PRESENTER_ID != 0 && PRESENTERS.get(PRE.IDKEY) == rt::kNoError ? rt::clip(PRE.NAME.view()) : "";
  row[companyCol("CHDATAFLAG")] = checkResult(COM.CHDATAFLAG);
  row[companyCol("SOFTWAREBUILDNO")] = buildNo();
  // Columns that are never exported are emptied after the generic pass filled them.
  for (const char* none : {"NOTES", "OLDNAME", "OLDLONGNAME", "FILEACTION", "DATECHANGED", "TIMECHANGED"})
    row[companyCol(none)].clear();
  return row;
}

bool readWidePerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  // An id of 0 is never looked up. The callers ignore the result, so they rely only on PER being
  // loaded or cleared.
  if (id != 0 && PERSON.get(PER.BYPERSONID) == rt::kNoError) return true;
  PERSON.clear();  // a person gone: the person columns stay empty
  return false;
}

// The person columns shared by officer and member rows.
void personColumns(WideRow& row, const WideRow& company) {
  // Name and number come from the company row already built, so person rows match the companies
  // file exactly.
  row[personCol("COMPANYNAME")] = company[companyCol("NAME")];
  row[personCol("COMPANYREGNO")] = company[companyCol("REGNO")];
  for (const char* f : {"REFERENCE", "SURNAME", "FORENAMES", "FILEDAS", "TITLE", "HONOURS", "PREVIOUS_NAME",
                        "PREVIOUS_FORENAME", "PREVIOUS_TITLE", "PREVIOUS_HONOURS", "BUSINESS_OCCUPATION",
                        "NATIONAILTY", "ADDRESS1", "ADDRESS2", "ADDRESS3", "ADDRESSTOWN", "ADDRESSCOUNTY",
                        "ADDRESSPOSTCODE", "ADDRESSCOUNTRY", "EMAIL", "PAYEENAME", "NI_NUMBER", "BACSREF",
                        "SORTCODE", "ACCOUNTNO", "PAYEECOMMENTS", "COMPANY_PERSON_SURNAME",
                        "COMPANY_PERSON_FORENAMES"}) {
    // A name that PERSON does not declare leaves its cell empty.
    if (const rt::FieldDecl* decl = imp::fieldNamed(PERSON, f)) row[personCol(f)] = fieldText(*decl, &PER);
  }
  row[personCol("DATE_BIRTH")] = dateText(PER.DATE_BIRTH);
  row[personCol("CORPORATE_INDICATOR")] = std::to_string(PER.CORPORATE_INDICATOR);
  row[personCol("SOFTWAREBUILDNO")] = buildNo();
}

// Writes one row for every officer record of the company in COMPANYIDKEY order, whatever its
// dates, and stops at the first record of another company.
void writeOfficerRows(OutputFile& out, const WideRow& company) {
  const int32_t id = COM.COMPANYID;
  DIRECTORS.clear();
  DIR.COMPANYID = id;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != rt::kNoError) return;
  while (DIRECTORS.next() == rt::kNoError && DIR.COMPANYID == id) {
    readWidePerson(DIR.PERSONID);
    WideRow row(103);
    personColumns(row, company);
    row[personCol("DIRUNIQUEREF")] = DIR.UNIQUEREF.view();
    row[personCol("DIRECTORGUID_3RDPARTY")] = DIR.GUID_3RDPARTY.view();
    row[personCol("COMPANYGUID_3RDPARTY")] = COM.GUID_3RDPARTY.view();
    // A non-blank occupation on the appointment replaces the person's own occupation.
    if (!rt::clip(DIR.OVERRIDEOCCUPATION.view()).empty())
      row[personCol("BUSINESS_OCCUPATION")] = DIR.OVERRIDEOCCUPATION.view();
    row[personCol("SERVICEADDRESSOPTION")] = std::to_string(DIR.SERVICEADDRESSOPTION);
    for (const char* f : {"SERVICEADDRESS1", "SERVICEADDRESS2", "SERVICEADDRESS3", "SERVICEADDRESSTOWN",
                          "SERVICEADDRESSCOUNTY", "SERVICEADDRESSPOSTCODE", "SERVICEADDRESSCOUNTRY", "REASON_LEFT"})
      if (const rt::FieldDecl* decl = imp::fieldNamed(DIRECTORS, f)) row[personCol(f)] = fieldText(*decl, &DIR);
    row[personCol("DIRECTORSECRETARY")] = DIR.DIRECTORFLAG.view();
    row[personCol("DATE_APPOINTED")] = dateText(DIR.DATE_APPOINTED);
    row[personCol("DATE_APP_FILED")] = dateText(DIR.DATE_APP_FILED);
    row[personCol("DATE_CHANGED")] = dateText(DIR.DATE_CHANGED);
    row[personCol("DATE_CHANGE_FILED")] = dateText(DIR.DATE_CHANGE_FILED);
    row[personCol("DATE_LEFT")] = dateText(DIR.DATE_LEFT);
    row[personCol("DATE_LEFT_FILED")] = dateText(DIR.DATE_LEFT_FILED);
    // The first-director cell is S_1 in decimal.
    row[personCol("FIRSTDIRECTOR")] = std::to_string(DIR.S_1);
    out.row(row);
  }
}

// Fills the same columns as officer rows, with appointment, change and leave dates taken from the
// member record.
void writeMemberRows(OutputFile& out, const WideRow& company) {
  const int32_t id = COM.COMPANYID;
  const bool llp = rt::clip(COM.TYPECOMPANY.view()) == "LLP";
  MEMBERS.clear();
  MEM.COMPANYID = id;
  if (MEMBERS.setAt(MEM.COMPANYMEMBERID) != rt::kNoError) return;
  while (MEMBERS.next() == rt::kNoError && MEM.COMPANYID == id) {
    readWidePerson(MEM.PERSONID);
    WideRow row(103);
    personColumns(row, company);
    row[personCol("DIRUNIQUEREF")] = MEM.UNIQUEREF.view();
    row[personCol("DIRECTORGUID_3RDPARTY")] = MEM.GUID_3RDPARTY.view();
    row[personCol("MEMBERFOLIO")] = MEM.MEMBERID.view();
    row[personCol("CH_MEMBERREFERENCENO")] = MEM.CH_MEMBERREFERENCENO.view();
    row[personCol("LLP_DESIGNATEDMEMBER")] = std::to_string(MEM.LLP_DESIGNATEDMEMBER);
    // Reads "Designated Member" only when the company type is LLP and the flag is 1; every other
    // member reads "Member".
    row[personCol("DIRECTORSECRETARY")] = llp && MEM.LLP_DESIGNATEDMEMBER == 1 ? "Designated Member" : "Member";
    row[personCol("DATE_APPOINTED")] = dateText(MEM.DATE_ENTERED);
    row[personCol("DATE_APP_FILED")] = dateText(MEM.LLP_DATEAPPOINTMENTFILED);
    row[personCol("DATE_CHANGED")] = dateText(MEM.LLP_DATECHANGED);
    row[personCol("DATE_CHANGE_FILED")] = dateText(MEM.LLP_DATECHANGEFILED);
    row[personCol("DATE_LEFT")] = dateText(MEM.DATE_CEASED);
    row[personCol("DATE_LEFT_FILED")] = dateText(MEM.LLP_DATELEFTFILED);
    out.row(row);
  }
}

}  // namespace

std::vector<std::string> companyHeaderRow() {
  WideRow row(kCompanyHeaders, kCompanyHeaders + 90);
  // With no "Last AR" entry in the ini file, this heading reads "Last AR made up to {365}".
  row[companyCol("DATE_LAST_AR")] = "Last AR made up to {" + actions("Last AR", "365") + "}";
  row[companyCol("DATE_LAST_ACS")] = "Last A/Cs made up to {" + actions("Last Accounts", "365") + "}";
  row[companyCol("N1")] = "Next A/Cs Due {" + actions("Accounts Filing Date", "30") + "}";
  row[companyCol("NEXTARTODATE")] = "Next AR made up to {" + actions("Next AR", "30") + "}";
  MINWIZ.clear();
  // Takes the first MINWIZ record; when there is none, the cleared record supplies the labels and
  // day counts.
  MINWIZ.set(-1);
  if (MINWIZ.next() != rt::kNoError) MINWIZ.clear();
  const std::string labels[10] = {rt::clip(MINWIZ.record.DCOMAB1.view()), rt::clip(MINWIZ.record.DCOMAB2.view()),
                                  rt::clip(MINWIZ.record.DCOMAB3.view()), rt::clip(MINWIZ.record.DCOMAB4.view()),
                                  rt::clip(MINWIZ.record.DCOMAB5.view()), rt::clip(MINWIZ.record.DCOMAB6.view()),
                                  rt::clip(MINWIZ.record.DCOMAB7.view()), rt::clip(MINWIZ.record.DCOMAB8.view()),
                                  rt::clip(MINWIZ.record.DCOMAB9.view()), rt::clip(MINWIZ.record.DCOMAB10.view())};
  const int16_t days[10] = {MINWIZ.record.DRED1, MINWIZ.record.DRED2, MINWIZ.record.DRED3, MINWIZ.record.DRED4,
                            MINWIZ.record.DRED5, MINWIZ.record.DRED6, MINWIZ.record.DRED7, MINWIZ.record.DRED8,
                            MINWIZ.record.DRED9, MINWIZ.record.DRED10};
  // For k 0, n is "1": DATE1's heading becomes the label plus " {" plus the day count plus "}",
  // and DCOM1's becomes the label plus " (Comment)".
  for (int k = 0; k < 10; ++k) {
    const std::string n = std::to_string(k + 1);
    row[companyCol(("DATE" + n).c_str())] = labels[k] + " {" + std::to_string(days[k]) + "}";
    row[companyCol(("DCOM" + n).c_str())] = labels[k] + " (Comment)";
  }
  return row;
}

std::vector<std::string> personHeaderRow() {
  WideRow row(103);
  // Starts from imp's person headings, then overrides and blanks some of them.
  for (std::size_t i = 0; i < 103; ++i) row[i] = imp::kPersonColumns[i].heading;
  row[personCol("DIRUNIQUEREF")] = "VARDO Unique Ref";
  row[personCol("DIRECTORGUID_3RDPARTY")] = "3rdParty Unique Ref";
  row[personCol("COMPANYGUID_3RDPARTY")] = "";
  row[personCol("DATE_BIRTH")] = "Date birth";
  // The share type and balance columns, SHARETYPE1 through SHAREBALANCE10, get blank headings.
  for (std::size_t i = personCol("SHARETYPE1"); i <= personCol("SHAREBALANCE10"); ++i) row[i] = "";
  row[personCol("FILEACTION")] = "File Action (not used)";
  row[personCol("DATECHANGED")] = "Date Changed (not used)";
  row[personCol("TIMECHANGED")] = "Time Changed (not used)";
  row[personCol("SOFTWAREBUILDNO")] = "Software Build No";
  // Every column from JOINTSHAREHOLDERTITLE to the last gets a blank heading.
  for (std::size_t i = personCol("JOINTSHAREHOLDERTITLE"); i < 103; ++i) row[i] = "";
  return row;
}

int RunQueryWide() {
  // The pwd value is checked against the configured setting. A refusal shows the message and ends
  // with code 1 before anything is written.
  if (!accessAllowed(rt::commandValue("pwd"), kQueryWideCodeSetting)) {
    rt::message(kNotAuthorised);
    return 1;
  }
  const int32_t start = rt::clockNow();
  const bool officers = rt::commandSwitch("/dirsec");
  const bool members = rt::commandSwitch("/mem");
  const bool llpMembers = rt::commandSwitch("/llpmem");
  int code = 0;
  {
    InDataFolder inData;
    // Argument 1 is the output folder; without it, the run ends with code 0.
    const std::string folder = rt::clip(rt::cut(rt::commandArgument(1), 500));
    if (folder.empty()) {
      rt::message("No Output path specified.");
      return 0;
    }
    rt::TableUse useCompany(COMPANY), usePresenters(PRESENTERS), useDirectors(DIRECTORS), useMembers(MEMBERS),
        usePerson(PERSON), useMinwiz(MINWIZ);
    OutputFile companies(outputPath(folder, "companies_from_vardo.csv"));
    OutputFile persons(outputPath(folder, "persons_from_vardo.csv"));
    rt::ReadTogether together(COMPANY);
    // The company header is always written. The person header is written only when a person switch
    // is given, though the persons file is committed either way.
    companies.row(companyHeaderRow());
    if (officers || members || llpMembers) persons.row(personHeaderRow());
    COMPANY.clear();
    COMPANY.set(COM.NAMEKEY);
    while (COMPANY.next() == rt::kNoError) {
      // A company marked NOSYNCOUT is left out together with its officers and members.
      if (COM.NOSYNCOUT != 0) continue;
      const WideRow company = wideCompanyRow();
      companies.row(company);
      if (officers) writeOfficerRows(persons, company);
      // /mem adds members for every company, /llpmem only for LLP companies. A company's officer
      // rows always come before its member rows.
      if (members || (llpMembers && rt::clip(COM.TYPECOMPANY.view()) == "LLP")) writeMemberRows(persons, company);
    }
    // Both files are committed even when one fails; each failure prints its error and sets exit
    // code 1.
    for (OutputFile* f : {&companies, &persons}) {
      if (!f->commit()) {
        std::fprintf(stderr, "%s\n", f->error().c_str());
        code = 1;
      }
    }
  }
  // The elapsed time is shown after the tables and files are closed.
  if (rt::commandSwitch("/showtime")) showDuration(start);
  return code;
}

}  // namespace exports
