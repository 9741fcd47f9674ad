// The refresh of a person's officer and member records from the person.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/chdata/person_refresh.h"

namespace {

using namespace tq;

// Uses the shared fixture unchanged.
class PersonRefreshTest : public ChCheckTest {};

TEST_F(PersonRefreshTest, FiledAsNameAndDefaultAuthenticationItemsReachEveryRecord) {
  addOfficer(21, 11, "Smith", "John");
  // Rewrites officer 21, which addOfficer left in the buffer, so that it takes the person's
  // default authentication items.
  DIR.USEDEFAULTPAD = 1;
  DIR.PAD_2 = "X2";
  ASSERT_EQ(DIRECTORS.put(), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = 22;
  DIR.COMPANYID = 8;
  DIR.PERSONID = 11;
  DIR.PAD_1 = "own";
  DIR.PAD_4 = "X4";
  DIR.PAD_10 = "ten";
  ASSERT_EQ(DIRECTORS.add(), 0);
  MEMBERS.clear();
  MEM.COMPANYID = 7;
  MEM.PERSONID = 11;
  MEM.MEMBERID = "1";
  MEM.MEMBER_COMPANYID = "1C7";
  ASSERT_EQ(MEMBERS.add(), 0);

  PERSON.clear();
  PER.PERSONID = 11;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  // Only the person changes; the refresh below carries these values to each linked record.
  PER.FILEDAS = "Smith-Jones John";
  PER.PAD_1 = "LON";
  PER.PAD_9 = "BOB";
  ASSERT_EQ(PERSON.put(), 0);
  // Three records are written: both director rows and the member row.
  chdata::RefreshResult r = chdata::RefreshPersonOfficerRecords(0);
  EXPECT_EQ(r.written, 3);
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(r.syncLines, 0);

  DIRECTORS.clear();
  DIR.DIRECTORID = 21;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.FILEDAS.clip(), "Smith-Jones John");
  EXPECT_EQ(DIR.PAD_1.clip(), "LON");
  EXPECT_EQ(DIR.PAD_9.clip(), "BOB");
  // Because this officer takes the defaults, its own X2 is replaced by the person's empty PAD_2.
  EXPECT_EQ(DIR.PAD_2.clip(), "");
  DIR.DIRECTORID = 22;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.FILEDAS.clip(), "Smith-Jones John");
  EXPECT_EQ(DIR.PAD_1.clip(), "own") << "its own items are kept";
  // Even though this officer does not take the defaults, PAD_4 is still emptied, while PAD_1 and
  // PAD_10 are kept.
  EXPECT_EQ(DIR.PAD_4.clip(), "");
  EXPECT_EQ(DIR.PAD_10.clip(), "ten");
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = "1C7";
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
  EXPECT_EQ(MEM.FILEDAS.clip(), "Smith-Jones John");
}

}  // namespace
