// Laying bands onto pages: page breaks, header and footer, page numbers,
// hidden and changed controls, growing text boxes, marks, page images.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/report/fonts.h"
#include "runtime/report/page_image.h"
#include "runtime/report/report.h"
#include "tests/pdf/run_program.h"
#include "tests/report/list_report.h"

namespace rr = rt::report;

namespace {

// Loads the page image saved at position index of the report's page queue. at() throws if the
// index is past the end. A failed load records a non-fatal failure and returns an empty PageImage,
// so the caller's own checks fail without reading an empty optional.
rr::PageImage loadPage(const rr::Report& report, size_t index) {
  auto page = rr::PageImage::load(report.pageQueue().at(index));
  EXPECT_TRUE(page.has_value());
  return page.value_or(rr::PageImage{});
}

}  // namespace

TEST(ReportLayout, DetailsFlowOntoNewPagesWithHeaderFooterAndPageNumbers) {
  tqtest::TempFolder temp;
  tqtest::ListReport r;
  r.report.open(temp.path());
  // The lookups of "Row n" below depend on the detail band's text following r.row at each print.
  for (r.row = 1; r.row <= 120; ++r.row) r.report.print(r.detail);
  r.report.endPage();

  // 9500 / 250 = 38 rows a page: 38, 38, 38, 6.
  ASSERT_EQ(r.report.pageQueue().size(), 4u);
  for (size_t p = 0; p < 4; ++p) {
    rr::PageImage page = loadPage(r.report, p);
    EXPECT_NEAR(page.width, 8267.7, 0.1);
    EXPECT_NEAR(page.height, 11692.9, 0.1);
    const rr::TextItem* title = page.findText("Company List");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 500);
    // The page number is found by its text, p + 1, and must sit in the footer at 10700, aligned
    // right.
    const rr::TextItem* number = page.findText(std::to_string(p + 1));
    ASSERT_NE(number, nullptr) << "page " << p + 1;
    EXPECT_EQ(number->y, 10700);
    EXPECT_EQ(number->align, rr::Align::Right);
    // Worked for page 3 (p = 2): first is 2 * 38 + 1 = 77, last is min(114, 120) = 114, and the
    // bottom row is expected at 1000 + 37 * 250 = 10250. For page 4, last is capped at 120.
    int first = static_cast<int>(p) * 38 + 1;
    const rr::TextItem* top = page.findText("Row " + std::to_string(first));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->x, 500);
    EXPECT_EQ(top->y, 1000);
    int last = std::min(first + 37, 120);
    const rr::TextItem* bottom = page.findText("Row " + std::to_string(last));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->y, 1000 + (last - first) * 250);
    // The row after last must be absent, so a break that came too late would fail here and not
    // just pass on presence.
    EXPECT_EQ(page.findText("Row " + std::to_string(last + 1)), nullptr);
  }
  // The queue is copied before close() so its file names can still be checked once the report has
  // let them go.
  std::vector<std::string> files = r.report.pageQueue();
  r.report.close();
  for (const auto& f : files) EXPECT_FALSE(std::filesystem::exists(f)) << "page images go with the queue";
}

TEST(ReportLayout, HiddenAndChangedControlsAndPageBreakRestart) {
  tqtest::TempFolder temp;
  tqtest::ListReport r;
  rr::Band section{rr::BandKind::GroupHeader};
  section.h = 300;
  // pageBefore makes this band start a new page, and restartPageNumber numbers that page from 1.
  section.pageBefore = true;
  section.restartPageNumber = 1;
  section.add({.name = "heading", .w = 3000, .h = 250, .text = "Section"});
  // The hidden control overlaps the heading at y 0. It must print nothing at all.
  section.add({.name = "note", .y = 0, .w = 3000, .h = 250, .text = "secret", .hidden = true});

  r.report.open(temp.path());
  r.row = 1;
  r.report.print(r.detail);
  // These changes are made through control() after the band was built and before it prints. The
  // expectations below require them to take effect at print time.
  section.control("heading")->text = "Second section";  // changed at run time
  section.control("heading")->x = 200;
  r.report.print(section);
  r.report.print(r.detail);
  r.report.endPage();

  ASSERT_EQ(r.report.pageQueue().size(), 2u);
  rr::PageImage second = loadPage(r.report, 1);
  const rr::TextItem* heading = second.findText("Second section");
  ASSERT_NE(heading, nullptr);
  // The run-time x of 200 lands at 700, which is 200 past the x of 500 at which rows print in the
  // first test.
  EXPECT_EQ(heading->x, 700);
  // Because of pageBefore, the section opens page 2 at the body's top, 1000, and not under the
  // first row.
  EXPECT_EQ(heading->y, 1000);
  EXPECT_EQ(second.findText("secret"), nullptr);
  // The second page prints "1" because the section restarted the numbering.
  EXPECT_NE(second.findText("1"), nullptr) << "page numbers restart at the section";
  // The detail after the section starts 300 lower, the section band's height: 1000 + 300 = 1300.
  EXPECT_EQ(second.findText("Row 1")->y, 1300);
}

TEST(ReportLayout, GrowingTextBoxPushesLaterControlsAndPageBreak) {
  tqtest::TempFolder temp;
  rr::Report report;
  report.bodyY = 1000;
  // The body is 2000 high, so a band that grows past 1000 leaves no room for a second copy on the
  // same page.
  report.bodyH = 2000;
  rr::Band band;
  band.h = 400;
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "word" + std::to_string(i) + " ";
  // A Text control gets taller to fit its wrapped lines. The 200 given here is only the height it
  // starts from.
  band.add({.name = "narrative", .kind = rr::ControlKind::Text, .w = 2000, .h = 200, .text = longText});
  band.add({.name = "below", .y = 200, .w = 2000, .h = 200, .text = "after"});
  report.open(temp.path());
  report.print(band);
  report.print(band);
  report.endPage();

  rr::PageImage page = loadPage(report, 0);
  // The narrative is taken as the first text item because it was added to the band first.
  const rr::TextItem* narrative = page.texts().at(0);
  // The number of lines is the count of newlines plus one, because the wrapped text is stored with
  // a newline between lines.
  size_t lines = static_cast<size_t>(std::count(narrative->text.begin(), narrative->text.end(), '\n')) + 1;
  EXPECT_GT(lines, 3u);
  double grown = lines * rr::lineHeight(report.font);
  EXPECT_NEAR(narrative->h, grown, 1);
  // The "after" control moves down by exactly the narrative's growth. For example, if grown is
  // 800, it lands at 1000 + 200 + 600 = 1800.
  EXPECT_NEAR(page.findText("after")->y, 1000 + 200 + (grown - 200), 1);
  // Each band is taller than half the body, so the second starts page 2.
  EXPECT_EQ(report.pageQueue().size(), 2u);
}

TEST(ReportLayout, AControlPushedPastTheBandsFootStillClearsTheNextBand) {
  tqtest::TempFolder temp;
  rr::Report report;
  report.bodyY = 1000;
  report.bodyH = 9000;
  rr::Band band;
  band.h = 600;
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "word" + std::to_string(i) + " ";
  band.add({.name = "narrative", .kind = rr::ControlKind::Text, .w = 2000, .h = 200, .text = longText});
  // The rule ends exactly at the band's foot (450 + 150 = 600), so any growth above it pushes it
  // past the band's height.
  band.add({.name = "rule", .y = 450, .w = 2000, .h = 150, .text = "-----"});
  report.open(temp.path());
  report.print(band);
  report.print(band);
  report.endPage();

  rr::PageImage page = loadPage(report, 0);
  std::vector<const rr::TextItem*> rules, narratives;
  // Each text is sorted by its content: the rule's dashes go one way and the narrative pieces the
  // other.
  for (const rr::TextItem* t : page.texts()) (t->text == "-----" ? rules : narratives).push_back(t);
  ASSERT_EQ(rules.size(), 2u);
  ASSERT_EQ(narratives.size(), 2u);
  EXPECT_GT(rules[0]->y, 1000 + 600) << "the growing box pushed the rule past the band's own height";
  // The second band has to start below the lowest control after growth, not at the band's nominal
  // foot of 600.
  EXPECT_GE(narratives[1]->y, rules[0]->y + 150) << "the second band starts below the first one's rule";
}

TEST(ReportLayout, PageSizeFromPaperUnitAndOrientation) {
  struct Case {
    int code;
    rr::Unit unit;
    double w, h;
    bool landscape;
    double expectW, expectH;  // thousandths of an inch
  } cases[] = {
      {9, rr::Unit::Thousandths, 0, 0, false, 8267.7, 11692.9},
      {9, rr::Unit::Thousandths, 0, 0, true, 11692.9, 8267.7},
      {1, rr::Unit::Thousandths, 0, 0, false, 8500, 11000},
      {256, rr::Unit::Thousandths, 8500, 11000, false, 8500, 11000},
      {256, rr::Unit::Millimetres, 210, 297, true, 11692.9, 8267.7},
      {256, rr::Unit::Points, 612, 792, false, 8500, 11000},
  };
  // Each case uses a fresh Report so no setting carries over. Codes 9 and 1 give their size with w
  // and h left at 0. Code 256 takes the size from paperWidth and paperHeight in the given unit.
  // Worked: 210 mm / 25.4 * 1000 = 8267.7, and landscape swaps it into the height. 612 pt / 72 *
  // 1000 = 8500.
  for (const Case& c : cases) {
    rr::Report report;
    report.paperCode = c.code;
    report.unit = c.unit;
    report.paperWidth = c.w;
    report.paperHeight = c.h;
    report.landscape = c.landscape;
    EXPECT_NEAR(report.pageWidth(), c.expectW, 0.1) << c.code;
    EXPECT_NEAR(report.pageHeight(), c.expectH, 0.1) << c.code;
  }
}

TEST(ReportLayout, CheckAndRadioControlsPrintAsMarksWithCaptions) {
  struct Case {
    rr::ControlKind kind;
    std::string value, option;
    int mark;
  } cases[] = {
      {rr::ControlKind::Check, "1", "", rr::MARK_TICKED_BOX},
      {rr::ControlKind::Check, "Y", "", rr::MARK_TICKED_BOX},
      {rr::ControlKind::Check, "0", "", rr::MARK_EMPTY_BOX},
      {rr::ControlKind::Check, "", "", rr::MARK_EMPTY_BOX},
      {rr::ControlKind::Check, "   ", "", rr::MARK_EMPTY_BOX},
      {rr::ControlKind::Radio, "2", "2", rr::MARK_FILLED_CIRCLE},
      {rr::ControlKind::Radio, "1", "2", rr::MARK_EMPTY_CIRCLE},
  };
  tqtest::TempFolder temp;
  // "1" and "Y" tick the box, while "0", empty and blank values leave it empty. A radio mark is
  // filled only when its value equals its option.
  for (const Case& c : cases) {
    rr::Report report;
    rr::Band band;
    band.h = 500;
    band.add({.name = "box", .kind = c.kind, .x = 1000, .y = 100, .w = 3000, .h = 200, .text = "Director",
              .font = rr::FontSpec{"Arial", 12, 400, 0}, .value = c.value, .option = c.option});
    // bodyY is set before open(), and every position below is offset by this 2000.
    report.bodyY = 2000;
    report.open(temp.path());
    report.print(band);
    report.endPage();
    rr::PageImage page = loadPage(report, 0);
    ASSERT_EQ(page.marks().size(), 1u);
    const rr::MarkItem* mark = page.marks()[0];
    EXPECT_EQ(mark->code, c.mark) << "value '" << c.value << "'";
    // The mark sits 10 in from the control's corner: x 1000 + 10, and y 2000 + 100 + 10.
    EXPECT_EQ(mark->x, 1010);
    EXPECT_EQ(mark->y, 2110);
    EXPECT_EQ(mark->size, 12);
    const rr::TextItem* caption = page.findText("Director");
    ASSERT_NE(caption, nullptr);
    // The caption follows the mark's width at the font's 12 points plus a gap of 150. Its y stays
    // at the control's top, 2100.
    EXPECT_NEAR(caption->x, 1000 + rr::markWidth(12) + 150, 0.01);
    EXPECT_EQ(caption->y, 2100);
  }
}

TEST(ReportLayout, SymbolFontTextBecomesMarks) {
  tqtest::TempFolder temp;
  rr::Report report;
  rr::Band band;
  band.h = 300;
  // Character 252 (a tick) and 254 (a ticked box) of the symbol font.
  band.add({.name = "tick", .x = 100, .w = 400, .h = 200, .text = "\xC3\xBC\xC3\xBE",
            .font = rr::FontSpec{"Wingdings", 10, 400, 0}});
  report.open(temp.path());
  report.print(band);
  report.endPage();
  rr::PageImage page = loadPage(report, 0);
  // Each symbol character becomes its own mark, and the text item is dropped entirely, as the last
  // check confirms.
  ASSERT_EQ(page.marks().size(), 2u);
  EXPECT_EQ(page.marks()[0]->code, rr::MARK_TICK);
  EXPECT_EQ(page.marks()[1]->code, rr::MARK_TICKED_BOX);
  // The marks step across by one mark width at the font's size of 10.
  EXPECT_NEAR(page.marks()[1]->x - page.marks()[0]->x, rr::markWidth(10), 0.01);
  EXPECT_TRUE(page.texts().empty());
}

TEST(PageImage, SavesAndLoadsEveryItemKindIncludingAwkwardText) {
  tqtest::TempFolder temp;
  rr::PageImage page;
  page.width = 11692.9;
  page.height = 8267.7;
  // The text holds a tab, a newline, a backslash and a non-ASCII character. All of them must come
  // back unchanged through the saved file.
  page.items.push_back(rr::TextItem{1, 2.5, 3, 4, "tab\there\nnew line \\ back £", {"Times New Roman", 8.5, 700 | rr::FONT_ITALIC, 0xFF}, rr::Align::Centre});
  page.items.push_back(rr::LineItem{1, 2, 3, 4, 15, 0x00FF00});
  page.items.push_back(rr::BoxItem{5, 6, 7, 8, 0, 0, 0xEEEEEE});
  page.items.push_back(rr::ImageItem{9, 10, 11, 12, "logo.gif"});
  page.items.push_back(rr::MarkItem{13, 14, 12, 254, 0});
  std::string file = temp.file("p.tqp");
  ASSERT_TRUE(page.save(file));
  auto back = rr::PageImage::load(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, page.width);
  ASSERT_EQ(back->items.size(), 5u);
  const auto& t = std::get<rr::TextItem>(back->items[0]);
  EXPECT_EQ(t.text, "tab\there\nnew line \\ back £");
  EXPECT_EQ(t.font, (rr::FontSpec{"Times New Roman", 8.5, 700 | rr::FONT_ITALIC, 0xFF}));
  EXPECT_EQ(t.align, rr::Align::Centre);
  EXPECT_EQ(std::get<rr::BoxItem>(back->items[2]).fill, 0xEEEEEE);
  EXPECT_EQ(std::get<rr::ImageItem>(back->items[3]).file, "logo.gif");
  EXPECT_EQ(std::get<rr::MarkItem>(back->items[4]).code, 254);
  // readSize returns the stored size as a pair, with the width first.
  EXPECT_EQ(rr::PageImage::readSize(file)->first, 11692.9);

  std::string other = temp.file("other.txt");
  { std::FILE* f = std::fopen(other.c_str(), "w"); std::fputs("not a page\n", f); std::fclose(f); }
  // A file that is not a page image, and a file that does not exist, both fail to load. A non-page
  // file is also not recognised as a page image.
  EXPECT_FALSE(rr::PageImage::load(other));
  EXPECT_FALSE(rr::PageImage::isPageImage(other));
  EXPECT_FALSE(rr::PageImage::load(temp.file("missing.tqp")));
}

// A page a report run holds in memory reads back as its file would, leaves no
// file, gives way to a file saved under its name and is gone once released.
TEST(PageImage, HeldPagesReadLikeTheirFilesAndGoWhenReleased) {
  tqtest::TempFolder temp;
  rr::PageImage page;
  page.width = 8267.7;
  page.height = 11692.9;
  page.items.push_back(rr::TextItem{1, 2, 3, 4, "held\ttext\n", {"Arial", 9, 400, 0}, rr::Align::Right});
  page.items.push_back(rr::LineItem{1, 2, 3, 4, 15, 0x00FF00});
  std::string held = temp.file("held.tqp"), saved = temp.file("saved.tqp");
  ASSERT_TRUE(page.hold(held));
  ASSERT_TRUE(page.save(saved));
  // hold keeps the page in memory under the name without writing a file. Even so, isPageImage,
  // readSize and load all answer for that name.
  EXPECT_FALSE(std::filesystem::exists(held));
  EXPECT_TRUE(rr::PageImage::isPageImage(held));
  EXPECT_EQ(rr::PageImage::readSize(held), rr::PageImage::readSize(saved));
  auto a = rr::PageImage::load(held), b = rr::PageImage::load(saved);
  ASSERT_TRUE(a && b);
  // The two pages are compared through serialise(), which covers every item field in one
  // comparison.
  EXPECT_EQ(a->serialise(), b->serialise());

  rr::PageImage other;
  other.width = 100;
  // A file saved under a held name replaces the held page for later loads.
  ASSERT_TRUE(other.save(held));
  EXPECT_EQ(rr::PageImage::load(held)->width, 100);

  ASSERT_TRUE(page.hold(held));
  // After release, nothing answers for the name: it cannot be loaded and is not recognised as a
  // page image.
  rr::PageImage::release(held);
  EXPECT_FALSE(rr::PageImage::load(held));
  EXPECT_FALSE(rr::PageImage::isPageImage(held));
  EXPECT_FALSE(std::filesystem::exists(held));
}

// A held page is kept in a compact form of its own: every value must come
// back exactly as its file gives it, whatever the number, text or font.
TEST(PageImage, HeldPagesKeepEveryValueExactly) {
  tqtest::TempFolder temp;
  // NaN never compares equal to itself, so exactness is judged below by comparing serialise()
  // strings, not the numbers.
  const double nan = std::nan("");
  const std::string longText(300, 'x');
  const rr::FontSpec plain{"Arial", 10, 400, 0}, bold{"Arial", 10, 700, 0}, odd{"", 7.25, 400 | rr::FONT_UNDERLINE, 0xFFFFFFFF};
  // Whole and fractional numbers, the edges of a whole int32, -0, huge and NaN.
  const double numbers[] = {0, -0.0, 1, -1, 500, 11693, 1125.828125, -0.5, 2147483647.0, -2147483648.0,
                            2147483648.0, -2147483649.0, 1e300, -1e-300, nan};
  rr::PageImage page;
  page.width = 8267.716535433071;
  // -0.0 equals 0.0 under ==, so its sign is checked separately with signbit further down.
  page.height = -0.0;
  for (double v : numbers) {
    page.items.push_back(rr::TextItem{v, 1, v, 2, "same font", plain, rr::Align::Right});
    page.items.push_back(rr::TextItem{3, v, 4, v, "", plain, rr::Align::Centre});
    page.items.push_back(rr::LineItem{v, v, 5, 6, v, 0xFFFFFFFF});
    page.items.push_back(rr::BoxItem{7, 8, v, v, v, 0x123456, -1});
    page.items.push_back(rr::ImageItem{v, 9, 10, v, "a picture \t.png"});
    page.items.push_back(rr::MarkItem{v, v, v, 254, 0xFF});
  }
  page.items.push_back(rr::TextItem{1, 2, 3, 4, longText + "\n£\t", bold, rr::Align::Left});
  // The font goes back to plain after a bold item, so a held page must give each item its own font
  // and not simply the one used before it.
  page.items.push_back(rr::TextItem{1, 2, 3, 4, "back to the first", plain, rr::Align::Left});
  // A font with an empty face name and an all-ones colour must still round-trip.
  page.items.push_back(rr::TextItem{1, 2, 3, 4, "no face", odd, rr::Align::Left});
  // The fill value needs more than 32 bits.
  page.items.push_back(rr::BoxItem{0, 0, 0, 0, 0, 0, std::int64_t{1} << 40});
  page.items.push_back(rr::MarkItem{0, 0, 12, -3, 0});
  page.items.push_back(rr::ImageItem{});

  const std::string held = temp.file("held.tqp"), saved = temp.file("saved.tqp");
  ASSERT_TRUE(page.hold(held));
  ASSERT_TRUE(page.save(saved));
  auto a = rr::PageImage::load(held), b = rr::PageImage::load(saved);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->serialise(), b->serialise());
  // The held page must also match the page it was made from, not only the saved file.
  EXPECT_EQ(a->serialise(), page.serialise());
  ASSERT_EQ(a->items.size(), page.items.size());
  EXPECT_TRUE(std::signbit(a->height));
  for (size_t i = 0; i < page.items.size(); ++i) {
    if (auto* t = std::get_if<rr::TextItem>(&page.items[i])) {
      const auto& back = std::get<rr::TextItem>(a->items[i]);
      EXPECT_EQ(back.font, t->font) << i;
      EXPECT_EQ(back.text, t->text) << i;
      EXPECT_EQ(back.align, t->align) << i;
    }
  }
  EXPECT_EQ(rr::PageImage::readSize(held)->first, page.width);
  rr::PageImage::release(held);
  EXPECT_FALSE(rr::PageImage::load(held));
}

TEST(Fonts, LayoutFacesPrintInTheirMetricTwins) {
  EXPECT_EQ(rr::installedFace("Arial"), "Liberation Sans");
  // Face names are matched regardless of case.
  EXPECT_EQ(rr::installedFace("ARIAL"), "Liberation Sans");
  EXPECT_EQ(rr::installedFace("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(rr::installedFace("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(rr::installedFace("Courier New"), "Liberation Mono");
  EXPECT_TRUE(rr::isSymbolFace("WingDings"));
  // Courier New's twin is fixed-pitch: 10 characters at 10 pt are 6 points each.
  rr::FontSpec mono{"Courier New", 10, 400, 0};
  // Worked: 10 characters × 6 pt × 1000 / 72 ≈ 833.3 thousandths of an inch, allowed to be off by
  // 5.
  EXPECT_NEAR(rr::textWidth(mono, "MMMMMMMMMM"), 10 * 6 * 1000.0 / 72, 5);
  // Arial's twin: "Hello" is as wide as Arial would print it (22.78 pt at 10 pt).
  EXPECT_NEAR(rr::textWidth(rr::FontSpec{"Arial", 10, 400, 0}, "Hello") * 72 / 1000, 22.78, 0.3);
}

// Each font measures as itself however the measurements of several fonts
// follow one another, and on another thread as on this one.
TEST(Fonts, EachFontMeasuresAsItselfWhateverWasMeasuredBefore) {
  const rr::FontSpec fonts[] = {
      {"Arial", 10, 400, 0},  {"Arial", 10, 700, 0},  {"Arial", 20, 400, 0},
      {"Arial", 8, 400, 0},   {"Courier New", 10, 400, 0}, {"Times New Roman", 10, 400, 0},
  };
  const std::string text = "Ordinary shares of 1.00";
  auto measure = [&] {
    std::vector<std::pair<double, double>> got;
    for (const rr::FontSpec& f : fonts) got.emplace_back(rr::textWidth(f, text), rr::lineHeight(f));
    return got;
  };
  auto first = measure();
  for (size_t i = 0; i < first.size(); ++i)
    for (size_t j = 0; j < i; ++j) EXPECT_NE(first[i].first, first[j].first) << "fonts " << i << " and " << j;
  // The 20-point font must be twice as wide as the 10-point one, within 5%.
  EXPECT_NEAR(first[2].first, 2 * first[0].first, first[0].first * 0.05);  // twice the size, about twice as wide
  EXPECT_GT(first[2].second, first[0].second);
  // The same font with another colour is the same font.
  EXPECT_EQ(rr::textWidth(rr::FontSpec{"Arial", 10, 400, 0x0000FF}, text), first[0].first);
  EXPECT_EQ(measure(), first);
  // Texts of one length measure as themselves, before and after thousands
  // of other texts were measured in the font.
  const double narrow = rr::textWidth(fonts[0], "iiii"), wide = rr::textWidth(fonts[0], "MMMM");
  EXPECT_GT(wide, 2 * narrow);
  // The same font measures 5000 different texts between the two readings of "iiii" and "MMMM".
  for (int i = 0; i < 5000; ++i) rr::textWidth(fonts[0], "Member " + std::to_string(i));
  EXPECT_EQ(rr::textWidth(fonts[0], "iiii"), narrow);
  EXPECT_EQ(rr::textWidth(fonts[0], "MMMM"), wide);
  EXPECT_EQ(measure(), first);
  std::vector<std::pair<double, double>> elsewhere;
  // A measurement on another thread must give exactly the same widths and heights.
  std::thread([&] { elsewhere = measure(); }).join();
  EXPECT_EQ(elsewhere, first);
}

TEST(Fonts, WrapBreaksAtBlanksAndKeepsEmptyLines) {
  rr::FontSpec mono{"Courier New", 10, 400, 0};
  double tenChars = rr::textWidth(mono, "0123456789");
  // The limit is one unit wider than ten fixed-pitch characters. So "aaaa bbbb cccc" breaks at the
  // blank after "bbbb", "\n\n" leaves an empty line, and the word with no blanks is cut every 10
  // characters.
  auto lines = rr::wrapText(mono, "aaaa bbbb cccc\n\nverylongwordwithoutblanks", tenChars + 1);
  std::vector<std::string> expected{"aaaa bbbb", "cccc", "", "verylongwo", "rdwithoutb", "lanks"};
  EXPECT_EQ(lines, expected);
}
