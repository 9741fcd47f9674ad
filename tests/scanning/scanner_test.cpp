// Scanning through SANE's test backend: the scanners offered, flatbed and
// feeder acquisitions in the three modes, and a scan cancelled while read.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/pdf/pdf_document.h"
#include "runtime/scan/scanner.h"
#include "sane_test_config.h"

namespace fs = std::filesystem;

namespace {

// Each test scans into its own mkdtemp folder, which is deleted afterwards.
class Scanner : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(saneTestConfig().empty());
    std::string tmpl = (fs::temp_directory_path() / "tq-scan-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }
  // A 50 dpi scan of a 1.5 by 2 inch region keeps every test scan small and quick.
  static rt::scan::Request small() {
    rt::scan::Request r;
    r.dpi = 50;
    r.region = true;
    r.widthInches = 1.5;
    r.heightInches = 2;
    r.title = "tessalon";
    return r;
  }
  int pages(const std::string& pdf) {
    rt::pdf::Document d;
    return d.read(pdf) ? d.pageCount() : -1;
  }
  std::string dir;
};

// The test configuration enables two devices. The first is "test:0", and its label includes that
// name.
TEST_F(Scanner, DevicesAreListed) {
  std::vector<rt::scan::Device> list;
  std::string error;
  ASSERT_TRUE(rt::scan::devices(list, &error)) << error;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "test:0");
  EXPECT_NE(list[0].label().find("test:0"), std::string::npos);
}

// Flatbed sources scan one page and then ask `morePages` for each further page. Every feeder
// source gives the ten sheets whatever `multiPage` is set to.
TEST_F(Scanner, SourcesAndModes) {
  struct Case {
    const char* what;
    rt::scan::Mode mode;
    rt::scan::Source source;
    bool multi;
    int morePages;  // flatbed pages after the first
    int expected;
  } cases[] = {
      {"flatbed, black and white", rt::scan::Mode::BlackAndWhite, rt::scan::Source::Flatbed, false, 0, 1},
      {"flatbed, grey, three pages", rt::scan::Mode::Grey, rt::scan::Source::Flatbed, true, 2, 3},
      {"flatbed, colour", rt::scan::Mode::Colour, rt::scan::Source::Flatbed, false, 0, 1},
      {"feeder batch", rt::scan::Mode::Grey, rt::scan::Source::Feeder, true, 0, 10},
      {"feeder, both sides", rt::scan::Mode::Grey, rt::scan::Source::FeederDuplex, true, 0, 10},
      {"feeder when loaded", rt::scan::Mode::Grey, rt::scan::Source::Auto, false, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::scan::Request r = small();
    r.mode = c.mode;
    r.source = c.source;
    r.multiPage = c.multi;
    int more = c.morePages;
    // Counts down from morePages: with 2 the callback answers true while more goes to 1, true
    // while it goes to 0, then false, which gives 3 pages.
    r.morePages = [&](int) { return more-- > 0; };
    std::string pdf = dir + "/scan.pdf", error;
    // The previous case's PDF is removed so each case counts only its own pages.
    fs::remove(pdf);
    ASSERT_EQ(rt::scan::acquireToPdf(r, pdf, &error), rt::scan::OK) << error;
    EXPECT_EQ(pages(pdf), c.expected);
    // After each acquisition only scan.pdf may remain in the folder, so no intermediate file
    // survives.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "scan.pdf") << "no work file left";
  }
}

// A cancel request that is already true gives CANCELLED and creates no PDF. "test:9" is not among
// the two configured devices, so opening it gives OPEN_FAILED.
TEST_F(Scanner, ACancelledScanWritesNothing) {
  rt::scan::Request r = small();
  r.cancelRequested = [] { return true; };
  std::string pdf = dir + "/scan.pdf", error;
  EXPECT_EQ(rt::scan::acquireToPdf(r, pdf, &error), rt::scan::CANCELLED);
  EXPECT_FALSE(fs::exists(pdf));
  r = small();
  r.device = "test:9";
  EXPECT_EQ(rt::scan::acquireToPdf(r, pdf, &error), rt::scan::OPEN_FAILED);
}

}  // namespace
