/*
 * Writes the three link files from the company, person, appointment and member registers, either
 * in full or from the change rows left in OZL_EXPORT, and afterwards settles those rows in one
 * transaction. Each file row is built as cells from a column table: fullRow reads the fields of
 * the current record buffer by name, while shortRow fills only a few named columns. The lookups
 * share the global record buffers (COM, PER, DIR, MEM, OZLX), so a walk over one table saves and
 * restores its buffer around calls that use it. The files are committed before settle() runs, and
 * any failure leaves the change rows in place.
 */
#include "exports/exportlink.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/subscription.h"
#include "exports/export_frame.h"
#include "import/csv_reader.h"
#include "import/record_fields.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/table_decl.h"
#include "runtime/storage/transaction.h"

namespace exports {

namespace fs = std::filesystem;

namespace {

using Cells = std::vector<OutputFile::Cell>;

// Empty writes a blank quoted cell whatever the record holds; Date writes dd/mm/yyyy or blank;
// Number writes plain, unquoted digits.
enum class CellKind { Text, Number, Date, Empty };

struct LinkColumn {
  const char* source;  // the field of the record the column comes from
  CellKind kind;
  // Bounds the characters of Text cells in fullRow and of every non-number cell in shortRow;
  // Number columns carry 0.
  int width;
};

// XCompany.csv, in column order.
constexpr LinkColumn kLinkCompanyColumns[] = {
    {"COMPANYID", CellKind::Number, 0}, {"NAME", CellKind::Text, 160}, {"REGNO", CellKind::Text, 20},
    {"DATEINCORP", CellKind::Date, 10}, {"PRESENTER_ID", CellKind::Number, 0}, {"ADD1", CellKind::Text, 50},
    {"ADD2", CellKind::Text, 50}, {"ADD3", CellKind::Text, 50}, {"ADD4", CellKind::Text, 50}, {"ADD5", CellKind::Text, 50},
    {"TELEPHONE", CellKind::Text, 20}, {"FAX", CellKind::Text, 20}, {"EMAIL", CellKind::Text, 20},
    {"DATE_LAST_AR", CellKind::Date, 10}, {"DATE_LAST_ACS", CellKind::Date, 10}, {"SICODE", CellKind::Text, 10},
    {"SICODE2", CellKind::Text, 10}, {"SICODE3", CellKind::Text, 10}, {"SICODE4", CellKind::Text, 10},
    {"CLIENTREF", CellKind::Text, 20}, {"TYPECOMPANY", CellKind::Text, 100}, {"PLACEREG", CellKind::Text, 20},
    {"CONTACT", CellKind::Text, 35}, {"PASSWORD", CellKind::Empty, 20}, {"REG_OFFICE_FLAG", CellKind::Number, 0},
    {"YEAR_END_DAY", CellKind::Number, 0}, {"YEAR_END_MONTH", CellKind::Text, 10}, {"COUNTRY_INCORPORATED", CellKind::Text, 20},
    {"DORMANT_FLAG", CellKind::Number, 0}, {"ARCHIVE_FLAG", CellKind::Number, 0}, {"CLIENT_REF", CellKind::Text, 20},
    {"TRADE_CLASSIFICATION", CellKind::Text, 20}, {"USER_1", CellKind::Text, 50}, {"USER_2", CellKind::Text, 50},
    {"USER_3", CellKind::Text, 50}, {"T1", CellKind::Text, 70}, {"T2", CellKind::Text, 50}, {"T3", CellKind::Text, 50},
    {"N1", CellKind::Date, 10}, {"N2", CellKind::Number, 0}, {"N3", CellKind::Number, 0}, {"CORRESPADDRESS", CellKind::Text, 500},
    {"NOTES", CellKind::Text, 4000}, {"TODO", CellKind::Number, 0}, {"ADD_COUNTRY", CellKind::Text, 50},
    {"DATE1", CellKind::Date, 10}, {"DATE2", CellKind::Date, 10}, {"DATE3", CellKind::Date, 10}, {"DATE4", CellKind::Date, 10},
    {"DATE5", CellKind::Date, 10}, {"DATE6", CellKind::Date, 10}, {"DATE7", CellKind::Date, 10}, {"DATE8", CellKind::Date, 10},
    {"DATE9", CellKind::Date, 10}, {"DATE10", CellKind::Date, 10}, {"DCOM1", CellKind::Text, 50}, {"DCOM2", CellKind::Text, 50},
    {"DCOM3", CellKind::Text, 50}, {"DCOM4", CellKind::Text, 50}, {"DCOM5", CellKind::Text, 50}, {"DCOM6", CellKind::Text, 50},
    {"DCOM7", CellKind::Text, 50}, {"DCOM8", CellKind::Text, 50}, {"DCOM9", CellKind::Text, 50}, {"DCOM10", CellKind::Text, 50},
    {"DCOM_LAR", CellKind::Text, 50}, {"DCOM_YE", CellKind::Text, 50}, {"DCOM_INCORP", CellKind::Text, 50},
    {"DCOMP_NEXTAC", CellKind::Text, 50}, {"EF_TAG", CellKind::Text, 6}, {"EF_TAG_ACCEPTED", CellKind::Number, 0},
    {"BANKNAME", CellKind::Text, 100}, {"BANKADD1", CellKind::Text, 100}, {"BANKADD2", CellKind::Text, 100},
    {"BANKADD3", CellKind::Text, 100}, {"BANKADD4", CellKind::Text, 100}, {"BANKADD5", CellKind::Text, 100},
    {"BANKADD6", CellKind::Text, 100}, {"CONTACTNAME", CellKind::Text, 100}, {"CONTACTSALUTATION", CellKind::Text, 100},
    {"CONTACTADD1", CellKind::Text, 100}, {"CONTACTADD2", CellKind::Text, 100}, {"CONTACTADD3", CellKind::Text, 100},
    {"CONTACTADD4", CellKind::Text, 100}, {"CONTACTADD5", CellKind::Text, 100}, {"BANK_LETTERFLAG", CellKind::Number, 0},
    {"COMPANYSEAL", CellKind::Number, 0}, {"GROUPNAME", CellKind::Text, 30}, {"PAYE_REFERENCE", CellKind::Text, 20},
    {"LASTFULLMEMDATE", CellKind::Date, 20}, {"NEXTARDUEDATE", CellKind::Date, 20}, {"NEXTARTODATE", CellKind::Date, 20},
    {"NEXTACSTODATE", CellKind::Date, 20}, {"DCOM_NEXTAR", CellKind::Text, 50}, {"CHDATAFLAG", CellKind::Text, 20},
    {"CHDATA_DONTCHECK", CellKind::Text, 20}, {"DATECHECKED", CellKind::Date, 20}, {"OTHERFILESFOLDER", CellKind::Text, 255},
    {"EF_AUTHORISERDESIGNATION", CellKind::Text, 50}, {"NOSYNCOUT", CellKind::Number, 0}, {"NOSYNCIN", CellKind::Number, 0},
    {"TRADEDPLC", CellKind::Number, 0}, {"GUID_3RDPARTY", CellKind::Text, 100}, {"CHDATAFLAG_DETAILED", CellKind::Text, 20},
    {"DATECHECKED_DETAILED", CellKind::Date, 20}, {"IMPORTEDFROM3RDPARTY", CellKind::Number, 0},
    {"REGOFFICECHANGEDBY3RDPARTY", CellKind::Number, 0}, {"TAXREFERENCE", CellKind::Text, 50},
    {"TAXOFFICENAME", CellKind::Text, 100}, {"TAXOFFICENO", CellKind::Text, 20}, {"TAXOFFICETELEPHONE", CellKind::Text, 50},
    {"TAXOFFICEADDRESS1", CellKind::Text, 50}, {"TAXOFFICEADDRESS2", CellKind::Text, 50},
    {"TAXOFFICEADDRESS3", CellKind::Text, 50}, {"TAXOFFICEADDRESS4", CellKind::Text, 50},
    {"TAXOFFICEADDRESS5", CellKind::Text, 50}, {"COUNTRYISO", CellKind::Text, 10}, {"CSQ_PASSWORD", CellKind::Empty, 20},
    {"DONTEXPORTTOOZL", CellKind::Number, 0}, {"TQ_GUID", CellKind::Text, 100}, {"SICODE1_2007", CellKind::Empty, 10},
    {"SICODE2_2007", CellKind::Empty, 10}, {"SICODE3_2007", CellKind::Empty, 10}, {"SICODE4_2007", CellKind::Empty, 10}};

// XPerson.csv, in column order.
constexpr LinkColumn kLinkPersonColumns[] = {
    {"UNIQUEREF", CellKind::Text, 250}, {"REFERENCE", CellKind::Text, 20}, {"GROUPID", CellKind::Text, 20},
    {"SURNAME", CellKind::Text, 160}, {"FORENAMES", CellKind::Text, 50}, {"FILEDAS", CellKind::Text, 250},
    {"TITLE", CellKind::Text, 50}, {"HONOURS", CellKind::Text, 50}, {"PREVIOUS_NAME", CellKind::Text, 160},
    {"PREVIOUS_FORENAME", CellKind::Text, 50}, {"PREVIOUS_TITLE", CellKind::Text, 50}, {"PREVIOUS_HONOURS", CellKind::Text, 50},
    {"BUSINESS_OCCUPATION", CellKind::Text, 50}, {"NATIONAILTY", CellKind::Text, 50}, {"DATE_BIRTH", CellKind::Date, 10},
    {"ADDRESS1", CellKind::Text, 50}, {"ADDRESS2", CellKind::Text, 50}, {"ADDRESS3", CellKind::Text, 50},
    {"ADDRESSTOWN", CellKind::Text, 50}, {"ADDRESSCOUNTY", CellKind::Text, 50}, {"ADDRESSPOSTCODE", CellKind::Text, 15},
    {"ADDRESSCOUNTRY", CellKind::Text, 50}, {"COUNTRYISO", CellKind::Text, 10}, {"EMAIL", CellKind::Text, 50},
    {"PAYEENAME", CellKind::Text, 100}, {"NI_NUMBER", CellKind::Text, 20}, {"BACSREF", CellKind::Text, 20},
    {"SORTCODE", CellKind::Text, 8}, {"ACCOUNTNO", CellKind::Text, 20}, {"PAYEECOMMENTS", CellKind::Text, 50},
    {"CORPORATE_INDICATOR", CellKind::Number, 0}, {"COMPANY_PERSON_SURNAME", CellKind::Text, 160},
    {"COMPANY_PERSON_FORENAMES", CellKind::Text, 50}, {"CORPORATEEEA", CellKind::Number, 0},
    {"CORPORATEPLACEOFREGISTRATION", CellKind::Text, 50}, {"CORPORATEREGNO", CellKind::Text, 20},
    {"CORPORATELAWGOVERNED", CellKind::Text, 50}, {"CORPORATELEGALFORM", CellKind::Text, 50}, {"PAD_1", CellKind::Text, 3},
    {"PAD_2", CellKind::Text, 3}, {"PAD_3", CellKind::Text, 3}, {"PAD_4", CellKind::Text, 3}, {"PAD_5", CellKind::Text, 3},
    {"PAD_6", CellKind::Text, 3}, {"PAD_7", CellKind::Text, 3}, {"PAD_8", CellKind::Text, 3}, {"PAD_9", CellKind::Text, 3},
    {"PAD_10", CellKind::Text, 3}, {"POSSIBLEDUPLICATE", CellKind::Number, 0}, {"EXCLUDEFROMOTHERDIRS", CellKind::Number, 0},
    {"SYNCOUTREQUIRED", CellKind::Number, 0}, {"DONTEXPORTTOOZL", CellKind::Number, 0}, {"NOTES", CellKind::Empty, 4000}};

// Widens an integer field of any of the listed sizes to long long; every other field kind reads as
// 0.
long long numberOf(const rt::FieldDecl& f, const char* at) {
  switch (f.kind) {
    case rt::FieldKind::Int32: return *reinterpret_cast<const int32_t*>(at);
    case rt::FieldKind::UInt32: return *reinterpret_cast<const uint32_t*>(at);
    case rt::FieldKind::Int16: return *reinterpret_cast<const int16_t*>(at);
    case rt::FieldKind::UInt16: return *reinterpret_cast<const uint16_t*>(at);
    case rt::FieldKind::UInt8: return *reinterpret_cast<const uint8_t*>(at);
    default: return 0;
  }
}

// A full row of `record` (a buffer of `table`) by the column list.
template <std::size_t N>
Cells fullRow(const rt::Table& table, const void* record, const LinkColumn (&columns)[N]) {
  Cells row;
  for (const LinkColumn& c : columns) {
    // A column with no field of that name in the table still yields a cell: blank text, a blank
    // date or a plain "0".
    const rt::FieldDecl* f = imp::fieldNamed(table, c.source);
    const char* at = f ? static_cast<const char*>(record) + f->offset : nullptr;
    switch (c.kind) {
      case CellKind::Empty: row.push_back({"", true}); break;
      // A date field is read as a 32-bit day number, and 0 or less comes out blank through
      // dateText.
      case CellKind::Date: row.push_back({at ? dateText(*reinterpret_cast<const int32_t*>(at)) : "", true}); break;
      case CellKind::Number: row.push_back({at ? std::to_string(numberOf(*f, at)) : "0", false}); break;
      case CellKind::Text: {
        std::string value;
        // A text field is read through its accessor; a field without one is written as its number,
        // and a field that is missing stays blank.
        if (f && f->access.getText) value = std::string(f->access.getText(at));
        else if (f) value = std::to_string(numberOf(*f, at));  // a number in a text column
        // The value is clipped and then cut to the column's width, so the row keeps the column
        // limits of the file.
        row.push_back({imp::cutChars(rt::clip(value), static_cast<std::size_t>(c.width)), true});
        break;
      }
    }
  }
  return row;
}

// A short row: only the named columns set, texts empty and numbers 0 elsewhere.
template <std::size_t N>
Cells shortRow(const LinkColumn (&columns)[N], std::initializer_list<std::pair<const char*, std::string>> set) {
  Cells row;
  for (const LinkColumn& c : columns) {
    // Each cell starts at its default, an unquoted "0" for numbers and a quoted blank otherwise; a
    // name given twice in set keeps the later value.
    OutputFile::Cell cell{c.kind == CellKind::Number ? "0" : "", c.kind != CellKind::Number};
    for (const auto& [name, value] : set)
      if (std::string_view(name) == c.source)
        cell.value = c.kind == CellKind::Number ? value : imp::cutChars(value, static_cast<std::size_t>(c.width));
    row.push_back(cell);
  }
  return row;
}

struct Files {
  // Built in this order by RunExportLink, and committed in the reverse order there.
  OutputFile companies, persons, relations;
};

void writeCompany(Files& f) { f.companies.cells(fullRow(COMPANY, &COM, kLinkCompanyColumns)); }
void writePerson(Files& f) { f.persons.cells(fullRow(PERSON, &PER, kLinkPersonColumns)); }

// True only when the key read succeeds; the company then stands in COM for the writers and for
// relation().
bool readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  return COMPANY.get(COM.COMPANYIDKEY) == rt::kNoError;
}

bool readLinkPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  return PERSON.get(PER.BYPERSONID) == rt::kNoError;
}

// Builds one relation row from ref and type plus COM's TQ_GUID, cut to 50, and PER's UNIQUEREF, so
// both buffers must already hold the pair's records; the second and eighth cells are always a
// plain 0 and the last is blank.
void relation(Files& f, const std::string& ref, const std::string& type, int32_t from, int32_t to) {
  f.relations.cells({{imp::cutChars(rt::clip(ref), 250), true},
                     {"0", false},
                     {type, true},
                     {imp::cutChars(rt::clip(COM.TQ_GUID.view()), 50), true},
                     {rt::clip(PER.UNIQUEREF.view()), true},
                     {dateText(from), true},
                     {dateText(to), true},
                     {"0", false},
                     {"", true}});
}

// The appointment in DIR with its company and person read; nothing for a missing one.
void writeOfficerRelation(Files& f) {
  // Either read failing, or a person marked DONTEXPORTTOOZL, writes no row.
  if (!readCompany(DIR.COMPANYID) || !readLinkPerson(DIR.PERSONID) || PER.DONTEXPORTTOOZL) return;
  relation(f, std::string(DIR.UNIQUEREF.view()), rt::clip(DIR.DIRECTORFLAG.view()), DIR.DATE_APPOINTED,
           DIR.DATE_LEFT);
}

// Example: exactly "LLP" gives "LLP Member"; a type containing "guarantee" in any case gives
// "Member"; anything else, a blank type included, gives "Shareholder". Only the LLP test is
// case-sensitive.
std::string memberRelationType() {
  const std::string type = rt::clip(COM.TYPECOMPANY.view());
  if (type == "LLP") return "LLP Member";
  const std::string up = rt::upper(type);
  if (up.find("GUARANTEE") != std::string::npos || up.find("WITHOUT SHARE CAPITAL") != std::string::npos)
    return "Member";
  return "Shareholder";
}

void writeMemberRelation(Files& f) {
  // The ids and dates come from MEM, which must hold the member record before the call.
  if (!readCompany(MEM.COMPANYID) || !readLinkPerson(MEM.PERSONID) || PER.DONTEXPORTTOOZL) return;
  relation(f, std::string(MEM.UNIQUEREF.view()), memberRelationType(), MEM.DATE_ENTERED, MEM.DATE_CEASED);
}

// One change row (OZLX buffer) of an incremental export.
void exportChange(Files& f) {
  // TYPE picks the action: C, P, D and M export the record found by ref; X and Y write a short row
  // flagged DONTEXPORTTOOZL; 1 writes a company short row with COMPANYID -1; 4 writes a person
  // short row with FILEDAS "!delete"; 2 and 3 write a relation delete row. Any other type writes
  // nothing.
  const std::string type = rt::clip(OZLX.TYPE.view());
  const std::string ref = rt::clip(OZLX.GUID_UNIQUEREF.view());
  if (type == "C") {
    COMPANY.clear();
    COM.TQ_GUID = ref;
    // A company that is not found, or that is marked not to export, writes nothing.
    if (COMPANY.get(COM.BYTQ_GUID) == rt::kNoError && !COM.DONTEXPORTTOOZL) writeCompany(f);
  } else if (type == "X") {
    f.companies.cells(shortRow(kLinkCompanyColumns, {{"TQ_GUID", ref}, {"DONTEXPORTTOOZL", "1"}}));
  } else if (type == "1") {
    f.companies.cells(shortRow(kLinkCompanyColumns, {{"TQ_GUID", ref}, {"COMPANYID", "-1"}}));
  } else if (type == "P") {
    PERSON.clear();
    PER.UNIQUEREF = ref;
    if (PERSON.get(PER.BYUNIQUEREF) == rt::kNoError && !PER.DONTEXPORTTOOZL) writePerson(f);
  } else if (type == "Y") {
    f.persons.cells(shortRow(kLinkPersonColumns, {{"UNIQUEREF", ref}, {"DONTEXPORTTOOZL", "1"}}));
  } else if (type == "4") {
    f.persons.cells(shortRow(kLinkPersonColumns, {{"UNIQUEREF", ref}, {"FILEDAS", "!delete"}}));
  } else if (type == "D") {
    DIRECTORS.clear();
    DIR.UNIQUEREF = ref;
    // The appointment is found by its own reference, and writeOfficerRelation then reads its
    // company and person.
    if (DIRECTORS.get(DIR.UNIQUEREFKEY) == rt::kNoError) writeOfficerRelation(f);
  } else if (type == "M") {
    MEMBERS.clear();
    MEM.UNIQUEREF = ref;
    if (MEMBERS.get(MEM.UNIQUEREFKEY) == rt::kNoError) writeMemberRelation(f);
  } else if (type == "2" || type == "3") {
    // Only the reference and the "!delete" type are set; the other cells match relation()'s fixed
    // defaults.
    f.relations.cells({{imp::cutChars(ref, 250), true}, {"0", false}, {"!delete", true}, {"", true}, {"", true},
                       {"", true}, {"", true}, {"0", false}, {"", true}});
  }
}

// Writes every company, then every person, each walked by NAMEKEY and skipping those marked not to
// export, and after them the relations.
void exportAll(Files& f) {
  COMPANY.clear();
  COMPANY.set(COM.NAMEKEY);
  while (COMPANY.next() == rt::kNoError)
    if (!COM.DONTEXPORTTOOZL) writeCompany(f);
  PERSON.clear();
  PERSON.set(PER.NAMEKEY);
  while (PERSON.next() == rt::kNoError)
    if (!PER.DONTEXPORTTOOZL) writePerson(f);
  // Relations: company by company in record order; the lookups use their own buffers.
  std::vector<int32_t> companies;
  // The ids are gathered before any relation is written, because readCompany reuses COMPANY and
  // COM and would move this walk.
  COMPANY.set(-1);
  while (COMPANY.next() == rt::kNoError)
    if (!COM.DONTEXPORTTOOZL) companies.push_back(COM.COMPANYID);
  for (int32_t id : companies) {
    std::vector<DIRECTORS_RECORD> appointments;
    DIRECTORS.clear();
    DIR.COMPANYID = id;
    // When setAt succeeds, next() reads from the company's key position, and the loop stops at the
    // first appointment of another company.
    if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == rt::kNoError)
      while (DIRECTORS.next() == rt::kNoError && DIR.COMPANYID == id) appointments.push_back(DIR);
    for (const auto& a : appointments) {
      // Each saved appointment goes back into DIR because writeOfficerRelation takes its ids and
      // dates from that buffer.
      DIR = a;
      writeOfficerRelation(f);
    }
    std::vector<MEMBERS_RECORD> members;
    MEMBERS.clear();
    MEM.COMPANYID = id;
    if (MEMBERS.setAt(MEM.COMPANYIDKEY) == rt::kNoError)
      while (MEMBERS.next() == rt::kNoError && MEM.COMPANYID == id) members.push_back(MEM);
    for (const auto& m : members) {
      MEM = m;
      writeMemberRelation(f);
    }
  }
}

// The change rows as they stand: their record numbers, to delete exactly these.
std::vector<int64_t> changeRows(Files* f) {
  // With f null only the record numbers are gathered; with f each row is exported as well.
  std::vector<int64_t> rows;
  OZL_EXPORT.clear();
  OZL_EXPORT.set(-1);
  while (OZL_EXPORT.next() == rt::kNoError) {
    // Rows added after this walk are not in the list, so settle() leaves them for a later run.
    rows.push_back(OZL_EXPORT.recordNumber());
    if (f) {
      // exportChange works with OZLX; the copy puts the buffer back before next() continues the
      // walk.
      const OZL_EXPORT_RECORD change = OZLX;
      exportChange(*f);
      OZLX = change;
    }
  }
  return rows;
}

// After the files are complete: the handled change rows go, the link is on, the marker row is added.
std::string settle(const std::vector<int64_t>& handled, bool switchOn) {
  // Both tables change under one transaction; every failure returns its text before commit() is
  // reached.
  rt::Transaction tx({&OZL_EXPORT, &SUBSCRIPTION}, 5);
  if (!tx.active()) return tx.status().text;
  for (int64_t n : handled)
    if (OZL_EXPORT.getRecordNumber(n) == rt::kNoError && OZL_EXPORT.deleteRecord() != rt::kNoError)
      return OZL_EXPORT.errorText();
  if (switchOn) {
    SUBSCRIPTION.clear();
    SUBSCRIPTION.set(-1);
    // The first subscription record gets the flag; an empty table gets a new record holding only
    // the flag.
    if (SUBSCRIPTION.next() == rt::kNoError) {
      SUB.ENABLEEXPORTTOOZL = 1;
      if (SUBSCRIPTION.put() != rt::kNoError) return SUBSCRIPTION.errorText();
    } else {
      SUBSCRIPTION.clear();
      SUB.ENABLEEXPORTTOOZL = 1;
      if (SUBSCRIPTION.add() != rt::kNoError) return SUBSCRIPTION.errorText();
    }
  }
  // The marker tells the run apart; it carries the time of the run, never a password.
  OZL_EXPORT.clear();
  OZLX.TYPE = "0";
  // The marker is "exportlink ", today's date as dd/mm/yyyy, a blank, and the current clock count.
  OZLX.GUID_UNIQUEREF = "exportlink " + dateText(rt::today()) + " " + std::to_string(rt::clockNow());
  if (OZL_EXPORT.add() != rt::kNoError) return OZL_EXPORT.errorText();
  if (tx.commit() != rt::kNoError) return tx.status().text;
  return "";
}

// The files carry personal data: their folders are this user's alone
// (mode 0700, never a link), as the temporary folder of every program is.
std::string baseTemporaryFolder() {
  // TEMP is tried before TMP and the first non-empty one decides; if its private folder cannot be
  // made, the result is blank without trying the other or the runtime's choice.
  for (const char* name : {"TEMP", "TMP"}) {
    const char* v = std::getenv(name);
    if (v && *v) {
      const std::string folder = rt::addSlash(v) + "Ostreltmp";
      return rt::makePrivateFolder(folder) ? folder : "";
    }
  }
  // With neither variable set, the runtime picks the folder.
  const rt::TempFolderChoice choice = rt::chooseTemporaryFolder("Ostreltmp");
  return choice.folder;
}

}  // namespace

// Blank on any failure, which RunExportLink reports as having no folder.
std::string exportLinkFolder() {
  const std::string base = baseTemporaryFolder();
  if (base.empty()) return "";
  const std::string folder = rt::addSlash(base) + "exportlink";
  return rt::makePrivateFolder(folder) ? rt::addSlash(folder) : "";
}

int RunExportLink() {
  const std::string folder = exportLinkFolder();
  // The folder is checked before access; a missing folder is reported and the run returns 0.
  if (folder.empty()) {
    rt::message("No temporary folder was specified, and the environment variables TEMP and TMP do not seem to "
                "exist,|so the program tried to create a temporary folder, but failed.",
                "Error creating temporary folder", rt::Icon::Question);
    return 0;
  }
  // A refused code exits with 1 before any table is opened.
  if (!accessAllowed(rt::commandValue("pwd"), kExportLinkCodeSetting)) {
    rt::message(kNotAuthorised);
    return 1;
  }
  const int32_t start = rt::clockNow();
  const bool incremental = rt::commandSwitch("/auto");
  const bool upgrade = rt::commandSwitch("/upgrade");
  int code = 0;
  {
    InDataFolder inData;
    // Declared after inData, so these tables are released before the data folder is given back.
    rt::TableUse a(COMPANY), b(DIRECTORS), c(OZL_EXPORT), d(MEMBERS), e(PERSON), g(SUBSCRIPTION);
    // All three files are opened on every path, so an upgrade run with the link off still commits
    // three empty files.
    Files f{OutputFile(folder + "XCompany.csv"), OutputFile(folder + "XPerson.csv"),
            OutputFile(folder + "XRelCliPer.csv")};
    SUBSCRIPTION.clear();
    SUBSCRIPTION.set(-1);
    // Without a subscription record the buffer stays cleared, and linkOn reads the cleared flag.
    if (SUBSCRIPTION.next() != rt::kNoError) SUBSCRIPTION.clear();
    const bool linkOn = SUB.ENABLEEXPORTTOOZL != 0;

    std::vector<int64_t> handled;
    bool exported = true;
    {
      rt::ReadTogether together(COMPANY);
      if (incremental) {
        handled = changeRows(&f);
      } else if (upgrade && !linkOn) {
        exported = false;
      } else {
        handled = changeRows(nullptr);  // superseded by the full export
        exportAll(f);
      }
    }
    std::string problem;
    // All three files are committed even after one of them fails; the first error met is the one
    // reported.
    for (OutputFile* o : {&f.relations, &f.persons, &f.companies})
      if (!o->commit() && problem.empty()) problem = o->error();
    // settle() runs only when every file committed. switchOn is true only for a full run that
    // found the link off; for example, a full run with the link already on deletes the change rows
    // and adds the marker without touching SUBSCRIPTION.
    if (problem.empty() && exported) problem = settle(handled, !incremental && !linkOn);
    if (!problem.empty()) {
      // Nothing was consumed: the change rows wait for the next run.
      std::fprintf(stderr, "%s\n", problem.c_str());
      // The problem goes to standard error and the exit code becomes 1.
      code = 1;
    }
  }
  // The duration is shown only after the files and tables have been released.
  if (rt::commandSwitch("/showtime")) showDuration(start);
  return code;
}

}  // namespace exports
