// The "Email XML data" window: the recipient choice and its warning, the
// send rule, the message put together from details and note, the access
// right, and the drop the mail program reads back. Then the one hand-off all
// e-mail windows share: mails sent at once from several threads each carry
// only their own files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/mm.h"
#include "dictionary/queues/attachment_queue.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "dictionary/tables/layouts/mapi_message.h"
#include "functions/mail/EMAIL_PDF.h"
#include "functions/mail/EMAIL_TEXTFILE.h"
#include "functions/mail/attached_mail.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/user_file.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "services_fixture.h"
#include "tests/support/file_event.h"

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
    // The stand-in is another process: wait for its record's end (bounded).
    return fileOnceItHolds(temp("mailout.log"), "end\n");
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

// Every mail drop left in the temporary folder: its subject and its
// attachments ("name | path") in order.
using DroppedFiles = std::vector<std::string>;
std::map<std::string, DroppedFiles> dropsIn(const std::string& folder) {
  std::map<std::string, DroppedFiles> drops;
  for (auto& e : std::filesystem::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (name.rfind("Email_msg_", 0) != 0) continue;
    std::string id = name.substr(10, name.size() - 14);
    FIL::MAPI_MESSAGE = folder + name;
    FIL::MAPI_ATTACHMENT = folder + "Email_att_" + id + ".tps";
    rt::TableUse message(MAPI_MESSAGE);
    rt::TableUse attachments(MAPI_ATTACHMENT);
    MAPI_MESSAGE.set();
    EXPECT_EQ(MAPI_MESSAGE.next(), 0) << name;
    DroppedFiles& files = drops[MAPMSG.SUBJECT.clip()];
    EXPECT_TRUE(files.empty()) << "two drops of " << MAPMSG.SUBJECT.clip();
    MAPI_ATTACHMENT.set();
    while (MAPI_ATTACHMENT.next() == 0) files.push_back(MAPATT.FILENAME.clip() + " | " + MAPATT.PATHNAME.clip());
  }
  return drops;
}

// A mail program that leaves the drops as they were written.
void quietMailout(const std::string& folder) {
  std::filesystem::create_directories(folder);
  writeFile(folder + "/mailout", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(folder + "/mailout", std::filesystem::perms::owner_all);
  GLO::PROGPATH = folder;
}

// A mail sent from another window while "Email XML data" is open neither takes
// its file nor leaves one behind; the PDF window sends the document it shows
// even when the hand-over has moved on to another.
TEST_F(EmailXml, AMailSentFromAnotherWindowMeanwhileCarriesOnlyItsOwnFile) {
  quietMailout(temp("program"));
  open();
  writeFile(temp("Reports/report.pdf"), "%PDF-1.4");
  PDF_FILENAME = temp("Reports/report.pdf");
  PDF_FILEDESCRIPTION = "Report.pdf";
  PDF_EMAILSUBJECT = "Register of members";
  int pdf = rt::start([](const rt::ThreadParameters& p) { EMAIL_PDF(p); });
  drv.settle();
  int m = drv.window("Email copy of Form/Report");
  writeFile(temp("Reports/later.pdf"), "%PDF-1.4");
  PDF_FILENAME = temp("Reports/later.pdf");
  PDF_FILEDESCRIPTION = "Later.pdf";
  drv.press(m, EMAILPDF_SEND);
  ASSERT_TRUE(rt::waitThread(pdf));

  drv.press(w, EMAILTEXT_SEND);
  ASSERT_TRUE(rt::waitThread(thread));
  auto drops = dropsIn(temp(""));
  EXPECT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops["Register of members"], DroppedFiles{"Report.pdf | " + temp("Reports/report.pdf")});
  EXPECT_EQ(drops["eFiling XML data - envelope 42"], DroppedFiles{"Envelope 42.xml | " + temp("envelope.xml")});
  EXPECT_EQ(ATTACHMENTQUEUE.records(), 0u);
}

// Two threads handing off mails at the same time: every drop carries exactly
// its own files, in order, and a mail without files carries none.
TEST_F(EmailXml, MailsHandedOffAtOnceFromTwoThreadsNeverMixTheirFiles) {
  quietMailout(temp("program"));
  constexpr int kMails = 6;
  auto filesOf = [this](const std::string& mail) {
    if (mail.back() == '0') return std::vector<MailFile>{};
    return std::vector<MailFile>{{mail + ".pdf", temp(mail + ".pdf")}, {mail + ".xml", temp(mail + ".xml")}};
  };
  auto sender = [&](const std::string& who) {
    return rt::start([&, who](const rt::ThreadParameters&) {
      for (int i = 0; i < kMails; ++i) {
        std::string mail = who + std::to_string(i);
        MM::SUBJECT = mail;
        sendAttachedMail(filesOf(mail));
      }
    });
  };
  int a = sender("A"), b = sender("B");
  ASSERT_TRUE(rt::waitThread(a));
  ASSERT_TRUE(rt::waitThread(b));

  auto drops = dropsIn(temp(""));
  EXPECT_EQ(drops.size(), size_t(2 * kMails));
  for (auto& [subject, files] : drops) {
    DroppedFiles expected;
    for (const MailFile& f : filesOf(subject)) expected.push_back(f.name + " | " + f.path);
    EXPECT_EQ(files, expected) << subject;
  }
}

}  // namespace
