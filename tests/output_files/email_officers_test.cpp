// "Email Directors & Members": the addresses of the officers in office on
// the as-at date, each once; the mailto link, encoded, refused with a
// control character, and handed over only up to its longest length.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/output_files/email_officers_rules.h"
#include "main/output_files/email_officers_window.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/clipboard.h"
#include "runtime/ui/test_driver.h"
#include "tests/registers/registers_fixture.h"
#include "tests/support/thread_end.h"

namespace of = tq::output_files;

namespace {

// Adds a PERSON row with surname "P<id>" and the given address. A failing ASSERT_EQ here ends only
// this helper, not the calling test.
void person(int32_t id, const std::string& email) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = id;
  PER.SURNAME = "P" + std::to_string(id);
  PER.EMAIL = email;
  ASSERT_EQ(PERSON.add(), 0);
}

// Adds an appointment to kCompany. The default left date of 0 stands for an appointment with no
// leaving date, and the test expects such an officer to be in office.
void appointment(int32_t id, int32_t personId, const char* flag, int32_t appointed, int32_t left = 0) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  DIR.COMPANYID = kCompany;
  DIR.PERSONID = personId;
  DIR.DIRECTORFLAG = flag;
  DIR.DATE_APPOINTED = appointed;
  DIR.DATE_LEFT = left;
  ASSERT_EQ(DIRECTORS.add(), 0);
}

// Each test starts with the fixture company already added on top of the base set-up.
class EmailOfficers : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
  }
};

// With bcc true the link has no To part and starts "?bcc=". Spaces become %20, while "@", ";" and
// parentheses are kept. Leading spaces of the recipients are dropped, and "&", "?" and "#" are
// encoded, so "?cc=" inside an address cannot add a parameter. CR LF in the body is encoded as
// %0D%0A. A line break in the recipients or the subject makes the call fail and fills error.
TEST(MailtoLink, EncodingAndRefusals) {
  std::string link, error;
  ASSERT_TRUE(of::mailtoLink("a@x.com; b@y.com", true, "Acme Ltd", "", link, error));
  EXPECT_EQ(link, "?bcc=a@x.com;%20b@y.com&subject=Acme%20Ltd&body=");
  ASSERT_TRUE(of::mailtoLink("  a&b@x.com?cc=evil@z.com", false, "R&D (UK) #1", "Line 1\r\nLine 2", link, error));
  EXPECT_EQ(link, "a%26b@x.com%3Fcc=evil@z.com?subject=R%26D%20(UK)%20%231&body=Line%201%0D%0ALine%202");
  EXPECT_FALSE(of::mailtoLink("a@x.com\r\nBcc: b@y.com", false, "Acme", "", link, error));
  EXPECT_FALSE(of::mailtoLink("a@x.com", false, "Acme\nLtd", "", link, error));
  EXPECT_FALSE(error.empty());
}

// As at 1 Jun 2020. Person 2 left the day before and was re-appointed the day after, so both
// appointments are out. Person 3 leaves on the date itself and is in. Person 4 has no address.
// Person 5 is a secretary, not a director. The shared `added` set keeps addresses already taken
// from being added again by a later call, and recipients are joined with "; ".
TEST_F(EmailOfficers, OfficersInOfficeOnTheDateEachOnce) {
  const int32_t asAt = day(1, 6, 2020);
  person(1, "both@x.com");
  person(2, "left@x.com");
  person(3, "leaves@x.com");
  person(4, "");
  person(5, "sec@x.com");
  appointment(1, 1, "Director", day(1, 1, 2010));
  appointment(2, 2, "Director", day(1, 1, 2010), asAt - 1);
  appointment(3, 3, "Director", day(1, 1, 2010), asAt);
  appointment(4, 4, "Director", day(1, 1, 2010));
  appointment(5, 5, "Company Secretary", day(1, 1, 2010));
  appointment(6, 2, "Director", asAt + 1);
  addMember(1, "F1", 1, day(1, 1, 2010));
  std::set<std::string> added;
  std::string recipients;
  of::addOfficerAddresses(of::Officers::Directors, kCompany, asAt, added, recipients);
  EXPECT_EQ(recipients, "both@x.com; leaves@x.com");
  of::addOfficerAddresses(of::Officers::Members, kCompany, asAt, added, recipients);
  EXPECT_EQ(recipients, "both@x.com; leaves@x.com") << "a director who is a member is added once";
  of::addOfficerAddresses(of::Officers::Secretaries, kCompany, asAt, added, recipients);
  EXPECT_EQ(recipients, "both@x.com; leaves@x.com; sec@x.com");
}

// The window runs on a thread of its own, loaded with the fixture company and today's date, while
// the Recorder keeps the shell requests. Create starts disabled while there are no recipients.
TEST_F(EmailOfficers, TheLongestLinkIsHandedOverAndOneMoreIsNot) {
  rt::shell::Recorder recorder;
  rt::ui::TestDriver d;
  int thread = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse companies(COMPANY), presenters(PRESENTERS);
    COMPANY.clear();
    COM.COMPANYID = kCompany;
    COMPANY.get(COM.COMPANYIDKEY);
    PRESENTERS.clear();
    tq::TEMPDATE = rt::today();
    of::EmailDirectorsMembers();
  });
  d.settle();
  int w = d.window("Email Directors & Members");
  ASSERT_NE(w, 0);
  EXPECT_FALSE(d.enabled(w, of::EO_CREATE));
  std::string link, error;
  ASSERT_TRUE(of::mailtoLink("a@x.com", false, "FIXTURE HOLDINGS LIMITED", "", link, error));
  const size_t overhead = link.size() - 7;
  for (size_t length : {of::kLongestLink, of::kLongestLink + 1}) {
    std::string address = std::string(length - overhead - 6, 'a') + "@x.com";
    d.type(w, of::EO_RECIPIENTS, address);
    d.settle();
    d.press(w, of::EO_CREATE);
    d.settle();
    // The recipients are expected to reach the clipboard whether or not the link is handed to the
    // shell.
    EXPECT_EQ(rt::ui::recordedClipboard().back(), address);
    if (length == of::kLongestLink) {
      ASSERT_EQ(recorder.requests().size(), 1u);
      // The shell target is the 7 characters of "mailto:" followed by the link.
      EXPECT_EQ(recorder.requests()[0].target.size(), length + 7) << "mailto: and the link";
      EXPECT_TRUE(d.pendingMessages().empty());
    } else {
      // One character over the limit, no second shell request is made; instead a "Send an email"
      // message is shown, and it is answered so the window can go on.
      EXPECT_EQ(recorder.requests().size(), 1u);
      ASSERT_EQ(d.pendingMessages().size(), 1u);
      EXPECT_EQ(d.pendingMessages()[0].title, "Send an email");
      d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
      d.settle();
    }
  }
  // Closing the window must let the procedure's thread end.
  d.press(w, of::EO_CLOSE);
  d.settle();
  EXPECT_TRUE(threadEnds(thread));
}

}  // namespace
