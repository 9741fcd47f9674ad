// The rich-text control's finding and replacing, the indents and tab stops of
// the selected paragraphs, and the format the toolbar shows at the caret.
#include <gtest/gtest.h>

#include <optional>

#include "runtime/richtext/document.h"
#include "runtime/richtext/editing.h"
#include "runtime/richtext/find.h"
#include "runtime/richtext/paragraph_settings.h"
#include "runtime/richtext/rtf_control.h"

namespace rx = rt::richtext;

namespace {

// "Hello world" with "world" bold, then "The Cat sat on the cat-flap", then "Caféteria CAFÉ".
rx::Document sample() {
  rx::CharFormat bold;
  bold.bold = true;
  rx::Document d;
  // Clearing first makes the document hold exactly these three paragraphs, whatever a default
  // Document starts with.
  d.paragraphs.clear();
  // "world" is a separate bold run at offsets 6 to 11, which is what the replace test relies on.
  d.paragraphs.push_back({{}, {{U"Hello ", {}}, {U"world", bold}}, {}});
  d.paragraphs.push_back({{}, {{U"The Cat sat on the cat-flap", {}}}, {}});
  d.paragraphs.push_back({{}, {{U"Caf\u00e9teria CAF\u00c9", {}}}, {}});
  return d;
}

}  // namespace

TEST(RichTextFind, FindNextTable) {
  // Each paragraph end takes one position. "Hello world" has 11 characters, so paragraph 2 starts
  // at 12. The 27 characters of paragraph 2 put paragraph 3 at 40. So "Cat" is at 16 to 19, the
  // "cat" of "cat-flap" at 31 to 34 and "CAFÉ" at 50 to 54.
  const rx::Document d = sample();  // paragraph 2 starts at 12, paragraph 3 at 40
  struct Case {
    const char* text;
    size_t from;
    bool matchCase, wholeWord;
    std::optional<rx::Match> expected;
  } cases[] = {
      {"cat", 0, false, false, rx::Match{16, 19}},
      {"cat", 17, false, false, rx::Match{31, 34}},
      {"cat", 0, true, false, rx::Match{31, 34}},
      {"cat", 32, false, false, rx::Match{16, 19}},  // wraps to the start
      {"cat", 0, false, true, rx::Match{16, 19}},
      {"Cat", 20, true, true, rx::Match{16, 19}},    // "cat-flap": the hyphen ends a word
      {"at", 0, false, true, std::nullopt},
      {"café", 0, false, true, rx::Match{50, 54}},   // capital accented letters fold
      {"world The", 0, false, false, std::nullopt},  // never across a paragraph end
      {"", 0, false, false, std::nullopt},
      {"zebra", 5, false, false, std::nullopt},
  };
  // findNext searches forward from `from` and wraps round. From 32, the match at 31 has already
  // been passed, so the search wraps to 16. "at" as a whole word finds nothing, because every "at"
  // is part of Cat, sat or cat. Case-sensitive "Cat" from 20 exists only at 16, which is reached
  // by wrapping.
  for (const Case& c : cases) {
    auto m = rx::findNext(d, c.text, c.from, {c.matchCase, c.wholeWord});
    EXPECT_EQ(m, c.expected) << c.text << " from " << c.from;
  }
  // The options are {matchCase, wholeWord}. With the defaults, case is ignored and "WORLD" matches
  // the span 6 to 11. Matching case rejects it.
  EXPECT_TRUE(rx::matchesAt(d, "WORLD", 6, 11, {}));
  EXPECT_FALSE(rx::matchesAt(d, "WORLD", 6, 11, {true, false}));
}

TEST(RichTextFind, ReplaceKeepsTheFormatOfWhatItReplaces) {
  rx::Document d = sample();
  // replaceAll returns the number of replacements. The new text takes the bold format of the run
  // it replaces.
  EXPECT_EQ(rx::replaceAll(d, "WORLD", "there", {}), 1u);
  ASSERT_EQ(d.paragraphs[0].runs.size(), 2u);
  EXPECT_EQ(rx::toUtf8(d.paragraphs[0].runs[1].text), "there");
  EXPECT_TRUE(d.paragraphs[0].runs[1].format.bold) << "the bold word stays bold";

  // There are two matches, "Cat" and the "cat" of "cat-flap", because whole-word matching is off.
  // The search resumes after each inserted "cat and cat", so the replacement's own "cat" is never
  // matched again.
  EXPECT_EQ(rx::replaceAll(d, "cat", "cat and cat", {}), 2u) << "a replacement holding the text is not found again";
  EXPECT_EQ(d.plainText(), "Hello there\r\nThe cat and cat sat on the cat and cat-flap\r\nCaf\u00e9teria CAF\u00c9");
  // As a whole word, "café" matches only "CAFÉ", because in "Caféteria" it is followed by more
  // letters.
  EXPECT_EQ(rx::replaceAll(d, "caf\u00e9", "Tea", {false, true}), 1u);
  EXPECT_EQ(rx::replaceAll(d, "nothing", "x", {}), 0u);
  EXPECT_EQ(rx::toUtf8(d.paragraphs[2].runs[0].text), "Caf\u00e9teria Tea");

  // replaceRange puts "Hi" in place of offsets 0 to 5 ("Hello") and returns the caret after the
  // new text: 0 + 2 = 2.
  size_t after = rx::replaceRange(d, 0, 5, "Hi");
  EXPECT_EQ(after, 2u);
  EXPECT_EQ(d.plainText().substr(0, 8), "Hi there");
}

TEST(RichTextParagraphs, IndentsAndTabStopsOfTheSelectedParagraphsOnly) {
  rx::Document d = sample();
  d.paragraphs[1].format.leftIndent = 720;
  // From inside the second paragraph to inside the third.
  rx::Indents now = rx::indentsOf(d, 20, 45);
  EXPECT_EQ(now.left, std::nullopt) << "720 and 0 differ";
  EXPECT_EQ(now.right, 0);
  // The selection may be given backwards (45, 20). The entries are left, right and first indent. A
  // nullopt left indent leaves each paragraph's own value. -283 twips is -0.5 cm, as the
  // centimetres table shows.
  rx::setIndents(d, 45, 20, {std::nullopt, 360, -283});
  EXPECT_EQ(d.paragraphs[1].format.leftIndent, 720) << "a blank entry keeps each paragraph's own";
  EXPECT_EQ(d.paragraphs[2].format.leftIndent, 0);
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(d.paragraphs[i].format.rightIndent, 360);
    EXPECT_EQ(d.paragraphs[i].format.firstIndent, -283);
  }
  EXPECT_EQ(d.paragraphs[0].format, rx::ParaFormat{}) << "the paragraph before the selection is untouched";

  // A caret at offset 12 is at the start of paragraph 2, so only that paragraph changes. The stops
  // come back sorted, and the repeated 2835 is kept only once.
  rx::setTabStops(d, 12, 12, {2835, 1440, 2835});
  EXPECT_EQ(d.paragraphs[1].format.tabs, (std::vector<int>{1440, 2835}));
  EXPECT_TRUE(d.paragraphs[2].format.tabs.empty());
  EXPECT_EQ(rx::tabStopsOf(d, 13, 13), (std::vector<int>{1440, 2835}));
  // Writing and reading back the document shows that indents, lists and tab stops survive RTF
  // storage.
  rx::Document back = rx::readRtf(rx::writeRtf(d));
  ASSERT_EQ(back.paragraphs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(back.paragraphs[i].format, d.paragraphs[i].format) << "stored: " << i;
}

TEST(RichTextParagraphs, CentimetresTable) {
  struct Case {
    const char* typed;
    bool negative;
    std::optional<int> twips;
  } cases[] = {{"1.27", false, 720}, {" 2,54 ", false, 1440}, {"0", false, 0},       {"-0.5", true, -283},
               {"-0.5", false, std::nullopt}, {"50", false, 28346}, {"50.01", false, std::nullopt},
               {"abc", false, std::nullopt}, {"1.2.3", false, std::nullopt}, {"", false, std::nullopt},
               {"99999999999", false, std::nullopt}};
  // With 2.54 cm to 1440 twips, 1.27 cm gives 720, and 50 cm gives 28346.4, which rounds to 28346.
  // 50 cm is accepted and 50.01 is refused. A comma counts as a decimal point and spaces are
  // trimmed. A negative value is accepted only when `negative` is true. Unparsable or huge input
  // gives nullopt.
  for (const Case& c : cases) EXPECT_EQ(rx::twipsFromCentimetres(c.typed, c.negative), c.twips) << c.typed;
  // The text always has two decimals: -283 twips is -0.499 cm, which shows as "-0.50".
  EXPECT_EQ(rx::centimetresText(720), "1.27");
  EXPECT_EQ(rx::centimetresText(-283), "-0.50");
  EXPECT_EQ(rx::centimetresText(0), "0.00");
}

TEST(RichTextToolbar, ShowsTheFormatAtTheCaretAndLatchedButtonsSetIt) {
  std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "\\pard\\qc\\fs24 plain \\b\\f1\\cf1 bold\\par\\pard{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}"
      "\\fi-360\\li720\\fs21 item}";
  rx::RTFControlClass c;
  // The control reads and writes its value through the two lambdas, so every command rewrites the
  // local `rtf` string.
  c.INIT(nullptr, 0, [&] { return rtf; }, [&](const std::string& v) { rtf = v; }, 64000);
  // Offset 3 lies in "plain " of the centred first paragraph. \fs24 is 24 half-points, so the size
  // shows as 12.
  c.setSelection(3, 3);
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Bold), "0");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Centre), "1");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Left), "0");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::FontName), "Arial");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::FontSize), "12");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::FontColour), "Automatic");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Bullets), "0");
  // The anchor is at 10 and the caret at 8, so the selection lies inside "bold". It still reports
  // \f1 (Times New Roman) and \cf1, the first colour table entry, which is red.
  c.setSelection(10, 8);  // inside "bold", selected backwards
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Bold), "1");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::FontName), "Times New Roman");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::FontColour), "Red");
  // The first paragraph, "plain bold", has 10 characters plus one for its end, so paragraph 2
  // starts at 11 and offset 13 falls in "item". \fs21 is 10.5 points.
  c.setSelection(13, 13);  // in the bulleted item
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Bullets), "1");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::BulletStyle), "Bullets");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::FontSize), "") << "10.5 points is not in the list";

  c.setSelection(0, 5);
  c.command(rx::RtfCommand::Bold, "1");
  c.command(rx::RtfCommand::Bold, "1");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Bold), "1") << "a press that says on sets, never toggles";
  c.command(rx::RtfCommand::Bold);
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Bold), "0") << "a press without a value toggles";
  c.command(rx::RtfCommand::Right, "0");
  EXPECT_EQ(c.shownValue(rx::RtfCommand::Right), "1") << "an alignment pressed again stays";
}
