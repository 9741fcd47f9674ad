// The focus highlighter: which controls qualify, the colour mark and its
// removal, and the program's own settings, which mark nothing.
#include "formations/focus_highlight.h"
#include "formations_fixture.h"
#include "runtime/ui/window.h"

namespace {

using rt::ui::Kind;
using tq::ecorp::FocusHighlightClass;

// Builds a window holding one control of each kind and feeds focus events to a FocusHighlightClass
// bound to it. The tests check which control it tracks in SCFIELD and what it does to backgrounds
// and to markedArea. initStandard applies the program's own settings, while INIT sets the options
// directly. TAKEEVENT marks the newly focused control after unmarking the previous one, and
// RESTORECONTROL undoes the mark on the control in SCFIELD. ENTRY starts with background 0x112233
// so that a restore can be seen.
enum { ENTRY = 1, REQUIRED, CHECK, LIST, BUTTON, HIDDEN, RICH, COMBO };

struct Highlight : ::testing::Test {
  rt::ui::Window w{"Highlight", "Highlight"};
  FocusHighlightClass h{&w};
  void SetUp() override {
    w.add(Kind::Entry, ENTRY, "", {10, 10, 50, 10}).colours(rt::ui::COLOUR_NONE, 0x112233);
    w.add(Kind::Entry, REQUIRED, "", {10, 30, 50, 10}).flags(rt::ui::CF_REQUIRED);
    w.add(Kind::Check, CHECK, "Tick", {10, 50, 50, 10});
    w.add(Kind::List, LIST, "", {10, 70, 50, 40});
    w.add(Kind::Button, BUTTON, "OK", {10, 120, 50, 14});
    w.add(Kind::Entry, HIDDEN, "", {10, 140, 50, 10}).flags(rt::ui::CF_HIDDEN);
    w.add(Kind::RichText, RICH, "", {10, 160, 50, 10});
    w.add(Kind::Combo, COMBO, "", {10, 180, 50, 10});
  }
  // Focus arrives as EVENT_SELECTED carrying the control id.
  rt::Event focus(int control) {
    rt::Event e;
    e.code = rt::EVENT_SELECTED;
    e.control = control;
    return e;
  }
  // Reads the background straight from the control's declaration.
  rt::ui::Colour bg(int id) { return w.controlDecl(id)->bg; }
};

TEST_F(Highlight, TheProgramsSettingsFollowTheFocusButMarkNothing) {
  h.initStandard(w);
  h.TAKEEVENT(focus(ENTRY));
  EXPECT_EQ(h.SCFIELD, ENTRY);
  // ENTRY is tracked, yet its background stays as declared, so these settings colour nothing.
  EXPECT_EQ(bg(ENTRY), 0x112233u);
  EXPECT_EQ(h.INDICATORCHARACTER, "\u00bb");
  // Check boxes, lists, buttons, hidden entries, combos and id 0 are not tracked, and SCFIELD goes
  // back to 0 for each.
  for (int id : {int(CHECK), int(LIST), int(BUTTON), int(HIDDEN), int(COMBO), 0}) {
    h.TAKEEVENT(focus(id));
    EXPECT_EQ(h.SCFIELD, 0) << id;
  }
  h.TAKEEVENT(focus(RICH));
  // Rich text is tracked as an entry is.
  EXPECT_EQ(h.SCFIELD, RICH);
}

TEST_F(Highlight, TheColourMarkTakesTheRequiredColourAndGivesTheOldOneBack) {
  h.INIT(1, 0x00FFFF, 0, 0, 0x0000FF, 0, 0, 0, 2, 0, 0, 0, 0, 8, ">>>");
  // The indicator text is cut to two characters, so ">>>" becomes ">>".
  EXPECT_EQ(h.INDICATORCHARACTER, ">>");
  h.TAKEEVENT(focus(REQUIRED));
  // A required entry takes the second colour given to INIT, not the first.
  EXPECT_EQ(bg(REQUIRED), 0x0000FFu);
  h.TAKEEVENT(focus(ENTRY));
  EXPECT_EQ(bg(REQUIRED), rt::ui::COLOUR_NONE);
  EXPECT_EQ(bg(ENTRY), 0x00FFFFu);
  h.RESTORECONTROL();
  EXPECT_EQ(bg(ENTRY), 0x112233u);
  h.SCFIELD = 0;
  // With SCFIELD cleared by hand, nothing is marked, so the restore leaves the control alone.
  h.RESTORECONTROL();  // nothing marked: nothing happens
  EXPECT_EQ(bg(ENTRY), 0x112233u);
}

TEST_F(Highlight, ABoxAndIndicatorCoverTheirAreaAroundTheControl) {
  h.INIT(0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 0, 8, "\u00bb");
  h.TAKEEVENT(focus(ENTRY));
  // The entry is {10, 10, 50, 10}; the box area reaches 8 to the left and 2 above and below it: x
  // 10-8=2, y 10-2=8, width 50+16=66, height 10+4=14.
  EXPECT_EQ(h.markedArea, (rt::ui::Rect{2, 8, 66, 14}));
  h.INIT(0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 8, "\u00bb");
  h.TAKEEVENT(focus(ENTRY));
  // Without the box, only the indicator area is left: 8 wide at x 2, ending at the entry's left
  // edge, and as tall as the entry.
  EXPECT_EQ(h.markedArea, (rt::ui::Rect{2, 10, 8, 10}));
  h.RESTORECONTROL();
  // Restoring empties the marked area.
  EXPECT_EQ(h.markedArea, rt::ui::Rect{});
}

}  // namespace
