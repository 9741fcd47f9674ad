/*
 * Connects the share-document hooks to answers and records held by the fixture, so document runs
 * can proceed without a person at the screen. SetUp first runs the register fixture's set-up, then
 * installs lambdas that capture this. TearDown clears those hooks before the base teardown, so no
 * lambda outlives the fixture it points into. The free helpers write dividends and waivers for
 * kCompany, copy a dividend into the hand-over globals that the document runs read, and read back
 * the SORT work table, which lets tests check what a run wrote there.
 */
#include "sharedocs_fixture.h"

#include <algorithm>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/events/ADDEVENT.h"
#include "runtime/core/decimal.h"
#include "runtime/storage/open_protocol.h"
#include "tests/pdf/run_program.h"

void ShareDocsTest::SetUp() {
  RegistersTest::SetUp();
  auto& h = tq::sharedocs::hooks();
  // Keeps each call's arguments and passes the PDF on to the office hooks' print options. An
  // events row is added only when the fixture both adds events and ticks the box, and the tick
  // also ends up in GLO::SAVECERTLOG.
  h.printOptions = [this](const std::string& pdf, const tq::sharedocs::PrintOptionsCall& call) {
    calls.push_back(call);
    tq::office::hooks().printOptions(pdf, call.company, call.defaultNoSave);
    if (addsEvent && ticksEventBox)
      tq::ADDEVENT(call.company, call.person, 0, call.member, "Report", "", "", "kept");
    GLO::SAVECERTLOG = ticksEventBox;
  };
  // The margin and dividend date windows answer through CANCELFLAG, while the Form 42 window
  // returns its answer.
  h.margins = [this] { tq::CANCELFLAG = marginsAnswer; };
  h.dividendDates = [this] { tq::CANCELFLAG = datesAnswer; };
  h.form42Dates = [this] { return form42Answer; };
}

void ShareDocsTest::TearDown() {
  // Resetting to default hooks has to come before the base teardown, because the installed lambdas
  // capture this.
  tq::sharedocs::hooks() = {};
  RegistersTest::TearDown();
}

// Gives 0 when nothing was handed over or pdfinfo prints no "Pages:" line. stoi skips the spaces
// after the six-character label.
int ShareDocsTest::lastPages() const {
  if (handed.empty()) return 0;
  auto r = tqtest::runProgram({"pdfinfo", handed.back().pdf});
  size_t at = r.output.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(r.output.substr(at + 6));
}

// Every dividend belongs to kCompany. The ASSERT stops only this helper, so a failed add lets the
// test carry on.
void addDividend(int32_t id, int32_t shareType, int32_t paid, int32_t registered, const std::string& rate,
                 const std::string& taxRate, const std::string& description) {
  rt::TableUse use(DIVIDENDS);
  DIVIDENDS.clear();
  DIV.DIVIID = id;
  DIV.COID = kCompany;
  DIV.SHARETYPEID = shareType;
  DIV.DATE = paid;
  DIV.REGISTERED_DATE = registered;
  DIV.RATE = rt::Decimal::fromText(rate);
  DIV.TAXRATE = rt::Decimal::fromText(taxRate);
  DIV.DESCRIPTION = description;
  ASSERT_EQ(DIVIDENDS.add(), 0) << DIVIDENDS.errorText();
}

// Fetches the dividend by its key and copies its share type, dates, rates and description into the
// hand-over globals that the document runs read.
void handOver(int32_t dividendId) {
  rt::TableUse use(DIVIDENDS);
  DIVIDENDS.clear();
  DIV.DIVIID = dividendId;
  ASSERT_EQ(DIVIDENDS.get(DIV.DIVIIDKEY), 0);
  tq::DIVIID = DIV.DIVIID;
  tq::WARRANT_SHARE_TYPEID = DIV.SHARETYPEID;
  tq::TO_DATE = DIV.REGISTERED_DATE;
  tq::WARRANT_PAY_DATE = DIV.DATE;
  tq::WARRANT_RATE = DIV.RATE.value();
  tq::WARRANT_TAX_RATE = DIV.TAXRATE.value();
  tq::WARRANT_DESCRIPTION = DIV.DESCRIPTION.clip();
}

// The member is stored as "M" plus its number. The type is "P" or "M", and only the matching value
// field is filled.
void addWaiver(int32_t dividend, int32_t member, bool percentage, const std::string& value) {
  rt::TableUse use(DIVI_WAIVERS);
  DIVI_WAIVERS.clear();
  DIVW.DIVIID = dividend;
  DIVW.MEMBER_CO_ID = "M" + std::to_string(member);
  DIVW.WAIVERTYPE = percentage ? "P" : "M";
  if (percentage) DIVW.PERCENTAGE = rt::Decimal::fromText(value);
  else DIVW.MONETARYVALUE = rt::Decimal::fromText(value);
  ASSERT_EQ(DIVI_WAIVERS.add(), 0) << DIVI_WAIVERS.errorText();
}

// Gives no rows when SORT cannot be positioned on S1_A_KEY; otherwise it reads to the end in that
// key's order.
std::vector<std::string> sortRows() {
  std::vector<std::string> rows;
  rt::TableUse use(SORT);
  if (SORT.set(SOR.S1_A_KEY) != 0) return rows;
  while (SORT.next() == 0)
    rows.push_back(SOR.S1.clip() + "|" + SOR.S2.clip() + "|" + SOR.S3.clip() + "|" + SOR.S4.clip() + "|" +
                   SOR.S5.clip());
  return rows;
}
