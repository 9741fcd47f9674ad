// Submitting an instruction: the number from the firm's account, the record
// stored, the package written and the e-mail handed to mailout only after the
// commit; a resubmission; a missing document; two submissions at once; and
// the e-mail carried by mailout to an SMTP server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../net/tls_identity.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "dictionary/tables/layouts/mapi_message.h"
#include "formations/instructions/instruction_submission.h"
#include "formations/instructions/price_matrix.h"
#include "instructions_fixture.h"
#include "mail/mail_settings.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
using D = rt::Decimal;

namespace {

// Drop holds what one mailout hand-off contains, read back from its message and attachment tables.
struct Drop {
  std::string to, subject, date, text;
  std::vector<std::pair<std::string, std::string>> attachments;  // name, path
};

class Submission : public InstructionTest {
 protected:
  // Each test has the price matrix, a VAT rate from 1 January 2011, the agent's address in
  // ecorp.ini and a firm whose last number is 41. A successful submission therefore takes 42, and
  // a refused one leaves 41.
  void SetUp() override {
    InstructionTest::SetUp();
    eft::addMatrix(eft::matrix());
    eft::addVatRate(rt::makeDate(1, 1, 2011), "20.00");
    eft::addFirm(41);
    rt::putIni("Email", "Instructions to", "instructions@agent.test", "ecorp.ini");
  }

  // The state the form holds for the thread's current instruction (EFO).
  tq::ef::SubmitState state(bool insert) {
    // The charges are priced from a copy of EFO with SUBMITTED cleared, so EFO itself is left as
    // it is. previouslyInstructed is read from EFO before anything else.
    tq::ef::SubmitState s;
    s.insert = insert;
    s.previouslyInstructed = EFO.SUBMITTED != 0;
    // chooseMatrix loads the matrix into EFP, which the state then copies.
    EXPECT_TRUE(tq::ef::chooseMatrix(0));
    s.matrix = EFP;
    s.vatRate = tq::ef::vatRateOn(rt::today());
    s.totShares = 100;
    tq::ef::ChargeInputs in;
    in.today = rt::today();
    in.vatRate = s.vatRate;
    ECORPATION_RECORD pricing = EFO;
    pricing.SUBMITTED = 0;
    s.charges = tq::ef::computeCharges(s.matrix, pricing, in);
    s.contactName = "Ann Clerk";
    s.contactTel = "0113 000 0000";
    s.contactEmail = "ann@practice.test";
    s.replyEmail = "replies@practice.test";
    s.version = "Ver.4.1";
    return s;
  }

  Drop readDrop(const std::string& id) {
    Drop d;
    // Pointing the FIL names at the hand-off's files makes the two TableUse objects open that
    // run's message and attachments.
    FIL::MAPI_MESSAGE = temp() + "Email_msg_" + id + ".tps";
    FIL::MAPI_ATTACHMENT = temp() + "Email_att_" + id + ".tps";
    rt::TableUse m(MAPI_MESSAGE);
    rt::TableUse a(MAPI_ATTACHMENT);
    EXPECT_EQ(MAPI_MESSAGE.set(), 0);
    EXPECT_EQ(MAPI_MESSAGE.next(), 0);
    d.to = rt::clip(MAPMSG.TOADDRESS.str());
    d.subject = rt::clip(MAPMSG.SUBJECT.str());
    d.date = rt::clip(MAPMSG.DATE.str());
    // The message text is kept whole, while the shorter fields are clipped.
    d.text = MAPMSG.MESSAGETEXT.str();
    MAPI_ATTACHMENT.set();
    while (MAPI_ATTACHMENT.next() == 0)
      d.attachments.push_back({rt::clip(MAPATT.FILENAME.str()), rt::clip(MAPATT.PATHNAME.str())});
    return d;
  }

  // The hand-off identifier of mailout's only run.
  std::string onlyRun() {
    const auto runs = mailoutRuns(1);
    EXPECT_EQ(runs.size(), 1u);
    if (runs.empty()) return {};
    // A mailout run is recorded as the temp folder, a space and the hand-off identifier. The
    // identifier is the part after the last space, and the part before it must be the temp folder.
    const auto space = runs[0].rfind(' ');
    EXPECT_EQ(runs[0].substr(0, space), rt::clip(temp()));
    return runs[0].substr(space + 1);
  }

  void ownArticles(ECORPATION_RECORD& o) {
    fs::create_directories(data() + "/docs");
    // The contents do not matter: the fourth attachment's path must lead to this file.
    std::ofstream(data() + "/docs/bespoke.doc") << "articles";
    o.OWNMEMARTS = 1;
    o.MEMARTSFILENAME = "C:\\Old PC\\bespoke.doc";  // no longer there: found in docs
  }
};

// The number comes from the firm's 41. The stored record, found again by name, carries the number,
// today's date, the shares and the own-articles charge. The reply address is saved to ecorp.ini.
// The mail goes to the configured agent address, with the date as day/month/year without leading
// zeros. It carries the three package files and the articles renamed after the reference. Blank
// special instructions read "No Special Instructions".
TEST_F(Submission, AFirstSubmissionTakesTheNextNumberStoresAndHandsTheMailOff) {
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  ECORPATION_RECORD o = eft::instruction();
  ownArticles(o);
  EFO = o;
  auto s = state(true);
  const auto r = tq::ef::submitInstruction(s);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.number, 42);
  EXPECT_EQ(eft::lastInstruction(), 42);

  {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = "Acme Widgets";
    ASSERT_EQ(ECORPATION.get(EFO.NAMEKEY), 0);
    EXPECT_EQ(EFO.ID, 42);
    EXPECT_EQ(EFO.SUBMITTED, rt::today());
    EXPECT_EQ(EFO.SHARECAP_NUMBER, 100);
    EXPECT_EQ(D(EFO.COMPANYCHARGE), D(200));  // own articles
    EXPECT_EQ(EFO.INSTRUCTIONS.str(), "");
  }
  EXPECT_EQ(rt::getIni("Email", "Reply to", "", "ecorp.ini"), "replies@practice.test");

  const Drop d = readDrop(onlyRun());
  EXPECT_EQ(d.to, "instructions@agent.test");
  EXPECT_EQ(d.subject, "Formation Instruction from Smith, Jones & Co (EF Ref. ACC9/42, Our ref. Job 2026/118 for Mr)");
  EXPECT_EQ(d.date, std::to_string(rt::dayOf(rt::today())) + "/" + std::to_string(rt::monthOf(rt::today())) + "/" +
                        std::to_string(rt::yearOf(rt::today())));
  ASSERT_EQ(d.attachments.size(), 4u);
  EXPECT_EQ(d.attachments[0], std::make_pair(std::string("ef_comp.exp"), temp() + "ecorp/ef_comp.exp"));
  EXPECT_EQ(d.attachments[1].first, "ef_pers.exp");
  EXPECT_EQ(d.attachments[2].first, "ef_costs.exp");
  EXPECT_EQ(d.attachments[3], std::make_pair(std::string("ACC9_42_(MemArts).doc"), data() + "/docs/bespoke.doc"));
  EXPECT_NE(d.text.find("(E-Corpation Ref. ACC9/42, Our Ref. Job 2026/118 for Mr)"), std::string::npos);
  EXPECT_NE(d.text.find("\r\n\r\nNo Special Instructions"), std::string::npos);
  // The package files are the user's alone.
  EXPECT_EQ(fs::status(temp() + "ecorp/ef_pers.exp").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(eft::readFile(temp() + "ecorp/ef_pers.exp").find("\"Smith\",\"Ann\""), std::string::npos);
}

// The first submission sets SUBMITTED in EFO, so the second is seen as a resubmission and takes
// 43. The earlier reference and a blank line are put before the special instructions, and the
// trailing spaces of the original are dropped. The company row then starts with the firm code and
// the new number.
TEST_F(Submission, ASecondSubmissionTakesANewNumberAndNamesTheEarlierReference) {
  ECORPATION_RECORD o = eft::instruction();
  o.INSTRUCTIONS = "Call before filing.  ";
  eft::addInstruction(o);
  auto first = state(false);
  ASSERT_TRUE(tq::ef::submitInstruction(first).ok);
  ASSERT_EQ(EFO.ID, 42);

  auto again = state(false);
  EXPECT_TRUE(again.previouslyInstructed);
  const auto r = tq::ef::submitInstruction(again);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.number, 43);
  EXPECT_EQ(EFO.INSTRUCTIONS.str(), "Previously instructed under ref. ACC9/42\r\n\r\nCall before filing.");
  const auto runs = mailoutRuns(2);
  ASSERT_EQ(runs.size(), 2u);
  const Drop d = readDrop(runs[1].substr(runs[1].rfind(' ') + 1));
  EXPECT_NE(d.text.find("Special Instructions:\r\nPreviously instructed under ref. ACC9/42\r\n\r\nCall before filing."),
            std::string::npos);
  // The company row says it was instructed before, with the new number.
  const std::string company = eft::readFile(temp() + "ecorp/ef_comp.exp");
  EXPECT_EQ(company.rfind("\"ACC9\",43,", 0), 0u);
  EXPECT_NE(company.find(",\"E-Corpations\",\"Ver.4.1\",\"0 Standard prices\",1,"), std::string::npos);
}

// Each failure returns its message, leaves EFO.ID at 0, stores no record, takes no number and
// hands nothing to mailout. The checks after the loop cover every case together.
TEST_F(Submission, AMissingDocumentOrSettingStopsItAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(ECORPATION_RECORD&, tq::ef::SubmitState&)> set;
    const char* message;
  } cases[] = {
      {"own articles not found", [](auto& o, auto&) { o.OWNMEMARTS = 1, o.MEMARTSFILENAME = "gone.doc"; },
       "The document gone.doc could not be found. Nothing has been sent."},
      {"support document not named", [](auto& o, auto&) { o.SUPPORTDOC = 1; },
       "The document (no file named) could not be found. Nothing has been sent."},
      {"no VAT rate", [](auto&, auto& s) { s.vatRate.reset(); },
       "No VAT rate is on file for today: the charges cannot be priced."},
      {"sensitive words unreadable", [](auto&, auto& s) { s.first.readFailed = true, s.first.error = "bad file"; },
       "The list of sensitive words could not be read: bad file"},
      {"blank reply address", [](auto&, auto& s) { s.replyEmail = "   "; }, "Please enter the reply e-mail address."},
  };
  for (const auto& c : cases) {
    EFO = eft::instruction();
    auto s = state(true);
    c.set(EFO, s);
    const auto r = tq::ef::submitInstruction(s);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.error, c.message) << c.what;
    EXPECT_EQ(EFO.ID, 0) << c.what;
  }
  EXPECT_EQ(eft::lastInstruction(), 41);
  rt::TableUse use(ECORPATION);
  EXPECT_EQ(ECORPATION.records(), 0);
  EXPECT_TRUE(mailoutRuns().empty());

  // An empty "Instructions to" setting is refused with an error that names the setting.
  rt::putIni("Email", "Instructions to", "", "ecorp.ini");
  EFO = eft::instruction();
  auto s = state(true);
  EXPECT_NE(tq::ef::submitInstruction(s).error.find("\"Instructions to\""), std::string::npos);
}

// The same name is already stored, so the submission stops before a number is taken or mail is
// handed off.
TEST_F(Submission, ADuplicateNameIsRefusedAndTheNumberIsNotTaken) {
  eft::addInstruction(eft::instruction());
  EFO = eft::instruction();
  auto s = state(true);
  const auto r = tq::ef::submitInstruction(s);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Instruction already exists: another instruction has the name Acme Widgets.");
  EXPECT_EQ(eft::lastInstruction(), 41);
  EXPECT_TRUE(mailoutRuns().empty());
}

// Each thread loads its own stored instruction by name into its EFO and submits it at the same
// time as the other. The two get 42 and 43 in either order, with no error, and two mailout runs.
TEST_F(Submission, TwoWorkstationsSubmittingAtOnceGetConsecutiveNumbers) {
  eft::addInstruction(eft::instruction("First Co"));
  eft::addInstruction(eft::instruction("Second Co"));
  const std::string folder = data();
  std::vector<int32_t> numbers(2);
  std::vector<std::string> errors(2);
  auto submit = [&](int i, const std::string& name) {
    // i and name are captured by value because they are parameters of submit, which returns while
    // the thread is still running. numbers and errors outlive both threads, because both are
    // waited for.
    return rt::start([&, i, name](const rt::ThreadParameters&) {
      rt::TableUse use(ECORPATION);
      ECORPATION.clear();
      EFO.COMPANYNAME = name;
      ASSERT_EQ(ECORPATION.get(EFO.NAMEKEY), 0);
      auto s = state(false);
      const auto r = tq::ef::submitInstruction(s);
      numbers[size_t(i)] = r.number;
      errors[size_t(i)] = r.error;
    });
  };
  const int a = submit(0, "First Co");
  const int b = submit(1, "Second Co");
  ASSERT_TRUE(rt::waitThread(a, std::chrono::seconds(60)));
  ASSERT_TRUE(rt::waitThread(b, std::chrono::seconds(60)));
  EXPECT_EQ(errors[0] + errors[1], "");
  // Sorting is needed because the threads may take the numbers in either order.
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int32_t>{42, 43}));
  EXPECT_EQ(eft::lastInstruction(), 43);
  EXPECT_EQ(mailoutRuns(2).size(), 2u);
}

// A local TLS SMTP server with a trusted self-made certificate receives what mailout sends. It
// gets one message to the agent address with the instruction's subject. There are three
// attachments, since there are no own articles here, and the ef_pers.exp attachment carries the
// package file's exact contents.
TEST_F(Submission, MailoutCarriesTheInstructionToTheAgentsServer) {
  testnet::TlsIdentity identity(scratch().path("server.pem"));
  writePrivateKey(identity.context(), scratch().path("server.key"));
  trust(identity.certFile());
  StartTlsServer server(scratch().path("received"), identity.certFile(), scratch().path("server.key"));
  auto settings = smtpTo(server.port(), 0, "mailer");
  settings.fromEmail = "office@practice.test";
  ASSERT_TRUE(tq::mail::saveMailSettings(settings));

  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100);
  EFO = eft::instruction();
  auto s = state(true);
  ASSERT_TRUE(tq::ef::submitInstruction(s).ok);
  const std::string id = onlyRun();
  const std::string pers = eft::readFile(temp() + "ecorp/ef_pers.exp");

  // mailout is given the temp folder and the identifier, as recorded in its run, and returns 0.
  EXPECT_EQ(runMailout({rt::clip(temp()), id}), 0);
  const auto got = server.messages();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].rcpt, std::vector<std::string>{"instructions@agent.test"});
  EXPECT_EQ(headerOf(got[0].data, "Subject"),
            "Formation Instruction from Smith, Jones & Co (EF Ref. ACC9/42, Our ref. Job 2026/118 for Mr)");
  const auto files = attachmentsOf(got[0].data);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[1], std::make_pair(std::string("ef_pers.exp"), pers));
  EXPECT_NE(got[0].data.find("We hereby instruct you to form the company"), std::string::npos);
  // mailout removed the hand-off; the package files stay until the next form empties them.
  EXPECT_FALSE(fs::exists(temp() + "Email_msg_" + id + ".tps"));
  EXPECT_TRUE(fs::exists(temp() + "ecorp/ef_pers.exp"));
}

}  // namespace
