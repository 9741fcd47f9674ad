// Forms 287, 190, 353, 318 and 325: the margins prompt and its cancel, the
// batch mode, the presenter block, the multiple-forms mode with the
// presenter's address, the strike-outs of form 190 and the flag of the
// select-form window.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/person/presenters.h"
#include "old_forms_fixture.h"
#include "reports/forms2009/form_run.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/margins_controls.h"
#include "reports/forms_pre2009/margins_window.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Loads the company by COMPANYIDKEY, lets edit change the COM buffer and writes it back with put.
// A failed ASSERT here returns only from this helper, not from the test.
void editCompany(int32_t id, const std::function<void()>& edit) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = id;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  edit();
  ASSERT_EQ(COMPANY.put(), 0);
}

// Adds a company tied to presenter 7 with the given registered-office flag. REGNO takes the last
// digit of the id, so 42 gives "09000002". ADD1 is "Own Office", which the multiple-forms test
// expects never to print.
void addPresenterCompany(int32_t id, const std::string& name, uint8_t regOfficeFlag) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = name;
  COM.REGNO = "0900000" + std::to_string(id % 10);
  COM.PRESENTER_ID = 7;
  COM.REG_OFFICE_FLAG = regOfficeFlag;
  COM.ADD1 = "Own Office";
  COM.TQ_GUID = "GM" + std::to_string(id);
  COM.GUID_3RDPARTY = "XM" + std::to_string(id);
  ASSERT_EQ(COMPANY.add(), 0);
}

// Presenter 7 must already exist, since get has to return 0 before ADD1 and the trade are
// rewritten.
void setPresenterAddress(const std::string& add1) {
  rt::TableUse use(PRESENTERS);
  PRESENTERS.clear();
  PRE.ID = 7;
  ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
  PRE.ADD1 = add1;
  PRE.TRADE = "Filing Agents";
  ASSERT_EQ(PRESENTERS.put(), 0);
}

}  // namespace

// Replaces the fixture's answering hook with the real margins window, runs F287 on a thread and
// presses that window's Cancel through the test driver.
TEST_F(OldFormsTest, Form287CancelledInTheMarginsWindowWritesNothing) {
  rt::ui::TestDriver d;
  f::hooks().margins = [] { tq::MARGINS(); };
  tq::COID = "1";
  f::FormOutcome out;
  int thread = rt::start([&out](const rt::ThreadParameters&) {
    out = tq::F287();
    tq::CANCELFLAG = std::to_string(tq::GLOBALRESPONSE);  // the thread's own response, read back below
  });
  // settle lets the thread open the window before press looks it up by title.
  d.settle();
  d.press(d.window("Form Margin Adjustment"), tq::margins::CANCEL_BUTTON);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(out.response, f::CANCELLED);
  // A cancel gives a response of 2, as form 391's cancel does.
  EXPECT_EQ(tq::CANCELFLAG.clip(), "2");
  EXPECT_FALSE(fs::exists(out.pdf));
  EXPECT_TRUE(handed.empty());
  // A cancelled F287 clears the flag that the fixture set to 1.
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
}

// Without a prompt, the margin of 25/100 must come back as "0.25", and the PDF must stay at
// PDF_FILENAME rather than be handed on.
TEST_F(OldFormsTest, Form287InBatchModeLeavesItsPdfWithTheAddress) {
  editCompany(1, [] {
    COM.ADD1 = "9 New Street";
    COM.ADD3 = "Leeds";
    COM.ADD5 = "LS1 1AA";
    COM.ADD_COUNTRY = "England";
  });
  tq::COID = "1";
  tq::LEFT_MARGIN = rt::Decimal(25) / rt::Decimal(100);
  f::FormOutcome out = tq::F287("NO INPUT");
  EXPECT_EQ(marginsAsked, 0);
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
  EXPECT_TRUE(handed.empty());
  ASSERT_TRUE(fs::exists(tq::PDF_FILENAME.clip()));
  EXPECT_EQ(tq::LEFT_MARGIN.value().toString(2), "0.25");
  // The address prints one field per line: ADD1, empty ADD2, ADD3, empty ADD4, ADD5, country.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form 287 - Change in situation or address of Registered Office:\r\n9 New Street\r\n\r\nLeeds\r\n\r\n"
            "LS1 1AA\r\nEngland");
  EXPECT_EQ(pdfPages(out.pdf), 1);
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"287", "Change in situation or address of", "01234567", "ACME WIDGETS LIMITED",
                        "9 New Street", "LS1 1AA", "Pat Presenter & Co", "1 Filing Street Cardiff Glamorgan",
                        "CF14 3UZ", "DX 1234", "You do not have to give any contact", "CHFP", "10/03"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(tq::A1.clip(), "Pat Presenter & Co");
  // The long name is filled in the buffer only.
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  // After reloading the stored record, CORRESPADDRESS is still empty.
  EXPECT_TRUE(COM.CORRESPADDRESS.view().empty());
}

TEST_F(OldFormsTest, PresenterBlockPrintsOnlyWithThePresenterSwitch) {
  tq::COID = "1";
  // The fixture's margins hook copies this 0 into PRESENTER_FLAG. The presenter's name and A1 then
  // stay empty, but the explanatory text still prints.
  promptPresenterFlag = 0;
  f::FormOutcome out = tq::F287();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(marginsAsked, 1);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.companyId, 1);
  EXPECT_EQ(tq::A1.clip(), "");
  const std::string text = lastText();
  EXPECT_EQ(text.find("Pat Presenter"), std::string::npos);
  EXPECT_NE(text.find("You do not have to give any contact"), std::string::npos);
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
}

// Companies 40 and 42 carry the flag and 41 does not. With INCLUDEALL 0 only the flagged ones
// print, one page each, XRAY before ZULU. The presenter's ADD1 is split at its first comma into
// the address boxes.
TEST_F(OldFormsTest, MultipleFormsPrintThePresentersCompaniesAtItsAddress) {
  addPresenterCompany(40, "ZULU LTD", 1);
  addPresenterCompany(41, "YANKEE LTD", 0);
  addPresenterCompany(42, "XRAY LTD", 1);
  setPresenterAddress("Suite 4, Filing House, Dock Road");
  GLO::PRESENTERID = 7;
  GLO::INCLUDEALL = 0;
  tq::PRESENTER_FLAG = 0;  // the presenter's address then prints only in the address boxes
  f::FormOutcome out = tq::F287("NO INPUT", "Y");
  ASSERT_EQ(out.response, f::COMPLETED);
  // Company 1 of the fixture has the presenter but not the flag.
  EXPECT_EQ(pdfPages(out.pdf), 2);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Multiple Forms 287 - Change in situation or address of Registered Office");
  std::string text = pdfText(out.pdf);
  EXPECT_LT(text.find("XRAY LTD"), text.find("ZULU LTD"));
  EXPECT_EQ(text.find("YANKEE LTD"), std::string::npos);
  EXPECT_NE(text.find("Suite 4"), std::string::npos);
  EXPECT_NE(text.find("Filing House, Dock Road"), std::string::npos);
  EXPECT_EQ(text.find("Own Office"), std::string::npos);

  // With INCLUDEALL 1, all four of presenter 7's companies print, company 1 and YANKEE included.
  // The blank-address switch keeps the presenter's address out, and it is reset straight after the
  // call so later steps run without it.
  GLO::PRINTBLANKADDRESS = 1;
  GLO::INCLUDEALL = 1;
  out = tq::F353("NO INPUT", "Y");
  GLO::PRINTBLANKADDRESS = 0;
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(pdfPages(out.pdf), 4);
  text = pdfText(out.pdf);
  EXPECT_EQ(text.find("Suite 4"), std::string::npos);
  EXPECT_NE(text.find("The register of members is kept at:"), std::string::npos);

  // No company of the presenter flagged: nothing printed.
  GLO::INCLUDEALL = 0;
  GLO::PRESENTERID = 99;
  out = tq::F287("NO INPUT", "Y");
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_FALSE(fs::exists(out.pdf));
}

TEST_F(OldFormsTest, Form190StrikesOutWhatTheOptionsRuleOut) {
  {
    rt::TableUse use(REGISTERS);
    REGISTERS.clear();
    REG.COMPANYID = 1;
    REG.DEB_ADD1 = "3 Bond Street";
    REG.DEB_TOWN = "Bristol";
    ASSERT_EQ(REGISTERS.add(), 0);
  }
  tq::COID = "1";
  singleFlag = 0;
  duplicateFlag = 1;
  debentures = "Secured loan stock 2030";
  f::FormOutcome out = tq::F190();
  ASSERT_EQ(out.response, f::COMPLETED);
  // Form 190 asks its own window instead of the margins window.
  EXPECT_EQ(f190Asked, 1);
  EXPECT_EQ(marginsAsked, 0);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form 190 - Location of register of debenture holders:\r\n3 Bond Street\r\n\r\nBristol\r\n\r\n");
  std::string text = lastText();
  EXPECT_NE(text.find("Secured loan stock 2030"), std::string::npos);
  EXPECT_NE(text.find("3 Bond Street"), std::string::npos);
  // With single 0 and duplicate 1, the dashes come from the multi-register wording and "are".
  EXPECT_NE(text.find("-----"), std::string::npos);

  // Batch: the options preset, the presenter block printed whatever the switch was.
  tq::PRESENTER_FLAG = 0;
  tq::TEMPTEXT = "left over";
  out = tq::F190("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(tq::SINGLEFLAG, 99);
  EXPECT_EQ(tq::DUPLICATEFLAG, 0);
  EXPECT_EQ(tq::PRESENTER_FLAG, 1);
  text = pdfText(out.pdf);
  EXPECT_EQ(text.find("left over"), std::string::npos);
  EXPECT_NE(text.find("Pat Presenter"), std::string::npos);
}

TEST_F(OldFormsTest, RegisterFormsWithoutRegistersRecordPrintEmptyBoxes) {
  tq::COID = "1";
  f::FormOutcome out = tq::F318();
  ASSERT_EQ(out.response, f::COMPLETED);
  // With no REGISTERS row, the five address fields after the heading are all empty, which leaves
  // five line breaks.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Form 318 - Location of directors service contracts:\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
  EXPECT_NE(lastText().find("Location of directors' service"), std::string::npos);
  // Form 325 leaves the select-form window's flag alone.
  GLO::STATFORMTHREADRUNNING = 1;
  // Unlike F318, F325 keeps the flag at 1.
  out = tq::F325();
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 1);
  // A company that does not exist: nothing, silently.
  tq::COID = "77";
  out = tq::F325();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_FALSE(fs::exists(out.pdf));
  EXPECT_TRUE(messages().empty());
}
