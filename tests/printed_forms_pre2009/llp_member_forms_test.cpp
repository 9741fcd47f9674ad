// Forms LLP288a, LLP288b and LLP288c: the member by its identifier in
// capitals, the designation ticks, the warnings, the change texts and events,
// and form LLP288c for every LLP of a person.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/queues/add_event_q.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "old_forms_fixture.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/llp_member_rules.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;
namespace p = tq::forms_pre2009;

namespace {

// Makes company companyId only if its get fails. For 3 that gives REGNO "OC000003", TQ_GUID "GL3"
// and GUID_3RDPARTY "XL3". It then always adds a member row for person 20, using key as both
// MEMBER_COMPANYID and MEMBERID.
void addLlpMembership(int32_t companyId, const std::string& name, uint8_t archived, const std::string& key,
                      int32_t entered, int32_t ceased) {
  rt::TableUse c(COMPANY), m(MEMBERS);
  COMPANY.clear();
  COM.COMPANYID = companyId;
  // An existing company, such as ACME LLP with id 2, is left as it is, so the name passed for it
  // is not used.
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) {
    COMPANY.clear();
    COM.COMPANYID = companyId;
    COM.NAME = name;
    COM.REGNO = "OC00000" + std::to_string(companyId);
    COM.TYPECOMPANY = "LLP";
    COM.ARCHIVE_FLAG = archived;
    COM.TQ_GUID = "GL" + std::to_string(companyId);
    COM.GUID_3RDPARTY = "XL" + std::to_string(companyId);
    ASSERT_EQ(COMPANY.add(), 0);
  }
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  MEM.PERSONID = 20;
  MEM.MEMBER_COMPANYID = key;
  MEM.MEMBERID = key;
  MEM.DATE_ENTERED = entered;
  MEM.DATE_CEASED = ceased;
  ASSERT_EQ(MEMBERS.add(), 0);
}

// Sets the globals of a form LLP288c change: name and address on, status and other off, dated
// 1/6/2012, Smyth to Smith, with a new address.
void nameAndAddressChange() {
  tq::F288_CHANGE_NAME = 1;
  tq::F288_CHANGE_ADDRESS = 1;
  tq::F288_CHANGE_LLP_STATUS = 0;
  tq::F288_CHANGE_OTHER = 0;
  tq::DATE_CHANGE = date(1, 6, 2012);
  tq::OLD_FORENAME = "John";
  tq::OLD_NAME = "Smyth";
  tq::NEW_FORENAME = "John";
  tq::NEW_NAME = "Smith";
  tq::NEW_ADD1_2 = "5 New Road";
  tq::NEW_ADD3 = "Bath";
  tq::NEW_ADD5 = "BA1 1AA";
  // REASON is cleared so that the tests see the text the form writes into it.
  tq::REASON = "";
}

class LlpFormsTest : public OldFormsTest {
 protected:
  void SetUp() override {
    OldFormsTest::SetUp();
    tq::COID = "2";
    tq::USERLOGNAME = "";
    // The add-event queue is emptied so that its record count starts at zero in each test.
    tq::ADDEVENTQ.free();
  }
  void TearDown() override {
    // The change flags are globals that survive between tests, so they are reset here.
    tq::F288_CHANGE_NAME = tq::F288_CHANGE_ADDRESS = tq::F288_CHANGE_LLP_STATUS = 0;
    OldFormsTest::TearDown();
  }
};

TEST_F(LlpFormsTest, AppointmentOfTheMemberNamedInAnyCase) {
  // The identifier is given in lower case. The handed ids show it as "M1", and the member's person
  // 20 is found.
  tq::MEMCOID = "m1";
  f::FormOutcome out = tq::LLP288A_REPORT();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 1);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.personId, 20);
  EXPECT_EQ(handed[0].ids.memberCoid, "M1");
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Form LLP288a:\r\nAppointed on 01/02/2010");
  const std::string text = lastText();
  for (const char* s : {"LLP288a", "OC123456", "ACME LLP", "Smith", "2 Home Road", "BS1 4DJ", "Form October 2003"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // One event is recorded for the appointment.
  EXPECT_EQ(events(), 1);
  // "C1" and "c1": both rows of the identifier print.
  tq::MEMCOID = "C1";
  out = tq::LLP288A_REPORT("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(pdfPages(out.pdf), 2);
  EXPECT_EQ(events(), 3);
}

TEST_F(LlpFormsTest, TerminationWithoutItsDateWarnsAndPrintsBlankBoxes) {
  tq::MEMCOID = "M1";
  // Without a date left, the "NO INPUT" run still completes after its one warning. It records no
  // event.
  f::FormOutcome out = tq::LLP288B_REPORT("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(messages(), std::vector<std::string>{"Date not Entered: The date left has not been entered - Form LLP288b "
                                                 "will be printed with a blank date."});
  EXPECT_NE(pdfText(out.pdf).find("Terminating the Membership"), std::string::npos);
  EXPECT_EQ(events(), 0);
  // In insert mode the interactive run is cancelled and no PDF is left.
  tq::INSERTMODE = 1;
  out = tq::LLP288B_REPORT();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_FALSE(fs::exists(out.pdf));
}

TEST_F(LlpFormsTest, ChangeOfNameAndAddressForOneMember) {
  nameAndAddressChange();
  tq::MEMCOID = "M1";
  f::FormOutcome out = tq::LLP288C_REPORT();
  ASSERT_EQ(out.response, f::COMPLETED);
  // Unlike LLP288a, the one-member LLP288c asks for no margins window.
  EXPECT_EQ(marginsAsked, 0);
  // Both REASON and OTHER_CHANGE are filled from the flags set by nameAndAddressChange.
  EXPECT_EQ(tq::REASON.clip(), "Change of Name, Address");
  EXPECT_EQ(tq::OTHER_CHANGE.clip(), "Change of Name, Address");
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Forms LLP288c (Change of Name, Address) of a Member of an LLP - John Smyth\r\n"
            "Name changed from John Smyth\r\nto John Smith\r\nChange of address to:\r\n5 New Road\r\nBath\r\n\r\n"
            "BA1 1AA\r\n\r\n");
  const std::string text = lastText();
  for (const char* s : {"LLP288c", "John Smyth", "John Smith", "5 New Road", "01/2007"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(events(), 1);
}

TEST_F(LlpFormsTest, ChangeForAPersonPrintsEachCurrentLiveLlpOnce) {
  nameAndAddressChange();
  // Company 3's membership ended on 1/1/2011, before the 1/6/2012 change, and company 4 is
  // archived. Company 2 already exists, so M2 is a second membership in it.
  addLlpMembership(3, "GONE LLP", 0, "G1", date(1, 1, 2010), date(1, 1, 2011));
  addLlpMembership(4, "ARCHIVED LLP", 1, "A1", date(1, 1, 2010), 0);
  addLlpMembership(2, "", 0, "M2", date(1, 1, 2011), 0);  // a second membership in ACME LLP
  GLO::PERSONID = 20;
  f::FormOutcome out = tq::LLP288C_PERSON();
  ASSERT_EQ(out.response, f::COMPLETED);
  ASSERT_EQ(handed.size(), 1u);
  // A single hand-over covers the person, with company id 0.
  EXPECT_EQ(handed[0].ids.companyId, 0);
  EXPECT_EQ(handed[0].ids.personId, 20);
  EXPECT_EQ(pdfPages(handed[0].pdf), 2);
  // The one queued event is for company 2 and marks the multi-filing. No event is written
  // directly.
  ASSERT_EQ(tq::ADDEVENTQ.records(), 1u);
  tq::ADDEVENTQ.get(1);
  EXPECT_EQ(tq::ADDEVENTQ.COMPANYID, 2);
  EXPECT_NE(tq::ADDEVENTQ.LONGDESCRIPTION.clip().find("Part of multi-filing for this person"), std::string::npos);
  EXPECT_EQ(lastText().find("GONE LLP"), std::string::npos);
  EXPECT_EQ(events(), 0);
}

TEST_F(LlpFormsTest, ChangeForAPersonWithNothingToPrint) {
  nameAndAddressChange();
  // The 2009 date is before every membership, so nothing prints and the run is cancelled with one
  // message.
  tq::DATE_CHANGE = date(1, 1, 2009);  // before any membership
  GLO::PERSONID = 20;
  f::FormOutcome out = tq::LLP288C_PERSON();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_EQ(messages(), std::vector<std::string>{"Form LLP288c: Nothing to print."});
  EXPECT_TRUE(handed.empty());
  // Mode "1": silent, and no file under the caller's name.
  rt::headless::clearMessages();
  // In mode "1" the run stays silent, writes no file under the caller's name and leaves
  // PDF_FILENAME as it was.
  tq::PDF_FILENAME = root() + "/temp/LLP288c_20261217";
  out = tq::LLP288C_PERSON("1");
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(fs::exists(root() + "/temp/LLP288c_20261217.pdf"));
  EXPECT_EQ(tq::PDF_FILENAME.clip(), root() + "/temp/LLP288c_20261217");
  // Mode "1" with a page: the caller's file, with ".pdf" added.
  tq::DATE_CHANGE = date(1, 6, 2012);
  // Once a page prints, mode "1" writes the caller's name plus ".pdf" and hands nothing over.
  out = tq::LLP288C_PERSON("1");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_TRUE(fs::exists(root() + "/temp/LLP288c_20261217.pdf"));
  EXPECT_TRUE(handed.empty());
  // No change of name or address: nothing at all.
  tq::F288_CHANGE_NAME = tq::F288_CHANGE_ADDRESS = 0;
  out = tq::LLP288C_PERSON();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_TRUE(messages().empty());
}

// changeReason puts "Change of " before the changed parts, joined by ", ". When the status flag is
// set, the designated flag chooses the direction: true gives "Member" to "Designated Member". No
// flags give "".
TEST(LlpChangeRules, Reason) {
  struct Case {
    p::ChangeFlags flags;
    bool designated;
    const char* reason;
  } cases[] = {
      {{.name = true}, false, "Change of Name"},
      {{.address = true}, false, "Change of Address"},
      {{.name = true, .address = true}, false, "Change of Name, Address"},
      {{.status = true}, true, "Change of Status from \"Member\" to \"Designated Member\""},
      {{.address = true, .status = true}, false,
       "Change of Address, Status from \"Designated Member\" to \"Member\""},
      {{}, false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(p::changeReason(c.flags, c.designated), c.reason) << c.reason;
}

}  // namespace
