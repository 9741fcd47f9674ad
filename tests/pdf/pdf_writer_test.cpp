// The PDF writer: file-name parts, paper, the creation wrapper, and
// generation from page queues (sizes, split files, parts, cancel, markers).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "reports/engine/file_path_class.h"
#include "reports/engine/pdf_object_class.h"
#include "reports/engine/pdf_xtools_report_class.h"
#include "runtime/core/message.h"
#include "runtime/report/fonts.h"
#include "runtime/report/report.h"
#include "tests/pdf/pdf_fixtures.h"
#include "tests/pdf/run_program.h"

using tq::FilePathClass;
using tq::PDFXToolsReportClass;

namespace {

// "W x H" of each page as pdfinfo reports it.
std::vector<std::string> pageSizes(const std::string& file, int pages) {
  // Asks pdfinfo for pages 1 to pages only; if it fails or prints fewer size lines, the vector
  // comes back shorter and the caller's comparison fails instead of throwing.
  auto out = tqtest::runProgram({"pdfinfo", "-f", "1", "-l", std::to_string(pages), file}).output;
  std::vector<std::string> sizes;
  // Captures only the "W x H" part of a line such as "Page    1 size: 612 x 792 pts", so callers
  // compare the numbers exactly as pdfinfo prints them.
  std::regex re("Page +\\d+ size: +([0-9.]+ x [0-9.]+) pts");
  for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it) sizes.push_back((*it)[1]);
  return sizes;
}

int pageCount(const std::string& file) {
  auto r = tqtest::runProgram({"qpdf", "--show-npages", file});
  // A nonzero exit from qpdf, such as for a missing file, gives -1, which never equals an expected
  // count; otherwise the printed count is parsed.
  return r.status == 0 ? std::stoi(r.output) : -1;
}

}  // namespace

// Each case gives the whole flags value SPLITPATH returns, compared as one number, and the four
// parts it leaves; the same "C:\Temp" becomes a directory alone when the second argument is true,
// and directory "\" plus name "Temp" when it is false.
TEST(FilePathClass, SplitsMergesAndRefusesBadParts) {
  struct Case {
    const char* path;
    bool folder;
    int flags;
    const char *drive, *dir, *name, *ext;
  } cases[] = {
      {"C:\\Temp\\report.pdf", false, 30, "C:", "\\Temp\\", "report", ".pdf"},
      {"C:\\Temp", true, 24, "C:", "\\Temp\\", "", ""},
      {"C:\\Temp", false, 28, "C:", "\\", "Temp", ""},
      {"report", false, 4, "", "", "report", ""},
      {"  /tmp/Reports/Company List 20240101.pdf", false, 14, "", "/tmp/Reports/", "Company List 20240101", ".pdf"},
      {"*.pdf", false, 7, "", "", "*", ".pdf"},
  };
  // A fresh FilePathClass per case keeps parts from the previous split out of the result; the path
  // is streamed on failure to show which case broke, and the leading spaces of the fifth path end
  // up in no part.
  for (const Case& c : cases) {
    FilePathClass p;
    EXPECT_EQ(p.SPLITPATH(c.path, c.folder), c.flags) << c.path;
    EXPECT_EQ(p.drive, c.drive) << c.path;
    EXPECT_EQ(p.directory, c.dir) << c.path;
    EXPECT_EQ(p.name, c.name) << c.path;
    EXPECT_EQ(p.ext, c.ext) << c.path;
  }
  // Each refused setter returns REFUSED and changes no part, so the merge afterwards still gives
  // the original path; SETFILE replaces only the name and keeps drive, directory and extension.
  FilePathClass p;
  p.SPLITPATH("report");
  EXPECT_EQ(p.MERGEPATH(), "report");
  p.SPLITPATH("C:\\Temp\\report.pdf");
  EXPECT_EQ(p.SETEXT("txt"), FilePathClass::REFUSED);
  EXPECT_EQ(p.SETDRIVE("1:"), FilePathClass::REFUSED);
  EXPECT_EQ(p.SETDIRECTORY("Temp\\"), FilePathClass::REFUSED);
  EXPECT_EQ(p.MERGEPATH(), "C:\\Temp\\report.pdf") << "refused parts change nothing";
  p.SETFILE("other");
  EXPECT_EQ(p.MERGEPATH(), "C:\\Temp\\other.pdf");
  // Clearing the extension is accepted with 0 and drops the EXTENSION bit from flags.
  EXPECT_EQ(p.SETEXT(""), 0);
  EXPECT_EQ(p.flags & FilePathClass::EXTENSION, 0);
  // 30 with the bit of value 2 switched off is 30 - 2 = 28.
  EXPECT_EQ(FilePathClass::SWITCHBITS(30, 2, false), 28);
}

TEST(PDFBuilderClass, PaperCodesCustomSizesAndUnits) {
  struct Case {
    int code, unit;
    double w, h;
    int landscape;
    int expectCode;
    double expectW, expectH;
  } cases[] = {
      {9, 0, 0, 0, 1, 9, 595.276, 841.89},
      {1, 0, 0, 0, 0, 1, 612, 792},
      {256, 1, 8500, 11000, 0, 256, 612, 792},
      {256, 2, 216, 279, 0, 256, 612.28, 790.87},
      {256, 3, 100, 200, 0, 256, 100, 200},
      {256, 7, 100, 200, 1, 0, 0, 0},  // unknown unit: each page takes its image's size
      {0, 1, 100, 200, 1, 0, 0, 0},
  };
  // Sizes end in points: under unit 1, 8500 x 11000 is value/1000*72 = 612 x 792; under unit 2,
  // 216 x 279 is value/25.4*72 = 612.28 x 790.87; under unit 3, 100 x 200 stays as given; codes 9
  // and 1 with unit 0 take fixed sizes and ignore w and h.
  for (const Case& c : cases) {
    tq::PDFBuilderClass b;
    b.SETPAPER(c.code, c.unit, c.w, c.h, c.landscape);
    EXPECT_EQ(b.papercode, c.expectCode) << c.code;
    EXPECT_NEAR(b.paperwidth, c.expectW, 0.01) << c.code;
    EXPECT_NEAR(b.paperheight, c.expectH, 0.01) << c.code;
    // Orientation is expected to be kept only when a paper code survives; when SETPAPER falls back
    // to code 0 it is 0 whatever landscape was passed.
    EXPECT_EQ(b.orientation, c.expectCode == 0 ? 0 : c.landscape) << c.code;
  }
}

TEST(PDFBuilderClass, FileNameTakesDefaultFolderAndExtensionAndInitRunsOnce) {
  tq::PDFBuilderClass b;
  // INIT puts a bare name in the given folder and appends .pdf.
  b.INIT("report", "/var/reports");
  EXPECT_EQ(b.filename, "/var/reports/report.pdf");
  b.INIT("other", "/elsewhere");
  EXPECT_EQ(b.filename, "/var/reports/report.pdf") << "a second INIT waits for KILL";
  // SETFILENAME takes the name as given, relative path and .txt included, with no default folder
  // or extension; input that is all blanks empties it.
  b.SETFILENAME("./rel/name.txt");
  EXPECT_EQ(b.filename, "./rel/name.txt");
  b.SETFILENAME("   ");
  EXPECT_EQ(b.filename, "");
  // Only after KILL does INIT act again; with no folder argument the absolute path is kept and
  // only .pdf is added.
  b.KILL();
  b.INIT("/abs/x");
  EXPECT_EQ(b.filename, "/abs/x.pdf");
}

TEST(PDFToolboxClass, RefusesBadCallsAndKeepsState) {
  tq::PDFToolboxClass t;
  // Before INIT the page and image calls answer -1, and viewing with -1 answers 0 without any
  // document.
  EXPECT_EQ(t.STARTPAGE(), -1);
  EXPECT_EQ(t.GETIMAGECOUNT(), -1);
  EXPECT_EQ(t.WRITEDOCUMENT(), -1) << "blank name";
  EXPECT_EQ(t.VIEWDOCUMENT(-1), 0);
  ASSERT_EQ(t.INIT("first.pdf"), 0);
  // A second INIT is refused and the first file name stays.
  EXPECT_EQ(t.INIT("second.pdf"), -1);
  EXPECT_EQ(t.filename, "first.pdf");
  // An accepted call takes the page width from the fifth argument; the three refusals below (a
  // zero size, a negative value, a first argument of 2) leave it as it was, as the next check
  // shows.
  ASSERT_EQ(t.SETPAGEPARAMS(0, 10, 10, 841.89, 595.276), 0);
  EXPECT_EQ(t.SETPAGEPARAMS(0, 10, 10, 841.89, 0), -1);
  EXPECT_EQ(t.SETPAGEPARAMS(0, -1, 10, 841.89, 595.276), -1);
  EXPECT_EQ(t.SETPAGEPARAMS(2, 10, 10, 841.89, 595.276), -1);
  EXPECT_EQ(t.pagewidth, 595.276);
  // The print width is the page width less 20, matching the two 10s passed before the sizes.
  EXPECT_EQ(t.GETPRINTWIDTH(), 595.276 - 20);
  EXPECT_EQ(t.SETEMBEDFONTS(2, 0), -1);
  EXPECT_EQ(t.ADDEMBEDFONT("", 1), -1);
  // STARTPAGE succeeds once INIT and the page parameters are set; image index 0 is refused
  // outright, and 1 because no image has been loaded.
  ASSERT_EQ(t.STARTPAGE(), 0);
  EXPECT_EQ(t.ADDIMAGETOPAGE(0, 10, 10, 0, 0), -1);
  EXPECT_EQ(t.ADDIMAGETOPAGE(1, 10, 10, 0, 0), -1) << "no image loaded";
}

class GenerateTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so tmp points TMPDIR at a private folder before
  // folder and the writer exist, and the writer's part files land in that same folder.
  tqtest::PrivateTempDir tmp;
  std::string folder = tmp.folder().path();
  PDFXToolsReportClass writer;

  // Compares the sorted names of the .pdf files left in the folder with names, which must be given
  // sorted; files with other extensions are not counted.
  void expectOnlyOutputs(std::initializer_list<std::string> names) {
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      if (e.path().extension() == ".pdf") left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, std::vector<std::string>(names));
  }
};

TEST_F(GenerateTest, EmptyQueueWritesNothing) {
  writer.INIT(tmp.folder().file("r.pdf"));
  // An empty queue returns 0 and creates no file.
  EXPECT_EQ(writer.GENERATE({}, false, 0, 0), 0);
  expectOnlyOutputs({});
}

TEST_F(GenerateTest, PageSizesFromPaperOrFromEachPageImage) {
  auto portrait = tqtest::pageImageFiles(folder, "P", 1);
  auto wide = tqtest::pageImageFiles(folder, "W", 1, 8500, 5500);
  std::vector<std::string> queue{portrait[0], wide[0]};

  // With no paper set, each PDF page takes its image's size, so the 8500 by 5500 image comes out
  // as 8500/1000*72 by 5500/1000*72 = 612 x 396.
  writer.INIT(tmp.folder().file("own.pdf"));
  ASSERT_EQ(writer.GENERATE(queue, false, 0, 0), 1);
  EXPECT_EQ(pageSizes(tmp.folder().file("own.pdf"), 2), (std::vector<std::string>{"595.276 x 841.89", "612 x 396"}));

  rt::report::Report landscape;
  landscape.landscape = true;
  PDFXToolsReportClass w2;
  w2.INIT(landscape, tmp.folder().file("land.pdf"));
  // The landscape report sets orientation through INIT, and SETPAPER with that orientation gives
  // every page the paper's size turned, 841.89 x 595.276, whatever the image size.
  w2.SETPAPER(9, 1, 0, 0, w2.orientation);
  ASSERT_EQ(w2.GENERATE(queue, false, 0, 0), 1);
  EXPECT_EQ(pageSizes(tmp.folder().file("land.pdf"), 2),
            (std::vector<std::string>{"841.89 x 595.276", "841.89 x 595.276"}));
}

TEST_F(GenerateTest, SplitIntoNumberedFilesAndOnePartPerPage) {
  auto queue = tqtest::pageImageFiles(folder, "R", 12);
  writer.INIT(tmp.folder().file("name.pdf"));
  writer.SETPREVIEW(1);
  // Twelve pages at five per file give files of 5, 5 and 2 pages, named by inserting _1, _2 and _3
  // before the extension; genfilenamelist holds the three names.
  ASSERT_EQ(writer.GENERATE(queue, false, 1, 5), 1);
  EXPECT_FALSE(writer.dorun) << "split output is not opened";
  ASSERT_EQ(writer.genfilenamelist.size(), 3u);
  EXPECT_EQ(pageCount(tmp.folder().file("name_1.pdf")), 5);
  EXPECT_EQ(pageCount(tmp.folder().file("name_2.pdf")), 5);
  EXPECT_EQ(pageCount(tmp.folder().file("name_3.pdf")), 2);
  // The last file must hold pages 11 and 12 in queue order.
  auto text = tqtest::runProgram({"pdftotext", tmp.folder().file("name_3.pdf"), "-"}).output;
  EXPECT_LT(text.find("R page 11"), text.find("R page 12"));
  expectOnlyOutputs({"name_1.pdf", "name_2.pdf", "name_3.pdf"});  // no part file left
}

namespace {
// Cancels on the at-th poll only: seen counts the calls, so with at = 3 the third cancelPressed
// returns true and every later one returns false.
class CancelAtPage : public tq::PdfStatusDisplay {
 public:
  int at, seen = 0;
  explicit CancelAtPage(int page) : at(page) {}
  void open(const std::string&) override {}
  void show(int, const std::string&) override {}
  bool cancelPressed() override { return ++seen == at; }
  void close() override {}
};
}  // namespace

TEST_F(GenerateTest, CancelInTheStatusWindowWritesNoOutput) {
  auto queue = tqtest::pageImageFiles(folder, "R", 10);
  CancelAtPage cancel(3);
  writer.statusDisplay = &cancel;
  writer.INIT(tmp.folder().file("cancelled.pdf"));
  // Old messages are cleared and YES is scripted as the answer to the confirm question, so the run
  // cancels and exactly one message is recorded.
  rt::headless::clearMessages();
  rt::headless::scriptAnswer(rt::BUTTON_YES);
  // GENERATE returns 0 after the confirmed cancel, and the check at the end finds no .pdf file
  // left in the folder.
  EXPECT_EQ(writer.GENERATE(queue, true, 0, 0), 0);
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Cancel PDF?");
  EXPECT_EQ(shown[0].text, "Do you wish to Cancel the PDF Generation?");
  EXPECT_EQ(shown[0].defaultButton, rt::BUTTON_NO);
  expectOnlyOutputs({});
}

TEST_F(GenerateTest, MarkersOnPagesBecomeBookmarksWithProtectionAndWatermark) {
  std::vector<std::string> queue;
  // Pages 2 and 4 begin with the marker; page 3 continues without one, so only two outline entries
  // are expected, titled without the marker.
  const char* texts[] = {"Cover", "#BM#Directors", "Directors cont.", "#BM#Members"};
  for (int i = 0; i < 4; ++i) {
    std::string file = folder + "/m" + std::to_string(i) + ".tqp";
    tqtest::textPage(texts[i]).save(file);
    queue.push_back(file);
  }
  writer.INIT(tmp.folder().file("register.pdf"));
  writer.bookmarks.add("", 1);
  writer.bookmarks.add("", 1);
  // Pages whose text starts with the marker registered here become outline entries titled with the
  // rest of their text, as the outline checks below expect.
  writer.wpar.addMarker(1, 1, "#BM#");
  writer.watermarks.add({.angle = 0, .text = "COPY"});
  // Encryption with a 128-bit key is checked below as revision 4; the empty user password lets
  // qpdf and pdftotext open the file without one.
  writer.doencrypt = true;
  writer.ownerpassword = "owner";
  writer.userpassword = "";
  writer.permissions = -4;
  writer.keylength = 128;
  ASSERT_EQ(writer.GENERATE(queue, false, 2, 0), 1);
  std::string out = tmp.folder().file("register.pdf");
  std::string json = tqtest::runProgram({"qpdf", "--json", "--json-key=outlines", out}).output;
  EXPECT_NE(json.find("\"destpageposfrom1\": 2"), std::string::npos) << json;
  EXPECT_NE(json.find("\"destpageposfrom1\": 4"), std::string::npos) << json;
  EXPECT_NE(json.find("\"title\": \"Directors\""), std::string::npos);
  EXPECT_NE(json.find("\"title\": \"Members\""), std::string::npos);
  auto enc = tqtest::runProgram({"qpdf", "--show-encryption", out}).output;
  EXPECT_NE(enc.find("R = 4"), std::string::npos) << enc;
  auto text = tqtest::runProgram({"pdftotext", out, "-"}).output;
  // pdftotext ends each page with a form feed, so four of them mean four pages; no page text
  // contains COPY, so four occurrences mean the watermark is on every page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 4);
  size_t copies = 0;
  for (size_t at = text.find("COPY"); at != std::string::npos; at = text.find("COPY", at + 1)) ++copies;
  EXPECT_EQ(copies, 4u);
}

// A printed-form page: eight character boxes for a company number over a box
// picture, a date in eight boxes and check marks, shifted by the form margin.
TEST_F(GenerateTest, PrintedFormCharacterBoxesAndMarksLandWhereTheLayoutSays) {
  namespace rr = rt::report;
  rr::Report form;
  form.bodyX = 0;
  form.bodyY = 0;
  rr::Band page;
  page.h = 10896;
  std::string number = "01234567";
  // Each digit of the number goes in its own centred text control 250 wide, over a box control
  // that starts 50 higher and is 50 taller.
  for (int k = 0; k < 8; ++k) {
    page.add({.name = "LOC:COMPANYNUMBER_" + std::to_string(k + 1), .x = 2000.0 + k * 250, .y = 1500, .w = 250,
              .h = 300, .text = number.substr(k, 1), .font = rr::FontSpec{"Arial", 12, 700, 0},
              .align = rr::Align::Centre});
    page.add({.name = "box" + std::to_string(k), .kind = rr::ControlKind::Box, .x = 2000.0 + k * 250, .y = 1450,
              .w = 250, .h = 350});
  }
  // A check value of "1" gives a ticked-box mark and "0" an empty one.
  page.add({.name = "director", .kind = rr::ControlKind::Check, .x = 1000, .y = 2500, .w = 3000, .h = 250,
            .text = "Director", .font = rr::FontSpec{"Arial", 10, 400, 0}, .value = "1"});
  page.add({.name = "secretary", .kind = rr::ControlKind::Check, .x = 1000, .y = 2900, .w = 3000, .h = 250,
            .text = "Secretary", .font = rr::FontSpec{"Arial", 10, 400, 0}, .value = "0"});
  form.open(folder);
  // The body origin is zeroed, so only this shift moves items: a character at (2000 + k*250, 1500)
  // is expected at (1850 + k*250, 1350).
  form.setOrigin(-150, -150);
  form.print(page);
  form.endPage();

  // The first queued page image is read back to check positions before any PDF is made.
  auto image = rr::PageImage::load(form.pageQueue().at(0));
  ASSERT_TRUE(image);
  for (int k = 0; k < 8; ++k) {
    const rr::TextItem* ch = image->findText(number.substr(k, 1));
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->x, 1850 + k * 250);
    EXPECT_EQ(ch->y, 1350);
    EXPECT_EQ(ch->align, rr::Align::Centre);
  }
  auto marks = image->marks();
  // Box controls leave no marks, so only the two check boxes are counted.
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0]->code, rr::MARK_TICKED_BOX);
  // The director control at (1000, 2500), shifted by -150, is at (850, 2350); its mark sits 10
  // further in on each axis, at 860, 2360.
  EXPECT_EQ(marks[0]->x, 860);
  EXPECT_EQ(marks[0]->y, 2360);
  EXPECT_EQ(marks[1]->code, rr::MARK_EMPTY_BOX);
  // The caption follows the mark: the shifted x of 850, plus the mark width for a size-10 font,
  // plus 150.
  EXPECT_EQ(image->findText("Secretary")->x, 850 + rr::markWidth(10) + 150);

  writer.INIT(form, tmp.folder().file("form.pdf"));
  // Paper 9 with unit 1, no custom size and portrait; the form comes out as one page that carries
  // both captions.
  writer.SETPAPER(9, 1, 0, 0, 0);
  ASSERT_EQ(writer.GENERATE(form.pageQueue(), false, 0, 0), 1);
  auto text = tqtest::runProgram({"pdftotext", "-layout", tmp.folder().file("form.pdf"), "-"}).output;
  EXPECT_NE(text.find("Director"), std::string::npos);
  EXPECT_NE(text.find("Secretary"), std::string::npos);
  EXPECT_EQ(pageCount(tmp.folder().file("form.pdf")), 1);
  // Setting TQ_KEEP_FORM_PDF to a path copies the generated form there for inspection, since the
  // temporary folder is removed afterwards.
  if (const char* keep = std::getenv("TQ_KEEP_FORM_PDF"))
    std::filesystem::copy_file(tmp.folder().file("form.pdf"), keep, std::filesystem::copy_options::overwrite_existing);
}
