// The page composer draws each page as it is placed and finishes the file at
// the end: exact page sizes, the whole document information, a file the PDF
// tools read without complaint, whether the information was all known when
// the first page started or came later.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <regex>

#include "runtime/pdf/pdf_document.h"
#include "tests/pdf/pdf_fixtures.h"
#include "tests/pdf/run_program.h"

namespace {

struct Info {
  std::vector<std::string> sizes;
  std::map<std::string, std::string> fields;
};

Info pdfInfo(const std::string& file) {
  auto out = tqtest::runProgram({"pdfinfo", "-f", "1", "-l", "9", file}).output;
  Info info;
  std::regex size("Page +\\d+ size: +([0-9.]+ x [0-9.]+) pts");
  for (std::sregex_iterator it(out.begin(), out.end(), size), end; it != end; ++it) info.sizes.push_back((*it)[1]);
  std::regex field("(Title|Subject|Author|Keywords|Creator): +([^\n]*)");
  for (std::sregex_iterator it(out.begin(), out.end(), field), end; it != end; ++it) info.fields[(*it)[1]] = (*it)[2];
  return info;
}

}  // namespace

TEST(PageComposer, ExactSizesWholeInformationAndAFileTheToolsAccept) {
  tqtest::TempFolder tmp;
  struct Case {
    const char* name;
    bool titleLate;  // the title and creator are set only after the first page
  } cases[] = {{"early.pdf", false}, {"late.pdf", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::pdf::PageComposer composer;
    rt::pdf::DocumentInfo info{.title = "Régistre (1)", .subject = "Sujet ü", .author = "Author & Co",
                               .keywords = "one two", .creator = "tessalon"};
    if (!c.titleLate) composer.info = info;
    const std::pair<double, double> pages[] = {{595.276, 841.89}, {612, 396}, {841.89, 595.276}};
    for (auto [w, h] : pages) {
      composer.addPage(w, h);
      composer.place(tqtest::textPage("Text on a page " + std::to_string(int(w)), w * 1000 / 72, h * 1000 / 72), 0, 0,
                     w, h);
    }
    composer.info = info;
    const std::string file = tmp.file(c.name);
    std::string error;
    ASSERT_TRUE(composer.write(file, &error)) << error;

    EXPECT_EQ(tqtest::runProgram({"qpdf", "--check", file}).status, 0);
    Info got = pdfInfo(file);
    EXPECT_EQ(got.sizes, (std::vector<std::string>{"595.276 x 841.89", "612 x 396", "841.89 x 595.276"}));
    EXPECT_EQ(got.fields["Title"], "Régistre (1)");
    EXPECT_EQ(got.fields["Subject"], "Sujet ü");
    EXPECT_EQ(got.fields["Author"], "Author & Co");
    EXPECT_EQ(got.fields["Keywords"], "one two");
    EXPECT_EQ(got.fields["Creator"], "tessalon");
    auto text = tqtest::runProgram({"pdftotext", "-f", "2", "-l", "2", file, "-"}).output;
    EXPECT_NE(text.find("Text on a page 612"), std::string::npos) << text;

    // The PDF tools read it and write it on.
    rt::pdf::Document doc;
    ASSERT_TRUE(doc.read(file)) << doc.lastError();
    EXPECT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.info("Subject"), "Sujet ü");
    ASSERT_TRUE(doc.write(tmp.file(std::string("again-") + c.name))) << doc.lastError();
    EXPECT_EQ(pdfInfo(tmp.file(std::string("again-") + c.name)).sizes, got.sizes);
  }
}

// Nothing is left behind in the temporary folder, whether written or not.
TEST(PageComposer, LeavesNoFileInTheTemporaryFolder) {
  tqtest::PrivateTempDir tmp;
  {
    rt::pdf::PageComposer written;
    written.addPage(595.276, 841.89);
    ASSERT_TRUE(written.write(tmp.folder().file("out.pdf")));
    rt::pdf::PageComposer dropped;
    dropped.addPage(595.276, 841.89);
  }
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(tmp.folder().path()))
    if (e.is_regular_file()) left.push_back(e.path().filename());  // the drawing library may make a folder
  EXPECT_EQ(left, std::vector<std::string>{"out.pdf"});
}

// A link placed where the document or its work file goes is replaced by the
// document, never written through.
TEST(PageComposer, APlantedLinkIsReplacedNotFollowed) {
  tqtest::TempFolder tmp;
  const std::string victim = tmp.file("victim.txt"), out = tmp.file("out.pdf");
  { std::ofstream(victim) << "kept"; }
  std::filesystem::create_symlink(victim, out);
  std::filesystem::create_symlink(victim, out + ".tqpart");
  rt::pdf::PageComposer composer;
  composer.addPage(595.276, 841.89);
  composer.place(tqtest::textPage("linked"), 0, 0, 595.276, 841.89);
  ASSERT_TRUE(composer.write(out));
  EXPECT_FALSE(std::filesystem::is_symlink(out));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

// Each text lands where its box and alignment put it, the first time it is
// drawn and when it comes again (in another place, on the next page), and so
// do the texts of two lines and underlined ones; blank texts show nothing.
TEST(PageComposer, TextsLandInTheirBoxesAsAligned) {
  namespace rr = rt::report;
  tqtest::TempFolder tmp;
  const std::string file = tmp.file("aligned.pdf");
  constexpr double kPt = 1000.0 / 72;  // thousandths of an inch in a point
  rr::FontSpec underlined;
  underlined.style += rr::FONT_UNDERLINE;
  struct Case {
    std::string word;
    rr::Align align;
    rr::FontSpec font;
    double left, right;  // where the word should start or end, in points; -1 not checked
  } cases[] = {
      {"Leftward", rr::Align::Left, {}, 72, -1},
      {"Rightward", rr::Align::Right, {}, -1, 288},
      {"Centred", rr::Align::Centre, {}, -1, -1},
      {"Underlined", rr::Align::Right, underlined, -1, 288},
  };
  rt::pdf::PageComposer composer;
  for (int page = 0; page < 2; ++page) {
    rr::PageImage image;
    image.width = 612 * kPt;
    image.height = 792 * kPt;
    double y = 72 * kPt * (1 + page);
    for (const Case& c : cases) {
      image.items.push_back(rr::TextItem{72 * kPt, y, 216 * kPt, 20 * kPt, c.word, c.font, c.align});
      image.items.push_back(rr::TextItem{72 * kPt, y, 216 * kPt, 20 * kPt, "", c.font, c.align});
      y += 40 * kPt;
    }
    image.items.push_back(rr::TextItem{72 * kPt, y, 216 * kPt, 40 * kPt, "Upper\nLower", {}, rr::Align::Right});
    composer.addPage(612, 792);
    composer.place(image, 0, 0, 612, 792);
  }
  ASSERT_TRUE(composer.write(file));

  auto out = tqtest::runProgram({"pdftotext", "-bbox", file, "-"}).output;
  std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  std::map<std::string, std::vector<std::array<double, 3>>> seen;  // word: xMin, yMin, xMax per page
  for (std::sregex_iterator it(out.begin(), out.end(), word), end; it != end; ++it)
    seen[(*it)[4]].push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  EXPECT_EQ(seen.size(), 6u) << out;
  for (int page = 0; page < 2; ++page) {
    double top = 72.0 * (1 + page);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.word + " on page " + std::to_string(page + 1));
      ASSERT_EQ(seen[c.word].size(), 2u);
      auto [xMin, yMin, xMax] = seen[c.word][page];
      if (c.left >= 0) { EXPECT_NEAR(xMin, c.left, 0.5); }
      if (c.right >= 0) { EXPECT_NEAR(xMax, c.right, 0.5); }
      if (c.align == rr::Align::Centre) { EXPECT_NEAR((xMin + xMax) / 2, 180, 0.5); }
      EXPECT_NEAR(yMin, top, 2);
      top += 40;
    }
    for (const char* line : {"Upper", "Lower"}) {
      ASSERT_EQ(seen[line].size(), 2u) << line;
      EXPECT_NEAR(seen[line][page][2], 288, 0.5) << line;
    }
  }
}

// Texts drawn one after another in one font and colour are written together;
// each glyph must land exactly where it lands when its text is drawn alone:
// the same word boxes and the same picture, whatever the positions (whole,
// in 64ths, past a thousand with a long fraction, off the library's grid, in
// the middle of a box), with a colour change, lines of the texts' colour and
// of another, another font and a repeated text in between.
TEST(PageComposer, TextsDrawnTogetherLandWhereEachLandsAlone) {
  namespace rr = rt::report;
  tqtest::TempFolder tmp;
  const std::string file = tmp.file("together.pdf");
  rr::FontSpec bold, red;
  bold.style = 700;
  red.colour = 0x0000FF;
  const std::vector<rr::PageItem> items = {
      rr::TextItem{552, 792.828125, 3000, 200, "Register of Members", {}, rr::Align::Left},
      rr::TextItem{1792, 1486.484375, 3000, 150, "Number 10", {}, rr::Align::Left},
      rr::TextItem{6063, 1486.484375, 1000, 150, "1,234.50", {}, rr::Align::Right},
      rr::TextItem{562, 1684.015625, 1000, 150, "No.T100", {}, rr::Align::Left},
      rr::TextItem{5052.3, 1684.7, 1000, 150, "Off the grid", {}, rr::Align::Left},
      rr::TextItem{2000, 2133, 1001, 150, "Centred", {}, rr::Align::Centre},
      rr::TextItem{3100.5, 2133, 999, 150, "Register of Members", {}, rr::Align::Right},
      rr::TextItem{700, 2500, 2000, 150, "In red", red, rr::Align::Left},
      rr::TextItem{2800, 2500, 2000, 150, "Black again", {}, rr::Align::Left},
      rr::LineItem{500, 2800, 7900, 2800, 10, 0},
      rr::TextItem{552, 3000.984375, 3000, 150, "Bold heading", bold, rr::Align::Left},
      rr::TextItem{4052, 3000.984375, 3000, 150, "Regular after bold", {}, rr::Align::Left},
      rr::LineItem{500, 3200, 7900, 3200, 10, 0x0000FF},
      rr::TextItem{552, 3250, 3000, 150, "Black under a red line", {}, rr::Align::Left},
      rr::LineItem{500, 3450, 7900, 3450, 10, 0x0000FF},
      rr::TextItem{552, 3500, 3000, 150, "Red under a red line", red, rr::Align::Left},
      rr::TextItem{7999.984375, 10599.984375, 400, 150, "Far", {}, rr::Align::Left},
      rr::TextItem{552, 3300, 3000, 150, "Number 10", {}, rr::Align::Left},
  };
  constexpr double kW = 612, kH = 792;
  rr::PageImage together;
  together.width = kW * 1000 / 72;
  together.height = kH * 1000 / 72;
  together.items = items;
  rt::pdf::PageComposer composer;
  composer.addPage(kW, kH);
  composer.place(together, 0, 0, kW, kH);
  composer.addPage(kW, kH);
  for (const rr::PageItem& item : items) {
    rr::PageImage alone = together;
    alone.items = {item};
    composer.place(alone, 0, 0, kW, kH);
  }
  ASSERT_TRUE(composer.write(file));

  auto boxes = [&](int page) {
    const std::string p = std::to_string(page);
    std::string out = tqtest::runProgram({"pdftotext", "-bbox", "-f", p, "-l", p, file, "-"}).output;
    std::regex word(R"re(<word [^>]*>[^<]*</word>)re");
    std::string words;
    for (std::sregex_iterator it(out.begin(), out.end(), word), end; it != end; ++it) words += it->str() + "\n";
    return words;
  };
  const std::string first = boxes(1);
  EXPECT_NE(first.find(">Far</word>"), std::string::npos) << first;
  EXPECT_NE(first.find(">grid</word>"), std::string::npos) << first;
  EXPECT_EQ(first, boxes(2));

  auto picture = [&](int page) {
    const std::string p = std::to_string(page), root = tmp.file("page" + p);
    EXPECT_EQ(tqtest::runProgram({"pdftoppm", "-png", "-r", "120", "-f", p, "-l", p, "-singlefile", file, root}).status, 0);
    std::ifstream in(root + ".png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string shown = picture(1);
  EXPECT_GT(shown.size(), 1000u);
  EXPECT_TRUE(shown == picture(2)) << "the page drawn together does not look like the texts drawn alone";
}
