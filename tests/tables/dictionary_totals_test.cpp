// The dictionary as a whole: how many tables of each kind, keys of each kind,
// memos, blobs, aliases, protected and encrypted files, and which tables have
// the vertical-bar quote, are not created when missing or are named at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "dictionary/tables/all_tables.h"
#include "runtime/storage/table_decl.h"

namespace {

using rt::FieldKind;
using rt::StorageKind;

// This is a shorthand for the declaration held by each table entry.
const rt::TableDecl& decl(const tq::TableEntry& e) { return e.decl(); }

// The predicate is a plain function pointer, so only lambdas without captures can be passed. The
// result is a sorted set of labels, which can be compared directly with set literals.
std::set<std::string> labelsWhere(bool (*pred)(const rt::TableDecl&)) {
  std::set<std::string> out;
  for (const auto& e : tq::allTables())
    if (pred(decl(e))) out.insert(decl(e).label);
  return out;
}

TEST(DictionaryTotals, TablesByStorageKind) {
  std::map<StorageKind, int> kinds;
  // The four kinds add up to the total: 101 + 62 + 8 + 28 = 199.
  for (const auto& e : tq::allTables()) ++kinds[decl(e).kind];
  EXPECT_EQ(tq::allTables().size(), 199u);
  EXPECT_EQ(kinds[StorageKind::Indexed], 101);
  EXPECT_EQ(kinds[StorageKind::Csv], 62);
  EXPECT_EQ(kinds[StorageKind::Text], 8);
  EXPECT_EQ(kinds[StorageKind::Memory], 28);
}

TEST(DictionaryTotals, KeysByUniquenessAndCase) {
  int total = 0, dupNoCase = 0, dupCase = 0, uniqueNoCase = 0, uniqueCase = 0, primaryNoCase = 0, primaryCase = 0;
  for (const auto& e : tq::allTables()) {
    int primaries = 0;
    // Each key lands in exactly one of six counters: primary first, then unique, then duplicate,
    // each split by case. So the six must add up to 545, and they do: 333 + 117 + 46 + 19 + 28 +
    // 2.
    for (const auto& k : decl(e).keys) {
      ++total;
      if (k.primary()) {
        ++primaries;
        ++(k.nocase() ? primaryNoCase : primaryCase);
      } else if (k.unique()) {
        ++(k.nocase() ? uniqueNoCase : uniqueCase);
      } else {
        ++(k.nocase() ? dupNoCase : dupCase);
      }
    }
    // A table may have no primary key, which is why 30 primary keys can be spread over 199 tables.
    EXPECT_LE(primaries, 1) << decl(e).label;
  }
  EXPECT_EQ(total, 545);
  EXPECT_EQ(dupNoCase, 333);
  EXPECT_EQ(dupCase, 117);
  EXPECT_EQ(uniqueNoCase, 46);
  EXPECT_EQ(uniqueCase, 19);
  EXPECT_EQ(primaryNoCase, 28);
  EXPECT_EQ(primaryCase, 2);
}

TEST(DictionaryTotals, MemosAndBlobs) {
  int memos = 0, blobs = 0;
  std::set<std::string> withBlobs;
  for (const auto& e : tq::allTables())
    for (const auto& f : decl(e).fields) {
      if (f.kind == FieldKind::Memo) {
        ++memos;
        // Every memo's declared length must lie between 160 and 64000.
        EXPECT_GE(f.length, 160) << decl(e).label << ":" << f.name;
        EXPECT_LE(f.length, 64000) << decl(e).label << ":" << f.name;
      }
      if (f.kind == FieldKind::Blob) {
        ++blobs;
        withBlobs.insert(decl(e).label);
        // Every blob must be named BODYTEXTBLOB, and the loop below requires each table holding
        // one to have "EF_" in its label.
        EXPECT_EQ(f.name, "BODYTEXTBLOB") << decl(e).label;
      }
    }
  EXPECT_EQ(memos, 134);
  EXPECT_EQ(blobs, 9);
  // Blobs occur only in the e-filing log tables.
  for (const auto& label : withBlobs) EXPECT_NE(label.find("EF_"), std::string::npos) << label;
}

TEST(DictionaryTotals, AliasesShareTheirTablesFileLayoutAndKeys) {
  std::map<std::string, const rt::TableDecl*> byLabel;
  // The label map is filled before the alias loop, so an alias may name a base table declared
  // after it.
  for (const auto& e : tq::allTables()) byLabel[decl(e).label] = &decl(e);
  std::set<std::string> aliases;
  for (const auto& e : tq::allTables()) {
    if (!e.aliasOf) continue;
    aliases.insert(decl(e).label);
    const auto& a = decl(e);
    // ASSERT stops the test here, before the lookup below could insert a null entry and
    // dereference it.
    ASSERT_TRUE(byLabel.count(e.aliasOf)) << a.label;
    const auto& base = *byLabel[e.aliasOf];
    // An alias shares its base's file, file-name variable, layout, keys, kind and protection, but
    // it must have a prefix of its own.
    EXPECT_NE(a.prefix, base.prefix);
    EXPECT_EQ(a.fileName, base.fileName) << a.label;
    EXPECT_EQ(a.fileNameOf, base.fileNameOf) << a.label;
    EXPECT_EQ(a.layoutSignature(), base.layoutSignature()) << a.label;
    EXPECT_EQ(a.keySignature(), base.keySignature()) << a.label;
    EXPECT_EQ(a.kind, base.kind) << a.label;
    EXPECT_EQ(a.password, base.password) << a.label;
    EXPECT_EQ(a.encrypted, base.encrypted) << a.label;
  }
  EXPECT_EQ(aliases, (std::set<std::string>{"ALIAS_COMPANY", "ALIAS_COMPANY_2", "ALIAS_PERSON", "ALIAS_DIRECTORS",
                                            "ALIAS_DIRECTORS_2", "ALIAS_MEMBERS", "ALIAS_MOVEMENTS",
                                            "ALIAS_1_SHARETYPE", "ALIAS_2_SHARETYPE", "ALIAS_3_SHARETYPE",
                                            "ALIAS_FILINGACTION", "ALIAS_EF_LOG_HEADER", "ALIAS_INFO",
                                            "ALIAS_ECORPATION", "ALIAS_EFDIRECTORS", "ALIAS_FORMS_USER",
                                            "ALIAS_COUNTRIES"}));
}

TEST(DictionaryTotals, LabelsAndPrefixesAreUnique) {
  std::set<std::string> labels, prefixes;
  for (const auto& e : tq::allTables()) {
    EXPECT_TRUE(labels.insert(decl(e).label).second) << decl(e).label;
    EXPECT_TRUE(prefixes.insert(decl(e).prefix).second) << decl(e).prefix;
  }
}

TEST(DictionaryTotals, OwnerPasswordAndEncryption) {
  auto protectedFiles = labelsWhere([](const rt::TableDecl& d) { return d.password != rt::PasswordKind::None; });
  auto encrypted = labelsWhere([](const rt::TableDecl& d) { return d.encrypted; });
  EXPECT_EQ(protectedFiles.size(), 65u);
  EXPECT_EQ(encrypted.size(), 55u);
  std::set<std::string> clear;
  // set_difference needs sorted input, which std::set gives. The result holds the protected tables
  // that are not encrypted. Since 65 − 55 equals these ten, every encrypted table is also
  // protected.
  std::set_difference(protectedFiles.begin(), protectedFiles.end(), encrypted.begin(), encrypted.end(),
                      std::inserter(clear, clear.end()));
  EXPECT_EQ(clear, (std::set<std::string>{"EF_LOG_HEADER", "EF_LOG_TRANS", "EF_ARCHIVE_HEADER", "EF_ARCHIVE_TRANS",
                                          "XX_EF_LOG_HEADER", "XX_EF_LOG_TRANS", "XX_EF_ARCHIVE_HEADER",
                                          "XX_EF_ARCHIVE_TRANS", "ALIAS_EF_LOG_HEADER", "EFILE_INSTRUCTIONID"}));
  EXPECT_EQ(labelsWhere([](const rt::TableDecl& d) { return d.password == rt::PasswordKind::PriceList; }),
            std::set<std::string>{"EFPRICE"});
  for (const auto& e : tq::allTables()) {
    const auto& d = decl(e);
    if (d.password != rt::PasswordKind::None) {
      // A protected file must be indexed and must come with a function that supplies its password.
      EXPECT_EQ(d.kind, StorageKind::Indexed) << d.label;
      ASSERT_NE(d.passwordOf, nullptr) << d.label;
    }
  }
}

TEST(DictionaryTotals, VerticalBarQuoteNotCreatedAndShared) {
  // Sixteen CSV tables quote with the vertical bar, and the next check requires every other CSV
  // table to quote with '"'.
  EXPECT_EQ(labelsWhere([](const rt::TableDecl& d) { return d.kind == StorageKind::Csv && d.quote == '|'; }),
            (std::set<std::string>{"XSRCH_TYPE", "XSRCH_REQUIRED", "XSRCH_OPTIONS", "XSRCH_CATEGORY",
                                   "QUARLOW_INSTRUCTION_CSV", "QUARLOW_COMPANY_CSV", "EFILE_COMPANY_CSV",
                                   "EFILE_OTHERDIR_CSV", "EFILE_363A_CSV", "EFILE_363A_SEC_CSV",
                                   "EFILE_363A_SCAP1_CSV", "EFILE_363A_SCAP2_CSV", "EFILE_363A_SCAP3_CSV",
                                   "EFILE_363A_SCAP4_CSV", "EFILE_363A_DIR_CSV", "EFILE_123_CSV"}));
  EXPECT_EQ(labelsWhere([](const rt::TableDecl& d) { return d.kind == StorageKind::Csv && d.quote != '"' && d.quote != '|'; }),
            std::set<std::string>{});
  // Seven tables are not created when their file is missing, and MANAGER is the only table that is
  // not per thread.
  EXPECT_EQ(labelsWhere([](const rt::TableDecl& d) { return !d.createWhenMissing; }),
            (std::set<std::string>{"XX_EF_LOG_HEADER", "XX_EF_LOG_TRANS", "XX_EF_ARCHIVE_HEADER",
                                   "XX_EF_ARCHIVE_TRANS", "VATRATE", "CONTACTS", "XSI_CODE"}));
  EXPECT_EQ(labelsWhere([](const rt::TableDecl& d) { return !d.perThread; }), std::set<std::string>{"MANAGER"});
}

TEST(DictionaryTotals, FileNamesHeldInVariables) {
  int tables = 0;
  std::set<std::string (*)()> variables;
  for (const auto& e : tq::allTables()) {
    const auto& d = decl(e);
    // A table is named either by a variable, with no fixed name, or by a fixed name without path
    // separators. 82 tables reading 77 distinct variables means some variables serve more than one
    // table, as with INFO and ALIAS_INFO.
    if (d.fileNameOf) {
      ++tables;
      variables.insert(d.fileNameOf);
      EXPECT_TRUE(d.fileName.empty()) << d.label;
    } else {
      EXPECT_FALSE(d.fileName.empty()) << d.label;
      EXPECT_EQ(d.fileName.find_first_of("/\\"), std::string::npos) << d.label << ": " << d.fileName;
    }
  }
  EXPECT_EQ(tables, 82);
  EXPECT_EQ(variables.size(), 77u);
}

TEST(DictionaryTotals, TextFilesHoldOneLineField) {
  for (const auto& e : tq::allTables()) {
    const auto& d = decl(e);
    if (d.kind == StorageKind::Text) {
      ASSERT_EQ(d.fields.size(), 1u) << d.label;
      EXPECT_EQ(d.fields[0].kind, FieldKind::Text) << d.label;
    }
    // Text and CSV files carry no keys, and a text file is exactly one text field.
    if (d.kind == StorageKind::Text || d.kind == StorageKind::Csv) {
      EXPECT_TRUE(d.keys.empty()) << d.label;
    }
  }
}

}  // namespace
