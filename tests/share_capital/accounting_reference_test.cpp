// The change of accounting reference date: month names, the form produced and
// the provision handed to it, and the window's change of the company record.
#include <gtest/gtest.h>

#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/share_capital/accounting_reference_rules.h"
#include "main/share_capital/accounting_reference_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;
using rt::ui::TestDriver;

TEST(AccountingReference, MonthsFormsAndProvisions) {
  // Gives the full English name of the date's month, and "" for date 0.
  EXPECT_EQ(sc::monthName(rt::makeDate(31, 3, 2021)), "March");
  EXPECT_EQ(sc::monthName(rt::makeDate(1, 12, 2021)), "December");
  EXPECT_EQ(sc::monthName(0), "");
  const int32_t before = rt::makeDate(30, 9, 2009), after = rt::makeDate(1, 10, 2009);
  // A company before 1 Oct 2009 gets F225 unless the third argument is 2, which gives AA01. From
  // that day on it gets AA01, and LLPs get LLP225 or LLAA01.
  EXPECT_EQ(sc::referenceForm(false, before, 0), sc::ReferenceForm::F225);
  EXPECT_EQ(sc::referenceForm(false, before, 2), sc::ReferenceForm::AA01);
  EXPECT_EQ(sc::referenceForm(false, after, 0), sc::ReferenceForm::AA01);
  EXPECT_EQ(sc::referenceForm(true, before, 0), sc::ReferenceForm::LLP225);
  EXPECT_EQ(sc::referenceForm(true, after, 0), sc::ReferenceForm::LLAA01);
  // "NA" gives no provision. Other codes pass through unchanged for companies; for LLPs c1 maps to
  // 3a, c3 to 3c and c4 to nothing.
  EXPECT_EQ(sc::provisionFor("NA", false), "");
  EXPECT_EQ(sc::provisionFor("c4", false), "c4");
  EXPECT_EQ(sc::provisionFor("c1", true), "3a");
  EXPECT_EQ(sc::provisionFor("c3", true), "3c");
  EXPECT_EQ(sc::provisionFor("c4", true), "");
}

class AccountingReferenceWindow : public MembersTest {};

TEST_F(AccountingReferenceWindow, OkCarriesTheNewDateIntoTheCompanyAndStartsTheForm) {
  // The atomic is static, so the capture-free lambda can count starts made on the window's thread.
  static std::atomic<int> started{0};
  // A counting procedure is registered under FORM_LLAA01, so pressing OK records a start instead
  // of producing the form.
  tq::registerProcedure(tq::proc::FORM_LLAA01, [](const rt::ThreadParameters&) { ++started; });
  COMPANY_RECORD result{};
  std::string reason;
  run(
      [&] {
        COMPANY.clear();
        COM.TYPECOMPANY = "LLP";
        COM.N1 = 5;
        tq::ACCREFDATE = 0;
        tq::ACCREFNEWDATE = 0;
        tq::Screen_AA01();
        result = COM;
        reason = tq::ACCREFREASON.clip();
      },
      [](TestDriver& d) {
        int w = d.window("Change of Accounting Reference Date");
        // Control 14 stays disabled until both dates have been typed.
        EXPECT_FALSE(d.enabled(w, 14));
        EXPECT_FALSE(d.visible(w, 13));  // no overseas provision for an LLP
        d.type(w, 2, "31/12/2020");
        d.type(w, 5, "31/03/2021");
        EXPECT_TRUE(d.enabled(w, 14));
        d.chooseValue(w, 8, "c1");
        d.press(w, 14);
      });
  EXPECT_EQ(started.load(), 1);
  // The new date becomes NEXTACSTODATE and gives the year-end day and month, N1 is reset to 0, and
  // the chosen c1 is handed over as 3a.
  EXPECT_EQ(result.NEXTACSTODATE, rt::makeDate(31, 3, 2021));
  EXPECT_EQ(result.N1, 0);
  EXPECT_EQ(result.YEAR_END_DAY, 31);
  EXPECT_EQ(result.YEAR_END_MONTH.clip(), "March");
  EXPECT_EQ(reason, "3a");
  EXPECT_EQ(tq::CANCELFLAG.clip(), "");
}
