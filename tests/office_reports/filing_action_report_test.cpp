// The filing-action reminder report and its extract: owners, form names,
// the action filter, reminders whose company or officer cannot be read, the
// user-date settings the extract reads itself, and the no-data message.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reportsort.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "office_fixture.h"
#include "reports/office/filing_action_report.h"
#include "reports/office/filing_action_rules.h"
#include "reports/office/report_sort.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using tq::office::reminderFormName;

// Each case passes a form number, notes and officer kind to reminderFormName and expects a name
// back. A blank form number uses the notes, with each CR and LF becoming a blank: "Send
// the\r\nminutes" gives "Send the  minutes". Form numbers match case-sensitively, so "363A" gives
// "". Trailing blanks are ignored, so "288b  " still matches. The kind is appended after the fixed
// text, so an empty kind leaves "Appointment of " with its trailing blank.
TEST(ReminderFormNames, ByFormNumber) {
  struct Case {
    const char *form, *notes, *kind, *name;
  } cases[] = {
      {"", "Send the\r\nminutes", "", "Send the  minutes"},
      {"363a", "", "", "Annual Return"},
      {"363A", "", "", ""},  // capital letter: no match
      {"AP01", "", "", ""},
      {"288a", "", "Company Secretary", "Appointment of Company Secretary"},
      {"288a", "", "", "Appointment of "},
      {"288b  ", "", "Director", "Termination of Appointment of Director"},
      {"LLP288c", "", "", "Change of Particulars of a Member of an LLP"},
      {"287", "", "", "Change of Registered Office Address"},
  };
  for (const Case& c : cases) EXPECT_EQ(reminderFormName(c.form, c.notes, c.kind), c.name) << c.form;
  // Notes used as the name are cut to 100 characters, so 150 x's come back as 100.
  EXPECT_EQ(reminderFormName("", std::string(150, 'x'), "").size(), 100u);
  // Day, month, hour, minute and second are all two digits (2 March, 09:05:07). A zero date and
  // zero time give an empty text, not a formatted zero.
  EXPECT_EQ(tq::office::createdText(rt::makeDate(2, 3, 2025), rt::makeTime(9, 5, 7)), "02/03/2025 09:05:07");
  EXPECT_EQ(tq::office::createdText(0, 0), "");
}

// Six reminders make up this fixture. Reminders 1, 2, 3 and 6 belong to company 1's registration
// "111". Reminder 4 belongs to the archived company 2, and reminder 5 to a registration with no
// company. One secretary gives reminder 2's officer something to resolve to.
class FilingActionReportTest : public OfficeTest {
 protected:
  void SetUp() override {
    OfficeTest::SetUp();
    // Each table the extract may read is opened once and closed, so it is in place in the scratch
    // data folder even when a test adds no row to it.
    for (rt::Table* t : std::initializer_list<rt::Table*>{&EF_LOG_HEADER, &FILINGACTION, &MINWIZ, &DIRECTORS, &PERSON}) {
      rt::openTable(*t, true);
      t->close();
    }
    // Registration "111" replaces addCompany's default, so that reminders can refer to this
    // company by a short number.
    addCompany(1, "ACME LTD", [] { COM.REGNO = "111"; COM.CLIENTREF = "A1"; });
    addCompany(2, "HIDDEN LTD", [] {
      COM.REGNO = "222";
      COM.ARCHIVE_FLAG = 1;
    });
    {
      // Reminder 2's officer reference "SEC-1" finds this row, and its flag supplies the kind in
      // "Appointment of Company Secretary". Reminder 6's "GONE" has no matching row.
      rt::TableUse d(DIRECTORS);
      DIRECTORS.clear();
      DIR.COMPANYID = 1;
      DIR.DIRECTORID = 7;
      DIR.UNIQUEREF = "SEC-1";
      DIR.DIRECTORFLAG = "Company Secretary";
      ASSERT_EQ(DIRECTORS.add(), 0);
    }
    // Event dates: 6 is in March, 2 in April, 1 in May and 3 in June. That gives the date order 6,
    // 2, 1, 3, with 4 (January) ahead of them once archived companies are allowed.
    addReminder(1, "111", "363a", rt::makeDate(1, 5, 2025));
    addReminder(2, "111", "288a", rt::makeDate(1, 4, 2025), "SEC-1", "P-9");
    addReminder(3, "111", "", rt::makeDate(1, 6, 2025), "", "", "Call the\r\nbank");
    addReminder(4, "222", "287", rt::makeDate(1, 1, 2025));        // hidden company
    addReminder(5, "999", "225", rt::makeDate(1, 2, 2025));        // no such company
    addReminder(6, "111", "288b", rt::makeDate(1, 3, 2025), "GONE"); // no such officer
  }
  // Every reminder gets the same stored company name and a fixed created date and time. The
  // company report expects that time as "01/01/2025 10:30:00".
  static void addReminder(int32_t id, const char* regNo, const char* form, int32_t eventDate,
                          const char* officer = "", const char* person = "", const char* notes = "") {
    rt::TableUse f(FILINGACTION);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = id;
    FIA.COMPANYREGNO = regNo;
    FIA.COMPANYNAME = "whatever";
    FIA.FORMNO = form;
    FIA.EVENTDATE = eventDate;
    FIA.DIRECTORUNIQUEREF = officer;
    FIA.PERSONUNIQUEREF = person;
    // The person reference is also stored as the filed-as name.
    FIA.PERSONFILEDAS = person;
    FIA.NOTES = notes;
    FIA.DATE = rt::makeDate(1, 1, 2025);
    FIA.TIME = rt::makeTime(10, 30, 0);
    ASSERT_EQ(FILINGACTION.add(), 0) << FILINGACTION.errorText();
  }
  // Runs the extract into REPORTSORT, then reads it back in BYSORTORDER and returns the reminder
  // ids. The TableUse keeps REPORTSORT open around both steps.
  std::vector<int32_t> extracted(const char* type, const char* id, const char* sort) {
    rt::TableUse s(REPORTSORT);
    tq::EXTRACTFILINGACTIONSORT(type, id, sort);
    std::vector<int32_t> ids;
    REPORTSORT.set(REPORTSORT_RECORD::BYSORTORDER);
    while (REPORTSORT.next() == 0) ids.push_back(RSRT.ID);
    return ids;
  }
};

// Sort "1" orders by form number, with the blank form first: "", "288a", "288b", "363a" gives 3,
// 2, 6, 1. Sort "6" orders by event date.
TEST_F(FilingActionReportTest, ExtractByOwnerLeavesOutUnreadableCompaniesAndHiddenOnes) {
  struct Case {
    const char *type, *id, *sort;
    std::vector<int32_t> rows;
  } cases[] = {
      {"COM", "111", "1", {3, 2, 6, 1}},      // by form number, blank first
      {"COM", "111", "6", {6, 2, 1, 3}},      // by event date
      {"PER", "P-9", "3", {2}},
      {"PER", "NOBODY", "3", {}},
      {"DIR", "SEC-1", "1", {2}},
      {"ALL", "", "6", {6, 2, 1, 3}},         // every owner; 4 hidden, 5 without a company
  };
  for (const Case& c : cases) EXPECT_EQ(extracted(c.type, c.id, c.sort), c.rows) << c.type << " " << c.id << " " << c.sort;
  // With ARCH at 1, archived company 2's January reminder 4 joins ahead of the others. Reminder 5
  // stays out because registration "999" has no company.
  tq::ARCH = 1;
  EXPECT_EQ(extracted("ALL", "", "6"), (std::vector<int32_t>{4, 6, 2, 1, 3}));
}

// The stored MINWIZ row holds DRED1 5, while the buffer left open below holds 100. The expected
// count shows that the extract's filter uses what it reads itself, not the open buffer.
TEST_F(FilingActionReportTest, ExtractReadsTheUserDateSettingsItself) {
  {
    rt::TableUse m(MINWIZ);
    MINWIZ.clear();
    MINWIZ.DRED1 = 5;
    ASSERT_EQ(MINWIZ.add(), 0);
  }
  {
    rt::TableUse c(COMPANY);
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    // Company 1's first user date is set ten days before today.
    COM.DATE1 = rt::today() - 10;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // OR with only user date 1 ticked.
  GLO::ACTIONFILTER_ANDOR = "OR";
  GLO::ACTIONFILTER_USERDATE1 = 1;
  // This TableUse stays open until the test ends, so the extract runs while this thread's buffer
  // still holds 100.
  rt::TableUse m(MINWIZ);
  MINWIZ.clear();
  MINWIZ.DRED1 = 100;  // what another window left in the buffer
  // All four reminders of registration "111" come out: 1, 2, 3 and 6.
  EXPECT_EQ(extracted("COM", "111", "1").size(), 4u);
}

// The company report shows the current company's name in its long description and lists only the
// reminders it can resolve fully.
TEST_F(FilingActionReportTest, CompanyReportPrintsFormNamesInOrder) {
  {
    rt::TableUse c(COMPANY);
    COM.COMPANYID = 1;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);  // the window's current company
  }
  // Sort 6 with true gives event date in reverse, as the headings "By Event Date" and "In Reverse
  // Order" expected below show.
  tq::office::printFilingActionReport("COM", "111", 6, true);
  // On failure, the shown messages are printed to explain why no PDF was handed over.
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Filing Action Reminder Report for Company: ACME LTD");
  std::string text = lastText();
  // "3 entries" counts reminders 1, 2 and 3. Reminder 6 is dropped because of its officer, and 4
  // and 5 belong to other registrations.
  for (const char* s : {"Filing Action Reminders", "By Event Date", "In Reverse Order", "3 entries", "Event Date",
                        "Date / Time Created", "Annual Return", "Appointment of Company Secretary", "Call the bank",
                        "01/01/2025 10:30:00"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  // The reminder whose officer cannot be read is left out, never printed with another's values.
  EXPECT_EQ(text.find("Termination"), std::string::npos) << text;
  // Reminder 3 (June) prints before reminder 1 (May).
  EXPECT_LT(text.find("Call the"), text.find("Annual Return")) << "reverse event-date order";
}

// A person with no reminders gets the no-data message, and nothing is handed to the print options.
TEST_F(FilingActionReportTest, NoReminderGivesTheMessageAndNoPdf) {
  tq::office::printFilingActionReport("PER", "NOBODY", 3, false);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

}  // namespace
