// The rules of an appointment that need no window: form numbers, the
// authentication data handed over, the own-shares period and the request
// e-mail's link.
#include <gtest/gtest.h>

#include "main/officers/officer_rules.h"
#include "officers_fixture.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::officers;

using ofix::day;

// Each case is checked on both sides of the day the series changed. On 30/09/2009 the older
// numbers depend only on the event: 288a for an appointment, 288c for a change and 288b for a
// termination. From 01/10/2009 the role and kind also count. Kind 1, a corporate officer, takes
// the next number after the individual's. Terminations are the exception: they share TM01 for
// directors and TM02 for secretaries.
TEST(OfficerFormNumbers, FollowEventRoleKindAndTheDayTheSeriesChanged) {
  struct Case {
    OfficerEvent event;
    const char* role;
    int corporate;
    const char* before;  // dated 30/09/2009
    const char* from;    // dated 01/10/2009
  };
  const Case cases[] = {
      {OfficerEvent::Appointment, "Director", 0, "288a", "AP01"},
      {OfficerEvent::Appointment, "Director", 1, "288a", "AP02"},
      {OfficerEvent::Appointment, "Company Secretary", 0, "288a", "AP03"},
      {OfficerEvent::Appointment, "Company Secretary", 1, "288a", "AP04"},
      {OfficerEvent::Change, "Director", 0, "288c", "CH01"},
      {OfficerEvent::Change, "Director", 1, "288c", "CH02"},
      {OfficerEvent::Change, "Company Secretary", 0, "288c", "CH03"},
      {OfficerEvent::Change, "Company Secretary", 1, "288c", "CH04"},
      {OfficerEvent::Termination, "Director", 0, "288b", "TM01"},
      {OfficerEvent::Termination, "Director", 1, "288b", "TM01"},
      {OfficerEvent::Termination, "Company Secretary", 0, "288b", "TM02"},
      {OfficerEvent::Termination, "Company Secretary", 1, "288b", "TM02"},
  };
  for (const Case& c : cases) {
    // The trace joins the role, the kind and the new form, so a failing row can be told apart from
    // the other eleven.
    SCOPED_TRACE(std::string(c.role) + " " + std::to_string(c.corporate) + " " + c.from);
    EXPECT_EQ(officerFormNumber(c.event, day(30, 9, 2009), c.role, c.corporate), c.before);
    EXPECT_EQ(officerFormNumber(c.event, day(1, 10, 2009), c.role, c.corporate), c.from);
  }
  // No date counts as before the change; trailing blanks of the role do not matter.
  EXPECT_EQ(officerFormNumber(OfficerEvent::Change, 0, "Director", 0), "288c");
  // Six trailing blanks after "Director" still match, so the role is compared only after trimming.
  // The date 1/1/2012 falls well after the change.
  EXPECT_EQ(officerFormNumber(OfficerEvent::Appointment, day(1, 1, 2012), "Director      ", 0), "AP01");
}

// The role must match exactly in case: lowercase "director" gives no form. Kind 2 is neither
// individual (0) nor corporate (1), so it gets no form either.
TEST(OfficerFormNumbers, AnUnknownRoleOrKindGetsNoAppointmentOrChangeForm) {
  const int32_t d = day(1, 1, 2012);
  EXPECT_EQ(officerFormNumber(OfficerEvent::Appointment, d, "director", 0), "");
  EXPECT_EQ(officerFormNumber(OfficerEvent::Appointment, d, "Nominee", 0), "");
  EXPECT_EQ(officerFormNumber(OfficerEvent::Change, d, "Director", 2), "");
  // A termination needs no kind: any role other than a director's is a secretary's.
  EXPECT_EQ(officerFormNumber(OfficerEvent::Termination, d, "Nominee", 7), "TM02");
}

// With option 3 the typed lines are compared. The two rows first differ only in the ISO code,
// which is ignored, and then in the town, which is not.
TEST(OfficerParticulars, ServiceAddressComparesOptionAndOtherAddressButNotCountryCode) {
  DIRECTORS_RECORD a{}, b{};
  a.SERVICEADDRESSOPTION = b.SERVICEADDRESSOPTION = 3;
  a.SERVICEADDRESS1 = b.SERVICEADDRESS1 = "1 High St";
  a.SERVICEADDRESSTOWN = b.SERVICEADDRESSTOWN = "Bath";
  a.SERVICEADDRESSCOUNTRYISO = "GB";
  EXPECT_TRUE(sameServiceAddress(a, b));
  EXPECT_FALSE(particularsChanged(a, b));
  b.SERVICEADDRESSTOWN = "Wells";
  EXPECT_FALSE(sameServiceAddress(a, b));
  EXPECT_TRUE(particularsChanged(a, b));
  // Residential or registered office: the lines kept on the row play no part.
  a.SERVICEADDRESSOPTION = b.SERVICEADDRESSOPTION = 1;
  EXPECT_TRUE(sameServiceAddress(a, b));
  // Copying a into b leaves the overridden occupation as the only difference. This shows that
  // particularsChanged looks at more than the service address.
  b = a;
  b.OVERRIDEOCCUPATION = "Farmer";
  EXPECT_TRUE(particularsChanged(b, a));
}

// Item 10 is a tick, and "1" enables the tab. When exactly three counted items are filled and each
// has exactly three characters, pai lists their item numbers and there is no message. Too few or
// too many filled items, or one short item, gives the matching message and an empty pai. With the
// tick blank, three good items still give no message and no pai.
TEST(OfficerParticulars, AuthenticationDataIsHandedOverOnlyAsThreeWholeItems) {
  struct Case {
    std::vector<std::pair<int, const char*>> items;
    const char* tick;
    const char* message;
    std::array<std::string, 3> pai;
  };
  const Case cases[] = {
      {{{1, "LON"}, {3, "123"}, {9, "JOH"}}, "1", "", {"1", "3", "9"}},
      {{{1, "LON"}, {3, "123"}, {5, "45A"}, {9, "JOH"}}, "1",
       "* Too many Personal Authentication Data items - only 3 required *", {}},
      {{{1, "LON"}, {3, "123"}}, "1", "* Insufficient Personal Authentication Data items - 3 required *", {}},
      {{{1, "LON"}, {3, "12"}, {9, "JOH"}}, "1",
       "* All completed Personal Authentication Data fields must have 3 characters *", {}},
      {{{1, "LON"}, {3, "123"}, {9, "JOH"}}, "", "", {}},
      // Items 2 and 4 are no longer asked for and never count.
      {{{1, "LON"}, {2, "XXX"}, {4, "YYY"}, {6, "999"}, {7, "SMI"}}, "1", "", {"1", "6", "7"}},
      {{{1, "LON"}, {3, "123"}, {5, "45A"}, {6, "999"}, {7, "SMI"}, {8, "BLU"}, {9, "JOH"}}, "1",
       "* Too many Personal Authentication Data items - only 3 required *", {}},
  };
  for (const Case& c : cases) {
    DIRECTORS_RECORD d{};
    // Item n maps to PAD_n through index n-1, so the cases use the 1-based item numbers. PAD_10 is
    // set apart from the others because it is the tick.
    rt::Text<3>* fields[] = {&d.PAD_1, &d.PAD_2, &d.PAD_3, &d.PAD_4, &d.PAD_5, &d.PAD_6, &d.PAD_7, &d.PAD_8, &d.PAD_9};
    for (const auto& [n, v] : c.items) *fields[n - 1] = v;
    d.PAD_10 = c.tick;
    const PadCheck check = checkPad(d);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.pai, c.pai);
    EXPECT_EQ(check.tabEnabled, std::string(c.tick) == "1");
    // The values in pad are checked only when the items were accepted, with item 1's "LON" first.
    if (!c.pai[0].empty()) {
      EXPECT_EQ(check.pad[0], "LON");
    }
  }
}

// The period starts at the later of appointment and entry and ends at the earlier of leaving and
// ceasing, where 0 means still running. For example, appointed a, entered b and ceased c gives b
// to c. When the later start falls after the earlier end there is no period.
TEST(OwnSharesPeriod, RunsFromTheLaterStartToTheEarlierEndAndNeedsAnOverlap) {
  struct Case {
    int32_t appointed, left, entered, ceased;
    bool any;
    int32_t from, to;
  };
  // The dates are strictly increasing, a < b < c < e, so each case's expected bounds can be read
  // straight off the letters.
  const int32_t a = day(1, 1, 2010), b = day(1, 6, 2011), c = day(1, 1, 2012), e = day(1, 1, 2013);
  const Case cases[] = {
      {a, 0, b, 0, true, b, 0},    // both run on: open end
      {b, 0, a, 0, true, b, 0},    // appointed after entry
      {a, e, b, c, true, b, c},    // ceased first
      {a, c, b, e, true, b, c},    // left first
      {a, 0, b, c, true, b, c},    // only the membership ended
      {a, c, b, 0, true, b, c},    // only the appointment ended
      {c, 0, a, b, false, 0, 0},   // appointed after the member ceased
      {a, b, c, 0, false, 0, 0},   // entered after the officer left
      {0, 0, b, 0, true, b, 0},    // no appointment date loses to any other
      {a, b, b, 0, true, b, b},    // one common day is an overlap
  };
  for (const Case& k : cases) {
    const auto p = ownSharesPeriod(k.appointed, k.left, k.entered, k.ceased);
    // ASSERT_EQ ends the whole test on a mismatch, so the cases after a failing one go unchecked.
    ASSERT_EQ(p.has_value(), k.any);
    if (!p) continue;
    EXPECT_EQ(p->from, k.from);
    EXPECT_EQ(p->to, k.to);
  }
}

// The link's query up to the end of the fixed list of items, which ends in three encoded line
// breaks. Any footer is appended after this.
const std::string kFixedRequest =
    "?subject=Request%20for%20Personal%20Authentication%20Data"
    "&body=Please%20supply%20THREE%20pieces%20of%20information%20from%20the%20list%20below%20to%20be%20used%20as%20"
    "an%20electronic%20signature%20when%20we%20submit%20forms%20electronically%20on%20your%20behalf:%0A%0A"
    "1.%20First%20three%20letters%20of%20the%20town%20where%20you%20were%20born%0A"
    "2.%20Last%20three%20digits%20of%20your%20telephone%20number%0A"
    "3.%20Last%20three%20characters%20of%20your%20National%20Insurance%20Number%0A"
    "4.%20Last%20three%20digits%20of%20your%20Passport%20Number%0A"
    "5.%20First%20three%20letters%20of%20your%20Mother's%20Maiden%20name%0A"
    "6.%20First%20three%20letters%20of%20your%20eye%20colour%0A"
    "7.%20First%20three%20letters%20of%20your%20Father's%20first%20forename%0A%0A%0A";

// Trailing blanks are trimmed from both the address and the footer. An empty address still gives
// "mailto:". Only the footer is percent-encoded: a space becomes %20, & becomes %26, ? becomes
// %3F, and CR and LF become %0D and %0A.
TEST(PadRequestLink, EncodesTheFooterOnlyAndEndsWithTheItemsWhenItIsEmpty) {
  EXPECT_EQ(padRequestLink("jo@example.com   ", ""), "mailto:jo@example.com" + kFixedRequest);
  EXPECT_EQ(padRequestLink("", ""), "mailto:" + kFixedRequest);
  EXPECT_EQ(padRequestLink("jo@example.com", "Tea & cakes?\r\nSmith & Co  "),
            "mailto:jo@example.com" + kFixedRequest + "Tea%20%26%20cakes%3F%0D%0ASmith%20%26%20Co");
}

// The footer's 1990 spaces each grow to three characters as %20, which pushes the link past 2047.
// Adding 0 to 5 leading x's shifts where the cut lands. In every case the link must end on a whole
// escape: its last '%' is exactly three characters from the end, and at most two characters are
// given up below 2047.
TEST(PadRequestLink, IsCutAt2047CharactersNeverInsideAnEscape) {
  for (int extra = 0; extra < 6; ++extra) {
    const std::string footer = std::string(size_t(extra), 'x') + std::string(1990, ' ') + "end";
    const std::string link = padRequestLink("jo@example.com", footer);
    SCOPED_TRACE(extra);
    EXPECT_LE(link.size(), 2047u);
    EXPECT_GE(link.size(), 2045u);
    const size_t percent = link.rfind('%');
    EXPECT_EQ(link.size() - percent, 3u) << link.substr(link.size() - 6);
  }
}

// An empty address is accepted, and trailing blanks are allowed. Rejected: anything that could add
// parameters or recipients, such as ?, &, a comma, #, a percent escape, angle brackets, spaces,
// tabs or a newline. Also rejected: a missing or second '@', or an empty part on either side of
// it.
TEST(PadRequestLink, TakesOnlyOnePlainAddress) {
  for (const char* good : {"jo@example.com", "o'brien@example.co.uk", "", "a.b-c+tag@x.org   "})
    EXPECT_TRUE(plainMailAddress(good)) << good;
  for (const char* bad : {"jo@example.com?cc=boss@example.com", "jo@example.com&bcc=x@y.z", "jo@example.com,x@y.z",
                          "jo smith@example.com", "jo@example.com%0Abcc", "jo", "@example.com", "jo@",
                          "a@b@c", "jo@example.com\n", "jo@exa\tmple.com", "jo@example.com#x", "<jo@example.com>"})
    EXPECT_FALSE(plainMailAddress(bad)) << bad;
}

// The trimmed company name and the officer are joined by a dash with two spaces on each side. The
// forenames shrink to the first initial, so "John Paul" gives "J". With no title and no forenames,
// the surname stands alone, so a corporate name is kept whole.
TEST(DirectorHeading, NamesTheCompanyAndTheOfficerWithItsInitial) {
  EXPECT_EQ(directorHeading("Alpha Ltd   ", "Mr", "John Paul", "Smith"), "Alpha Ltd  -  Mr J Smith");
  EXPECT_EQ(directorHeading("Alpha Ltd", "", "", "Holdings plc"), "Alpha Ltd  -  Holdings plc");
}

}  // namespace
