// The conversion steps on small folders: the rules without a window, then a
// conversion over records that each rule must change or leave alone.
#include "tests/convert/conversion_fixture.h"

#include "convert/company_pass.h"
#include "convert/step_rules.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

using rt::ui::TestDriver;

namespace convert_test {

namespace {

using ConversionSteps = ConversionFixture;

template <typename F>
void add(rt::Table& table, F fill) {
  rt::TableUse use(table);
  table.clear();
  fill();
  ASSERT_EQ(table.add(), 0) << table.label() << ": " << table.errorText();
}

}  // namespace

TEST(ConversionRules, MemberCompanyReferencesTakeTheNewCompany) {
  using tq::convert::memberCompanyId;
  for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"12C0", "12C58"}, {"ABC", "ABC58"}, {"12", "C58"}, {"CC1C0", "CC1C58"}})
    EXPECT_EQ(memberCompanyId(from, 58), to) << from;
  EXPECT_EQ(tq::convert::memberIdOf("CC1C7"), "CC1");
}

TEST(ConversionRules, CountryRule) {
  struct Case {
    const char* name;
    const char* code;
    const char* newName;
  };
  for (Case c : {Case{"u.k.", "GBR", "United Kingdom"}, Case{"Great  Britain", "GBR", "United Kingdom"},
                 Case{"", "GBR", "United Kingdom"}, Case{"england", "GB-ENG", "England"},
                 Case{"united kingdom", "GBR", "United Kingdom"}, Case{"The United Kingdom", "OTHER", "The United Kingdom"},
                 Case{"U.S.A.", "OTHER", "U.S.A."}}) {
    std::string name = c.name, code;
    tq::convert::settleCountry(name, code);
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(name, c.newName) << c.name;
  }
  std::string england = "england";
  EXPECT_EQ(tq::convert::homeCountryCode(england), "GB-ENG");
  EXPECT_EQ(england, "england");
  std::string france = "France";
  EXPECT_EQ(tq::convert::homeCountryCode(france), "");
}

TEST(ConversionRules, FormNamesInTheMinuteWizardTexts) {
  EXPECT_EQ(tq::convert::replaceFormNames("File Forms 288a and Forms 288a.", "Forms 288a"),
            "File the appropriate forms and the appropriate forms.");
  std::string longText(4995, 'x');
  EXPECT_EQ(tq::convert::replaceFormNames(longText + "Forms 288b", "Forms 288b").size(), 5000u);
}

TEST_F(ConversionSteps, ACompanyWithoutIdentifierAndItsRecordsGetTheNextOne) {
  add(COMPANY, [] { COM.COMPANYID = 57, COM.NAME = "Existing Ltd"; });
  add(COMPANY, [] { COM.COMPANYID = 0, COM.NAME = "Lost Ltd", COM.ADD_COUNTRY = "U.K.", COM.REGNO = "sc123"; });
  add(MEMBERS, [] { MEM.COMPANYID = 0, MEM.MEMBERID = "12", MEM.MEMBER_COMPANYID = "12C0"; });
  int id = 1;
  for (const char* ref : {"12C0", "ABC", "12"})
    add(MOVEMENTS, [&] { MOV.MOVEMENTID = id++, MOV.COMPANYID = 0, MOV.MEMBE_COMPANYRID = ref; });
  setVersion(1501069);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse c(COMPANY);
  COM.COMPANYID = 58;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.NAME.clip(), "Lost Ltd");
  EXPECT_EQ(COM.COUNTRYISO.clip(), "GBR");
  EXPECT_EQ(COM.ADD_COUNTRY.clip(), "United Kingdom");
  EXPECT_EQ(COM.REGNO.clip(), "SC123");
  EXPECT_EQ(COM.EF_AUTHORISERDESIGNATION.clip(), "Secretary");
  EXPECT_EQ(COM.TQ_GUID.clip().size(), 38u);
  rt::TableUse m(MEMBERS);
  MEMBERS.set();
  ASSERT_EQ(MEMBERS.next(), 0);
  EXPECT_EQ(MEM.COMPANYID, 58);
  EXPECT_EQ(MEM.MEMBER_COMPANYID.clip(), "12C58");
  rt::TableUse v(MOVEMENTS);
  std::vector<std::string> refs;
  for (MOVEMENTS.set(MOV.BYMOVEMENTID); MOVEMENTS.next() == 0;) refs.push_back(MOV.MEMBE_COMPANYRID.clip());
  EXPECT_EQ(refs, (std::vector<std::string>{"12C58", "ABC58", "C58"}));
}

TEST_F(ConversionSteps, PersonsOfficersAndMembersAreTidied) {
  add(PERSON, [] { PER.PERSONID = 1, PER.SURNAME = "Smith", PER.FORENAMES = "John", PER.PAD_2 = "x", PER.PAD_1 = "k"; });
  add(PERSON, [] { PER.PERSONID = 2, PER.FORENAMES = "Nameless"; });   // no one points to it: deleted
  add(PERSON, [] { PER.PERSONID = 3, PER.FORENAMES = "Linked"; });     // an officer points to it: kept
  add(PERSON, [] { PER.PERSONID = 4, PER.UNIQUEREF = "UID:kept", PER.FILEDAS = "Kept"; });
  add(DIRECTORS, [] { DIR.DIRECTORID = 1, DIR.PERSONID = 3, DIR.SERVICEADDRESSOPTION = 0; });
  add(DIRECTORS, [] {
    DIR.DIRECTORID = 2, DIR.PERSONID = 1, DIR.SERVICEADDRESSOPTION = 2, DIR.SERVICEADDRESS1 = "Old Street";
  });
  add(DIRECTORS, [] {
    DIR.DIRECTORID = 3, DIR.PERSONID = 1, DIR.SERVICEADDRESSOPTION = 3, DIR.SERVICEADDRESS1 = "Own Street",
    DIR.SERVICEADDRESSCOUNTRY = "u.k.", DIR.UNIQUEREF = "UID:same";
  });
  add(MEMBERS, [] { MEM.COMPANYID = 1, MEM.MEMBERID = "A1", MEM.MEMBER_COMPANYID = "A1C1", MEM.PERSONID = 1; });
  add(PRESENTERS, [] { PRE.ID = 1, PRE.NAME = "Agent", PRE.EFILEMETHOD = "CH", PRE.COUNTRY = "Scotland",
                       PRE.COUNTRYISO = "NON-UK", PRE.DX_NUMBER = "0"; });
  add(PRESENTERS, [] { PRE.ID = 2, PRE.EFILEMETHOD = "XM", PRE.COUNTRY = "France"; });
  add(SHARETYPES, [] { SHA.COMPANYID = 1, SHA.RIGHTS = "Ordinary"; });
  add(SHARETYPES, [] { SHA.COMPANYID = 2, SHA.RIGHTS = "Ordinary shares with one vote each"; });
  setVersion(1501069);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse p(PERSON);
  std::map<int, std::string> persons;
  for (PERSON.set(); PERSON.next() == 0;)
    persons[PER.PERSONID] = PER.FILEDAS.clip() + "|" + PER.PAD_1.clip() + PER.PAD_2.clip() + "|" +
                            PER.UNIQUEREF.str().substr(0, 4);
  EXPECT_EQ(persons, (std::map<int, std::string>{{1, "Smith John|k|UID:"}, {3, "||UID:"}, {4, "Kept||UID:"}}));
  PER.PERSONID = 4;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.UNIQUEREF.clip(), "UID:kept");

  rt::TableUse o(DIRECTORS);
  std::map<int, std::string> officers;
  for (DIRECTORS.set(); DIRECTORS.next() == 0;)
    officers[DIR.DIRECTORID] = std::to_string(DIR.SERVICEADDRESSOPTION) + "|" + DIR.SERVICEADDRESS1.clip() + "|" +
                               DIR.SERVICEADDRESSCOUNTRY.clip() + "|" + DIR.SERVICEADDRESSCOUNTRYISO.clip();
  EXPECT_EQ(officers, (std::map<int, std::string>{{1, "1|||"}, {2, "2|||"}, {3, "3|Own Street|United Kingdom|GBR"}}));
  DIR.DIRECTORID = 3;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.UNIQUEREF.clip(), "UID:same");

  rt::TableUse m(MEMBERS);
  MEMBERS.set();
  ASSERT_EQ(MEMBERS.next(), 0);
  EXPECT_EQ(MEM.SERVICEADDRESSOPTION, 1);
  EXPECT_EQ(MEM.UNIQUEREF.str().substr(0, 4), "UID:");

  rt::TableUse r(PRESENTERS);
  std::vector<std::string> presenters;
  for (PRESENTERS.set(PRE.IDKEY); PRESENTERS.next() == 0;)
    presenters.push_back(PRE.EFILEMETHOD.clip() + "|" + PRE.COUNTRY.clip() + "|" + PRE.COUNTRYISO.clip() + "|" +
                         PRE.DX_NUMBER.clip());
  EXPECT_EQ(presenters, (std::vector<std::string>{"XM|Scotland|GB-SCT|", "NO|France|NON-UK|"}));

  rt::TableUse s(SHARETYPES);
  std::vector<std::string> rights;
  for (SHARETYPES.set(); SHARETYPES.next() == 0;) rights.push_back(SHA.RIGHTS.clip());
  EXPECT_EQ(rights, (std::vector<std::string>{"", "Ordinary shares with one vote each"}));
}

TEST_F(ConversionSteps, RemindersFormsAndEventsOfOlderFolders) {
  struct Reminder {
    int id;
    const char* form;
    const char* notes;
  };
  for (Reminder r : {Reminder{1, "225", "Old notes"}, Reminder{2, "287", ""}, Reminder{3, "LLP225", ""},
                     Reminder{4, "363a", ""}, Reminder{5, "288A", ""}, Reminder{6, "288a", ""}})
    add(FILINGACTION, [&] {
      FIA.FILINGACTIONID = r.id, FIA.FORMNO = r.form, FIA.NOTES = r.notes, FIA.DATE = 100 + r.id;
    });
  // Two reminders equal in date, time, form, company and references: one stays.
  add(FILINGACTION, [] { FIA.FILINGACTIONID = 7, FIA.FORMNO = "288a", FIA.DATE = 106, FIA.EVENTDATE = 9; });
  int id = 1;
  for (const char* text : {"", "eFile Form 288a", "  eFile x", "eFile", "EFILE report", "eFiles", "Minutes"})
    add(EVENTS, [&] { EVE.EVENTID = id++, EVE.DESCRIPTION = text; });
  add(MEMBERS, [] { MEM.COMPANYID = 345, MEM.MEMBERID = "a12", MEM.MEMBER_COMPANYID = "a12C345"; });
  setVersion(1401079);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse f(FILINGACTION);
  std::vector<std::string> reminders;
  for (FILINGACTION.set(FIA.BYFILINGACTIONID); FILINGACTION.next() == 0;)
    reminders.push_back(std::to_string(FIA.FILINGACTIONID) + "|" + FIA.FORMNO.clip());
  EXPECT_EQ(reminders, (std::vector<std::string>{"1|AA01", "2|AD01", "3|LL AA01", "5|288A", "7|288a"}));
  FIA.FILINGACTIONID = 1;
  ASSERT_EQ(FILINGACTION.get(FIA.BYFILINGACTIONID), 0);
  EXPECT_EQ(FIA.NOTES.str(), "Reminder originally created as Form 225 - changed to AA01\r\n\r\nOld notes");
  FIA.FILINGACTIONID = 3;
  ASSERT_EQ(FILINGACTION.get(FIA.BYFILINGACTIONID), 0);
  EXPECT_EQ(FIA.NOTES.str().size(), 67u);

  rt::TableUse e(EVENTS);
  std::vector<std::string> events;
  for (EVENTS.set(EVE.BYEVENTID); EVENTS.next() == 0;) events.push_back(EVE.DESCRIPTION.clip());
  EXPECT_EQ(events, (std::vector<std::string>{"EFILE report", "eFiles", "Minutes"}));

  // Members are upper-cased only for folders older than 903001.
  rt::TableUse m(MEMBERS);
  MEMBERS.set();
  ASSERT_EQ(MEMBERS.next(), 0);
  EXPECT_EQ(MEM.MEMBER_COMPANYID.clip(), "a12C345");
}

}  // namespace convert_test
