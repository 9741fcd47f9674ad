// Writing the company change file through ALLCOMPQUERY.
#include "main/sync_out/company_sync_out.h"

#include <array>
#include <string>

#include "dictionary/globals/fil.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/layouts/allcompquery.h"
#include "dictionary/tables/person/presenters.h"
#include "main/sync_out/sync_out_file.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

// Days of the Company List's date criteria, as the headings show them.
std::string criterionDays(const char* entry, long long defaultDays) {
  // Reads the day count from the "Actions" section of the program's ini file, with the given
  // default passed as the fallback.
  return std::to_string(rt::getIniNumber("Actions", entry, defaultDays, "tessalon.ini"));
}

std::string userDateAbbreviation(int n) {
  // n must be 0..9. The text comes from whatever MINWIZ record is in the buffer at the time.
  const std::array<const rt::Text<20>*, 10> ab{&MINWIZ.record.DCOMAB1, &MINWIZ.record.DCOMAB2, &MINWIZ.record.DCOMAB3,
                                                &MINWIZ.record.DCOMAB4, &MINWIZ.record.DCOMAB5, &MINWIZ.record.DCOMAB6,
                                                &MINWIZ.record.DCOMAB7, &MINWIZ.record.DCOMAB8, &MINWIZ.record.DCOMAB9,
                                                &MINWIZ.record.DCOMAB10};
  return ab[size_t(n)]->clip();
}

int userDateRed(int n) {
  // n must be 0..9; the value is printed in braces after the matching user date's heading.
  const std::array<int16_t, 10> red{MINWIZ.record.DRED1, MINWIZ.record.DRED2, MINWIZ.record.DRED3, MINWIZ.record.DRED4,
                                    MINWIZ.record.DRED5, MINWIZ.record.DRED6, MINWIZ.record.DRED7, MINWIZ.record.DRED8,
                                    MINWIZ.record.DRED9, MINWIZ.record.DRED10};
  return red[size_t(n)];
}

void fillCompanyHeadings() {
  auto& h = ACQ;
  // Clearing first leaves every column without a heading blank, NOTES among them.
  ALLCOMPQUERY.clear();
  h.NAME = "Company Name";
  h.CORRESPADDRESS = "Long Company Name";
  h.OLDNAME = "Old Name";
  h.OLDLONGNAME = "Old Long Name";
  h.REGNO = "Company Reg No";
  h.GUID_3RDPARTY = "3rd Party GUID";
  h.GROUPNAME = "Group Name";
  h.DATEINCORP = "Date of Incorporation";
  h.PRESENTERNAME = "Presenter";
  h.ADD1 = "Reg Office Add 1";
  h.ADD2 = "Reg Office Add 2";
  h.ADD3 = "Reg Office Town";
  h.ADD4 = "Reg Office County";
  h.ADD5 = "Reg Office Postcode";
  h.ADD_COUNTRY = "Reg Office Country";
  h.TELEPHONE = "Telephone";
  h.FAX = "Fax";
  // The braces carry the Company List's day criteria into the heading, for example "Last AR made
  // up to {365}" when the ini entry is absent and the default 365 is used.
  h.DATE_LAST_AR = "Last AR made up to {" + criterionDays("Last AR", 365) + "}";
  h.DATE_LAST_ACS = "Last A/Cs made up to {" + criterionDays("Last Accounts", 365) + "}";
  h.SICODE = "SI Code 1";
  h.SICODE2 = "SI Code 2";
  h.SICODE3 = "SI Code 3";
  h.SICODE4 = "SI Code 4";
  h.CLIENTREF = "Client Ref";
  h.PAYE_REFERENCE = "PAYE Ref";
  h.TYPECOMPANY = "Company Type";
  h.PLACEREG = "Place of Registration";
  h.CONTACT = "Contact";
  h.REG_OFFICE_FLAG = "Reg Office at Presenter";
  h.YEAR_END_DAY = "Year End Day";
  h.YEAR_END_MONTH = "Year End Month";
  h.COMPANYSEAL = "Company Seal held";
  h.EXPORTED = "Exported Flag";
  h.DORMANT_FLAG = "Dormant";
  h.ARCHIVE_FLAG = "Hidden";
  h.CLIENT_REF = "Client Ref";
  h.T1 = "Email Address";
  h.N1 = "Next A/Cs Due {" + criterionDays("Accounts Filing Date", 30) + "}";
  h.N2 = "Last AGM no.";
  h.N3 = "Last share cert no.";
  h.TODO = "To Do";
  std::array<rt::Text<200>*, 10> dates{&h.DATE1, &h.DATE2, &h.DATE3, &h.DATE4, &h.DATE5,
                                       &h.DATE6, &h.DATE7, &h.DATE8, &h.DATE9, &h.DATE10};
  std::array<rt::Text<200>*, 10> comments{&h.DCOM1, &h.DCOM2, &h.DCOM3, &h.DCOM4, &h.DCOM5,
                                          &h.DCOM6, &h.DCOM7, &h.DCOM8, &h.DCOM9, &h.DCOM10};
  for (int n = 0; n < 10; ++n) {
    *dates[size_t(n)] = userDateAbbreviation(n) + " {" + std::to_string(userDateRed(n)) + "}";
    *comments[size_t(n)] = userDateAbbreviation(n) + " (Comment)";
  }
  h.DCOM_LAR = "Last AR made up to (Comment)";
  h.DCOM_NEXTAR = "Next AR due (Comment)";
  h.DCOMP_NEXTAC = "Next A/Cs due (Comment)";
  h.BANKNAME = "Bank Name";
  h.BANKADD1 = "Bank Add 1";
  h.BANKADD2 = "Bank Add 2";
  h.BANKADD3 = "Bank Add 3";
  h.BANKADD4 = "Bank Add 4";
  h.BANKADD5 = "Bank Add 5";
  h.BANKADD6 = "Bank Add 6";
  h.BANK_LETTERFLAG = "Bank Letter Reqd";
  h.CONTACTSALUTATION = "Contact Salutation";
  h.CONTACTADD1 = "Contact Add 1";
  h.CONTACTADD2 = "Contact Add 2";
  h.CONTACTADD3 = "Contact Add 3";
  h.CONTACTADD4 = "Contact Add 4";
  h.CONTACTADD5 = "Contact Add 5";
  h.LASTFULLMEMDATE = "Date of Last Full Members List";
  h.NEXTARDUEDATE = "Next AR Due";
  h.NEXTARTODATE = "Next AR made up to {" + criterionDays("Next AR", 30) + "}";
  h.NEXTACSTODATE = "Next A/Cs made up to";
  h.CHDATAFLAG = "CH Data Check Result";
  h.DATECHECKED = "Last CH Data Check";
  h.COMPANYID = "CompanyID";
  h.FILEACTION = "File Action";
  h.DATECHANGED = "Date Changed";
  h.TIMECHANGED = "Time Changed";
  h.SOFTWAREBUILDNO = "Software Build No";
}

// 0, 1 and 2 have their own text; every other value reads "Co. Not Found".
std::string checkResultText(uint8_t flag) {
  switch (flag) {
    case 0: return "Not Checked";
    case 1: return "OK";
    case 2: return "Differences";
    default: return "Co. Not Found";
  }
}

std::string presenterName(int32_t id) {
  rt::TableUse use(PRESENTERS);
  PRESENTERS.clear();
  PRE.ID = id;
  // An unknown presenter ID gives an empty name rather than a failure.
  return PRESENTERS.get(PRESENTERS_RECORD::IDKEY) == rt::kNoError ? PRE.NAME.clip() : std::string();
}

void fillData(std::string_view oldLongName, std::string_view oldName, const std::string& action) {
  auto& d = ACQ;
  const auto& c = COM;
  // Clearing first leaves blank every column with no matching company field.
  ALLCOMPQUERY.clear();
  // Every column named as a company field takes that field's value.
  const rt::TableDecl& columns = ALLCOMPQUERY.decl();
  for (size_t i = 0; i < columns.fields.size(); ++i) {
    const rt::FieldDecl& col = columns.fields[i];
    if (col.name == "NOTES") continue;
    int source = COMPANY.decl().fieldIndex(col.name);
    if (source < 0) continue;
    col.access.setText(static_cast<char*>(ALLCOMPQUERY.recordBuffer()) + col.offset, fieldText(COMPANY, source));
  }
  // The lines below override the raw copies from the loop with formatted values.
  d.CORRESPADDRESS = rt::cut(c.CORRESPADDRESS.view(), 160);
  // The old names are written only when they differ from the current ones; otherwise the column
  // keeps what the loop left.
  if (rt::clip(oldName) != c.NAME.clip()) d.OLDNAME = rt::clip(oldName);
  // Compared with the cut long name, so a long name that differs only past 160 characters still
  // counts as unchanged.
  if (rt::clip(oldLongName) != rt::clip(d.CORRESPADDRESS.view())) d.OLDLONGNAME = rt::clip(oldLongName);
  d.PRESENTERNAME = presenterName(c.PRESENTER_ID);
  d.DATEINCORP = syncOutDate(c.DATEINCORP);
  d.DATE_LAST_AR = syncOutDate(c.DATE_LAST_AR);
  d.DATE_LAST_ACS = syncOutDate(c.DATE_LAST_ACS);
  d.N1 = syncOutDate(c.N1);
  const std::array<int32_t, 10> dateValues{c.DATE1, c.DATE2, c.DATE3, c.DATE4, c.DATE5,
                                           c.DATE6, c.DATE7, c.DATE8, c.DATE9, c.DATE10};
  std::array<rt::Text<200>*, 10> dates{&d.DATE1, &d.DATE2, &d.DATE3, &d.DATE4, &d.DATE5,
                                       &d.DATE6, &d.DATE7, &d.DATE8, &d.DATE9, &d.DATE10};
  for (size_t n = 0; n < 10; ++n) *dates[n] = syncOutDate(dateValues[n]);
  d.LASTFULLMEMDATE = syncOutDate(c.LASTFULLMEMDATE);
  d.NEXTARDUEDATE = syncOutDate(c.NEXTARDUEDATE);
  d.NEXTARTODATE = syncOutDate(c.NEXTARTODATE);
  d.NEXTACSTODATE = syncOutDate(c.NEXTACSTODATE);
  d.DATECHECKED = syncOutDate(c.DATECHECKED);
  d.CHDATAFLAG = checkResultText(c.CHDATAFLAG);
  d.FILEACTION = action;
  // Stamps the moment of writing, not the time the company last changed.
  d.DATECHANGED = syncOutDate(rt::today());
  d.TIMECHANGED = syncOutTime(rt::clockNow());
  d.SOFTWAREBUILDNO = syncOutBuild();
}

// Passed to openNewSyncOutFile so the new file's path ends up in FIL::QCOMPANY_FILE.
void setCompanyFileName(const std::string& path) { FIL::QCOMPANY_FILE = path; }

}  // namespace

void CompanySyncOut(std::string_view oldLongName, std::string_view oldName, const SyncAction& action) {
  // The action text is worked out before the file is opened.
  const std::string actionText = syncOutActionText(action);
  // If no file can be opened, nothing is written and nothing is reported here.
  if (!openNewSyncOutFile(ALLCOMPQUERY, "COM", &setCompanyFileName, "Company")) return;
  ALLCOMPQUERY.stream();
  // The heading row is added first, and the data row follows only if that add succeeds. The result
  // of the second add is not checked.
  fillCompanyHeadings();
  // A line that cannot be added is not reported: the file keeps what was written.
  if (ALLCOMPQUERY.add() == rt::kNoError) {
    fillData(oldLongName, oldName, actionText);
    ALLCOMPQUERY.add();
  }
  // Flushes before closing so every added line reaches the file.
  ALLCOMPQUERY.flush();
  ALLCOMPQUERY.close();
}

}  // namespace tq
