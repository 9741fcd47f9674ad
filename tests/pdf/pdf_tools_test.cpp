// The PDF tools on existing files: joining in order, page ranges and
// positions, page removal, protection, watermarks, outlines and annotations.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/engine/pdf_lists.h"
#include "reports/engine/pdf_manager_class.h"
#include "runtime/pdf/pdf_document.h"
#include "tests/pdf/pdf_fixtures.h"
#include "tests/pdf/run_program.h"

using tq::PDFManagerClass;
using tq::PDFMergeClass;

namespace {

// Each test gets a fresh temporary folder holding a (2 pages), b (1 page) and c (3 pages), whose
// pages read "A page 1", "C page 3" and so on, so results can be checked by page text.
class PdfToolsTest : public ::testing::Test {
 protected:
  tqtest::TempFolder temp;
  // These initialisers call temp.file, so temp must stay declared above them: members are built in
  // declaration order.
  std::string a = temp.file("a.pdf"), b = temp.file("b.pdf"), c = temp.file("c.pdf");
  void SetUp() override {
    ASSERT_TRUE(tqtest::makePdf(a, "A", 2));
    ASSERT_TRUE(tqtest::makePdf(b, "B", 1));
    ASSERT_TRUE(tqtest::makePdf(c, "C", 3));
  }
  // The page texts of a PDF in order, one entry per page.
  static std::vector<std::string> pageTexts(const std::string& file, const std::string& password = {}) {
    // The -upw option passes the user password only when one is given, so unprotected files are
    // read with plain arguments.
    std::vector<std::string> args{"pdftotext"};
    if (!password.empty()) args.insert(args.end(), {"-upw", password});
    args.insert(args.end(), {file, "-"});
    std::string out = tqtest::runProgram(args).output;
    std::vector<std::string> pages;
    size_t start = 0, ff;
    // pdftotext ends every page with a form feed, so each one closes a page; trailing newlines and
    // spaces are trimmed so a page compares equal to its exact text.
    while ((ff = out.find('\f', start)) != std::string::npos) {
      std::string page = out.substr(start, ff - start);
      while (!page.empty() && (page.back() == '\n' || page.back() == ' ')) page.pop_back();
      pages.push_back(page);
      start = ff + 1;
    }
    return pages;
  }
};

TEST_F(PdfToolsTest, MergeListJoinsFilesInListOrder) {
  PDFMergeClass list;
  // ADDPDF returns -1 until INIT has run and 0 for each file it accepts.
  EXPECT_EQ(list.ADDPDF(a), -1) << "refused before INIT";
  list.INIT();
  EXPECT_EQ(list.ADDPDF(c), 0);
  // The missing file is refused and left out, so the join holds c, a, b in the order they were
  // added: 3 + 2 + 1 = 6 pages.
  EXPECT_EQ(list.ADDPDF(temp.file("missing.pdf")), -1);
  EXPECT_EQ(list.ADDPDF(a), 0);
  EXPECT_EQ(list.ADDPDF(b), 0);
  std::string out = temp.file("joined.pdf");
  ASSERT_EQ(list.WRITEPDFFILE(out), 0);
  EXPECT_EQ(pageTexts(out), (std::vector<std::string>{"C page 1", "C page 2", "C page 3", "A page 1", "A page 2",
                                                      "B page 1"}));
  // KILL(true) removes the listed source files from disk, as the checks on a and c show.
  list.KILL(true);
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_FALSE(std::filesystem::exists(c));
  EXPECT_EQ(list.WRITEPDFFILE(out), -1) << "no list after KILL";
}

TEST_F(PdfToolsTest, MergeKillWithoutDeleteKeepsFilesAndFailedReadWritesNothing) {
  PDFMergeClass list;
  list.INIT();
  list.ADDPDF(a);
  std::string broken = temp.file("broken.pdf");
  { std::FILE* f = std::fopen(broken.c_str(), "w"); std::fputs("not a pdf", f); std::fclose(f); }
  list.ADDPDF(broken);
  // One unreadable entry fails the whole write, and no partial output file is left.
  EXPECT_EQ(list.WRITEPDFFILE(temp.file("out.pdf")), -1);
  EXPECT_FALSE(std::filesystem::exists(temp.file("out.pdf")));
  list.KILL(false);
  EXPECT_TRUE(std::filesystem::exists(a));
}

TEST_F(PdfToolsTest, MergeRangesPositionsAndPageRemoval) {
  PDFManagerClass target, source;
  target.INIT();
  source.INIT();
  ASSERT_EQ(target.READDOCUMENT(a), 0);
  ASSERT_EQ(source.READDOCUMENT(c), 0);
  // MERGE takes the source, the target position, then the first and last source page; c has 3
  // pages, so a last page of 5 is refused and GETLASTERROR reports -1.
  EXPECT_EQ(target.MERGE(source, -1, 1, 5), -1) << "last page beyond the source";
  EXPECT_EQ(target.GETLASTERROR(), -1);
  EXPECT_EQ(target.MERGE(source, -1, 2, 1), -1);
  EXPECT_EQ(target.MERGE(source, 3, 1, -1), -1) << "position beyond the target";
  EXPECT_EQ(target.PAGESNUMBER(), 2) << "failed merges change nothing";
  // Pages 2 to 3 of c go in at position 1, giving C2, C3, A1, A2; removing page 3 (A1) then leaves
  // the three pages expected below.
  ASSERT_EQ(target.MERGE(source, 1, 2, 3), 0);
  // The source is killed before the write, so the merged pages must not depend on it staying open.
  source.KILL();
  ASSERT_EQ(target.REMOVEPAGE(3), 0);
  EXPECT_EQ(target.REMOVEPAGE(9), -1);
  std::string out = temp.file("out.pdf");
  ASSERT_EQ(target.WRITEDOCUMENT(out), 0);
  EXPECT_EQ(pageTexts(out), (std::vector<std::string>{"C page 2", "C page 3", "A page 2"}));
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--check", out}).status, 0);
}

TEST_F(PdfToolsTest, ManagerWithoutDocumentFailsAndInitTwiceFails) {
  PDFManagerClass m;
  // Before INIT every call fails with -1.
  EXPECT_EQ(m.READDOCUMENT(a), -1);
  EXPECT_EQ(m.PAGESNUMBER(), -1);
  EXPECT_EQ(m.WRITEDOCUMENT(temp.file("x.pdf")), -1);
  ASSERT_EQ(m.INIT(), 0);
  EXPECT_EQ(m.INIT(), -1);
  EXPECT_EQ(m.READDOCUMENT(), -1) << "no file name";
  EXPECT_EQ(m.READDOCUMENT(temp.file("missing.pdf")), -1);
}

TEST_F(PdfToolsTest, PasswordsAndPermissionsProtectTheFile) {
  PDFManagerClass m;
  m.INIT();
  ASSERT_EQ(m.READDOCUMENT(c), 0);
  // Only printing and annotating are permitted, so qpdf must report modifying and extracting as
  // not allowed.
  ASSERT_EQ(m.SETNEWPASSWORD("owner-secret", "user-secret", rt::pdf::PERMIT_PRINT | rt::pdf::PERMIT_ANNOTATE, 128), 0);
  std::string out = temp.file("protected.pdf");
  ASSERT_EQ(m.WRITEDOCUMENT(out, -1, 2, 1), 0);

  auto shown = tqtest::runProgram({"qpdf", "--show-encryption", "--password=user-secret", out});
  EXPECT_NE(shown.output.find("R = 4"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("print low resolution: allowed"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("modify other: not allowed"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("extract for any purpose: not allowed"), std::string::npos) << shown.output;

  PDFManagerClass noPassword, user, wrong;
  noPassword.INIT();
  user.INIT();
  wrong.INIT();
  // Without a password or with a wrong one the file cannot be read; the user password opens all 3
  // pages.
  EXPECT_EQ(noPassword.READDOCUMENT(out), -1);
  EXPECT_EQ(wrong.READDOCUMENT(out, "guess"), -1);
  ASSERT_EQ(user.READDOCUMENT(out, "user-secret"), 0);
  EXPECT_EQ(user.PAGESNUMBER(), 3);
  EXPECT_EQ(pageTexts(out, "user-secret").size(), 3u);
}

TEST_F(PdfToolsTest, TextWatermarkOnEveryPageOrOnePage) {
  tq::PDFWatermarksClass marks;
  marks.add({.kind = 0, .placement = 0, .angle = 0, .text = "DRAFT"});
  // A page of -1 puts this mark on the last page only, which for c is page 3, while DRAFT, given
  // no page, goes on every page.
  marks.add({.kind = 0, .placement = 5, .page = -1, .angle = 0, .text = "LAST"});
  marks.UPDATEWATERMARK(2, -1);
  PDFManagerClass m;
  m.INIT();
  ASSERT_EQ(m.READDOCUMENT(c), 0);
  ASSERT_EQ(marks.ADDWATERMARKSTOPDF(m), 0);
  std::string out = temp.file("wm.pdf");
  ASSERT_EQ(m.WRITEDOCUMENT(out), 0);
  auto pages = pageTexts(out);
  ASSERT_EQ(pages.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(pages[i].find("DRAFT"), std::string::npos) << "page " << i + 1;
    EXPECT_NE(pages[i].find("C page " + std::to_string(i + 1)), std::string::npos) << "content kept";
    // Checks both ways: LAST must be on page 3 and absent from pages 1 and 2.
    EXPECT_EQ(pages[i].find("LAST") != std::string::npos, i == 2) << "page " << i + 1;
  }
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--check", out}).status, 0);
}

TEST_F(PdfToolsTest, OutlinesNestByLevelAndAnnotationsLandOnTheirPages) {
  tq::PDFBookmarkClass bookmarks;
  // Each entry gives title, outline level and target page; a level 2 entry nests under the level 1
  // entry before it.
  bookmarks.add("Company", 1, 1);
  bookmarks.add("Directors", 2, 2);
  bookmarks.add("Secretaries", 2, 3);
  bookmarks.add("Members", 1, 3);
  tq::PDFAnnotationsClass notes;
  notes.INIT(100, 0x0000FF, 0, 0, 0, 0, 1);
  // Pages count from 1, so page 0 is refused.
  EXPECT_EQ(notes.ADDTEXTANNOTATION(0, 10, 10, 50, 50, "x", "y"), -1) << "page 0 refused";
  ASSERT_EQ(notes.ADDTEXTANNOTATION(2, 100, 700, 120, 720, "Clerk", "Check this"), 0);
  ASSERT_EQ(notes.ADDGOTOACTION(1, 72, 72, 200, 90, 3), 0);
  ASSERT_EQ(notes.ADDLINK(-1, 72, 72, 200, 90, "https://example.org/"), 0);

  PDFManagerClass m;
  m.INIT();
  ASSERT_EQ(m.READDOCUMENT(c), 0);
  ASSERT_EQ(bookmarks.ADDBOOKMARKSTOPDF(m), 0);
  ASSERT_EQ(notes.ADDANNOTATIONSTOPDF(m), 0);
  std::string out = temp.file("outlined.pdf");
  ASSERT_EQ(m.WRITEDOCUMENT(out), 0);

  std::string json = tqtest::runProgram({"qpdf", "--json", "--json-key=outlines", out}).output;
  // Finds where an outline title appears in qpdf's JSON, so nesting can be judged by order of
  // appearance.
  auto pos = [&](const std::string& s) { return json.find("\"title\": \"" + s + "\""); };
  ASSERT_NE(pos("Directors"), std::string::npos) << json;
  // Kids are listed inside their parent's entry, before its title: Directors
  // and Secretaries under Company, Members after it at the top level.
  EXPECT_LT(pos("Directors"), pos("Secretaries"));
  EXPECT_LT(pos("Secretaries"), pos("Company"));
  EXPECT_LT(pos("Company"), pos("Members"));
  // Some outline entry must point at page 2, the page Directors was given.
  EXPECT_NE(json.find("\"destpageposfrom1\": 2"), std::string::npos) << json;
  // The qdf form with object streams disabled writes each object as readable text, so annotation
  // keys and strings can be searched directly.
  std::string qdf = tqtest::runProgram({"qpdf", "--qdf", "--object-streams=disable", out, "-"}).output;
  EXPECT_NE(qdf.find("/Subtype /Text"), std::string::npos);
  EXPECT_NE(qdf.find("(Check this)"), std::string::npos);
  EXPECT_NE(qdf.find("/URI (https://example.org/)"), std::string::npos);
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--check", out}).status, 0);
}

}  // namespace
