// Field-by-field spot checks of the central tables: position, name and type of
// chosen fields (first, last, dates, decimals, memos), the number of fields,
// some keys with their attributes and components, and file names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dictionary/tables/all_tables.h"
#include "runtime/storage/table_decl.h"

namespace {

using rt::FieldKind;

// The search is linear by label. An unknown label throws, which fails the calling test with the
// label in the message instead of returning a wrong table.
const rt::TableDecl& table(const std::string& label) {
  for (const auto& e : tq::allTables())
    if (e.decl().label == label) return e.decl();
  throw std::runtime_error("no table " + label);
}

// The type of a field in the words of the table lists: "text 50",
// "decimal 13,2", "int32", "memo 4000", "blob", "text 50 x 10".
std::string typeWords(const rt::FieldDecl& f) {
  // Lengths appear only for kinds that have one, and decimals show digits and places, so "decimal
  // 13,2" is 13 digits with 2 after the point.
  std::string s;
  switch (f.kind) {
    case FieldKind::Text: s = "text " + std::to_string(f.length); break;
    case FieldKind::CString: s = "cstring " + std::to_string(f.length); break;
    case FieldKind::Int32: s = "int32"; break;
    case FieldKind::UInt32: s = "uint32"; break;
    case FieldKind::Int16: s = "int16"; break;
    case FieldKind::UInt16: s = "uint16"; break;
    case FieldKind::UInt8: s = "uint8"; break;
    case FieldKind::Float64: s = "float64"; break;
    case FieldKind::Decimal: s = "decimal " + std::to_string(f.digits) + "," + std::to_string(f.places); break;
    case FieldKind::Memo: s = "memo " + std::to_string(f.length); break;
    case FieldKind::Blob: s = "blob"; break;
  }
  // An array field adds its element count, for example "text 50 x 10". A count of 1 or less adds
  // nothing.
  if (f.count > 1) s += " x " + std::to_string(f.count);
  return s;
}

struct FieldRow {
  const char* table;
  int position;  // 1-based; memos and blobs follow the fields
  const char* name;
  const char* type;
};

// Positions count memos and blobs after the ordinary fields: COMPANY's ordinary fields end at 124,
// so CORRESPADDRESS is 125 and NOTES is 126.
const FieldRow kFields[] = {
    {"COMPANY", 1, "COMPANYID", "int32"},
    {"COMPANY", 6, "NAME", "text 50"},
    {"COMPANY", 7, "REGNO", "text 20"},
    {"COMPANY", 9, "DATEINCORP", "int32"},
    {"COMPANY", 40, "YEAR_END_DAY", "int16"},
    {"COMPANY", 55, "N1", "int32"},
    {"COMPANY", 58, "TODO", "int16"},
    {"COMPANY", 84, "EF_TAG", "text 6"},
    {"COMPANY", 110, "EF_AUTHORISERDESIGNATION", "text 50"},
    {"COMPANY", 124, "DONTEXPORTTOOZL", "uint8"},
    {"COMPANY", 125, "CORRESPADDRESS", "memo 160"},
    {"COMPANY", 126, "NOTES", "memo 4000"},

    {"PERSON", 1, "PERSONID", "int32"},
    {"PERSON", 5, "MEMBERID", "text 10"},
    {"PERSON", 7, "SURNAME", "text 160"},
    {"PERSON", 9, "FILEDAS", "text 250"},
    {"PERSON", 17, "NATIONAILTY", "text 50"},
    {"PERSON", 18, "DATE_BIRTH", "int32"},
    {"PERSON", 31, "SORTCODE", "text 8"},
    {"PERSON", 34, "CORPORATE_INDICATOR", "int16"},
    {"PERSON", 52, "PAD_10", "text 3"},
    {"PERSON", 56, "DONTEXPORTTOOZL", "uint8"},
    {"PERSON", 57, "NOTES", "memo 4000"},

    {"DIRECTORS", 1, "COMPANYID", "int32"},
    {"DIRECTORS", 2, "DIRECTORID", "int32"},
    {"DIRECTORS", 6, "DIRECTORFLAG", "text 30"},
    {"DIRECTORS", 15, "BUSINESS_OCCUPATION", "text 35"},
    {"DIRECTORS", 17, "NATIONAILTY", "text 20"},
    {"DIRECTORS", 25, "DATE_APPOINTED", "int32"},
    {"DIRECTORS", 31, "REASON_LEFT", "text 80"},
    {"DIRECTORS", 34, "S_1", "int16"},
    {"DIRECTORS", 62, "SERVICEADDRESSPOSTCODE", "text 15"},
    {"DIRECTORS", 65, "IMPORTEDFROM3RDPARTY", "uint8"},
    {"DIRECTORS", 66, "NOTES", "memo 4000"},
    {"DIRECTORS", 67, "DIRINTNOTES", "memo 4000"},

    {"MEMBERS", 1, "COMPANYID", "int32"},
    {"MEMBERS", 3, "MEMBERID", "text 10"},
    {"MEMBERS", 4, "MEMBER_COMPANYID", "text 20"},
    {"MEMBERS", 27, "DATE_ENTERED", "int32"},
    {"MEMBERS", 35, "WAIVERTYPE", "text 1"},
    {"MEMBERS", 36, "WIAVER_PERCENT", "decimal 7,2"},
    {"MEMBERS", 37, "MONETARYVALUE", "decimal 11,2"},
    {"MEMBERS", 49, "USEDEFAILTPERSONPAYMENTS", "uint8"},
    {"MEMBERS", 57, "CH_MEMBERREFERENCENO", "text 50"},
    {"MEMBERS", 69, "IMPORTEDFROM3RDPARTY", "uint8"},
    {"MEMBERS", 70, "NOTES", "memo 4000"},

    {"MOVEMENTS", 1, "MOVEMENTID", "int32"},
    {"MOVEMENTS", 3, "MEMBE_COMPANYRID", "text 20"},
    {"MOVEMENTS", 9, "SUBSCRIBER", "int16"},
    {"MOVEMENTS", 11, "NOSHARES", "decimal 13,0"},
    {"MOVEMENTS", 14, "NOMINAL_VALUE", "decimal 15,2"},
    {"MOVEMENTS", 15, "PAYABLE_PER_SHARE", "decimal 17,7"},
    {"MOVEMENTS", 16, "PAYABLE_TOTAL", "decimal 19,2"},
    {"MOVEMENTS", 28, "FORM42SCHEDULE", "text 2"},
    {"MOVEMENTS", 29, "F42_TOTALMARKETVALUEWHENACQUIRED", "decimal 13,2"},
    {"MOVEMENTS", 38, "F42_DATENIC_PAIDBYEMPLOYEE", "int32"},
    {"MOVEMENTS", 40, "UNREGISTERED", "uint8"},

    {"SHARETYPES", 1, "SHARETYPEID", "int32"},
    {"SHARETYPES", 3, "DESCRIPTION", "text 50"},
    {"SHARETYPES", 5, "AUTHORISED_CAPITAL", "decimal 15,2"},
    {"SHARETYPES", 7, "RIGHTS", "text 3500"},
    {"SHARETYPES", 8, "VOTINGRIGHTS", "text 3500"},
    {"SHARETYPES", 11, "FORM42TYPEOFSECURITIES", "text 1"},
    {"SHARETYPES", 14, "S_1", "text 50"},
    {"SHARETYPES", 17, "ROUNDINGPLACES", "uint8"},

    {"FILINGACTION", 1, "FILINGACTIONID", "int32"},
    {"FILINGACTION", 4, "PERSONUNIQUEREF", "text 250"},
    {"FILINGACTION", 11, "TIME", "int32"},
    {"FILINGACTION", 16, "FORM288C_NAMECHANGE_OLDFORENAME", "text 260"},
    {"FILINGACTION", 21, "FORM288C_OTHERCHANGE_OLDDOB", "int32"},
    {"FILINGACTION", 33, "LINKID_STRING", "text 100"},
    {"FILINGACTION", 34, "CREATEDBYCONVERT", "uint8"},
    {"FILINGACTION", 35, "NOTES", "memo 5000"},

    {"EVENTS", 1, "EVENTID", "int32"},
    {"EVENTS", 2, "MANUALLYENTERED", "uint8"},
    {"EVENTS", 5, "TIME", "int32"},
    {"EVENTS", 9, "PDF_FILENAME", "text 255"},
    {"EVENTS", 11, "CRC32", "uint32"},
    {"EVENTS", 15, "XMLDOCREQUESTKEY", "text 1024"},  // the registry's keys and addresses are kept whole
    {"EVENTS", 16, "XMLDOCUMENTURL", "text 1024"},
    {"EVENTS", 17, "NOTE", "memo 10000"},

    {"EF_LOG_HEADER", 1, "EF_LOG_HEADERID", "int32"},
    {"EF_LOG_HEADER", 5, "MEMBER_COMPANYID", "text 20"},
    {"EF_LOG_HEADER", 7, "PRESENTERAUTHCODE", "text 11"},
    {"EF_LOG_HEADER", 10, "CH_XML_SUBMISSIONTRANSACTIONID", "text 32"},
    {"EF_LOG_HEADER", 28, "ATTACHMENTCHECKSUM", "uint32"},
    {"EF_LOG_HEADER", 36, "SUBMITTEDBYBUILDNO", "text 20"},
    {"EF_LOG_HEADER", 37, "USERMEMO", "memo 10000"},
    {"EF_LOG_HEADER", 38, "OTHEREMAILTEXT", "memo 50000"},
    {"EF_LOG_HEADER", 39, "EMAILBODYTEXT", "memo 64000"},
    {"EF_LOG_HEADER", 40, "DETAILSOFINSTRUCTION", "memo 20000"},
    {"EF_LOG_HEADER", 41, "RECEIVEDEMAILHEADERS", "memo 10000"},
    {"EF_LOG_HEADER", 42, "BODYTEXTBLOB", "blob"},

    {"SUBSCRIPTION", 1, "OWN_PWRD", "text 20"},
    {"SUBSCRIPTION", 2, "COMPANIESHOUSEURL", "text 255"},
    {"SUBSCRIPTION", 7, "XMLLASTINSTRUCTIONID", "int32"},
    {"SUBSCRIPTION", 13, "SYNCININTERVAL", "int32"},
    {"SUBSCRIPTION", 20, "DONTPROMPTTOBACKUP", "uint8"},
};

// Fields, memos and blobs of each table, in all.
const std::map<std::string, size_t> kFieldCounts = {
    {"COMPANY", 126},  {"PERSON", 57},     {"DIRECTORS", 67},     {"MEMBERS", 70},        {"MOVEMENTS", 40},
    {"SHARETYPES", 17}, {"FILINGACTION", 35}, {"EVENTS", 17}, {"EF_LOG_HEADER", 42}, {"SUBSCRIPTION", 20},
};

TEST(FieldLayout, ChosenFieldsHaveTheirPositionNameAndType) {
  for (const auto& row : kFields) {
    const auto& fields = table(row.table).fields;
    // ASSERT stops the test before a position past the end could index outside the vector. The
    // next line converts the 1-based position to a 0-based index.
    ASSERT_LE(size_t(row.position), fields.size()) << row.table << " " << row.name;
    const auto& f = fields[size_t(row.position - 1)];
    EXPECT_EQ(f.name, row.name) << row.table << " field " << row.position;
    EXPECT_EQ(typeWords(f), row.type) << row.table << ":" << row.name;
  }
}

TEST(FieldLayout, TablesHaveTheirNumberOfFields) {
  // The counts include memos and blobs, so each matches the last position of its table. For
  // example, COMPANY has 126 entries, ending with NOTES.
  for (const auto& [label, count] : kFieldCounts) EXPECT_EQ(table(label).fields.size(), count) << label;
}

TEST(FieldLayout, ArraysKeepTheirElementCount) {
  // Other directorships of a formation officer: ten names and ten numbers.
  const auto& efd = table("EFDIRECTORS");
  for (const char* name : {"OD", "ODN"}) {
    // fieldIndex returns a negative value for an unknown name, which the ASSERT catches before the
    // value is used as an index.
    int i = efd.fieldIndex(name);
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(efd.fields[size_t(i)].count, 10) << name;
  }
}

// A key as "flags: components", e.g. "unique nocase: MEMBERID COMPANYID".
std::string keyWords(const rt::TableDecl& d, const std::string& name) {
  // keyIndex returns a negative value for an unknown key, which is reported as "absent" rather
  // than used as an index.
  int k = d.keyIndex(name);
  if (k < 0) return "absent";
  const auto& key = d.keys[size_t(k)];
  // The flags are checked with primary first, so a primary key is never reported as unique as
  // well.
  std::string s = key.primary() ? "primary" : key.unique() ? "unique" : "dup";
  if (key.nocase()) s += " nocase";
  s += ":";
  for (const auto& c : key.components) s += std::string(" ") + (c.descending ? "-" : "") + d.fields[size_t(c.field)].name;
  return s;
}

TEST(FieldLayout, ChosenKeysHaveTheirAttributesAndComponents) {
  struct Row {
    const char* table;
    const char* key;
    const char* expected;
  } rows[] = {
      {"COMPANY", "COMPANYIDKEY", "primary nocase: COMPANYID"},
      {"COMPANY", "NAMEKEY", "unique nocase: NAME"},
      {"COMPANY", "TODOKEY", "dup nocase: -TODO -NAME"},
      {"COMPANY", "REGNOKEY", "dup: REGNO"},
      {"PERSON", "GROUPIDKEY", "dup: GROUPID SURNAME FORENAMES"},
      {"DIRECTORS", "DIRECTORIDKEY", "unique nocase: DIRECTORID"},
      {"MEMBERS", "MEMBERIDKEY", "unique nocase: MEMBERID COMPANYID"},
      {"MOVEMENTS", "MEMBERID_SHARE_IDKEY", "dup nocase: MEMBE_COMPANYRID SHARETYPEID DATE ALLOT_TRANSFER_NUMBER COMPANYID"},
      {"SHARETYPES", "SHARETYOEIDKEY", "unique: SHARETYPEID"},
      {"SHARETYPES", "DESCRIPTIONKEY", "dup: DESCRIPTION COMPANYID"},
      {"FILINGACTION", "BYLINKID", "dup nocase: LINKID_STRING"},
      {"EVENTS", "COIDDESCRIPTIONKEY", "dup nocase: COMPANYID DESCRIPTION -DATE -TIME"},
      {"EVENTS", "COIDDATEKEY", "dup: COMPANYID DATE TIME"},
      {"EF_LOG_HEADER", "ENVELOPENUMBERKEY", "unique nocase: ENVELOPENUMBER"},
      {"SORT", "DATE_D_KEY", "dup nocase: -DATE S1"},
      {"MANAGER", "MANAGERKEY", "unique: MANAGER"},
  };
  for (const auto& row : rows) EXPECT_EQ(keyWords(table(row.table), row.key), row.expected) << row.table << ":" << row.key;
  // These totals catch keys added or removed beyond the sampled ones. SUBSCRIPTION has no keys at
  // all.
  EXPECT_EQ(table("COMPANY").keys.size(), 26u);
  EXPECT_EQ(table("FILINGACTION").keys.size(), 16u);
  EXPECT_EQ(table("EF_LOG_HEADER").keys.size(), 13u);
  EXPECT_TRUE(table("SUBSCRIPTION").keys.empty());
}

TEST(FieldLayout, FileNamesOfIndexedFilesGetTheirExtension) {
  struct Row {
    const char* table;
    const char* file;
  } rows[] = {
      {"COMPANY", "COMPANY.TPS"},   {"SUBSCRIPTION", "SUBSCRIP.tps"},   {"DEBENTURES", "DEBENTUR.tps"},
      {"SENDTOTEMPFILE", "SENDTOTE.tps"}, {"EF_LOG_HEADER", "EF_Log.tps"}, {"ALIAS_EF_LOG_HEADER", "EF_Log.tps"},
      {"ENVELOPENO", "CHEF_env.txt"}, {"XSI_CODE", "SICodes2007.csv"}, {"MANAGER", "MANAGER"},
  };
  // currentFileName keeps the case of each declared extension, "COMPANY.TPS" against
  // "SUBSCRIP.tps". Text and CSV files keep their own names, MANAGER has none, and an alias gives
  // its base's name.
  for (const auto& row : rows) EXPECT_EQ(table(row.table).currentFileName(), row.file) << row.table;
}

}  // namespace
