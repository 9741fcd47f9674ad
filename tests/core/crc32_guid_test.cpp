/*
 * Checks the CRC-32 helpers and the identifier maker. crc32Table gives the lookup table, crc32
 * checksums a string, and fileCrc32 checksums a file's bytes into an int32_t, returning false when
 * the file cannot be read. createGuid returns a new braced identifier on each call.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "runtime/core/crc32.h"
#include "runtime/core/guid.h"

TEST(Crc32, TableHasTheStandardEntries) {
  const auto& t = rt::crc32Table();
  EXPECT_EQ(t[0], 0u);
  EXPECT_EQ(t[1], 0x77073096u);
  EXPECT_EQ(t[255], 0x2D02EF8Du);
}

TEST(Crc32, FileChecksumIsStoredSigned) {
  EXPECT_EQ(rt::crc32("123456789"), 0xCBF43926u);  // the standard check value
  auto path = std::filesystem::temp_directory_path() / "tq_crc_test.bin";
  { std::ofstream(path, std::ios::binary) << "123456789"; }
  int32_t value = 0;
  ASSERT_TRUE(rt::fileCrc32(path.string(), value));
  EXPECT_EQ(value, static_cast<int32_t>(0xCBF43926u));
  // The check value has its top bit set, so the int32_t form that callers receive is negative.
  EXPECT_LT(value, 0);
  std::filesystem::remove(path);
  EXPECT_FALSE(rt::fileCrc32(path.string(), value));
}

TEST(Guid, HasRegistryFormAndIsNewEachTime) {
  std::string a = rt::createGuid(), b = rt::createGuid();
  EXPECT_NE(a, b);
  for (const auto& g : {a, b}) {
    ASSERT_EQ(g.size(), 38u);
    EXPECT_EQ(g.front(), '{');
    EXPECT_EQ(g.back(), '}');
    // Inside the braces, positions 9, 14, 19 and 24 hold the hyphens of the 8-4-4-4-12 grouping.
    // Every other position holds an upper-case hex digit.
    for (size_t i = 1; i < 37; ++i) {
      if (i == 9 || i == 14 || i == 19 || i == 24) {
        EXPECT_EQ(g[i], '-');
      } else {
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(g[i])) && !std::islower(static_cast<unsigned char>(g[i]))) << g;
      }
    }
    // A random identifier: version 4, the standard variant.
    EXPECT_EQ(g[15], '4') << g;
    EXPECT_NE(std::string("89AB").find(g[20]), std::string::npos) << g;
  }
}
