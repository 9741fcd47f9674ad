// Presenters: the form's rules, the form itself, the list, and the registered
// offices that follow a presenter's address.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "efiling_fixture.h"
#include "main/common/choice_message.h"
#include "main/efiling/UpdateComRegOffice.h"
#include "main/efiling/presenter_form.h"
#include "main/efiling/presenter_form_rules.h"
#include "main/efiling/presenter_list_controls.h"
#include "main/efiling/presenter_list_rules.h"
#include "main/efiling/presenter_list_window.h"
#include "main/efiling/reg_office_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/keys.h"

namespace {

namespace pform = tq::presenter_form;

// Each case shows one rule. Presenter ID and auth code must both be exactly 11 characters once
// trailing spaces are dropped ("12345678901  " passes), 10 or 12 characters fail, and an empty
// e-mail address fails even with both values right.
TEST(PresenterRules, TheCommsTestNeedsElevenCharactersEachAndAnAddress) {
  struct Case {
    const char* email;
    const char* id;
    const char* code;
    bool allowed;
  };
  const Case cases[] = {
      {"a@b.test", "12345678901", "ABCDEFGHIJK", true},   {"a@b.test", "12345678901  ", "ABCDEFGHIJK", true},
      {"a@b.test", "1234567890", "ABCDEFGHIJK", false},   {"a@b.test", "123456789012", "ABCDEFGHIJK", false},
      {"a@b.test", "12345678901", "ABCDEFGHIJ", false},   {"", "12345678901", "ABCDEFGHIJK", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tq::efiling::commsTestAllowed(c.email, c.id, c.code), c.allowed) << c.id << "/" << c.code;
}

TEST(PresenterRules, RequiredFieldsFollowTheSwitchesAndTheMailboxOnlyConsentry) {
  using M = tq::efiling::MissingField;
  // Reduces the missing-field list to its kinds, in the order the rules report them.
  auto which = [](const PRESENTERS_RECORD& p) {
    std::vector<M::Which> out;
    for (const M& m : tq::efiling::missingRequiredFields(p)) out.push_back(m.which);
    return out;
  };
  PRESENTERS_RECORD p{};
  // Defaults for a new presenter leave e-filing disabled, so nothing is required.
  tq::efiling::newPresenterDefaults(p, "wording");
  EXPECT_TRUE(which(p).empty());  // a new presenter, e-filing disabled
  // "XM" turns e-filing on. With Consentry still on from the defaults, presenter ID, auth code and
  // mailbox are required, in that order.
  p.EFILEMETHOD = "XM";
  EXPECT_EQ(which(p), (std::vector<M::Which>{M::PresenterId, M::AuthCode, M::Mailbox}));
  p.USECONSENTRY = 0;  // filing over the gateway alone needs no mailbox
  EXPECT_EQ(which(p), (std::vector<M::Which>{M::PresenterId, M::AuthCode}));
  p.CHEF_PRESENTERID = "1";
  p.CHEF_AUTHCODE = "2";
  // A country of "NON-UK" counts as missing, so once ID and code are filled Country is the only
  // field left.
  p.COUNTRYISO = "NON-UK";
  EXPECT_EQ(which(p), std::vector<M::Which>{M::Country});
}

// The ID already has 11 characters, so only the auth code and the mailbox are listed. Each field
// line ends in "|", an extra "|" comes before the closing note, and each line names the tab and
// section where the field lives.
TEST(PresenterRules, TheRefusalNamesEachFieldAndItsTabs) {
  PRESENTERS_RECORD p{};
  tq::efiling::newPresenterDefaults(p, "wording");
  p.EFILEMETHOD = "XM";
  p.CHEF_PRESENTERID = "12345678901";
  EXPECT_EQ(tq::efiling::missingFieldsMessage(tq::efiling::missingRequiredFields(p)),
            "This presenter cannot be saved until these fields are completed:||"
            "Auth Code (11 characters): on the tab \"eFiling\", \"Companies House eFiling A/c Settings\"|"
            "Email Address: (Incoming Email A/c for Consentry) on the tab \"eFiling\", \"Consentry Email Settings\"||"
            "Consentry sends and receives its e-mails through that mailbox. A presenter that does not use Consentry "
            "can disable it on the tab \"eFiling\", \"Consentry Options\".");
}

// Trailing spaces are ignored but case is not. Two blank passwords do not match, so an unset
// master password can never be met.
TEST(PresenterRules, AMasterPasswordIsComparedExactlyAndABlankOneNeverMatches) {
  EXPECT_TRUE(tq::efiling::masterPasswordMatches("Secret ", "Secret"));
  EXPECT_FALSE(tq::efiling::masterPasswordMatches("secret", "Secret"));
  EXPECT_FALSE(tq::efiling::masterPasswordMatches("", ""));
}

TEST(PresenterRules, OnlyAddressFieldsCountAsAnAddressChange) {
  PRESENTERS_RECORD a{}, b{};
  a.ADD1 = b.ADD1 = "1 High St";
  b.TELEPHONE = "0123";
  // A telephone change alone is not an address change; a new postcode is.
  EXPECT_FALSE(tq::efiling::presenterAddressChanged(a, b));
  b.POSTCODE = "AB1 2CD";
  EXPECT_TRUE(tq::efiling::presenterAddressChanged(a, b));
}

// Lines end in CRLF, blank fields are left out, and the telephone and DX lines carry their own
// labels.
TEST(PresenterRules, PastedDetailsLeaveOutBlankParts) {
  PRESENTERS_RECORD p{};
  p.NAME = "Smith & Co";
  p.ADD1 = "1 High St";
  p.TELEPHONE = "0123";
  p.DX_NUMBER = "DX 1";
  EXPECT_EQ(tq::efiling::presenterDetailsBlock(p), "Smith & Co\r\n1 High St\r\nTel: 0123\r\nDX Number: DX 1\r\n");
  // A logo under the data folder is stored relative to it, and the folder comparison ignores case
  // ("/DATA/" matches "/data/"). A logo outside it keeps its full path.
  EXPECT_EQ(tq::efiling::logoPathToStore("/data/Logos/a.gif", "/DATA/"), "Logos/a.gif");
  EXPECT_EQ(tq::efiling::logoPathToStore("/other/a.gif", "/data"), "/other/a.gif");
}

// With both flags false, the POP3 and SMTP user names come from the Consentry address, the servers
// come from the vendor set, and the 587 switch replaces the vendor's port 25.
TEST(PresenterRules, VendorMailboxSettingsFollowTheEdition) {
  PRESENTERS_RECORD p{};
  p.CSQ_EMAILADDRESS = "csq@x.test";
  p.EFILEUSESMTP587PORT = 1;
  tq::efiling::applyMailboxRules(p, {"smtp.vendor", "pop.vendor", 25, 110}, false, false);
  EXPECT_EQ(p.CHEF_POP3_USERNAME.str(), "csq@x.test");
  EXPECT_EQ(p.CHEF_POP3_SERVER.str(), "pop.vendor");
  EXPECT_EQ(p.CHEF_SMTP_USERNAME.str(), "csq@x.test");
  EXPECT_EQ(p.CHEF_SMTP_PORT, 587);
  // With the presenter's own-settings switches on and both flags true, the server fields are
  // blanked and the 587 switch is cleared.
  p.EFILEUSEOWNPOPSETTINGS = p.EFILEUSEOWNSMTPSETTINGS = 1;
  tq::efiling::applyMailboxRules(p, {"smtp.vendor", "pop.vendor", 25, 110}, true, true);
  EXPECT_TRUE(p.CHEF_POP3_SERVER.blank());
  EXPECT_TRUE(p.CHEF_SMTP_SERVER.blank());
  EXPECT_EQ(p.EFILEUSESMTP587PORT, 0);
}

// The presenter's first address line is split at its first comma, dropping the space after it. Any
// later commas stay in line2, and a line without a comma leaves line2 empty.
TEST(RegisteredOffice, ThePresentersFirstLineSplitsAtItsFirstComma) {
  auto a = tq::efiling::officeOfPresenter("Suite 4, 10 High Street", "Town", "County", "AB1 2CD", "England", "GB-ENG");
  EXPECT_EQ(a.line1, "Suite 4");
  EXPECT_EQ(a.line2, "10 High Street");
  a = tq::efiling::officeOfPresenter("Suite 4, Floor 2, 10 High Street", "", "", "", "", "");
  EXPECT_EQ(a.line2, "Floor 2, 10 High Street");
  a = tq::efiling::officeOfPresenter("10 High Street", "", "", "", "", "");
  EXPECT_EQ(a.line1, "10 High Street");
  EXPECT_EQ(a.line2, "");
  // LLPs get the "LL AD01" form; any other company type shown here gets "AD01".
  EXPECT_EQ(tq::efiling::officeChangeForm("LLP"), "LL AD01");
  EXPECT_EQ(tq::efiling::officeChangeForm("Private limited by shares"), "AD01");
}

class PresenterFormTest : public EfilingTest {
 protected:
  // Company numbers are "0000000" plus the id. The old "Old Street" first line makes a moved
  // office easy to see.
  void addOfficeCompany(int id, const std::string& name, const std::string& type, uint8_t flag,
                        const std::string& add1 = "Old Street") {
    addCompany(id, name, "0000000" + std::to_string(id));
    COM.TYPECOMPANY = type;
    COM.REG_OFFICE_FLAG = flag;
    COM.ADD1 = add1;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // Reads every FILINGACTION row, in table order, as a pair of company name and form number.
  std::vector<std::pair<std::string, std::string>> reminders() {
    std::vector<std::pair<std::string, std::string>> out;
    FILINGACTION.set();
    while (FILINGACTION.next() == 0) out.emplace_back(FIA.COMPANYNAME.clip(), FIA.FORMNO.clip());
    return out;
  }
  // Opens the form on its own thread for the presenter `id` with `request`.
  int openForm(int id, int request) {
    // UpdatePresenter stays in its window, so it runs on its own thread. Request 1 starts from a
    // cleared record; any other request loads presenter `id` first. In these tests 1 opens "New
    // Presenter" and 2 opens "Amending Presenter Details".
    return rt::start([id, request](const rt::ThreadParameters&) {
      rt::TableUse use(PRESENTERS);
      PRESENTERS.clear();
      PRE.ID = id;
      if (request != 1) PRESENTERS.get(PRE.IDKEY);
      else PRESENTERS.clear();
      tq::GLOBALREQUEST = request;
      tq::UpdatePresenter();
    });
  }
};

// Alpha and Beta have their office at the presenter and an old address. Gamma's office is not at
// the presenter. Delta's office is at the presenter and its address already equals the presenter's
// address as split.
TEST_F(PresenterFormTest, AnAddressChangeMovesOfficesAndLeavesRemindersForThoseThatChanged) {
  addPresenter();
  PRE.ADD1 = "Suite 4, 10 High Street";
  PRE.ADD2 = "Town";
  PRE.POSTCODE = "AB1 2CD";
  ASSERT_EQ(PRESENTERS.put(), 0);
  addOfficeCompany(1, "Alpha Ltd", "Private", 1);
  addOfficeCompany(2, "Beta LLP", "LLP", 1);
  addOfficeCompany(3, "Gamma Ltd", "Private", 0);
  addOfficeCompany(4, "Delta Ltd", "Private", 1, "Suite 4");
  COMPANY.clear();
  COM.COMPANYID = 4;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  COM.ADD2 = "10 High Street";
  COM.ADD3 = "Town";
  COM.ADD5 = "AB1 2CD";
  ASSERT_EQ(COMPANY.put(), 0);

  // Only companies with REG_OFFICE_FLAG set are picked: 1, 2 and 4, not 3.
  auto ids = tq::efiling::companiesWithOfficeAtPresenter(1);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 4}));
  // The move is expected to return an empty list for these four companies.
  EXPECT_TRUE(tq::efiling::moveRegisteredOffices(1, ids).empty());
  // Delta's address was already right, so only Alpha and Beta get a reminder, and Beta, an LLP,
  // gets "LL AD01".
  EXPECT_EQ(reminders(), (std::vector<std::pair<std::string, std::string>>{{"Alpha Ltd", "AD01"}, {"Beta LLP", "LL AD01"}}));
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.ADD1.str(), "Suite 4");
  EXPECT_EQ(COM.ADD2.str(), "10 High Street");
  FILINGACTION.set();
  ASSERT_EQ(FILINGACTION.next(), 0);
  // The note gives the old and the new address, one field per CRLF line with a blank line between
  // parts; empty address fields are left out.
  EXPECT_EQ(FIA.NOTES.str(),
            "Change of Presenter's address caused Registered Office to change\r\n\r\nFrom:\r\nOld Street\r\n\r\nTo:\r\n"
            "Suite 4\r\n10 High Street\r\nTown\r\nAB1 2CD");
  COMPANY.clear();
  COM.COMPANYID = 3;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  // Gamma's office is not at the presenter, so its address is left alone.
  EXPECT_EQ(COM.ADD1.str(), "Old Street");
}

TEST_F(PresenterFormTest, TheCommsTestButtonWaitsForElevenCharactersAndAnAddress) {
  // A 10-character presenter ID keeps the comms test button disabled when the form opens.
  addPresenter(1, "1234567890", "AB12CD34EF5");
  int t = openForm(1, 2);
  driver().settle();
  int w = driver().window("Amending Presenter Details");
  ASSERT_NE(w, 0) << shownMessages();
  EXPECT_FALSE(driver().enabled(w, pform::COMMS_TEST));
  driver().type(w, pform::PRESENTERID, "12345678901");
  driver().settle();
  EXPECT_TRUE(driver().enabled(w, pform::COMMS_TEST));
  // Clearing the from-address disables the button again, even though the ID now has 11 characters.
  driver().type(w, pform::FROMEMAIL, "");
  driver().settle();
  EXPECT_FALSE(driver().enabled(w, pform::COMMS_TEST));
  driver().press(w, pform::CANCEL_BUTTON);
  driver().settle();
  // Cancelling asks for confirmation; Yes closes the form and ends its thread.
  driver().answer("Are you sure you want to cancel?", rt::BUTTON_YES);
  ASSERT_TRUE(rt::waitThread(t));
}

// The companies tab reads a page at a time over this presenter's companies
// alone: the count of all of them, both ends, the reversed order and the locator.
TEST_F(PresenterFormTest, TheCompaniesTabReadsAPageAtATime) {
  addPresenter(1);
  addPresenter(2);
  // Names are zero-padded, "CO 00" to "CO 59", so alphabetical order matches creation order.
  auto name = [](int i) { return std::string("CO ") + (i < 10 ? "0" : "") + std::to_string(i); };
  for (int i = 0; i < 60; ++i) addCompany(100 + i, name(i), "0100" + std::to_string(1000 + i), 1);
  // Presenter 2's companies would sort first as "AA OTHER", so if they appeared at the top the
  // list would not be limited to this presenter.
  for (int i = 0; i < 3; ++i) addCompany(200 + i, "AA OTHER " + std::to_string(i), "0200000" + std::to_string(i), 2);
  COMPANY.clear();
  COM.COMPANYID = 103;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  // Marking company 103, "CO 03", gives the fourth row, index 3, a ticked office icon.
  COM.REG_OFFICE_FLAG = 1;
  ASSERT_EQ(COMPANY.put(), 0);
  int t = openForm(1, 2);
  driver().settle();
  int w = driver().window("Amending Presenter Details");
  auto& d = driver();
  // ENTRIES shows the count of all 60 companies even though only one page is loaded.
  EXPECT_EQ(d.read(w, pform::ENTRIES), "60");
  auto rows = d.rows(w, pform::COMPANY_LIST);
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 60u) << "one page, not the whole table";
  EXPECT_EQ(d.cell(w, pform::COMPANY_LIST, 1, 1), "CO 00");
  EXPECT_EQ(rows[3].cells[1].icon, 1) << "the registered office at the presenter is ticked";
  EXPECT_EQ(rows[2].cells[1].icon, 0);
  d.scroll(w, pform::COMPANY_LIST, rt::EVENT_SCROLLBOTTOM);
  rows = d.rows(w, pform::COMPANY_LIST);
  EXPECT_EQ(rows.back().cells[0].text, "CO 59");
  d.clickHeading(w, pform::COMPANY_LIST, 1);
  // One click on the heading reverses the order and puts the UTF-8 « mark before its title; a
  // second click goes back to ascending order.
  EXPECT_EQ(d.heading(w, pform::COMPANY_LIST, 1), "\xC2\xAB" "Company");
  EXPECT_EQ(d.cell(w, pform::COMPANY_LIST, 1, 1), "CO 59");
  d.clickHeading(w, pform::COMPANY_LIST, 1);
  EXPECT_EQ(d.cell(w, pform::COMPANY_LIST, 1, 1), "CO 00");
  // Keystrokes posted to the list drive its locator, which ignores case and selects the first name
  // not below "co 4", that is "CO 40".
  for (char c : std::string("co 4"))
    d.postEvent(w, {rt::EVENT_ALERTKEY, w, pform::COMPANY_LIST, rt::ui::keyOfCharacter(char32_t(c)), std::string(1, c)});
  d.settle();
  const int at = d.selectedRow(w, pform::COMPANY_LIST);
  ASSERT_GT(at, 0);
  EXPECT_EQ(d.cell(w, pform::COMPANY_LIST, at, 1), "CO 40");
  d.press(w, pform::CANCEL_BUTTON);
  d.settle();
  ASSERT_TRUE(rt::waitThread(t));
}

// The comms test's answer carries the icon of its outcome.
TEST_F(PresenterFormTest, AFailedCommsTestShowsTheRejectIcon) {
  addPresenter(1, "12345678901", "AB12CD34EF5");
  // Port 1 on the local host makes the gateway call fail; the variable is removed at the end of
  // the test.
  setenv("TESSALON_CH_GATEWAY_HOST", "127.0.0.1:1", 1);
  int t = openForm(1, 2);
  auto& d = driver();
  d.settle();
  int w = d.window("Amending Presenter Details");
  ASSERT_TRUE(d.enabled(w, pform::COMMS_TEST));
  d.press(w, pform::COMMS_TEST);
  // The answer window appears only after the network transfer finishes, so the test waits for idle
  // transfers and settles, up to 100 rounds.
  for (int i = 0; i < 100 && !d.hasWindow("XML eFiling Comms Test"); ++i) {
    ASSERT_TRUE(rt::net::waitTransfersIdle());
    d.settle();
  }
  const int answer = d.window("XML eFiling Comms Test");
  EXPECT_EQ(d.read(answer, tq::kChoiceIcon), "F_reject.ico");
  EXPECT_TRUE(d.visible(answer, tq::kChoiceIcon));
  d.press(answer, tq::kChoiceFirstButton);
  d.press(w, pform::CANCEL_BUTTON);
  d.settle();
  ASSERT_TRUE(rt::waitThread(t));
  unsetenv("TESSALON_CH_GATEWAY_HOST");
}

// Only the postcode changes, and that is enough to count as an address change.
TEST_F(PresenterFormTest, SavingANewPostcodeAsksOnceAndMovesTheOffices) {
  addPresenter();
  addOfficeCompany(1, "Alpha Ltd", "Private", 1);
  int t = openForm(1, 2);
  driver().settle();
  int w = driver().window("Amending Presenter Details");
  ASSERT_NE(w, 0) << shownMessages();
  driver().type(w, pform::POSTCODE, "ZZ9 9ZZ");
  driver().press(w, pform::OK_BUTTON);
  driver().settle();
  // Exactly one message must be waiting, so the question is asked once.
  ASSERT_EQ(driver().pendingMessages().size(), 1u) << shownMessages();
  EXPECT_EQ(driver().pendingMessages()[0].title, "Change of Address");
  driver().answer(driver().pendingMessages()[0].text, rt::BUTTON_YES);
  driver().settle();
  // The progress window may or may not appear; if it does, a tick moves it on so the thread can
  // finish.
  if (driver().hasWindow("Processing Records")) driver().tick(driver().window("Processing Records"));
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(reminders(), (std::vector<std::pair<std::string, std::string>>{{"Alpha Ltd", "AD01"}}));
}

// The master password lives in the subscription record, and the entry typed differs from it only
// in case.
TEST_F(PresenterFormTest, AWrongMasterPasswordClosesTheFormAndLeavesNoNewPresenter) {
  SUBSCRIPTION.set();
  ASSERT_EQ(SUBSCRIPTION.next(), 0);
  SUB.OWN_PWRD = "Master1";
  ASSERT_EQ(SUBSCRIPTION.put(), 0);
  int t = openForm(0, 1);
  driver().settle();
  int w = driver().window("Enter Password");
  ASSERT_NE(w, 0);
  driver().type(w, 3, "master1");
  driver().press(w, 4);
  driver().settle();
  driver().answer("Incorrect Password - Access Denied!", rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(t));
  // A refused password writes no presenter and adds nothing to the send/receive log.
  EXPECT_EQ(PRESENTERS.records(), 0);
  EXPECT_TRUE(GLO::SENDRECEIVELOG.blank());
}

TEST_F(PresenterFormTest, ANewPresenterFilingOverTheGatewayIsSavedOnceConsentryIsOffAndTheRefusalSaysWhere) {
  int t = openForm(0, 1);
  driver().settle();
  int w = driver().window("New Presenter");
  ASSERT_NE(w, 0) << shownMessages();
  driver().type(w, pform::NAME, "First Presenter");
  // The form starts with Consentry on, so XML filing with an empty mailbox is refused.
  driver().chooseValue(w, pform::EFILE_OPTION, "XM");
  driver().type(w, pform::PRESENTERID, "12345678901");
  driver().type(w, pform::AUTHCODE, "AB12CD34EF5");
  driver().press(w, pform::OK_BUTTON);
  driver().settle();
  ASSERT_EQ(driver().pendingMessages().size(), 1u);
  EXPECT_EQ(driver().pendingMessages()[0].title, "Cannot Save Record");
  EXPECT_NE(driver().pendingMessages()[0].text.find(
                "Email Address: (Incoming Email A/c for Consentry) on the tab \"eFiling\", \"Consentry Email Settings\""),
            std::string::npos);
  driver().answer(driver().pendingMessages()[0].text, rt::BUTTON_OK);
  driver().settle();
  // After the refusal, focus moves to the first field named in it, the Consentry e-mail address.
  EXPECT_EQ(driver().focused(w), pform::CSQ_EMAIL);
  // Turning Consentry off asks for confirmation. Once answered Yes, OK saves; no settle is needed
  // because waitThread waits for the save to end the thread.
  driver().chooseValue(w, pform::CONSENTRY_OPTION, "0");
  driver().settle();
  ASSERT_EQ(driver().pendingMessages().size(), 1u);
  EXPECT_EQ(driver().pendingMessages()[0].title, "Consentry Disabled");
  driver().answer(driver().pendingMessages()[0].text, rt::BUTTON_YES);
  driver().press(w, pform::OK_BUTTON);
  ASSERT_TRUE(rt::waitThread(t));
  PRESENTERS.clear();
  ASSERT_EQ(PRESENTERS.set(), 0);
  ASSERT_EQ(PRESENTERS.next(), 0);
  EXPECT_EQ(PRE.NAME.clip(), "First Presenter");
  EXPECT_EQ(PRE.EFILEMETHOD.clip(), "XM");
  EXPECT_EQ(PRE.USECONSENTRY, 0);
  // The Consentry address stays blank after saving.
  EXPECT_TRUE(PRE.CSQ_EMAILADDRESS.blank());
}

TEST_F(PresenterFormTest, TheListTicksEfilingAndConsentryAndANewPresenterCancelledLeavesNothing) {
  // Presenter 1 is expected to show both ticks. Presenter 2, with e-filing "NO", shows neither,
  // although its USECONSENTRY is 1.
  addPresenter(1);
  PRE.USECONSENTRY = 1;
  ASSERT_EQ(PRESENTERS.put(), 0);
  addPresenter(2);
  PRE.EFILEMETHOD = "NO";
  PRE.USECONSENTRY = 1;
  ASSERT_EQ(PRESENTERS.put(), 0);
  int t = rt::start([](const rt::ThreadParameters&) { tq::PresenterList(); });
  driver().settle();
  int w = driver().window("Presenters");
  ASSERT_NE(w, 0);
  auto rows = driver().rows(w, tq::presenter_list::LIST);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells[2].icon, 1);
  EXPECT_EQ(rows[0].cells[3].icon, 1);
  EXPECT_EQ(rows[1].cells[2].icon, 0);
  EXPECT_EQ(rows[1].cells[3].icon, 0);
  driver().press(w, tq::presenter_list::NEW);
  driver().settle();
  int f = driver().window("New Presenter");
  ASSERT_NE(f, 0);
  driver().press(f, pform::CANCEL_BUTTON);
  driver().settle();
  // Cancelling a new, untouched form asks nothing and adds no row, so both the list and the table
  // still hold 2 presenters.
  EXPECT_TRUE(driver().pendingMessages().empty());
  EXPECT_EQ(driver().rows(w, tq::presenter_list::LIST).size(), 2u);
  driver().press(w, tq::presenter_list::CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(PRESENTERS.records(), 2);
}

}  // namespace

namespace {

// Keys typed 50 apart are added to the text in lower case. The gap of 350 before 'Z' starts a new
// text, and a key with no text of its own, here 0x2D, returns false.
TEST(PresenterListLocator, TypingFindsTheFirstNameNotLessAndAPauseStartsAfresh) {
  const std::vector<std::string> names = {"Adams", "Baker & Co", "baxter", "Young"};
  std::string text;
  int32_t last = 0;
  EXPECT_TRUE(tq::presenter_list::locatorKey(text, last, 'B', "b", 1000));
  EXPECT_TRUE(tq::presenter_list::locatorKey(text, last, 'A', "a", 1050));
  EXPECT_TRUE(tq::presenter_list::locatorKey(text, last, 'X', "x", 1100));
  // "bax" passes "Adams" and "Baker & Co" ('k' sorts before 'x') and stops at "baxter", row 3;
  // rows count from 1.
  EXPECT_EQ(tq::presenter_list::locatedRow(names, text), 3);
  // Backspace drops the last character, leaving "ba".
  EXPECT_TRUE(tq::presenter_list::locatorKey(text, last, rt::ui::KEY_BACKSPACE, "", 1150));
  EXPECT_EQ(text, "ba");
  EXPECT_TRUE(tq::presenter_list::locatorKey(text, last, 'Z', "z", 1500));
  EXPECT_EQ(text, "z");
  // "z" is above every name but "Young", which is row 4.
  EXPECT_EQ(tq::presenter_list::locatedRow(names, text), 4);
  EXPECT_FALSE(tq::presenter_list::locatorKey(text, last, 0x2D, "", 1510));
}

}  // namespace
