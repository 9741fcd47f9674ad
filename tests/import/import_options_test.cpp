// ImportToVARDO's command line.
#include <gtest/gtest.h>

#include "import/import_options.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"

namespace {

// The program name is put first as argv[0] before the command line is set. The fixed date passed
// in stands for today, so the default balance date can be checked.
imp::ImportOptions read(std::vector<std::string> args) {
  args.insert(args.begin(), "ImportToVARDO");
  rt::setCommandLine(args);
  return imp::readImportOptions(rt::makeDate(1, 6, 2026));
}

TEST(ImportOptions, SwitchesAndKeys) {
  auto o = read({"source=in", "timeout=0"});
  EXPECT_EQ(o.source, "in");
  // A timeout of zero or a non-numeric timeout falls back to 30 seconds.
  EXPECT_EQ(o.timeoutSeconds, 30);
  EXPECT_FALSE(o.silentMode);
  EXPECT_FALSE(o.importBalances);
  EXPECT_EQ(read({"source=in", "timeout=abc"}).timeoutSeconds, 30);
  EXPECT_EQ(read({"source=in", "timeout=45"}).timeoutSeconds, 45);

  o = read({"source=in", "/FULLSYNC"});
  // The one full-sync switch also turns on silent mode, sync-in deletion and all three officer
  // imports.
  EXPECT_TRUE(o.fullSync && o.silentMode && o.delSyncIn);
  EXPECT_TRUE(o.importDirectors && o.importMembers && o.importLlpMembers);

  o = read({"source=in", "/balances"});
  EXPECT_TRUE(o.importBalances);
  EXPECT_EQ(o.balanceDate, rt::makeDate(1, 6, 2026));  // no date: today
  // The balances date key takes a day/month/year text; without it the date handed to
  // readImportOptions is used.
  EXPECT_EQ(read({"source=in", "/balances", "balancesdate=31/03/2025"}).balanceDate, rt::makeDate(31, 3, 2025));

  o = read({"source=in", "CHAIN=tessalon", "CHAIN2=other"});
  EXPECT_EQ(o.chain, "tessalon");
  EXPECT_EQ(o.chain2, "other");
}

}  // namespace
