// Encrypted data files keyed with the page key derived once per process are
// the same files as those keyed by the owner password itself: the engine,
// given only the password, reads what the tables wrote, and the tables read
// what it wrote.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "dictionary/tables/company.h"
#include "runtime/storage/open_protocol.h"
#include "storage_fixture.h"

namespace {

using FileKey = DataFolderTest;

// The file opened by the engine alone, keyed by the password.
sqlite3* openWithPassword(const std::string& file, const std::string& password) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(db, password.data(), int(password.size()));
  return db;
}

std::string firstAddressLine(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  std::string name = "<unreadable>";
  if (sqlite3_prepare_v2(db, "SELECT ADD1 FROM records ORDER BY rowid LIMIT 1", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  return name;
}

TEST_F(FileKey, FilesStayReadableWithThePasswordAlone) {
  rt::openTable(COMPANY, true);
  COMPANY.close();
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    COM.NAME = "Keyed Limited";
    COM.ADD1 = "Written By The Table";
    ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  }
  COMPANY.close();

  sqlite3* db = openWithPassword(path("COMPANY.TPS"), "517");
  EXPECT_EQ(firstAddressLine(db), "Written By The Table");
  ASSERT_EQ(sqlite3_exec(db, "UPDATE records SET ADD1 = 'Written By The Engine'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  db = openWithPassword(path("COMPANY.TPS"), "518");
  EXPECT_EQ(firstAddressLine(db), "<unreadable>");
  sqlite3_close(db);

  rt::TableUse use(COMPANY);
  COMPANY.set();
  ASSERT_EQ(COMPANY.next(), 0);
  EXPECT_EQ(COM.ADD1, "Written By The Engine");
}

}  // namespace
