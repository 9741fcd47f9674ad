/*
 * Tests helper services. CriticalSection's SET_HID and GET_HID copy values into and out of
 * variables, taking the lock only when their flag is 1. CREATEGUID returns braced upper-case GUID
 * text. EasyResizeApp keeps window geometry entries in tq_dct.INI in the settings folder. The
 * WindowGeometry fixture points TESSALON_SETTINGS at a fresh folder and restores the earlier value
 * afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "dictionary/services/create_guid.h"
#include "dictionary/services/critical_section.h"
#include "dictionary/services/easy_resize_app.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace fs = std::filesystem;

namespace {

TEST(CriticalSection, SetHidStoresWhatFitsInTheVariable) {
  ST::CriticalSection cs;
  rt::Text<5> text;
  rt::CString<6> cstring;
  rt::Dec<5, 2> amount;
  int16_t small = 0;
  uint8_t byte = 0;

  // Values are cut to fit the target: Text<5> keeps "abcde", and CString<6> holds five characters
  // plus its terminator.
  cs.SET_HID(text, std::string("abcdefgh"), 1);
  cs.SET_HID(cstring, "abcdefgh", 0);
  // 1.005 stored with two places comes back rounded to 1.01.
  cs.SET_HID(amount, rt::Decimal::fromUnits(1005, 3), 1);
  cs.SET_HID(small, 1234, 1);
  // 300 does not fit in a uint8_t, so 300 mod 256, which is 44, is what is read back.
  cs.SET_HID(byte, 300, 1);

  EXPECT_EQ(cs.GET_HID(text, 1).str(), "abcde");
  EXPECT_EQ(cs.GET_HID(cstring, 1).str(), "abcde");
  EXPECT_EQ(cs.GET_HID(amount, 0).toString(), "1.01");
  EXPECT_EQ(cs.GET_HID(small, 1), 1234);
  EXPECT_EQ(cs.GET_HID(byte, 1), 300 % 256);
}

TEST(CriticalSection, GetHidWithoutTheLockFlagDoesNotWaitForAHolder) {
  ST::CriticalSection cs;
  int32_t shared = 42;
  // This thread holds the lock. GET_HID with flag 0 must still return, while SET_HID with flag 1
  // waits until RELEASE.
  cs.WAIT();
  auto unlocked = std::async(std::launch::async, [&] { return cs.GET_HID(shared, 0); });
  // The ten-second bound turns a hang into a test failure.
  ASSERT_EQ(unlocked.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(unlocked.get(), 42);

  auto locked = std::async(std::launch::async, [&] {
    cs.SET_HID(shared, 7, 1);
    return true;
  });
  cs.RELEASE();  // the waiting writer goes on once the lock is free
  EXPECT_TRUE(locked.get());
  EXPECT_EQ(shared, 7);
}

TEST(CreateGuid, TwoValuesDifferAndHaveTheBracedUpperCaseForm) {
  const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
  rt::Text<38> a = tq::CREATEGUID();
  rt::Text<38> b = tq::CREATEGUID();
  // 38 characters: 32 hex digits, 4 hyphens and 2 braces.
  EXPECT_EQ(a.length(), 38u);
  EXPECT_TRUE(std::regex_match(a.str(), form)) << a.str();
  EXPECT_TRUE(std::regex_match(b.str(), form)) << b.str();
  EXPECT_NE(a, b);
}

class WindowGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps runs from sharing a settings folder.
    folder_ = fs::temp_directory_path() / ("tq_geometry_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    // The earlier value is saved so TearDown can restore it, or unset the variable if there was
    // none.
    if (const char* old = std::getenv("TESSALON_SETTINGS")) saved_ = old;
    ::setenv("TESSALON_SETTINGS", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (saved_)
      ::setenv("TESSALON_SETTINGS", saved_->c_str(), 1);
    else
      ::unsetenv("TESSALON_SETTINGS");
    fs::remove_all(folder_);
  }
  fs::path folder_;
  std::optional<std::string> saved_;
};

TEST_F(WindowGeometry, SavedGeometryIsRestoredAndMissingEntriesLeaveTheVariable) {
  tq::EasyResizeApp store;
  std::string text = "keep me  ";
  int32_t number = 77;
  // A FETCH before any UPDATE leaves both variables as they were.
  store.FETCH("ReportMenu", "Position", text);
  store.FETCH("ReportMenu", "Width", number);
  EXPECT_EQ(text, "keep me  ");
  EXPECT_EQ(number, 77);

  store.UPDATE("ReportMenu", "Position", "10,20,300,200");
  store.UPDATE("ReportMenu", "Width", -5);
  store.FETCH("ReportMenu", "Position", text);
  // The lower-case section and key still find the entries written as "ReportMenu" and "Width".
  store.FETCH("reportmenu", "width", number);
  EXPECT_EQ(text, "10,20,300,200");
  EXPECT_EQ(number, -5);

  std::ifstream file(folder_ / "tq_dct.INI");
  ASSERT_TRUE(file) << "the geometry lives in tq_dct.INI in the settings folder";
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_NE(content.str().find("[ReportMenu]"), std::string::npos);
}

}  // namespace
