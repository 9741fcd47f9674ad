// A text field widened since a data file was made: the file opens as it is
// and takes the longer values; a field narrowed, or any other difference of
// layout, is still refused.
#include <gtest/gtest.h>

#include "runtime/storage/layout_upgrade.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "storage_fixture.h"
#include "test_tables.h"

namespace {

using LayoutWidths = DataFolderTest;

TEST(LayoutSignatures, OnlyATextStoredNarrowerFits) {
  struct Case {
    const char *stored, *declared;
    bool fits;
  } cases[] = {
      {"ID:l;CODE:t10;", "ID:l;CODE:t10;", true},
      {"ID:l;CODE:t10;", "ID:l;CODE:t300;", true},
      {"ID:l;S:c12;", "ID:l;S:c40;", true},
      {"ID:l;CODE:t10x3;", "ID:l;CODE:t20x3;", true},
      {"ID:l;CODE:t300;", "ID:l;CODE:t10;", false},    // narrowed: stored values would be cut
      {"ID:l;CODE:t10x3;", "ID:l;CODE:t20x4;", false},  // another count of elements
      {"ID:l;NOTE:m20;", "ID:l;NOTE:m40;", false},      // memos are not texts here
      {"ID:l;AMOUNT:d7,2;", "ID:l;AMOUNT:d9,2;", false},
      {"ID:l;CODE:t10;", "ID:l;CODE:c10;", false},
      {"ID:l;CODE:t10;", "ID:l;NAME:t10;", false},
      {"ID:l;CODE:t10;", "ID:l;CODE:t10;EXTRA:b;", false},
      {"ID:l;CODE:t10;EXTRA:b;", "ID:l;CODE:t10;", false},
      {"ID:l;CODE:t10", "ID:l;CODE:t20;", false},
      {"", "ID:l;", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rt::storedLayoutFits(c.stored, c.declared), c.fits) << c.stored << " as " << c.declared;
}

// WORK as a build that had its code field `width` characters wide declared it.
rt::TableDecl workWithCode(int width) {
  rt::TableDecl d = WORK_DECL();
  for (auto& f : d.fields)
    if (f.name == "CODE") f.length = width;
  return d;
}

TEST_F(LayoutWidths, AFileWithANarrowerTextOpensAndTakesLongerValues) {
  {
    WORK_RECORD rec{};
    const rt::TableDecl decl = workWithCode(4);
    rt::Table older(decl, &rec);
    ASSERT_EQ(older.create(), 0) << older.errorText();
    ASSERT_EQ(older.open(rt::AccessMode::ReadWriteShared), 0) << older.errorText();
    older.clear();
    rec.ID = 1;
    rec.CODE = "AB";
    ASSERT_EQ(older.add(), 0) << older.errorText();
    older.close();
  }
  ASSERT_EQ(WORK.open(rt::AccessMode::ReadWriteShared), 0) << WORK.errorText();
  WORK.clear();
  WRK.ID = 1;
  ASSERT_EQ(WORK.get(WRK.IDKEY), 0);
  EXPECT_EQ(WRK.CODE.clip(), "AB");
  WRK.CODE = "ABCDEFGHIJ";
  ASSERT_EQ(WORK.put(), 0) << WORK.errorText();
  WORK.close();
  ASSERT_EQ(WORK.open(rt::AccessMode::ReadWriteShared), 0) << WORK.errorText();
  WORK.clear();
  WRK.ID = 1;
  ASSERT_EQ(WORK.get(WRK.IDKEY), 0);
  EXPECT_EQ(WRK.CODE.clip(), "ABCDEFGHIJ") << "the whole value, past the width the file was made with";
  WORK.close();

  // The other way round the file is refused: its values would be cut.
  WORK_RECORD rec{};
  const rt::TableDecl decl = workWithCode(2);
  rt::Table narrower(decl, &rec);
  EXPECT_EQ(narrower.open(rt::AccessMode::ReadWriteShared), rt::kLayoutMismatch);
  narrower.close();
}

}  // namespace
