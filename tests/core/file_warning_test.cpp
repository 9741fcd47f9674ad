/*
 * Checks that one file warning becomes a single OK-only "File Error" message with an exclamation
 * icon, read back from the headless message store.
 */
#include <gtest/gtest.h>

#include "runtime/core/file_warning.h"
#include "runtime/core/message.h"

TEST(FileWarning, ShowsNumberTextAndTableInOneMessage) {
  rt::headless::clearMessages();
  rt::fileWarning(2, "File Not Found (2)   ", "COMPANY    ");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  // Trailing blanks are trimmed from both texts, and the table line comes first, joined to the
  // error line by "|".
  EXPECT_EQ(shown[0].text, "Table: COMPANY|Error 2: File Not Found (2)");
  EXPECT_EQ(shown[0].title, "File Error");
  EXPECT_EQ(shown[0].icon, rt::Icon::Exclamation);
  EXPECT_EQ(shown[0].buttons, static_cast<unsigned>(rt::BUTTON_OK));
  rt::headless::clearMessages();
}
