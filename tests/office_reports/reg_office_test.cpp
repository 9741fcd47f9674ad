// The registered office reports: address matching, reasons for inclusion,
// hidden companies, long names, letter groups, the options window and the
// no-data message.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/person/presenters.h"
#include "office_fixture.h"
#include "reports/office/reg_office_options.h"
#include "reports/office/reg_office_reports.h"
#include "reports/office/reg_office_rules.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

namespace {

using namespace tq::office;

// The address keys match across punctuation and case, but a county on one side only breaks the
// match. The options listed positionally show that a false third field drops the indicator, and a
// false first field excludes a company that qualifies by its flag alone. A presenter with no
// address, or only punctuation, matches nothing, and two blank keys never match.
TEST(RegOfficeMatching, Cases) {
  const std::string leeds = presenterAddressKey("1 HIGH ST", "LEEDS", "", "LS1 1AA");
  struct Case {
    const char* what;
    RegOfficeOptions options;
    std::string presenter, reg;
    uint8_t flag;
    bool included;
    const char* indicator;
  } cases[] = {
      {"register at the presenter, punctuation and case aside", {}, leeds,
       registerAddressKey("1 High St.", "", "Leeds", "", "LS1 1AA"), 0, true, ""},
      {"county on one side only", {}, leeds, registerAddressKey("1 High St.", "", "Leeds", "West Yorkshire", "LS1 1AA"),
       0, false, ""},
      {"registered office flag", {}, leeds, "", 1, true, "\u00AE"},
      {"flag, indicator off", {true, true, false, true}, leeds, "", 1, true, ""},
      {"flag, but only registers asked for", {false, true, true, true}, leeds, "", 1, false, ""},
      {"presenter without an address", {}, presenterAddressKey("", "", "", ""), "", 1, false, ""},
      {"presenter address of punctuation only", {}, presenterAddressKey(" - ", ".", "", ""), "", 1, false, ""},
      {"both registers blank never match", {false, true, true, true}, leeds, "", 0, false, ""},
  };
  for (const Case& c : cases) {
    RegOfficeDecision d = regOfficeDecision(c.options, c.presenter, c.reg, c.flag);
    EXPECT_EQ(d.included, c.included) << c.what;
    EXPECT_EQ(d.indicator, c.indicator) << c.what;
  }
  // The title follows the two ticks: both, either one, or neither giving "".
  EXPECT_EQ(regOfficeTitle(true, true), "Registered Office / Location of Statutory Registers of:");
  EXPECT_EQ(regOfficeTitle(true, false), "Registered Office of:");
  EXPECT_EQ(regOfficeTitle(false, true), "Location of Statutory Registers of:");
  EXPECT_EQ(regOfficeTitle(false, false), "");
}

class RegOfficeTest : public OfficeTest {
 protected:
  // Presenter 1's address matches company 2's register. Presenter 2 has no address. Company 1 is
  // flagged and has a long correspondence address. Company 3's presenter has no address, company 4
  // is archived, and companies 5 and 6 are flagged at presenter 1.
  void SetUp() override {
    OfficeTest::SetUp();
    rt::openTable(REGISTERS, true);
    REGISTERS.close();
    addPresenter(1, "Alpha Filings", "1 HIGH ST", "LEEDS", "", "LS1 1AA");
    addPresenter(2, "No Address");
    addCompany(1, "OFFICE LTD", [] {
      COM.PRESENTER_ID = 1;
      COM.REG_OFFICE_FLAG = 1;
      // Both the start and the end of this name are expected in the text, so it wraps onto two
      // lines.
      COM.CORRESPADDRESS = "OFFICE LIMITED, THE COMPANY WITH A VERY LONG NAME THAT NEEDS TWO LINES ON THE PAGE";
    });
    addCompany(2, "MEMBERS LTD", [] { COM.PRESENTER_ID = 1; });
    addCompany(3, "NOADDRESS LTD", [] {
      COM.PRESENTER_ID = 2;
      COM.REG_OFFICE_FLAG = 1;
    });
    addCompany(4, "hidden ltd", [] {
      COM.PRESENTER_ID = 1;
      COM.REG_OFFICE_FLAG = 1;
      COM.ARCHIVE_FLAG = 1;
    });
    addCompany(5, "ALPHA LTD", [] {
      COM.PRESENTER_ID = 1;
      COM.REG_OFFICE_FLAG = 1;
    });
    addCompany(6, "acme ltd", [] {
      COM.PRESENTER_ID = 1;
      COM.REG_OFFICE_FLAG = 1;
    });
    // Company 2's member register is at presenter 1's address, written in other case and with a
    // full stop.
    rt::TableUse r(REGISTERS);
    REGISTERS.clear();
    REG.COMPANYID = 2;
    REG.MEMBER_ADD1 = "1 High St.";
    REG.MEMBER_TOWN = "Leeds";
    REG.MEMBER_POSTCODE = "LS1 1AA";
    ASSERT_EQ(REGISTERS.add(), 0);
  }
};

TEST_F(RegOfficeTest, PresenterReportMarksRegisteredOfficesOnly) {
  printRegOfficeAtPresenter({}, "Registered Office / Location of Statutory Registers of:");
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  std::string text = lastText();
  for (const char* s : {"Registered Office / Location of Statutory Registers of:", "MEMBERS LTD", "ALPHA LTD",
                        "acme ltd", "OFFICE LIMITED, THE COMPANY WITH A VERY LONG NAME", "ON THE PAGE",
                        "\u00AE = Registered Office at Presenter", "For ALL presenters", "Page 1"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  EXPECT_EQ(text.find("NOADDRESS"), std::string::npos);
  EXPECT_EQ(text.find("hidden ltd"), std::string::npos);
  // Returns the text from the start of a company's line up to its name, where the indicator would
  // be printed.
  auto line = [&](const std::string& n) {
    size_t at = text.find(n);
    size_t start = text.rfind('\n', at);
    return text.substr(start + 1, at - start - 1);
  };
  EXPECT_NE(line("ALPHA LTD").find("\u00AE"), std::string::npos);
  // A company included through its register alone carries no indicator.
  EXPECT_EQ(line("MEMBERS LTD").find("\u00AE"), std::string::npos) << "qualifies by its register only";

  // With ARCH at 1 the archived company appears, and a heading says archived companies are
  // included.
  tq::ARCH = 1;
  printRegOfficeAtPresenter({}, "Registered Office of:");
  text = lastText();
  EXPECT_NE(text.find("hidden ltd"), std::string::npos);
  EXPECT_NE(text.find("Including Archived Companies"), std::string::npos);
}

// Expected order: "acme ltd", then "ALPHA LTD", then company 1, which prints under its
// correspondence name "OFFICE LIMITED...". So the letter groups and their order ignore case.
// MEMBERS LTD, which qualifies by its register only, is not expected.
TEST_F(RegOfficeTest, SinglePresenterGroupsByInitialLetterIgnoringCase) {
  tq::COID = "1";
  tq::PRINT_REG_OFF_AT_PR_SINGLE();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  std::string text = lastText();
  EXPECT_NE(text.find("Registered Office of:"), std::string::npos);
  size_t a = text.find("acme ltd"), b = text.find("ALPHA LTD"), o = text.find("OFFICE LIMITED");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos && o != std::string::npos) << text;
  EXPECT_TRUE(a < b && b < o) << text;
  EXPECT_EQ(text.find("MEMBERS LTD"), std::string::npos);
  EXPECT_EQ(text.find("hidden ltd"), std::string::npos);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Registered Office at Single Presenter.");
}

// A presenter whose only company is archived gets the no-data message and no PDF.
TEST_F(RegOfficeTest, PresenterWhoseOnlyCompaniesAreHiddenGetsTheMessage) {
  addPresenter(3, "Gamma");
  addCompany(7, "GONE LTD", [] {
    COM.PRESENTER_ID = 3;
    COM.REG_OFFICE_FLAG = 1;
    COM.ARCHIVE_FLAG = 1;
  });
  tq::COID = "3";
  tq::PRINT_REG_OFF_AT_PR_SINGLE();
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

// Every Result field starts at 9, so an output the window never writes can be told apart from 0.
TEST_F(RegOfficeTest, OptionsWindowTitlesOkAndCancel) {
  namespace regopt = tq::reg_office_options;
  rt::ui::TestDriver ui;
  struct Result {
    uint8_t office = 9, members = 9, indicator = 9, footer = 9;
    std::string title;
  };
  // The options window is opened on a started thread and settle lets it appear before it is looked
  // up by title.
  auto open = [&](Result& r) {
    rt::start([&r](const rt::ThreadParameters&) {
      r.title = tq::PRINT_REG_OFFICE_OPTIONS(r.office, r.members, r.indicator, r.footer);
    });
    ui.settle();
    return ui.window("Report Options");
  };
  Result ok;
  int w = open(ok);
  // The title follows the two ticks until text is typed into it.
  EXPECT_EQ(ui.read(w, regopt::TITLE), "Registered Office / Location of Statutory Registers of:");
  ui.check(w, regopt::REG_MEMBERS, false);
  EXPECT_EQ(ui.read(w, regopt::TITLE), "Registered Office of:");
  ui.check(w, regopt::REG_OFFICE, false);
  EXPECT_EQ(ui.read(w, regopt::TITLE), "");
  // With both boxes unticked, OK is disabled.
  EXPECT_FALSE(ui.enabled(w, regopt::OK_BUTTON));
  ui.check(w, regopt::REG_MEMBERS, true);
  EXPECT_EQ(ui.read(w, regopt::TITLE), "Location of Statutory Registers of:");
  ui.type(w, regopt::TITLE, "Registers kept by us");
  ui.check(w, regopt::SHOW_FOOTER, false);
  ui.press(w, regopt::OK_BUTTON);
  ui.settle();
  // The typed title, the ticks as left, and the unticked footer all come back after OK.
  EXPECT_EQ(ok.title, "Registers kept by us");
  EXPECT_EQ(ok.office, 0);
  EXPECT_EQ(ok.members, 1);
  EXPECT_EQ(ok.indicator, 1);
  EXPECT_EQ(ok.footer, 0);

  // Cancel sets office and members to 0 but leaves indicator and footer at their starting 9.
  Result cancel;
  w = open(cancel);
  ui.press(w, regopt::CANCEL_BUTTON);
  ui.settle();
  EXPECT_EQ(cancel.office, 0);
  EXPECT_EQ(cancel.members, 0);
  EXPECT_EQ(cancel.indicator, 9) << "left as it was";
  EXPECT_EQ(cancel.footer, 9);
}

}  // namespace
