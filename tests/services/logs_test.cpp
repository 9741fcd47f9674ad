// Log viewing and printing, and document images turned into PDFs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../pdf/pdf_fixtures.h"
#include "../pdf/run_program.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/work_files/cert.h"
#include "functions/logs/MAKEPDF.h"
#include "functions/logs/PRINTLOG.h"
#include "functions/logs/VIEWLOG.h"
#include "functions/net/desktop_services.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "services_fixture.h"

namespace {

using rt::ui::TestDriver;
using namespace tq;
namespace fs = std::filesystem;

// A baseline TIFF (8-bit grey, uncompressed) holding one image per size given.
std::string tiff(const std::vector<std::pair<uint32_t, uint32_t>>& sizes) {
  // Writes the four-byte header, then a 32-bit place for the first directory's offset; put16 and
  // put32 write every multi-byte value low byte first.
  std::string out = "II*";
  out += '\0';
  auto put16 = [&](uint16_t v) { out += char(v & 0xFF), out += char(v >> 8); };
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
  };
  put32(0);  // offset of the first directory, patched below
  // link holds the position of the four-byte field that must receive the next directory's offset:
  // the header field at 4 for the first image, then the closing field of each directory in turn;
  // the last one stays zero and ends the chain.
  size_t link = 4;
  for (auto [w, h] : sizes) {
    uint32_t data = uint32_t(out.size());
    // Pixels are one byte each, a checkerboard of 0 and 255 written row by row, starting straight
    // after the previous directory.
    for (uint32_t y = 0; y < h; ++y)
      for (uint32_t x = 0; x < w; ++x) out += char((x + y) % 2 ? 0 : 255);
    // Padding keeps each directory on an even offset, as TIFF requires; a 3 x 3 image adds 9 bytes
    // and would otherwise leave the directory at an odd position.
    if (out.size() % 2) out += '\0';
    uint32_t ifd = uint32_t(out.size());
    // Worked example for {40, 60}: the header ends at 8 and the pixels fill 8 to 2408, so 2408 is
    // patched into bytes 4 to 7; the directory, 2 + 9 x 12 bytes, then ends at 2518, where the
    // next link field starts.
    for (int i = 0; i < 4; ++i) out[link + i] = char((ifd >> (8 * i)) & 0xFF);
    struct { uint16_t tag, type; uint32_t value; } entries[] = {
        {256, 4, w}, {257, 4, h}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
        {273, 4, data}, {277, 3, 1}, {278, 4, h}, {279, 4, w * h},
    };
    put16(uint16_t(std::size(entries)));
    for (auto& e : entries) {
      put16(e.tag), put16(e.type), put32(1);
      // Each entry has a count of 1 and a four-byte value field; type 3 values fill only its first
      // two bytes, so two zero bytes pad the rest.
      if (e.type == 3) put16(uint16_t(e.value)), put16(0);
      else put32(e.value);
    }
    link = out.size();
    put32(0);
  }
  return out;
}

// The entries pdfinfo prints for a file ("Pages" -> "3").
std::map<std::string, std::string> pdfInfo(const std::string& pdf) {
  std::map<std::string, std::string> out;
  // Splits each line at its first colon and skips the spaces after it, so "Page size:  595 x 842
  // pts (A4)" gives the key "Page size"; lines without a colon are skipped, and a repeated key
  // keeps its last value.
  std::istringstream lines(tqtest::runProgram({"pdfinfo", pdf}).output);
  for (std::string line; std::getline(lines, line);) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    size_t value = line.find_first_not_of(' ', colon + 1);
    out[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  return out;
}

using MakePdf = ServicesTest;

TEST_F(MakePdf, MultiImageTiffBecomesOneA4PagePerImage) {
  std::string image = data("SC123456.tif");
  writeFile(image, tiff({{40, 60}, {80, 30}, {50, 50}}));
  GLO::PRODUCTNAME = "Tessalon  ";
  // Trailing blanks on the path and on the product name do not reach the result: the PDF appears
  // as SC123456.PDF beside the image, which is kept, and the creator reads Tessalon.
  MAKEPDF(image + "  ", "Form 288a", "Document image", "Appointment of Alpha");
  std::string pdf = data("SC123456.PDF");
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(fs::exists(image));
  auto info = pdfInfo(pdf);
  // Three images of different sizes each give one page, and every page is A4.
  EXPECT_EQ(info["Pages"], "3");
  EXPECT_EQ(info["Page size"], "595 x 842 pts (A4)");
  EXPECT_EQ(info["Author"], "Companies House Document Image");
  EXPECT_EQ(info["Title"], "Form 288a");
  EXPECT_EQ(info["Creator"], "Tessalon");
  EXPECT_EQ(info["Keywords"], "Appointment of Alpha");
}

TEST_F(MakePdf, SingleImagePngAndTheDownloadHook) {
  ASSERT_TRUE(tqtest::makePdf(temp("page.pdf"), "Scanned", 1));
  // Renders the one-page PDF at 30 dpi; with -singlefile, pdftoppm writes data("scan") plus ".png"
  // rather than a numbered file.
  ASSERT_EQ(tqtest::runProgram({"pdftoppm", "-png", "-r", "30", "-singlefile", temp("page.pdf"), data("scan")}).status, 0);
  desktop::services() = {};
  desktop::makePdf(data("scan.png"));  // no hook plugged in: the document image service itself
  auto info = pdfInfo(data("scan.PDF"));
  EXPECT_EQ(info["Pages"], "1");
}

TEST_F(MakePdf, BlankOrUnreadableImageWritesNothing) {
  MAKEPDF("   ");
  writeFile(data("broken.tif"), tiff({{40, 60}, {80, 30}}).substr(0, 120));  // second image cut off
  MAKEPDF(data("broken.tif"));
  writeFile(data("notes.jpg"), "not an image at all");
  MAKEPDF(data("notes.jpg"));
  std::vector<std::string> left;
  // Sorted so the check does not depend on directory order; only the two inputs and Reports are
  // left, so none of the three calls wrote a PDF.
  for (auto& e : fs::directory_iterator(data(""))) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Reports", "broken.tif", "notes.jpg"}));
}

class Logs : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ASSERT_EQ(CONTACTS.create(), 0) << CONTACTS.errorText();
    ASSERT_EQ(CERT.create(), 0) << CERT.errorText();
  }
  void TearDown() override {
    // The view test puts a lambda that captures a local vector into the clipboard service;
    // resetting here keeps it from outliving that test.
    desktop::services() = {};
    ServicesTest::TearDown();
  }
  void addCert() {
    rt::TableUse use(CERT);
    CERT.clear();
    // One cleared record is enough, because PRINTLOG makes nothing when CERT holds none, as the
    // last test shows.
    ASSERT_EQ(CERT.add(), 0) << CERT.errorText();
  }
  TestDriver drv;
};

TEST_F(Logs, ViewLogClearsTheCallersTextCopiesAndHidesClearWhenAsked) {
  std::vector<std::string> copied;
  desktop::services().copyToClipboard = [&](const std::string& t) { copied.push_back(t); };
  std::string log = "Line one\r\nLine two   ";
  int t = rt::start([&](const rt::ThreadParameters&) { VIEWLOG("Communications Log  ", log); });
  drv.settle();
  int w = drv.window("Communications Log");
  // The title loses its trailing blanks, but the text is shown exactly as passed, trailing blanks
  // included.
  EXPECT_EQ(drv.read(w, VIEWLOG_TEXT), "Line one\r\nLine two   ");
  EXPECT_TRUE(drv.visible(w, VIEWLOG_CLEAR));

  // One window at a time: a second call returns at once.
  int second = rt::start([](const rt::ThreadParameters&) {
    std::string other = "other";
    VIEWLOG("Other Log", other);
  });
  // The wait succeeds with no driver action, which proves the second call returned without opening
  // a window while the first window is still open.
  ASSERT_TRUE(rt::waitThread(second));
  EXPECT_FALSE(drv.hasWindow("Other Log"));

  drv.press(w, VIEWLOG_COPY);
  drv.press(w, VIEWLOG_CLEAR);
  EXPECT_EQ(drv.read(w, VIEWLOG_TEXT), "");
  drv.press(w, VIEWLOG_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  // Copy puts the text on the clipboard without its trailing blanks, and Clear empties the
  // caller's own string as well as the window.
  EXPECT_EQ(copied, std::vector<std::string>{"Line one\r\nLine two"});
  EXPECT_EQ(log, "");

  // By name, as the share transfers check calls it, with "Clear" hidden.
  t = rt::start([](const rt::ThreadParameters&) { callProcedure(tq::proc::VIEWLOG, "Share Transfers Check", "No errors", "1"); });
  drv.settle();
  w = drv.window("Share Transfers Check");
  EXPECT_FALSE(drv.visible(w, VIEWLOG_CLEAR));
  EXPECT_EQ(drv.read(w, VIEWLOG_TEXT), "No errors");
  drv.closeWindow(w);
  ASSERT_TRUE(rt::waitThread(t));
}

TEST_F(Logs, ViewLogShowsAtMostAMillionCharacters) {
  std::string log(1000000, 'x');
  log += "yz";
  int t = rt::start([&](const rt::ThreadParameters&) { VIEWLOG("Big", log); });
  drv.settle();
  int w = drv.window("Big");
  std::string shown = drv.read(w, VIEWLOG_TEXT);
  // Of the 1,000,002 characters only the first million are shown, so "yz" is cut and the last
  // character shown is 'x'.
  EXPECT_EQ(shown.size(), 1000000u);
  EXPECT_EQ(shown.back(), 'x');
  drv.closeWindow(w);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(log.size(), 1000002u);  // the caller's text is left as it was
}

TEST_F(Logs, PrintLogWritesTheWholeTextOverPagesAndOffersThePrintOptions) {
  addCert();
  std::string log;
  // 150 lines plus the long word take three A4 pages, as checked below.
  for (int i = 1; i <= 150; ++i) log += "Entry " + std::to_string(i) + " of the log\r\n";
  log += std::string(400, 'w');  // one long word, broken to the page width
  int t = rt::start([&](const rt::ThreadParameters&) { PRINTLOG("XML Message", log); });
  drv.settle();
  ASSERT_TRUE(drv.hasWindow("Report: XML Message"));
  std::string pdf = PDF_FILENAME.clip();
  EXPECT_EQ(fs::path(pdf).parent_path().string() + "/", temp("Reports/"));
  int options = drv.window("Report: XML Message");
  EXPECT_EQ(drv.read(options, PRINTOPTIONS_NOTE), "XML Message");
  EXPECT_EQ(drv.read(options, PRINTOPTIONS_CREATEEVENT), "0");
  auto text = tqtest::runProgram({"pdftotext", "-layout", pdf, "-"}).output;
  for (int i : {1, 75, 150}) EXPECT_NE(text.find("Entry " + std::to_string(i) + " of the log"), std::string::npos) << i;
  size_t ws = 0;
  // Nothing else in the log or its title contains 'w', so a count of exactly 400 proves the broken
  // word was printed whole, with no letter lost or repeated.
  for (char c : text) ws += c == 'w';
  EXPECT_EQ(ws, 400u);
  auto info = pdfInfo(pdf);
  EXPECT_EQ(info["Pages"], "3");
  EXPECT_EQ(info["Page size"], "595.276 x 841.89 pts (A4)");
  drv.press(options, PRINTOPTIONS_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  // Closing the print options leaves no .tqp work file in the temporary folder.
  for (auto& e : fs::directory_iterator(temp(""))) EXPECT_NE(e.path().extension(), ".tqp") << e.path();
}

TEST_F(Logs, PrintLogPrintsOneVeryLongLineWholeOverPages) {
  addCert();
  std::string log;
  while (log.size() < 30000) log += "<Officer id=\"" + std::to_string(log.size()) + "\"/> ";
  log += std::string(500, 'Z');  // and a word wider than the page
  int t = rt::start([&](const rt::ThreadParameters&) { PRINTLOG("Long XML", log); });
  drv.settle();
  int options = drv.window("Report: Long XML");
  auto text = tqtest::runProgram({"pdftotext", PDF_FILENAME.clip(), "-"}).output;
  std::string letters;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\f') letters += c;
  // Each page title prints "Long XML", which loses its space along with the rest, so every copy is
  // cut out before the comparison.
  for (size_t at; (at = letters.find("LongXML")) != std::string::npos;) letters.erase(at, 7);  // page titles
  std::string expected;
  for (char c : log)
    if (c != ' ') expected += c;
  // Sizes are compared first for a short failure message; the full check uses == so that a
  // mismatch does not print two strings of over 30,000 characters.
  EXPECT_EQ(letters.size(), expected.size());
  EXPECT_TRUE(letters == expected);
  drv.press(options, PRINTOPTIONS_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
}

TEST_F(Logs, PrintLogWithoutCertRecordsMakesNothing) {
  int t = rt::start([](const rt::ThreadParameters&) { PRINTLOG("Empty", "text"); });
  drv.settle();
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_FALSE(fs::exists(PDF_FILENAME.clip()));
  EXPECT_EQ(drv.openedCount("Generating Report"), 1u);
  // rfind at position 0 is a prefix test: the progress window opened once, but no window whose
  // title starts with "Report:" ever opened.
  for (auto& title : drv.titles()) EXPECT_EQ(title.rfind("Report:", 0), std::string::npos) << title;
}

}  // namespace
