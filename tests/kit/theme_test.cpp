// The process-wide theme object and the painters' state rules.
#include <gtest/gtest.h>

#include "kit/pxp_global.h"
#include "kit/pxp_painters.h"
#include "runtime/ui/theme.h"

namespace {

using tq::PXPGlobal;
using tq::PXPGlobalClass;

// Tests change the process-wide theme and the USELUNACOLORS switch on the shared PXPGlobal.
// TearDown clears both, so later tests see the unthemed palette.
class Theme : public ::testing::Test {
 protected:
  void use(const char* file, const char* scheme) { rt::ui::setTheme(rt::ui::ThemeState{true, file, scheme}); }
  void TearDown() override {
    rt::ui::setTheme(std::nullopt);
    PXPGlobal.USELUNACOLORS(true);
  }
};

TEST_F(Theme, NoThemeMeansNotActiveAndTheUnthemedPalette) {
  // A set but default ThemeState still reads as no active theme.
  rt::ui::setTheme(rt::ui::ThemeState{});
  EXPECT_FALSE(PXPGlobal.ISTHEMEACTIVE());
  EXPECT_EQ(PXPGlobal.GETCOLOR(9), PXPGlobalClass::RGB(231, 231, 239));
  EXPECT_EQ(PXPGlobal.GETCOLOR(11), rt::ui::systemColour(rt::ui::COLOR_BTNFACE));
}

TEST_F(Theme, PaletteFollowsTheStandardThemeSchemes) {
  // Indices 0, 2 and 29 read 0 before any theme is set, and 2 stays 0 under a theme too.
  for (int n : {0, 2, 29}) EXPECT_EQ(PXPGlobal.GETCOLOR(n), 0) << n;
  use("C:\\WINDOWS\\resources\\Themes\\Luna\\Luna.msstyles", "HomeStead");
  EXPECT_TRUE(PXPGlobal.ISTHEMEACTIVE());
  // Under HomeStead, pairs of indices share a colour: 7 with 28, and 17 with 18.
  EXPECT_EQ(PXPGlobal.GETCOLOR(7), PXPGlobalClass::RGB(181, 199, 148));
  EXPECT_EQ(PXPGlobal.GETCOLOR(28), PXPGlobalClass::RGB(181, 199, 148));
  EXPECT_EQ(PXPGlobal.GETCOLOR(17), PXPGlobalClass::RGB(99, 130, 90));
  EXPECT_EQ(PXPGlobal.GETCOLOR(18), PXPGlobalClass::RGB(99, 130, 90));
  EXPECT_EQ(PXPGlobal.GETCOLOR(2), 0);
  use("Luna.msstyles", "NormalColor");
  EXPECT_EQ(PXPGlobal.GETCOLOR(11), PXPGlobalClass::RGB(198, 219, 255));
  // With the switch off, index 11 falls back to the button face even though the theme is still
  // set.
  PXPGlobal.USELUNACOLORS(false);
  EXPECT_EQ(PXPGlobal.GETCOLOR(11), rt::ui::systemColour(rt::ui::COLOR_BTNFACE));
  PXPGlobal.USELUNACOLORS(true);
  // Another theme or another scheme keeps the unthemed column.
  use("Royale.msstyles", "NormalColor");
  EXPECT_EQ(PXPGlobal.GETCOLOR(10), PXPGlobalClass::RGB(198, 215, 239));
  use("Luna.msstyles", "Olive");
  EXPECT_EQ(PXPGlobal.GETCOLOR(10), PXPGlobalClass::RGB(198, 215, 239));
}

TEST_F(Theme, LightColourRoundsTheBlend) {
  // 20.5 % of white and 79.5 % of black: 255 * 0.205 = 52.3 -> 52.
  EXPECT_EQ(PXPGlobalClass::LIGHTCOLOR(0xFFFFFF, 0, 205), PXPGlobalClass::RGB(52, 52, 52));
  // Weights below 100 are percentages: 50 % of 200 and 100 = 150.
  EXPECT_EQ(PXPGlobalClass::LIGHTCOLOR(PXPGlobalClass::RGB(200, 0, 0), PXPGlobalClass::RGB(100, 0, 0), 50),
            PXPGlobalClass::RGB(150, 0, 0));
}

// Each row lists ticked, disabled, down and hovered, followed by the state GLYPHSTATE must return
// for them.
TEST(Painters, StateRules) {
  struct Glyph {
    bool ticked, disabled, down, hovered;
    int state;
  };
  for (auto g : {Glyph{true, false, false, true, 6}, Glyph{true, true, false, false, 8}, Glyph{false, false, true, true, 3},
                 Glyph{false, false, false, false, 1}, Glyph{true, false, false, false, 5}})
    EXPECT_EQ(tq::PXPRadioClass::GLYPHSTATE(g.ticked, g.disabled, g.down, g.hovered), g.state);
  // The button width does not scale with the control: 30 gives 15, but 20 gives 13.
  EXPECT_EQ(tq::PXPSpinClass::BUTTONWIDTH(30), 15);
  EXPECT_EQ(tq::PXPSpinClass::BUTTONWIDTH(20), 13);
  // A fresh entry gives frame state 1 and read-only gives 6; disabling while still read-only gives
  // 4.
  tq::PXPEntryClass e;
  EXPECT_EQ(e.FRAMESTATE(), 1);
  e.ISREADONLY = true;
  EXPECT_EQ(e.FRAMESTATE(), 6);
  e.ISENABLED = false;
  EXPECT_EQ(e.FRAMESTATE(), 4);
}

// TITLEOF strips a sort marker from a column title and reports its direction through the out
// parameter; a title with no marker gives NoGlyph.
TEST(Painters, SortMarkersOfColumnTitles) {
  using G = tq::PXPListBoxClass::Glyph;
  struct Case {
    const char* title;
    const char* shown;
    G glyph;
  };
  const Case cases[] = {{"<+Name>", "Name", G::Up},       {"<-Name>", "Name", G::Down}, {">Name", "Name", G::Up},
                        {"<Name", "Name", G::Down},       {"Name[+]", "Name", G::Up},   {"Name[-]", "Name", G::Down},
                        {"\xC2\xBBName", "Name", G::Up}, {"Name", "Name", G::NoGlyph}};
  for (auto& c : cases) {
    G g;
    EXPECT_EQ(tq::PXPListBoxClass::TITLEOF(c.title, g), c.shown) << c.title;
    EXPECT_EQ(g, c.glyph) << c.title;
  }
}

// Tabs B and C each have one flag false and are skipped, so from A next is D and from D it wraps
// back to A. Previous behaves the same way in reverse.
TEST(Painters, TabKeyWrapsOverVisibleEnabledTabs) {
  tq::PXPSheetClass s;
  s.TABQ = {{1, "A", true, true}, {2, "B", false, true}, {3, "C", true, false}, {4, "D", true, true}};
  s.ACTIVETAB = 1;
  EXPECT_EQ(s.SELECTNEXTTAB(), 4);
  s.ACTIVETAB = 4;
  EXPECT_EQ(s.SELECTNEXTTAB(), 1);
  EXPECT_EQ(s.SELECTPREVTAB(), 1);
  s.ACTIVETAB = 1;
  EXPECT_EQ(s.SELECTPREVTAB(), 4);
  // With a single tab, next stays on it.
  s.TABQ = {{1, "Only", true, true}};
  EXPECT_EQ(s.SELECTNEXTTAB(), 1);
}

}  // namespace
