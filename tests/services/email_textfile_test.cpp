// The "Email XML data" window: the recipient choice and its warning, the
// send rule, the message put together from details and note, the access
// right, and the drop the mail program reads back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <string>

#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/mm.h"
#include "dictionary/queues/attachment_queue.h"
#include "dictionary/tables/contacts.h"
#include "functions/mail/EMAIL_TEXTFILE.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/user_file.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "services_fixture.h"

namespace {

using rt::ui::TestDriver;
using namespace tq;

const std::string kWarning =
    "You should not send XML support emails to your Software Supplier|unless instructed to do so by them||Are you "
    "sure you wish to do this?";

class EmailXml : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    rt::rights::setPasswordHashCost(1000);
    rt::ds_SetPath(data(""));
    rt::rights::UserFile users;
    users.users.push_back({"boss", "The Boss", rt::rights::kSupervisorLevel, "", rt::rights::hashPassword("secret1")});
    ASSERT_TRUE(rt::rights::saveUserFile(data(""), users));
    ASSERT_NE(rt::ds_LoginCheck("boss", "secret1"), 0);
    ASSERT_EQ(CONTACTS.create(), 0) << CONTACTS.errorText();
    {
      rt::TableUse use(CONTACTS);
      CONTACTS.clear();
      CON.EMAIL_SUPPORT = "support@supplier.example";
      ASSERT_EQ(CONTACTS.add(), 0) << CONTACTS.errorText();
    }
    writeFile(temp("envelope.xml"), "<GovTalkMessage/>");
    PDF_FILENAME = temp("envelope.xml");
    PDF_FILEDESCRIPTION = "Envelope 42.xml";
  }
  void TearDown() override {
    rt::ds_Logout(0);
    ServicesTest::TearDown();
  }
  // Starts the window on a thread that has set the message as the e-filing log does.
  void open() {
    thread = rt::start([](const rt::ThreadParameters&) {
      MM::SUBJECT = "eFiling XML data - envelope 42";
      MM::MESSAGETEXT = "Envelope: 42\r\nStatus: Rejected  ";
      EMAIL_TEXTFILE();
    });
    drv.settle();
    w = drv.window("Email XML data");
  }
  // What the stand-in mail program wrote once it has read the drop.
  std::string mailoutLog() {
    std::string log;
    // The stand-in is another process: wait for its record (bounded).
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((log = readFile(temp("mailout.log"))).find("end\n") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return log;
  }
  TestDriver drv;
  int thread = 0, w = 0;
};

TEST_F(EmailXml, RegistrarByDefaultOtherNeedsAnAddress) {
  open();
  EXPECT_EQ(drv.read(w, EMAILTEXT_EMAILTO), "1");
  EXPECT_EQ(drv.read(w, EMAILTEXT_TO), registrarEmailAddress());
  EXPECT_FALSE(registrarEmailAddress().empty());
  EXPECT_TRUE(drv.state(w).controls.at(EMAILTEXT_TO).readOnly);
  EXPECT_EQ(drv.read(w, EMAILTEXT_DETAILS), "Envelope: 42\r\nStatus: Rejected  ");
  EXPECT_TRUE(drv.enabled(w, EMAILTEXT_SEND));

  drv.chooseValue(w, EMAILTEXT_EMAILTO, "2");
  EXPECT_FALSE(drv.state(w).controls.at(EMAILTEXT_TO).readOnly);
  EXPECT_EQ(drv.read(w, EMAILTEXT_TO), registrarEmailAddress());  // kept
  drv.type(w, EMAILTEXT_TO, "   ");
  EXPECT_FALSE(drv.enabled(w, EMAILTEXT_SEND));
  drv.type(w, EMAILTEXT_TO, "agent@practice.example  ");
  EXPECT_TRUE(drv.enabled(w, EMAILTEXT_SEND));
  drv.type(w, EMAILTEXT_NOTE, "Please check the officer dates.  ");
  drv.press(w, EMAILTEXT_SEND);
  ASSERT_TRUE(rt::waitThread(thread));

  std::string log = mailoutLog();
  std::string body = "\r\nEnvelope: 42\r\nStatus: Rejected\r\n\r\nNote from user:\r\n\r\nPlease check the officer dates.";
  EXPECT_NE(log.find("\nagent@practice.example\neFiling XML data - envelope 42\n"), std::string::npos) << log;
  EXPECT_NE(log.find(std::to_string(body.size()) + ":" + body + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("attachment Envelope 42.xml | " + temp("envelope.xml") + "\n"), std::string::npos) << log;
}

TEST_F(EmailXml, SoftwareSupplierIsWarnedAndNoTurnsToOther) {
  open();
  drv.answerInAdvance(kWarning, rt::BUTTON_NO);
  drv.chooseValue(w, EMAILTEXT_EMAILTO, "0");
  auto shown = drv.shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Warning");
  EXPECT_EQ(shown[0].defaultButton, unsigned(rt::BUTTON_NO));
  EXPECT_EQ(drv.read(w, EMAILTEXT_EMAILTO), "2");
  EXPECT_EQ(drv.read(w, EMAILTEXT_TO), "");
  EXPECT_FALSE(drv.enabled(w, EMAILTEXT_SEND));

  // Yes: the support address, which is sent; a blank note is marked.
  drv.answerInAdvance(kWarning, rt::BUTTON_YES);
  drv.chooseValue(w, EMAILTEXT_EMAILTO, "0");
  EXPECT_EQ(drv.read(w, EMAILTEXT_TO), "support@supplier.example");
  EXPECT_TRUE(drv.state(w).controls.at(EMAILTEXT_TO).readOnly);
  drv.press(w, EMAILTEXT_SEND);
  ASSERT_TRUE(rt::waitThread(thread));
  std::string log = mailoutLog();
  EXPECT_NE(log.find("\nsupport@supplier.example\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Note from user:\r\n\r\n** NO NOTE ENTERED **\n"), std::string::npos) << log;
}

TEST_F(EmailXml, MissingFileIsSentWithoutAttachmentAndExitSendsNothing) {
  PDF_FILENAME = temp("nowhere.xml");
  open();
  EXPECT_EQ(ATTACHMENTQUEUE.records(), 0u);
  drv.press(w, EMAILTEXT_SEND);
  ASSERT_TRUE(rt::waitThread(thread));
  std::string log = mailoutLog();
  EXPECT_NE(log.find("end\n"), std::string::npos);
  EXPECT_EQ(log.find("attachment"), std::string::npos) << log;

  std::remove(temp("mailout.log").c_str());
  open();
  drv.press(w, EMAILTEXT_EXIT);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_FALSE(std::filesystem::exists(temp("mailout.log")));
}

TEST_F(EmailXml, WithoutTheAccessRightNoWindowOpens) {
  rt::ds_Logout(0);
  int t = rt::start([](const rt::ThreadParameters&) { EMAIL_TEXTFILE(); });
  drv.settle();
  drv.answer("You do not have sufficient access rights to use this procedure.||Please ask your supervisor.",
             rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(drv.openedCount("Email XML data"), 0u);
}

}  // namespace
