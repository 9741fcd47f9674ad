// Data files stored in an older record layout are brought to the declared one
// when convert opens them: fields by name, older names, new-field values and
// distinct numbers; a current file is not touched, and a file that cannot be
// upgraded stays as it was.
#include "tests/convert/conversion_fixture.h"

#include "convert/layout_registrations.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "runtime/storage/layout_upgrade.h"
#include "runtime/storage/table.h"

namespace convert_test {

namespace {

using LayoutUpgrade = ConversionFixture;

// A declaration as an older build stored it: each field of `renames` under
// another name (a name the declaration does not have stands for a field the
// file lacks, whose stored column the upgrade drops).
rt::TableDecl olderLayout(const rt::TableDecl& current, std::vector<std::pair<std::string, std::string>> renames) {
  rt::TableDecl old = current;
  for (auto& [from, to] : renames)
    for (auto& f : old.fields)
      if (f.name == from) f.name = to;
  return old;
}

// Writes records into a new file of the older layout, each filled by `fill`.
template <typename Record>
void writeOlder(const rt::TableDecl& old, int records, const std::function<void(Record&, int)>& fill) {
  Record rec{};
  rt::Table t(old, &rec);
  ASSERT_EQ(t.create(), 0) << t.errorText();
  ASSERT_EQ(t.open(rt::AccessMode::ReadWriteExclusive), 0) << t.errorText();
  for (int i = 1; i <= records; ++i) {
    t.clear();
    fill(rec, i);
    ASSERT_EQ(t.add(), 0) << t.errorText();
  }
  t.close();
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(LayoutUpgrade, OlderFieldsNewValuesAndNumbersOnTheFirstOpen) {
  tq::convert::registerLayoutUpgrades();
  writeOlder<DIRECTORS_RECORD>(
      olderLayout(DIRECTORS_DECL(), {{"FILEDAS", "FILESAS"}, {"REQUIRESCONVERSION", "OLDFLAG"},
                                         {"SERVICEADDRESSOPTION", "OLDOPTION"}}),
      2, [](DIRECTORS_RECORD& r, int i) {
        r.DIRECTORID = i;
        r.FILEDAS = "Smith John " + std::to_string(i);  // stored under "FILESAS"
        r.REQUIRESCONVERSION = 7;                        // stored under a column the declaration lacks
      });
  writeOlder<PERSON_RECORD>(olderLayout(PERSON_DECL(), {{"FILEDAS", "SURNAMEFORENAME"},
                                                                {"PREVIOUS_TITLE", "GONE1"}}),
                                1, [](PERSON_RECORD& r, int i) {
                                  r.PERSONID = i;
                                  r.TITLE = "Dr";
                                  r.FILEDAS = "Jones Ann";
                                });
  writeOlder<EVENTS_RECORD>(olderLayout(EVENTS_DECL(), {{"EVENTID", "NOID"}}), 3,
                                [](EVENTS_RECORD& r, int i) { r.DESCRIPTION = "Event " + std::to_string(i); });

  rt::TableUse d(DIRECTORS, rt::AccessMode::ReadWriteExclusive);
  ASSERT_EQ(DIRECTORS.errorCode(), 0) << DIRECTORS.errorText();
  std::vector<std::string> officers;
  for (DIRECTORS.set(DIR.DIRECTORIDKEY); DIRECTORS.next() == 0;)
    officers.push_back(DIR.FILEDAS.clip() + "|" + std::to_string(DIR.REQUIRESCONVERSION) + "|" +
                       std::to_string(DIR.SERVICEADDRESSOPTION));
  EXPECT_EQ(officers, (std::vector<std::string>{"Smith John 1|1|1", "Smith John 2|1|1"}));

  rt::TableUse p(PERSON, rt::AccessMode::ReadWriteExclusive);
  PERSON.set();
  ASSERT_EQ(PERSON.next(), 0) << PERSON.errorText();
  EXPECT_EQ(PER.FILEDAS.clip(), "Jones Ann");
  EXPECT_EQ(PER.PREVIOUS_TITLE.clip(), "Dr");
  EXPECT_EQ(PER.TITLE.clip(), "Dr");

  rt::TableUse e(EVENTS, rt::AccessMode::ReadWriteExclusive);
  std::vector<int32_t> ids;
  for (EVENTS.set(EVE.BYEVENTID); EVENTS.next() == 0;) ids.push_back(EVE.EVENTID);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_TRUE(ids[0] != 0 && ids[0] < ids[1] && ids[1] < ids[2]);
}

TEST_F(LayoutUpgrade, CurrentFilesAndTheSecondOpenThroughAnAliasAreNotRewritten) {
  tq::convert::registerLayoutUpgrades();
  std::string file = folder_ + "/" + *rt::findFileNoCase(folder_, "person.tps");
  const std::string before = bytesOf(file);
  {
    rt::TableUse p(PERSON, rt::AccessMode::ReadWriteExclusive);
    EXPECT_EQ(PERSON.errorCode(), 0);
  }
  EXPECT_EQ(bytesOf(file), before);

  writeOlder<MOVEMENTS_RECORD>(olderLayout(MOVEMENTS_DECL(), {{"FORM42CONVERSIONFLAG", "OLD42"}}), 2,
                                   [](MOVEMENTS_RECORD& r, int i) { r.MOVEMENTID = i; });
  std::string movements = folder_ + "/" + *rt::findFileNoCase(folder_, "movement.tps");
  {
    rt::TableUse a(ALIAS_MOVEMENTS, rt::AccessMode::ReadWriteExclusive);
    ASSERT_EQ(ALIAS_MOVEMENTS.errorCode(), 0) << ALIAS_MOVEMENTS.errorText();
    ALIAS_MOVEMENTS.set();
    ASSERT_EQ(ALIAS_MOVEMENTS.next(), 0);
    EXPECT_EQ(A_MOV.FORM42CONVERSIONFLAG.clip(), "O");
  }
  const std::string upgraded = bytesOf(movements);
  {
    rt::TableUse m(MOVEMENTS, rt::AccessMode::ReadWriteExclusive);
    ASSERT_EQ(MOVEMENTS.errorCode(), 0);
    EXPECT_EQ(MOVEMENTS.records(), 2);
  }
  EXPECT_EQ(bytesOf(movements), upgraded);
}

TEST_F(LayoutUpgrade, AFileThatCannotBeUpgradedStaysAsItWas) {
  tq::convert::registerLayoutUpgrades();
  // Without their company the two members would share one unique key value.
  writeOlder<MEMBERS_RECORD>(olderLayout(MEMBERS_DECL(), {{"COMPANYID", "OLDCOMPANY"}}), 2,
                                 [](MEMBERS_RECORD& r, int i) {
                                   r.MEMBERID = "A1";
                                   r.COMPANYID = i;
                                 });
  std::string file = folder_ + "/" + *rt::findFileNoCase(folder_, "members.tps");
  const std::string before = bytesOf(file);
  EXPECT_NE(MEMBERS.open(rt::AccessMode::ReadWriteExclusive), 0);
  MEMBERS.close();
  EXPECT_EQ(bytesOf(file), before);

  // Without the upgrade switched on, an older layout is refused as before.
  rt::enableLayoutUpgrade(false);
  EXPECT_EQ(MEMBERS.open(rt::AccessMode::ReadWriteExclusive), rt::kLayoutMismatch);
  rt::enableLayoutUpgrade(true);
}

}  // namespace convert_test
