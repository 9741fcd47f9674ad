// Forms AD01 and AD02: one company or every company of a presenter, and the
// filing-action reminders removed only once the PDF exists.
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/presenters.h"
#include "forms_fixture.h"
#include "reports/engine/report_frame.h"
#include "reports/forms2009/filing_reminders.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Adds a filing-action reminder for a registration number and form; if add fails, its error text
// is printed.
void addReminder(int32_t id, const std::string& regNo, const std::string& formNo) {
  rt::TableUse use(FILINGACTION);
  FILINGACTION.clear();
  FIA.FILINGACTIONID = id;
  FIA.COMPANYREGNO = regNo;
  FIA.FORMNO = formNo;
  ASSERT_EQ(FILINGACTION.add(), 0) << FILINGACTION.errorText();
}

// Counts reminders for one form across all companies by scanning in id order. FORMNO is clipped
// before comparing, so trailing padding does not stop a match.
int reminders(const std::string& formNo) {
  rt::TableUse use(FILINGACTION);
  int n = 0;
  FILINGACTION.set(FILINGACTION_RECORD::BYFILINGACTIONID);
  while (FILINGACTION.next() == 0)
    if (FIA.FORMNO.clip() == formNo) ++n;
  return n;
}

// Four companies of presenter 7 with ids 10 to 13 and numbers 00000010 to 00000013. ALPHA LTD (i
// == 1) has REG_OFFICE_FLAG 0, and DELTA LLP is typed LLP. Insertion order differs from name
// order, so BRAVO printing before CHARLIE below reflects a sort by name.
void addPresenterCompanies() {
  rt::TableUse use(COMPANY);
  const char* names[] = {"CHARLIE LTD", "ALPHA LTD", "BRAVO LTD", "DELTA LLP"};
  for (int i = 0; i < 4; ++i) {
    COMPANY.clear();
    COM.COMPANYID = 10 + i;
    COM.NAME = names[i];
    COM.REGNO = "0000001" + std::to_string(i);
    COM.PRESENTER_ID = 7;
    COM.REG_OFFICE_FLAG = i == 1 ? 0 : 1;
    if (i == 3) COM.TYPECOMPANY = "LLP";
    COM.TQ_GUID = "GP" + std::to_string(i);
    COM.GUID_3RDPARTY = "XP" + std::to_string(i);
    ASSERT_EQ(COMPANY.add(), 0);
  }
}

// Cancel pressed at the second poll, after the first company printed.
struct CancelLater : tq::ReportProgressDisplay {
  int polls = 0;
  void open(const std::string&, const std::string&, const std::string&) override {}
  void setPercent(int, const std::string&) override {}
  // Counts each poll: the first returns false and every later one true, so the first company
  // finishes before the cancel takes effect.
  bool cancelPressed() override { return ++polls >= 2; }
  void close() override {}
};

}  // namespace

TEST_F(FormsTest, RegisteredOfficeForOneCompany) {
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    COM.ADD1 = "9 New Street";
    COM.ADD3 = "Leeds";
    COM.ADD5 = "LS1 1AA";
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // A reminder for this company's AD01, used to check that a NO INPUT run keeps it.
  addReminder(1, "01234567", "AD01");
  tq::COID = "1";
  // Set to 1 so the later expectation shows the form resets it to 0 when done.
  GLO::STATFORMTHREADRUNNING = 1;
  f::FormOutcome out = tq::FORM_AD01("", "", "NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(pdfPages(out.pdf), 2);
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"Change of registered office address", "New registered office address", "9 New Street",
                        "Leeds", "Section 87 of the", "05/10 Version 4.0", "CHFP000",
                        "Form AD01 for ACME WIDGETS LIMITED (Company No.01234567)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // Each address line ends in CRLF, blank ADD2 and ADD4 included, so the description keeps all
  // five lines.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form AD01 - Change of registered office address:\r\n9 New Street\r\n\r\nLeeds\r\n\r\nLS1 1AA\r\n");
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING.load(), 0);
  EXPECT_EQ(reminders("AD01"), 1);  // not asked to remove them
  EXPECT_EQ(events(), 0);
}

TEST_F(FormsTest, RegisteredOfficeForAPresentersCompanies) {
  addPresenterCompanies();
  // Reminders for CHARLIE (…10), BRAVO (…12, both AD01 and AD02) and ALPHA (…11). Only the AD01
  // reminders of companies actually printed are expected to go.
  addReminder(1, "00000010", "AD01");
  addReminder(2, "00000012", "AD01");
  addReminder(3, "00000012", "AD02");
  addReminder(4, "00000011", "AD01");
  {
    rt::TableUse use(PRESENTERS);
    PRESENTERS.clear();
    PRE.ID = 7;
    ASSERT_EQ(PRESENTERS.get(PRESENTERS_RECORD::IDKEY), 0);
    // The two spaces after the comma exercise the split, which yields "Filing House" and "1 Filing
    // Street" as separate parts.
    PRE.ADD1 = "Filing House,  1 Filing Street";
    ASSERT_EQ(PRESENTERS.put(), 0);
  }
  GLO::PRESENTERID = 7;
  GLO::INCLUDEALL = 0;
  GLO::PRINTBLANKADDRESS = 0;
  // Cancelled after the first company: no PDF, and every reminder kept.
  CancelLater cancel;
  f::hooks().progress = [&]() -> tq::ReportProgressDisplay* { return &cancel; };
  // One record per cycle makes the display poll after each company, so CancelLater cancels after
  // the first.
  f::hooks().recordsPerCycle = 1;
  f::FormOutcome out = tq::FORM_AD01("1", "Y", "NO INPUT");
  // Restores the hooks so the later runs are not cancelled.
  f::hooks().progress = nullptr;
  f::hooks().recordsPerCycle = 25;
  EXPECT_FALSE(fs::exists(out.pdf));
  // All three AD01 reminders remain because no PDF was made.
  EXPECT_EQ(reminders("AD01"), 3);
  // Completed: companies whose office is at the presenter, in name order, one PDF; their reminders go.
  out = tq::FORM_AD01("1", "Y", "");
  ASSERT_TRUE(fs::exists(out.pdf));
  // Two pages per company, for BRAVO and CHARLIE only.
  EXPECT_EQ(pdfPages(out.pdf), 4);
  const std::string text = pdfText(out.pdf);
  const size_t bravo = text.find("BRAVO LTD"), charlie = text.find("CHARLIE LTD");
  ASSERT_NE(bravo, std::string::npos);
  ASSERT_NE(charlie, std::string::npos);
  EXPECT_LT(bravo, charlie);
  EXPECT_EQ(text.find("ALPHA LTD"), std::string::npos);
  EXPECT_EQ(text.find("DELTA LLP"), std::string::npos);
  EXPECT_NE(text.find("Filing House"), std::string::npos);
  EXPECT_NE(text.find("1 Filing Street"), std::string::npos);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Multiple Forms AD01 - Change of registered office address");
  EXPECT_EQ(handed.size(), 1u);
  EXPECT_EQ(reminders("AD01"), 1);  // ALPHA's stays
  EXPECT_EQ(reminders("AD02"), 1);
  // Blank address: section 2 empty on every form.
  GLO::PRINTBLANKADDRESS = 1;
  GLO::INCLUDEALL = 1;
  // INCLUDEALL widens the run to every presenter company except the LLP: four companies at two
  // pages each.
  out = tq::FORM_AD01("", "Y", "NO INPUT");
  // Every company of the presenter but the LLP, ACME WIDGETS included.
  EXPECT_EQ(pdfPages(out.pdf), 8);
  // The presenter's address stands only in the presenter blocks.
  const std::string blank = pdfText(out.pdf);
  size_t count = 0;
  for (size_t at = blank.find("Filing Street"); at != std::string::npos; at = blank.find("Filing Street", at + 1))
    ++count;
  // Four matches, one per form, so with PRINTBLANKADDRESS set the presenter address does not fill
  // section 2.
  EXPECT_EQ(count, 4u);
  // Restores the globals so later tests start from the same state.
  GLO::PRINTBLANKADDRESS = 0;
  GLO::INCLUDEALL = 0;
}

TEST_F(FormsTest, SailAddressAndCommaSplit) {
  {
    rt::TableUse use(REGISTERS);
    REGISTERS.clear();
    REG.COMPANYID = 1;
    REG.SAIL_ADD1 = "Records Store";
    REG.SAIL_TOWN = "York";
    REG.SAIL_POSTCODE = "YO1 7HH";
    ASSERT_EQ(REGISTERS.add(), 0);
  }
  tq::COID = "1";
  f::FormOutcome out = tq::FORM_AD02("", "", "NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  const std::string text = pdfText(out.pdf);
  EXPECT_NE(text.find("Notification of single alternative inspection location (SAIL)"), std::string::npos);
  EXPECT_NE(text.find("Records Store"), std::string::npos);
  // Unlike AD01, the AD02 description has no CRLF after the postcode.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form AD02 - Notification of single alternative inspection location (SAIL):\r\nRecords Store\r\n\r\n"
            "York\r\n\r\nYO1 7HH");
  using P = std::pair<std::string, std::string>;
  // The first comma splits the text and the spaces after it are dropped. With no comma the second
  // part is empty. A leading comma gives an empty first part and keeps later commas in the second.
  EXPECT_EQ(f::splitAtFirstComma("House,  Street"), P("House", "Street"));
  EXPECT_EQ(f::splitAtFirstComma("No comma"), P("No comma", ""));
  EXPECT_EQ(f::splitAtFirstComma(", Street, Town"), P("", "Street, Town"));
}
