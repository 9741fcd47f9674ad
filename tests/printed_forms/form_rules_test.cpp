// The fill rules shared by the 2009-series forms: boxes, dates, origin,
// tick boxes and option buttons.
#include <gtest/gtest.h>

#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/core/date.h"
#include "runtime/report/fonts.h"

namespace f = tq::forms2009;
namespace rr = rt::report;

// boxText fits a value into a fixed number of boxes. It cuts longer values and pads shorter ones
// with blanks: "SC1234567890" keeps "SC123456", "OC12" gains four blanks, an empty value gives
// eight blanks, and an inner blank takes a box of its own.
TEST(FormRules, CharacterBoxesAndDates) {
  struct Case {
    std::string value;
    std::string boxes;
  } cases[] = {{"01234567", "01234567"}, {"SC1234567890", "SC123456"}, {"OC12", "OC12    "}, {"", "        "},
               {"ab 12", "ab 12   "}};
  for (const auto& c : cases) EXPECT_EQ(f::boxText(c.value, 8), c.boxes) << c.value;
  // dateBoxes lays a date out as day, month and year digits, so 4 October 2009 becomes "04102009".
  // boxAt then reads it back one box at a time, counting positions from 1.
  const std::string d = f::dateBoxes(rt::makeDate(4, 10, 2009));
  std::vector<std::string> boxes;
  for (int k = 1; k <= 8; ++k) boxes.push_back(f::boxAt(d, k));
  EXPECT_EQ(boxes, (std::vector<std::string>{"0", "4", "1", "0", "2", "0", "0", "9"}));
  // A zero date is treated as no date and fills every box with a blank rather than with zeros.
  EXPECT_EQ(f::dateBoxes(0), "        ");
  // Asking for a box past the end of the text gives a single blank, so a short value leaves the
  // remaining boxes empty.
  EXPECT_EQ(f::boxAt("AB", 5), " ");
  EXPECT_EQ(f::ddmmyyyy(rt::makeDate(4, 10, 2009)), "04/10/2009");
}

TEST(FormRules, OriginAndNames) {
  // After the prompt both margins are 0: the pages stand 0.15 inch up and left.
  EXPECT_EQ(f::originOf(0), -150);
  EXPECT_EQ(f::originOf(0.25), 100);
  // The trailing blanks are part of the result. With an empty last part the description ends in
  // one blank, and with no title it ends in two.
  EXPECT_EQ(f::descriptionPerson("Mr", "John", "Smith", ""), "Mr John Smith ");
  EXPECT_EQ(f::descriptionPerson("", "John", "Smith", ""), "John Smith  ");
  EXPECT_EQ(f::shortName("Mr", "John", "Smith"), "Mr J Smith");
  // Blank and empty words are dropped and each remaining word is trimmed before joining with
  // single blanks.
  EXPECT_EQ(f::joinWords({" ", "Mrs", "", "Jones "}), "Mrs Jones");
  // A full name of only blanks falls back to the short name; otherwise the full name wins, however
  // long.
  EXPECT_EQ(f::fullCompanyName("   ", "ACME LTD"), "ACME LTD");
  EXPECT_EQ(f::fullCompanyName("ACME WIDGETS AND SONS OF BRISTOL LIMITED", "ACME LTD"),
            "ACME WIDGETS AND SONS OF BRISTOL LIMITED");
  // The description's trailing blank is kept, giving the double blank before "of", while the
  // number's trailing blanks are trimmed inside "(Company No.…)".
  EXPECT_EQ(f::identificationLine("Form AP01 for ", "Mr John Smith ", "ACME LTD", "0123  "),
            "Form AP01 for Mr John Smith  of ACME LTD (Company No.0123)");
  // Only the provider code's four-letter prefix and its total length of seven are fixed here.
  EXPECT_EQ(f::formsProviderCode().substr(0, 4), "CHFP");
  EXPECT_EQ(f::formsProviderCode().size(), 7u);
}

TEST(FormRules, TickBoxesAndOptionButtonsPrintAsMarks) {
  rr::Band band{rr::BandKind::Detail};
  std::string v0 = "0", vBlank = "", v1 = "1", vX = "x", group = "B";
  f::tickBox(band, "T0", &v0, 0, 0, "caption");
  f::tickBox(band, "TBLANK", &vBlank, 0, 300);
  f::tickBox(band, "T1", &v1, 0, 600);
  f::tickBox(band, "TX", &vX, 0, 900);
  f::optionButton(band, "OA", &group, "A", 0, 1200);
  f::optionButton(band, "OB", &group, "B", 0, 1500);
  // apply walks the given bands and records one entry per tick box or option button, holding the
  // indexes of the control, its mark and its caption.
  f::TickBoxes ticks;
  ticks.apply({&band});
  ASSERT_EQ(ticks.entries().size(), 6u);
  // Marks are read through the indexes stored in each entry, so those indexes must stay valid from
  // one apply to the next.
  auto markOf = [&](size_t i) { return band.controls[ticks.entries()[i].mark].text; };
  EXPECT_EQ(markOf(0), f::markText(rr::MARK_EMPTY_BOX));
  EXPECT_EQ(markOf(1), f::markText(rr::MARK_EMPTY_BOX));
  EXPECT_EQ(markOf(2), f::markText(rr::MARK_TICKED_BOX));
  EXPECT_EQ(markOf(3), f::markText(rr::MARK_TICKED_BOX));
  EXPECT_EQ(markOf(4), f::markText(rr::MARK_EMPTY_CIRCLE));
  EXPECT_EQ(markOf(5), f::markText(rr::MARK_FILLED_CIRCLE));
  // The control itself is hidden; its mark stands 10 right and 10 down, in the symbol font;
  // its caption after the mark's width plus 150.
  const auto& e = ticks.entries()[0];
  EXPECT_TRUE(band.controls[e.control].hidden);
  EXPECT_EQ(band.controls[e.mark].x, band.controls[e.control].x + 10);
  EXPECT_EQ(band.controls[e.mark].y, band.controls[e.control].y + 10);
  EXPECT_EQ(band.controls[e.mark].font->face, "WingDings");
  EXPECT_EQ(band.controls[e.caption].text, "caption");
  EXPECT_EQ(band.controls[e.caption].x, band.controls[e.control].x + rr::markWidth(12) + 150);
  // A second record reuses the prepared texts and only changes the marks.
  const size_t controls = band.controls.size();
  v0 = "1";
  group = "A";
  ticks.apply({&band});
  EXPECT_EQ(band.controls.size(), controls);
  EXPECT_EQ(markOf(0), f::markText(rr::MARK_TICKED_BOX));
  EXPECT_EQ(markOf(4), f::markText(rr::MARK_FILLED_CIRCLE));
  EXPECT_EQ(markOf(5), f::markText(rr::MARK_EMPTY_CIRCLE));
}

// A band with no tick boxes or option buttons gets no entries and keeps its single control.
TEST(FormRules, LayoutWithoutTickBoxesIsUnchanged) {
  rr::Band band{rr::BandKind::Detail};
  f::text(band, "Statement of capital", 0, 0, 1000, 200, f::arial(8));
  f::TickBoxes ticks;
  ticks.apply({&band});
  EXPECT_TRUE(ticks.entries().empty());
  EXPECT_EQ(band.controls.size(), 1u);
}
