// Message texts and message windows.
#include <gtest/gtest.h>

#include "functions/messages/GETCH_ERRORTEXT.h"
#include "functions/messages/INFOMESSAGE.h"
#include "functions/messages/STANDARDMESSAGE.h"
#include "functions/messages/SUCCESSFAILUREMESSAGE.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "services_fixture.h"

namespace {

using namespace tq;

TEST(StandardMessage, EveryOutcomeShowsItsTextUnderTheEfilingTitle) {
  struct { std::string code; rt::Icon icon; std::string text; } cases[] = {
      {"efile_ok", rt::Icon::Information,
       "The electronic filing instruction was sent successfully, and will initially be|shown in the eFiling Log as "
       "\"Submitted - Awaiting Response\".||Please check the eFiling Log in due course to monitor whether "
       "Companies|House has Accepted or Rejected this instruction."},
      {"efile_offline  ", rt::Icon::Information,
       "This workstation is set not to send or receive Companies House instructions, so this instruction HAS NOT "
       "YET BEEN SUBMITTED.||This instruction has been added to the eFiling Log to be sent by the eFiling Server "
       "or another workstation."},
      {"efile_problem", rt::Icon::Exclamation,
       "There was a problem sending the electronic filing instruction, so this instruction HAS NOT YET BEEN "
       "SUBMITTED.||This may be caused by a problem connecting to the Internet, your security settings, or "
       "incorrect eFiling parameter settings.||The instruction has been added to the eFiling Log ready to be "
       "re-sent."},
      {"efile_cancelled", rt::Icon::Exclamation,
       "The eFiling submission was cancelled by the user.||The instruction for this form has been added to the "
       "efiling log and marked as \"Not Submitted\"."},
      {"efile_tx_id", rt::Icon::Exclamation,
       "The Transaction ID received from the Companies House XML Gateway did not match the Transaction ID "
       "submitted.||The instruction for this form has been marked as \"Rejected\" in the efiling log."},
      {"efile_unrecog", rt::Icon::Exclamation,
       "The Companies House XML Gateway returned an unrecognised response.||The instruction for this form HAS "
       "NOT YET BEEN SUBMITTED and has been marked as \"Rejected\" in the efiling log."},
  };
  for (auto& c : cases) {
    // Clearing before each call leaves only the message this call showed, so a count of one holds
    // case by case.
    rt::headless::clearMessages();
    // Codes may carry trailing blanks, as "efile_offline  " shows.
    STANDARDMESSAGE(c.code);
    auto shown = rt::headless::shownMessages();
    ASSERT_EQ(shown.size(), 1u) << c.code;
    EXPECT_EQ(shown[0].title, "Companies House eFiling");
    EXPECT_EQ(shown[0].icon, c.icon) << c.code;
    EXPECT_EQ(shown[0].buttons, unsigned(rt::BUTTON_OK));
    EXPECT_EQ(shown[0].text, c.text);
  }
  rt::headless::clearMessages();
  // The lookup is case-sensitive: "efile_OK " matches no code, and the fallback text names it with
  // its trailing blank dropped, under the title "StandardMessage" with an exclamation icon.
  STANDARDMESSAGE("efile_OK ");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "StandardMessage");
  EXPECT_EQ(shown[0].text, "Undefined standard message: efile_OK");
  EXPECT_EQ(shown[0].icon, rt::Icon::Exclamation);
}

TEST(ChErrorText, NumbersGiveTheirTexts) {
  const std::string outputService = "Companies House \"Output Service\" is not currently available (errorcode ";
  struct { int32_t number; std::string text; } cases[] = {
      {0, outputService + "0). Please try again later."},
      {16, outputService + "16). Please try again later."},
      {1201, outputService + "1201). Please try again later."},
      {6005, outputService + "6005). Please try again later."},
      {17, "An unexpected error has ocurred (errorcode 17).||If this problem persists, please contact your supplier."},
      {-5, "An unexpected error has ocurred (errorcode -5).||If this problem persists, please contact your supplier."},
      {503, "Repeat/non-incremental Transaction ID"},
      {9001, "Company not found at Companies House."},
      {9821, "Invalid account details - Please check the \"Sender ID\" and \"Customer Password\" in File > "
             "Subscription Details > XML Gateway tab."},
      {700, "Data returned is that of the branch company.  Company name & number reflect that of the parent "
            "company."},
      {9984, "Companies House reports \"You have insufficient funds on your account to proceed\"."},
      {9213, "Access to this information is not available.||Please contact Companies House on (029) 2034 8404 for "
             "further details."},
      {999990, "Request cancelled by user."},
  };
  // 0, 16, 1201 and 6005 share the output-service text with their number put in, while 17 and -5
  // get the general unexpected-error text with theirs.
  for (auto& c : cases) EXPECT_EQ(GETCH_ERRORTEXT(c.number), c.text) << c.number;
  EXPECT_EQ(GETCH_ERRORTEXT(9364).substr(GETCH_ERRORTEXT(9364).size() - 5), " 1996");
  EXPECT_NE(GETCH_ERRORTEXT(999999).find("|a problem with your Internet connection|"), std::string::npos);
}

class InfoMessage : public ServicesTest {
 protected:
  rt::ui::TestDriver drv;
};

TEST_F(InfoMessage, DontShowAgainIsKeptPerTitleOrOpeningText) {
  int t = rt::start([](const rt::ThreadParameters&) { INFOMESSAGE("Backups are overdue.", "Backup", "~ICON:I"); });
  drv.settle();
  int w = drv.window("Backup");
  // Ticking the box and pressing OK writes "1" in tessalon.ini, under the section DontShowAgain
  // and keyed by the window's title.
  drv.check(w, INFOMESSAGE_DONTSHOWAGAIN, true);
  drv.press(w, INFOMESSAGE_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(rt::getIni("DontShowAgain", "Backup", "", "tessalon.ini"), "1");
  // Suppressed now, for the success-or-failure window as well.
  INFOMESSAGE("Another text", "Backup", "");
  SUCCESSFAILUREMESSAGE("Done", "Backup", "Y");
  EXPECT_TRUE(drv.titles().empty());

  // A blank title: the message's opening characters name the entry; OK unticked writes 0.
  t = rt::start([](const rt::ThreadParameters&) { INFOMESSAGE("  Short note   ", "", ""); });
  drv.settle();
  drv.press(drv.window(""), INFOMESSAGE_OK);
  ASSERT_TRUE(rt::waitThread(t));
  // The default "x" tells a missing entry apart from one written as "0".
  EXPECT_EQ(rt::getIni("DontShowAgain", "Short note", "x", "tessalon.ini"), "0");
  // Writing 0 back lets the next window under this title show again.
  rt::putIni("DontShowAgain", "Backup", 0, "tessalon.ini");
  t = rt::start([](const rt::ThreadParameters&) { SUCCESSFAILUREMESSAGE("Failed", "Backup", ""); });
  drv.settle();
  w = drv.window("Backup");
  // With an empty third argument the cross is shown and the tick is hidden.
  EXPECT_FALSE(drv.visible(w, SUCCESSFAILURE_TICK));
  EXPECT_TRUE(drv.visible(w, SUCCESSFAILURE_CROSS));
  drv.press(w, SUCCESSFAILURE_OK);
  ASSERT_TRUE(rt::waitThread(t));
}

}  // namespace
