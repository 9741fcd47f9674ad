// The conversion steps on small folders: the rules without a window, then a
// conversion over records that each rule must change or leave alone.
#include "tests/convert/conversion_fixture.h"

#include "convert/company_pass.h"
#include "convert/minutes_rtf.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/personmergelog.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

using rt::ui::TestDriver;

namespace convert_test {

namespace {

using ConversionSteps = ConversionFixture;

// Exercises the data conversion in two ways: pure rule functions are called directly, and whole
// conversions run over small folders whose records each rule should change or leave alone. A full
// run seeds tables with add, picks the folder's old version with setVersion, runs convert with
// "/install" through a TestDriver, and then reads the tables back in key order. Single steps run
// instead on a thread started with rt::start: setOldDataVersion first, then the step, then
// closeRunTables. Meanwhile the calling thread settles the driver and ticks the "Processing
// Records" window until the thread ends. Expectations are built as joined strings so that one
// comparison checks several fields of every record.
template <typename F>
void add(rt::Table& table, F fill) {
  rt::TableUse use(table);
  // clear runs before fill, so the only fields that differ from a cleared record are the ones fill
  // sets.
  table.clear();
  fill();
  // A failing ASSERT only leaves add, not the calling test; the label and error text say which
  // table refused the record.
  ASSERT_EQ(table.add(), 0) << table.label() << ": " << table.errorText();
}

}  // namespace

// The expected pairs show the rule: keep the text before the last 'C', then append "C" and the new
// company id. "ABC" keeps "AB" and becomes "ABC58"; "12" has no 'C', so only "C58" is left.
TEST(ConversionRules, MemberCompanyReferencesTakeTheNewCompany) {
  using tq::convert::memberCompanyId;
  for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"12C0", "12C58"}, {"ABC", "ABC58"}, {"12", "C58"}, {"CC1C0", "CC1C58"}})
    EXPECT_EQ(memberCompanyId(from, 58), to) << from;
  // memberIdOf gives the text before the last 'C': "CC1C7" yields "CC1".
  EXPECT_EQ(tq::convert::memberIdOf("CC1C7"), "CC1");
}

TEST(ConversionRules, CountryRule) {
  struct Case {
    const char* name;
    const char* code;
    const char* newName;
  };
  // An empty name, extra inner spaces, dots and letter case all settle to GBR, but "The United
  // Kingdom" is not recognised. Unrecognised names get the code OTHER and keep their text
  // unchanged.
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
  // Unlike settleCountry, homeCountryCode leaves its argument as it was; the next line checks that
  // "england" is still lower case.
  EXPECT_EQ(tq::convert::homeCountryCode(england), "GB-ENG");
  EXPECT_EQ(england, "england");
  std::string france = "France";
  // A country outside the home countries gives an empty code here, not OTHER.
  EXPECT_EQ(tq::convert::homeCountryCode(france), "");
}

TEST(ConversionRules, FormNamesInTheMinuteWizardTexts) {
  // Each occurrence is replaced, and "Forms 288a" after "File" becomes "the appropriate forms" in
  // lower case.
  EXPECT_EQ(tq::convert::replaceFormNames("File Forms 288a and Forms 288a.", "Forms 288a"),
            "File the appropriate forms and the appropriate forms.");
  std::string longText(4995, 'x');
  // 4995 + 10 characters would become 4995 + 21 = 5016 after the replacement; the result is held
  // to 5000 characters.
  EXPECT_EQ(tq::convert::replaceFormNames(longText + "Forms 288b", "Forms 288b").size(), 5000u);
}

// The company with id 0 gets the next id after the highest present (57 + 1 = 58). Records that
// hold company 0 follow it, and their member-company references are rewritten by memberCompanyId.
TEST_F(ConversionSteps, ACompanyWithoutIdentifierAndItsRecordsGetTheNextOne) {
  add(COMPANY, [] { COM.COMPANYID = 57, COM.NAME = "Existing Ltd"; });
  add(COMPANY, [] { COM.COMPANYID = 0, COM.NAME = "Lost Ltd", COM.ADD_COUNTRY = "U.K.", COM.REGNO = "sc123"; });
  add(MEMBERS, [] { MEM.COMPANYID = 0, MEM.MEMBERID = "12", MEM.MEMBER_COMPANYID = "12C0"; });
  int id = 1;
  for (const char* ref : {"12C0", "ABC", "12"})
    add(MOVEMENTS, [&] { MOV.MOVEMENTID = id++, MOV.COMPANYID = 0, MOV.MEMBE_COMPANYRID = ref; });
  // The old data version decides which conversion steps run; the same value is used again in the
  // next test.
  setVersion(1501069);
  TestDriver d;
  // A non-zero result would mean the conversion stopped, so nothing after it would be meaningful.
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse c(COMPANY);
  COM.COMPANYID = 58;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(COM.NAME.clip(), "Lost Ltd");
  EXPECT_EQ(COM.COUNTRYISO.clip(), "GBR");
  EXPECT_EQ(COM.ADD_COUNTRY.clip(), "United Kingdom");
  // The registration number is upper-cased and the country is settled as in CountryRule ("U.K."
  // becomes GBR / United Kingdom).
  EXPECT_EQ(COM.REGNO.clip(), "SC123");
  EXPECT_EQ(COM.EF_AUTHORISERDESIGNATION.clip(), "Secretary");
  // Only the GUID's length is checked, since its value differs on each run.
  EXPECT_EQ(COM.TQ_GUID.clip().size(), 38u);
  rt::TableUse m(MEMBERS);
  MEMBERS.set();
  ASSERT_EQ(MEMBERS.next(), 0);
  EXPECT_EQ(MEM.COMPANYID, 58);
  EXPECT_EQ(MEM.MEMBER_COMPANYID.clip(), "12C58");
  rt::TableUse v(MOVEMENTS);
  std::vector<std::string> refs;
  for (MOVEMENTS.set(MOV.BYMOVEMENTID); MOVEMENTS.next() == 0;) refs.push_back(MOV.MEMBE_COMPANYRID.clip());
  // Movements are read by movement id, so the references come back in the order they were added.
  EXPECT_EQ(refs, (std::vector<std::string>{"12C58", "ABC58", "C58"}));
}

TEST_F(ConversionSteps, PersonsOfficersAndMembersAreTidied) {
  add(PERSON, [] { PER.PERSONID = 1, PER.SURNAME = "Smith", PER.FORENAMES = "John", PER.PAD_2 = "x", PER.PAD_1 = "k"; });
  // Person 2 has no name and nothing links to it. Person 3 has no name either, but director 1
  // links to it.
  add(PERSON, [] { PER.PERSONID = 2, PER.FORENAMES = "Nameless"; });   // no one points to it: deleted
  add(PERSON, [] { PER.PERSONID = 3, PER.FORENAMES = "Linked"; });     // an officer points to it: kept
  // A person with a unique reference already keeps it; the others get a new one starting "UID:".
  add(PERSON, [] { PER.PERSONID = 4, PER.UNIQUEREF = "UID:kept", PER.FILEDAS = "Kept"; });
  // Service address options 0, 2 and 3 show three outcomes: 0 becomes 1, 2 loses its address text,
  // and 3 keeps its own address with the country settled.
  add(DIRECTORS, [] { DIR.DIRECTORID = 1, DIR.PERSONID = 3, DIR.SERVICEADDRESSOPTION = 0; });
  add(DIRECTORS, [] {
    DIR.DIRECTORID = 2, DIR.PERSONID = 1, DIR.SERVICEADDRESSOPTION = 2, DIR.SERVICEADDRESS1 = "Old Street";
  });
  add(DIRECTORS, [] {
    DIR.DIRECTORID = 3, DIR.PERSONID = 1, DIR.SERVICEADDRESSOPTION = 3, DIR.SERVICEADDRESS1 = "Own Street",
    DIR.SERVICEADDRESSCOUNTRY = "u.k.", DIR.UNIQUEREF = "UID:same";
  });
  add(MEMBERS, [] { MEM.COMPANYID = 1, MEM.MEMBERID = "A1", MEM.MEMBER_COMPANYID = "A1C1", MEM.PERSONID = 1; });
  // This presenter checks that a UK country name overrides a stored NON-UK code and that a DX
  // number of "0" is cleared.
  add(PRESENTERS, [] { PRE.ID = 1, PRE.NAME = "Agent", PRE.EFILEMETHOD = "CH", PRE.COUNTRY = "Scotland",
                       PRE.COUNTRYISO = "NON-UK", PRE.DX_NUMBER = "0"; });
  add(PRESENTERS, [] { PRE.ID = 2, PRE.EFILEMETHOD = "XM", PRE.COUNTRY = "France"; });
  add(SHARETYPES, [] { SHA.COMPANYID = 1, SHA.RIGHTS = "Ordinary"; });
  // Share rights that are just "Ordinary" are emptied, while longer text stays.
  add(SHARETYPES, [] { SHA.COMPANYID = 2, SHA.RIGHTS = "Ordinary shares with one vote each"; });
  setVersion(1501069);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse p(PERSON);
  std::map<int, std::string> persons;
  for (PERSON.set(); PERSON.next() == 0;)
    persons[PER.PERSONID] = PER.FILEDAS.clip() + "|" + PER.PAD_1.clip() + PER.PAD_2.clip() + "|" +
                            PER.UNIQUEREF.str().substr(0, 4);
  // Person 2 is gone. FILEDAS is built as "surname forenames", and PAD_2 is emptied while PAD_1
  // stays, hence "k". Every remaining person has a "UID:" reference.
  EXPECT_EQ(persons, (std::map<int, std::string>{{1, "Smith John|k|UID:"}, {3, "||UID:"}, {4, "Kept||UID:"}}));
  PER.PERSONID = 4;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.UNIQUEREF.clip(), "UID:kept");

  rt::TableUse o(DIRECTORS);
  std::map<int, std::string> officers;
  for (DIRECTORS.set(); DIRECTORS.next() == 0;)
    officers[DIR.DIRECTORID] = std::to_string(DIR.SERVICEADDRESSOPTION) + "|" + DIR.SERVICEADDRESS1.clip() + "|" +
                               DIR.SERVICEADDRESSCOUNTRY.clip() + "|" + DIR.SERVICEADDRESSCOUNTRYISO.clip();
  // Officer 2 keeps option 2 but loses its address; officer 1 moves from 0 to 1.
  EXPECT_EQ(officers, (std::map<int, std::string>{{1, "1|||"}, {2, "2|||"}, {3, "3|Own Street|United Kingdom|GBR"}}));
  DIR.DIRECTORID = 3;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // The officer's existing unique reference is left as it was.
  EXPECT_EQ(DIR.UNIQUEREF.clip(), "UID:same");

  rt::TableUse m(MEMBERS);
  MEMBERS.set();
  ASSERT_EQ(MEMBERS.next(), 0);
  // The member gets service address option 1 and a new "UID:" reference, like the persons.
  EXPECT_EQ(MEM.SERVICEADDRESSOPTION, 1);
  EXPECT_EQ(MEM.UNIQUEREF.str().substr(0, 4), "UID:");

  rt::TableUse r(PRESENTERS);
  std::vector<std::string> presenters;
  for (PRESENTERS.set(PRE.IDKEY); PRESENTERS.next() == 0;)
    presenters.push_back(PRE.EFILEMETHOD.clip() + "|" + PRE.COUNTRY.clip() + "|" + PRE.COUNTRYISO.clip() + "|" +
                         PRE.DX_NUMBER.clip());
  // Read by IDKEY, presenter 1 comes first: method CH became XM, Scotland got GB-SCT and the DX
  // number is empty. Presenter 2's XM became NO, and France got NON-UK.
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
  // Each reminder's DATE is 100 plus its id, so reminders 6 and 7 share date 106 and form "288a".
  for (Reminder r : {Reminder{1, "225", "Old notes"}, Reminder{2, "287", ""}, Reminder{3, "LLP225", ""},
                     Reminder{4, "363a", ""}, Reminder{5, "288A", ""}, Reminder{6, "288a", ""}})
    add(FILINGACTION, [&] {
      FIA.FILINGACTIONID = r.id, FIA.FORMNO = r.form, FIA.NOTES = r.notes, FIA.DATE = 100 + r.id;
    });
  // Two reminders equal in date, time, form, company and references: one stays.
  add(FILINGACTION, [] { FIA.FILINGACTIONID = 7, FIA.FORMNO = "288a", FIA.DATE = 106, FIA.EVENTDATE = 9; });
  int id = 1;
  // Descriptions that are empty or begin with the word "eFile" (after spaces) are removed. "EFILE
  // report" (other case) and "eFiles" (not the whole word) stay.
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
  // 225 becomes AA01, 287 becomes AD01 and LLP225 becomes "LL AA01". Reminder 4 (363a) is removed,
  // as is reminder 6, the duplicate of reminder 7. Reminder 5 ("288A", date 105) is not a
  // duplicate.
  EXPECT_EQ(reminders, (std::vector<std::string>{"1|AA01", "2|AD01", "3|LL AA01", "5|288A", "7|288a"}));
  FIA.FILINGACTIONID = 1;
  ASSERT_EQ(FILINGACTION.get(FIA.BYFILINGACTIONID), 0);
  // The change note comes first, then a blank line, then the old notes.
  EXPECT_EQ(FIA.NOTES.str(), "Reminder originally created as Form 225 - changed to AA01\r\n\r\nOld notes");
  FIA.FILINGACTIONID = 3;
  ASSERT_EQ(FILINGACTION.get(FIA.BYFILINGACTIONID), 0);
  // 67 = the 63-character sentence "Reminder originally created as Form LLP225 - changed to LL
  // AA01" plus two CR LF pairs; the old notes were empty, so nothing follows them.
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

namespace convert_test {

TEST_F(ConversionSteps, RegistersAndOfficerRemindersOfFoldersBefore12) {
  // Only the PLC's registers are expected to get a single alternative inspection location; the
  // private company's are not.
  add(COMPANY, [] { COM.COMPANYID = 1, COM.NAME = "Public", COM.TYPECOMPANY = "PLC", COM.REGNO = "111"; });
  add(COMPANY, [] { COM.COMPANYID = 2, COM.NAME = "Private", COM.TYPECOMPANY = "Private Company Limited by Shares"; });
  add(REGISTERS, [] {
    REG.COMPANYID = 1, REG.SAIL_NEEDSCONVERTING = 1, REG.DIRINT_ADD1 = "Interests Rd", REG.DIRSERVCONT_ADD1 = "Contracts Rd",
    REG.DEB_ADD1 = "Debentures Rd", REG.MEMBER_ADD1 = "Members Rd", REG.MEMBER_POSTCODE = "AB1 2CD";
  });
  add(REGISTERS, [] { REG.COMPANYID = 2, REG.SAIL_NEEDSCONVERTING = 1, REG.DIRINT_ADD1 = "Interests Rd"; });
  // Director 1 has appointment, change and leaving dates, and its change was filed a day before it
  // happened. Director 2's change was filed on the change date, and it has no leaving date.
  const int32_t appointed = rt::makeDate(1, 2, 2003), changed = rt::makeDate(3, 4, 2005), left = rt::makeDate(5, 6, 2007);
  add(DIRECTORS, [&] {
    DIR.DIRECTORID = 1, DIR.COMPANYID = 1, DIR.UNIQUEREF = "UID:one", DIR.DATE_APPOINTED = appointed,
    DIR.DATE_CHANGED = changed, DIR.DATE_CHANGE_FILED = changed - 1, DIR.DATE_LEFT = left;
  });
  add(DIRECTORS, [&] {
    DIR.DIRECTORID = 2, DIR.COMPANYID = 1, DIR.UNIQUEREF = "UID:two", DIR.DATE_APPOINTED = appointed,
    DIR.DATE_CHANGED = changed, DIR.DATE_CHANGE_FILED = changed;
  });
  // A reminder a user made already, in other letter case: no second 288a.
  add(FILINGACTION, [] {
    FIA.FILINGACTIONID = 5, FIA.DIRECTORUNIQUEREF = "uid:two", FIA.FORMNO = "288A", FIA.EVENTDATE = 1;
  });
  // The conversion from this version builds the register location and the officer reminders
  // checked below.
  setVersion(1200000);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse r(REGISTERS);
  REG.COMPANYID = 1;
  ASSERT_EQ(REGISTERS.get(REG.COMPANYIDKEY), 0);
  // The location address and postcode come from the members' register address; the country code is
  // UNDEF.
  EXPECT_EQ(REG.SAIL_ADD1.clip() + "|" + REG.SAIL_POSTCODE.clip() + "|" + REG.SAIL_COUNTRYISO.clip(),
            "Members Rd|AB1 2CD|UNDEF");
  // All four register flags are set, and the needs-converting mark is cleared once handled.
  EXPECT_EQ(std::vector<int>({REG.SAIL_INTERESTPLC, REG.SAIL_DIRSERV, REG.SAIL_REGDEB, REG.SAIL_REGMEM, REG.SAIL_NEEDSCONVERTING}),
            std::vector<int>({1, 1, 1, 1, 0}));
  REG.COMPANYID = 2;
  ASSERT_EQ(REGISTERS.get(REG.COMPANYIDKEY), 0);
  EXPECT_EQ(REG.SAIL_ADD1.clip(), "");
  // For the private company no address is copied, and the sum checks that both values are expected
  // to be 0.
  EXPECT_EQ(REG.SAIL_INTERESTPLC + REG.SAIL_NEEDSCONVERTING, 0);

  rt::TableUse f(FILINGACTION);
  std::vector<std::string> reminders;
  for (FILINGACTION.set(FIA.BYFILINGACTIONID); FILINGACTION.next() == 0;)
    reminders.push_back(std::to_string(FIA.FILINGACTIONID) + "|" + FIA.DIRECTORUNIQUEREF.clip() + "|" +
                        FIA.FORMNO.clip() + "|" + std::to_string(FIA.EVENTDATE) + "|" + FIA.COMPANYREGNO.clip() +
                        "|" + std::to_string(FIA.CREATEDBYCONVERT));
  // New reminders take ids after the existing 5, each carrying company number 111 and the
  // converted mark. Director 1 gets 288a, 288c and 288b dated by appointment, change and leaving.
  // Director 2 gets no 288a, because "uid:two"/"288A" already matches it despite the case. It gets
  // no 288c either, because its change was filed on the change date.
  EXPECT_EQ(reminders, (std::vector<std::string>{
                           "5|uid:two|288A|1||0",
                           "6|UID:one|288a|" + std::to_string(appointed) + "|111|1",
                           "7|UID:one|288c|" + std::to_string(changed) + "|111|1",
                           "8|UID:one|288b|" + std::to_string(left) + "|111|1",
                       }));
  FIA.FILINGACTIONID = 6;
  ASSERT_EQ(FILINGACTION.get(FIA.BYFILINGACTIONID), 0);
  EXPECT_EQ(FIA.NOTES.str(), "Reminder created during data conversion.\r\n");
}

TEST_F(ConversionSteps, RemindersWithoutAnEventDateAreDatedByTheirForm) {
  // DATE_APP_FILED is set so that no appointment reminder is created; only the event dates of the
  // existing reminders change.
  add(DIRECTORS, [] { DIR.DIRECTORID = 1, DIR.UNIQUEREF = "UID:a", DIR.DATE_APPOINTED = 700, DIR.DATE_APP_FILED = 1; });
  struct Reminder {
    int id;
    const char* form;
    const char* officer;
  };
  // Every reminder gets FORM288C_DATECHANGE 900 and DATE 500 + id, so each expected date shows
  // where it came from.
  for (Reminder r : {Reminder{1, "225", ""}, Reminder{2, "288a", "uid:A"}, Reminder{3, "288a", "UID:gone"},
                     Reminder{4, "288c", ""}, Reminder{5, "288A", "UID:a"}, Reminder{6, "AR01", ""}})
    add(FILINGACTION, [&] {
      FIA.FILINGACTIONID = r.id, FIA.FORMNO = r.form, FIA.DIRECTORUNIQUEREF = r.officer, FIA.DATE = 500 + r.id,
      FIA.FORM288C_DATECHANGE = 900, FIA.TIME = r.id;
    });
  setVersion(1202149);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);
  rt::TableUse f(FILINGACTION);
  std::vector<std::string> dates;
  for (FILINGACTION.set(FIA.BYFILINGACTIONID); FILINGACTION.next() == 0;)
    dates.push_back(FIA.FORMNO.clip() + "|" + std::to_string(FIA.EVENTDATE));
  // 225 becomes AA01 and takes its own DATE (501). "288a" for "uid:A" takes the appointment date
  // 700, with the reference matched regardless of case. "UID:gone" matches no officer and stays at
  // 0. 288c takes 900. "288A" in upper case, and AR01, stay at 0.
  EXPECT_EQ(dates, (std::vector<std::string>{"AA01|501", "288a|700", "288a|0", "288c|900", "288A|0", "AR01|0"}));
}

}  // namespace convert_test

namespace convert_test {

TEST_F(ConversionSteps, TransfersArePairedWithinEachCompanyOnly) {
  struct Row {
    int id, company;
    const char* number;
    int shares;
    const char* member;
  };
  // Number T1 appears in companies 1 and 2, so only T2 inside company 1 can form a pair.
  for (Row r : {Row{1, 1, "T1", -100, "A1C1"}, Row{2, 2, "T1", 100, "B1C2"}, Row{3, 1, "T2", -50, "A1C1"},
                Row{4, 1, "T2", 50, "C1C1"}})
    add(MOVEMENTS, [&] {
      MOV.MOVEMENTID = r.id, MOV.COMPANYID = r.company, MOV.ALLOT_TRANSFER_NUMBER = r.number,
      MOV.NOSHARES = rt::Decimal(r.shares), MOV.TYPE = "Transfer", MOV.MEMBE_COMPANYRID = r.member;
    });
  for (const char* m : {"A1", "C1"})
    add(MEMBERS, [&] { MEM.COMPANYID = 1, MEM.MEMBERID = m, MEM.MEMBER_COMPANYID = std::string(m) + "C1"; });
  TestDriver d;
  // The step runs on its own thread, while this thread keeps the driver and any progress window
  // moving until the thread finishes.
  int t = rt::start([](const rt::ThreadParameters&) {
    tq::convert::setOldDataVersion(900799);
    tq::convert::FindPairsOfTransfers();
    tq::convert::closeRunTables();
  });
  while (!rt::waitThread(t, std::chrono::milliseconds(0))) {
    d.settle();
    if (d.hasWindow("Processing Records")) d.tick(d.window("Processing Records"));
  }
  rt::TableUse m(MOVEMENTS);
  std::vector<std::string> links;
  for (MOVEMENTS.set(MOV.BYMOVEMENTID); MOVEMENTS.next() == 0;)
    links.push_back(std::to_string(MOV.MATCHINGMOVEMENTID) + "|" + MOV.OTHER_MEMBERID.clip());
  // Movements 1 and 2 stay unmatched. Movements 3 and 4 point at each other, and each names the
  // other side's member id (text before the last 'C').
  EXPECT_EQ(links, (std::vector<std::string>{"0|", "0|", "4|C1", "3|A1"}));
}

}  // namespace convert_test

namespace convert_test {

TEST_F(ConversionSteps, FormationNamesAndForm42AnswersOfFoldersBefore9021) {
  // Only names whose "(Q-W Ref.<account>/n)" suffix names this account, with exactly this case,
  // lose the suffix.
  add(BWA, [] { BWA.BWAACCOUNT = "AB123"; });
  int id = 1;
  for (const char* name : {"ACME LIMITED (Q-W Ref.AB123/5)", "ACME LIMITED (Q-W Ref.AB123/9)",
                           "OTHER LIMITED (Q-W Ref.XY999/57)", "LOWER LIMITED (q-w ref.AB123/57)", "(Q-W Ref.AB123/1)"})
    add(ECORPATION, [&] { EFO.ID = id++, EFO.COMPANYNAME = name; });
  // FORM42APPLIES with the answer exactly "No" is cleared and flagged C. "NO", "Yes" and a
  // movement where the form does not apply keep their answers.
  for (const char* paye : {"No", "NO", "Yes"})
    add(MOVEMENTS, [&] {
      MOV.MOVEMENTID = id++, MOV.MEMBE_COMPANYRID = "X1C1", MOV.FORM42APPLIES = 1, MOV.F42_PAYE_OPERATED = paye;
    });
  add(MOVEMENTS, [&] {
    MOV.MOVEMENTID = id++, MOV.MEMBE_COMPANYRID = "X1C1", MOV.FORM42APPLIES = 0, MOV.F42_PAYE_OPERATED = "No";
  });
  setVersion(901102);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse e(ECORPATION);
  std::vector<std::string> names;
  for (ECORPATION.set(); ECORPATION.next() == 0;) names.push_back(EFO.COMPANYNAME.clip());
  // The second ACME would also become "ACME LIMITED"; it keeps its suffix. XY999 is another
  // account, and the lower-case "q-w ref." is not matched. A name that is only the suffix becomes
  // empty.
  EXPECT_EQ(names, (std::vector<std::string>{"ACME LIMITED", "ACME LIMITED (Q-W Ref.AB123/9)",
                                             "OTHER LIMITED (Q-W Ref.XY999/57)", "LOWER LIMITED (q-w ref.AB123/57)",
                                             ""}));
  // The second ACME's shortened name is refused by the name key, as expected:
  // logged, and the conversion goes on.
  std::ifstream log(folder_ + "/conversion.log");
  std::string line;
  std::getline(log, line);
  // rfind with position 0 checks that the line starts with the given text.
  EXPECT_EQ(line.rfind("ECORPATION: record not changed", 0), 0u) << line;
  rt::TableUse m(MOVEMENTS);
  std::vector<std::string> answers;
  for (MOVEMENTS.set(MOV.BYMOVEMENTID); MOVEMENTS.next() == 0;)
    answers.push_back(MOV.F42_PAYE_OPERATED.clip() + "|" + MOV.FORM42CONVERSIONFLAG.clip());
  EXPECT_EQ(answers, (std::vector<std::string>{"|C", "NO|", "Yes|", "No|"}));
}

TEST_F(ConversionSteps, Form42AppliesWhenTheAcquiringMemberWasADirector) {
  // Member D1 is person 7, a director from appointed to left. Member P1 is person 8, who is never
  // a director.
  const int32_t appointed = rt::makeDate(1, 3, 2004), left = rt::makeDate(1, 3, 2006);
  add(MEMBERS, [] { MEM.COMPANYID = 1, MEM.MEMBERID = "D1", MEM.MEMBER_COMPANYID = "D1C1", MEM.PERSONID = 7; });
  add(MEMBERS, [] { MEM.COMPANYID = 1, MEM.MEMBERID = "P1", MEM.MEMBER_COMPANYID = "P1C1", MEM.PERSONID = 8; });
  add(DIRECTORS, [&] { DIR.DIRECTORID = 1, DIR.COMPANYID = 1, DIR.PERSONID = 7, DIR.DATE_APPOINTED = appointed,
                       DIR.DATE_LEFT = left; });
  struct Row {
    int shares;
    int32_t date;
    const char* type;
    const char* member;
    const char* other;
    const char* flag;
    uint8_t unregistered;
  };
  // The flag column holds the conversion flag before the step: rows with O are processed, while a
  // C row and an unregistered row show what is skipped.
  const Row rows[] = {
      {100, appointed, "Allotment", "D1C1", "", "O", 0},          // director on the day: applies
      {100, appointed - 1, "Allotment", "D1C1", "", "O", 0},      // the day before: does not
      {100, left, "Allotment", "D1C1", "", "O", 0},               // the day the director left: applies
      {0, appointed, "Allotment", "D1C1", "", "O", 0},            // no shares: does not
      {-100, appointed, "Transfer", "P1C1", "D1", "O", 0},        // transferred to a director: applies
      {-100, appointed, "Cancellation", "D1C1", "", "O", 0},      // given up otherwise: does not
      {100, appointed, "Allotment", "D1C1", "", "C", 0},          // not to be converted: kept
      {100, appointed, "Allotment", "D1C1", "", "O", 1},          // unregistered: kept
  };
  int id = 1;
  for (const Row& r : rows)
    add(MOVEMENTS, [&] {
      MOV.MOVEMENTID = id++, MOV.COMPANYID = 1, MOV.NOSHARES = rt::Decimal(r.shares), MOV.DATE = r.date,
      MOV.TYPE = r.type, MOV.MEMBE_COMPANYRID = r.member, MOV.OTHER_MEMBERID = r.other,
      MOV.FORM42CONVERSIONFLAG = r.flag, MOV.UNREGISTERED = r.unregistered;
    });
  TestDriver d;
  int t = rt::start([](const rt::ThreadParameters&) {
    tq::convert::setOldDataVersion(900799);
    tq::convert::CreateMovementForm42Data();
    tq::convert::closeRunTables();
  });
  while (!rt::waitThread(t, std::chrono::milliseconds(0))) {
    d.settle();
    if (d.hasWindow("Processing Records")) d.tick(d.window("Processing Records"));
  }
  rt::TableUse m(MOVEMENTS);
  std::vector<std::string> flags;
  for (MOVEMENTS.set(MOV.BYMOVEMENTID); MOVEMENTS.next() == 0;)
    flags.push_back(std::to_string(MOV.FORM42APPLIES) + MOV.FORM42CONVERSIONFLAG.clip());
  // Processed rows end with flag C when form 42 applies and A when it does not. Both the
  // appointment day and the leaving day count as directorship. The C row and the unregistered row
  // are left unchanged (0C, 0O).
  EXPECT_EQ(flags, (std::vector<std::string>{"1C", "0A", "1C", "0A", "1C", "0A", "0C", "0O"}));
}

}  // namespace convert_test

namespace convert_test {

TEST_F(ConversionSteps, OfficersAndMembersBecomePersonsInFoldersBefore9008) {
  const int32_t born = rt::makeDate(2, 3, 1950);
  add(COMPANY, [] { COM.COMPANYID = 1, COM.NAME = "Acme Holdings Limited"; });
  add(DIRECTORS, [&] {
    // The trailing control byte in GROUPID is expected to be dropped.
    DIR.DIRECTORID = 1, DIR.COMPANYID = 1, DIR.REQUIRESCONVERSION = 1, DIR.SURNAME = "Smith", DIR.FORENAMES = "John",
    DIR.TITLE = "Mr", DIR.ADD1 = "1 High St", DIR.ADD5 = "SW1A 1AA", DIR.DATE_BIRTH = born, DIR.GROUPID = "G\x01";
  });
  add(DIRECTORS, [] { DIR.DIRECTORID = 2, DIR.COMPANYID = 1, DIR.REQUIRESCONVERSION = 1, DIR.FORENAMES = "Nobody"; });
  add(MEMBERS, [] {
    // "MR." and "sw1a1aa" differ from director 1 only in punctuation, case and spacing; the
    // expectations show this member is linked to the same person.
    MEM.COMPANYID = 1, MEM.MEMBERID = "M1", MEM.MEMBER_COMPANYID = "M1C1", MEM.REQUIRESCONVERSION = 1,
    MEM.SURNAME = "Smith", MEM.FORENAMES = "John", MEM.TITLE = "MR.", MEM.ADD4 = "sw1a1aa";
  });
  add(MEMBERS, [] {
    MEM.COMPANYID = 1, MEM.MEMBERID = "M2", MEM.MEMBER_COMPANYID = "M2C1", MEM.REQUIRESCONVERSION = 1,
    MEM.SURNAME = "O'Brien", MEM.FORENAMES = "Mary", MEM.ADD1 = "1 High Street, Little Town";
  });
  add(MEMBERS, [] {
    MEM.COMPANYID = 1, MEM.MEMBERID = "M3", MEM.MEMBER_COMPANYID = "M3C1", MEM.REQUIRESCONVERSION = 1,
    MEM.SURNAME = "OBRIEN", MEM.FORENAMES = "MARY", MEM.ADD4 = "AB1 1AA";
  });
  // Other directorships: one in a company of this folder, one of a lost
  // appointment, and the same directorship twice.
  struct Other {
    int director;
    const char* company;
  };
  // Director 9 has no officer record, and "Beta Ltd" is added twice.
  for (Other o : {Other{1, "ACME HOLDINGS LIMITED"}, Other{9, "Gone Ltd"}, Other{1, "Beta Ltd"}, Other{1, "Beta Ltd"}})
    add(OTHERDIRECTORSHIPS, [&] { OTH.DIRECTORID = o.director, OTH.COMPANY_NAME = o.company, OTH.FROM_DATE = 5; });
  // An interest of the officer in his own member record, to become "Own shares".
  add(DIRINTEREST, [] { DIRINT.DIRECTORID = 1, DIRINT.MEMBERID = "M1", DIRINT.MEMBER_COMPANYID = "M1C1"; });
  setVersion(900799);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse p(PERSON);
  std::vector<std::string> persons;
  for (PERSON.set(PER.BYPERSONID); PERSON.next() == 0;)
    persons.push_back(std::to_string(PER.PERSONID) + "|" + PER.FILEDAS.clip() + "|" + PER.ADDRESS1.clip() + "|" +
                      PER.ADDRESS2.clip() + "|" + std::to_string(PER.POSSIBLEDUPLICATE) + "|" +
                      std::to_string(PER.DATE_BIRTH == born));
  // Person 1 comes from director 1 and keeps the birth date. M2's address is split at the comma
  // into two lines. M2 and M3 share a name apart from case and the apostrophe, so both are marked
  // as possible duplicates.
  EXPECT_EQ(persons, (std::vector<std::string>{"1|Smith John|1 High St||0|1", "2|O'Brien Mary|1 High Street|Little Town|1|0",
                                               "3|OBRIEN MARY|||1|0"}));

  rt::TableUse o(DIRECTORS);
  DIR.DIRECTORID = 1;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.PERSONID, 1);
  EXPECT_EQ(DIR.REQUIRESCONVERSION, 0);
  // After conversion the officer's own name fields are kept with a "~" prefix, and the stored
  // birth year reads as 2050 while the person keeps the original date.
  EXPECT_EQ(DIR.SURNAME.clip(), "~Smith");
  EXPECT_EQ(DIR.GROUPID.clip(), "G");
  EXPECT_EQ(rt::yearOf(DIR.DATE_BIRTH), 2050);
  DIR.DIRECTORID = 2;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // With no surname, director 2 is not turned into a person.
  EXPECT_EQ(DIR.PERSONID, 0);  // no surname: left for the user
  rt::TableUse m(MEMBERS);
  std::vector<int> linked;
  for (MEMBERS.set(MEM.MEMBERIDKEY); MEMBERS.next() == 0;) linked.push_back(MEM.PERSONID);
  EXPECT_EQ(linked, (std::vector<int>{1, 2, 3}));

  rt::TableUse l(PERSONMERGELOG);
  std::vector<std::string> logRows;
  for (PERSONMERGELOG.set(); PERSONMERGELOG.next() == 0;)
    logRows.push_back(PLG.ACTION.clip() + "|" + PLG.FILE.clip() + "|" + std::to_string(PLG.PERSONID));
  // The log has one row per link: director 1 added person 1, member M1 updated it, and M2 and M3
  // each added a person.
  EXPECT_EQ(logRows, (std::vector<std::string>{"Added|Director|1", "Updated|Member|1", "Added|Member|2", "Added|Member|3"}));

  rt::TableUse x(OTHERDIRECTORSHIPS);
  std::vector<std::string> others;
  for (OTHERDIRECTORSHIPS.set(); OTHERDIRECTORSHIPS.next() == 0;)
    others.push_back(OTH.COMPANY_NAME.clip() + "|" + std::to_string(OTH.PERSONID));
  // The folder's own company, matched regardless of case, is dropped. So is the lost appointment,
  // and the two Beta rows collapse to one linked to person 1.
  EXPECT_EQ(others, (std::vector<std::string>{"Beta Ltd|1"}));

  rt::TableUse i(DIRINTEREST);
  std::vector<std::string> interests;
  for (DIRINTEREST.set(); DIRINTEREST.next() == 0;)
    interests.push_back(DIRINT.MEMBER_COMPANYID.clip() + "|" + DIRINT.NARRATIVE.clip() + "|" +
                        std::to_string(DIRINT.OWNSHARES));
  EXPECT_EQ(interests, (std::vector<std::string>{"M1C1|Own shares|1"}));
}

}  // namespace convert_test

namespace convert_test {

TEST(ConversionRules, MinutesBecomeRtfDocuments) {
  using tq::convert::minuteDocument;
  // The fixed RTF header that every minute document begins with; its length is checked so that an
  // edit to it shows up at once.
  const std::string head =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;} "
      "\\viewkind4\\uc1\\pard\\qc\\lang1033\\fs24\\cf1\\b ";
  EXPECT_EQ(head.size(), 141u);
  EXPECT_EQ(minuteDocument("Acme Ltd", "123", "Board Meeting", "London", rt::makeDate(1, 2, 2003), "Line 1\r\nLine 2"),
            head + "Acme Ltd\\par\\fs22 (Company Number 123) \\par \\par Minutes of Board Meeting\\par held at London "
                   "on 1st February 2003 \\b0\\par\\par \\pard Line 1\\par Line 2}");
  // With no description and date 0, the "Minutes of … held at … on …" line is left out entirely.
  EXPECT_EQ(minuteDocument("Acme Ltd", "123", "", "London", 0, "Text"),
            head + "Acme Ltd\\par\\fs22 (Company Number 123) \\par \\par \\b0\\par\\par \\pard Text}");
  // Without a company, the header is followed directly by the minutes line; the missing date
  // leaves two spaces after "on".
  EXPECT_EQ(tq::convert::standardMinuteDocument("AGM", "Office", "T"),
            head + "Minutes of AGM\\par held at Office on  \\b0\\par\\par \\pard T}");
  // 11 to 13 take "th" even though they end in 1, 2 and 3; 22, 23 and 31 take "nd", "rd" and "st".
  for (auto [day, text] : std::vector<std::pair<int, std::string>>{
           {11, "11th"}, {12, "12th"}, {13, "13th"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}})
    EXPECT_EQ(tq::convert::minuteDateText(rt::makeDate(day, 1, 2004)), text + " January 2004");
  EXPECT_EQ(tq::convert::minuteDateText(0).size(), 53u);
  EXPECT_TRUE(tq::convert::isRtf("{\\rtf1 x"));
  // isRtf looks for "\rtf" anywhere in the text, not only at the start.
  EXPECT_TRUE(tq::convert::isRtf("x\\rtf"));
  EXPECT_FALSE(tq::convert::isRtf("plain"));
}

TEST_F(ConversionSteps, IdentifiersWaiversAndMinutesOfTheOldestFolders) {
  int n = 0;
  // The dividend dates 1 to 4 give a fixed record order; the two zero ids become 11 and 12, while
  // 4 and 9 stay.
  for (int id : {4, 9, 0, 0}) add(DIVIDENDS, [&] { DIV.DIVIID = id, DIV.DATE = ++n; });
  add(EFDIRECTORS, [] { EFD.DIRECTORID = 7; });
  add(EFDIRECTORS, [] {
    // Only slots 0, 2 and 3 are filled: slot 0 has a name and number, slot 2 only a name, slot 3
    // only a number.
    EFD.DIRECTORID = 0, EFD.OD[0] = "First Ltd", EFD.ODN[0] = "111", EFD.OD[2] = "Third Ltd", EFD.ODN[3] = "444";
  });
  // Waiver 1 has a percentage of 0 and a money value of 25.00; waiver 2 has neither.
  add(DIVI_WAIVERS, [] { DIVW.PERCENTAGE = rt::Decimal(0), DIVW.MONETARYVALUE = rt::Decimal::fromUnits(2500, 2); });
  add(DIVI_WAIVERS, [] { DIVW.DIVIID = 1; });
  add(COMPANY, [] { COM.COMPANYID = 3, COM.NAME = "Acme Ltd", COM.REGNO = "123"; });
  add(MINUTES, [] { MIN.ID = 1, MIN.COMPANYID = 3, MIN.DESCRIPTION = "Board", MIN.NARRATIVE = "Agreed."; });
  add(MINUTES, [] { MIN.ID = 2, MIN.COMPANYID = 3, MIN.NARRATIVE = "{\\rtf1 kept}"; });
  setVersion(825703);
  TestDriver d;
  ASSERT_EQ(convert({"/install"}, d), 0);

  rt::TableUse dv(DIVIDENDS);
  std::vector<int> ids;
  for (DIVIDENDS.set(); DIVIDENDS.next() == 0;) ids.push_back(DIV.DIVIID);
  EXPECT_EQ(ids, (std::vector<int>{4, 9, 11, 12}));
  rt::TableUse ef(EFDIRECTORS), eo(EFODIR);
  std::vector<std::string> officers;
  for (EFDIRECTORS.set(); EFDIRECTORS.next() == 0;) officers.push_back(std::to_string(EFD.DIRECTORID) + EFD.ODN[3].clip());
  // The officer with id 0 gets 8, the next after 7, and its slot 3 number is emptied.
  EXPECT_EQ(officers, (std::vector<std::string>{"7", "8"}));
  std::vector<std::string> others;
  for (EFODIR.set(); EFODIR.next() == 0;)
    others.push_back(std::to_string(EFODIR.DIRECTORID) + "|" + EFODIR.NAME.clip() + "|" + EFODIR.COMPANYNO.clip());
  // Each slot with a name becomes an EFODIR row for officer 8; slot 3, with only a number, gives
  // none.
  EXPECT_EQ(others, (std::vector<std::string>{"8|First Ltd|111", "8|Third Ltd|"}));
  rt::TableUse w(DIVI_WAIVERS);
  std::vector<std::string> waivers;
  for (DIVI_WAIVERS.set(); DIVI_WAIVERS.next() == 0;) waivers.push_back(DIVW.PERCENTAGE.value().toString(2));
  // The waiver with a percentage of 0 keeps 0.00; the one with no percentage gets 100.00.
  EXPECT_EQ(waivers, (std::vector<std::string>{"0.00", "100.00"}));
  rt::TableUse mi(MINUTES);
  MIN.ID = 1;
  ASSERT_EQ(MINUTES.get(MIN.IDKEY), 0);
  EXPECT_NE(MIN.NARRATIVE.str().find("Acme Ltd\\par\\fs22 (Company Number 123) \\par \\par Minutes of Board"),
            std::string::npos);
  MIN.ID = 2;
  ASSERT_EQ(MINUTES.get(MIN.IDKEY), 0);
  // Narrative that is already RTF is left as stored.
  EXPECT_EQ(MIN.NARRATIVE.str(), "{\\rtf1 kept}");
}

TEST_F(ConversionSteps, OtherDirectorshipsAreInternalOnlyForTheStoredName) {
  add(COMPANY, [] { COM.COMPANYID = 1, COM.NAME = "Acme Ltd"; });
  int id = 1;
  // Only an exact match with a company name in this folder is internal. Other case, another name
  // and a 60-character name are external.
  for (const std::string& name : {std::string("Acme Ltd"), std::string("ACME LTD"), std::string("Elsewhere Ltd"),
                                   std::string(60, 'A')})
    add(OTHERDIRECTORSHIPS, [&] { OTH.DIRECTORID = id++, OTH.COMPANY_NAME = name; });
  TestDriver d;
  int t = rt::start([](const rt::ThreadParameters&) {
    tq::convert::setOldDataVersion(825703);
    tq::convert::ConvertOtherDirectorships();
    tq::convert::closeRunTables();
  });
  while (!rt::waitThread(t, std::chrono::milliseconds(0))) {
    d.settle();
    if (d.hasWindow("Processing Records")) d.tick(d.window("Processing Records"));
  }
  rt::TableUse o(OTHERDIRECTORSHIPS);
  std::vector<std::string> marks;
  for (OTHERDIRECTORSHIPS.set(OTH.DIRECTORIDKEY); OTHERDIRECTORSHIPS.next() == 0;) marks.push_back(OTH.S_1.clip());
  EXPECT_EQ(marks, (std::vector<std::string>{"Internal", "External", "External", "External"}));
}

}  // namespace convert_test
