// Ampersands in captions: a mnemonic before a letter, shown as they are
// before a blank, at the end and when doubled.
#include <gtest/gtest.h>

#include "runtime/ui/caption.h"

namespace {

TEST(Caption, AnAmpersandMarksAMnemonicOnlyBeforeACharacter) {
  struct Case {
    const char *design, *toolkit, *plain;
  } cases[] = {
      {"&Save", "&Save", "Save"},
      {"Allow sending & receiving of e-mail", "Allow sending && receiving of e-mail",
       "Allow sending & receiving of e-mail"},
      {"View Mem. && Arts.", "View Mem. && Arts.", "View Mem. & Arts."},
      {"Dates && &Contacts", "Dates && &Contacts", "Dates & Contacts"},
      {"Smith &", "Smith &&", "Smith &"},
      {"No marks", "No marks", "No marks"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::ui::toolkitCaption(c.design), c.toolkit) << c.design;
    EXPECT_EQ(rt::ui::plainCaption(c.design), c.plain) << c.design;
  }
}

}  // namespace
