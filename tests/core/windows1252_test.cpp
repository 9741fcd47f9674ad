// The Windows-1252 code page: every byte and its character, both ways.
#include <gtest/gtest.h>

#include "runtime/core/windows1252.h"

TEST(Windows1252, EveryByteComesBackAndUndefinedBytesStandForThemselves) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t c = rt::fromWindows1252(byte);
    const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    EXPECT_EQ(c == char32_t(b), b < 0x80 || b >= 0xA0 || undefined) << b;
    // A control character U+0080..U+009F has no byte of its own.
    EXPECT_EQ(rt::toWindows1252(c), undefined ? std::nullopt : std::optional<unsigned char>(byte)) << b;
  }
  EXPECT_EQ(rt::fromWindows1252(0x80), U'\u20AC');
  EXPECT_EQ(rt::fromWindows1252(0x99), U'\u2122');
  EXPECT_EQ(rt::toWindows1252(U'\u0178'), std::optional<unsigned char>(0x9F));
  EXPECT_EQ(rt::toWindows1252(U'\u0100'), std::nullopt);
}
