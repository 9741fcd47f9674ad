// Forms CH01, CH03 and LL CH01: what the change flags fill, the reason and
// the texts handed over.
#include <filesystem>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "forms_fixture.h"
#include "reports/forms2009/change_values.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Puts every change flag, the old and new names, the new address and the change date into one
// known state, so each form test starts from the same handover values and not from what an earlier
// test left in the globals.
void resetChange() {
  tq::F288_CHANGE_NAME = tq::F288_CHANGE_ADDRESS = tq::F288_09_CHANGE_SERVICE_ADDRESS = 0;
  tq::F288_09_CHANGE_COUNTRYOFRESIDENCE = tq::F288_09_CHANGE_NATIONALITY = tq::F288_09_CHANGE_OCCUPATION = 0;
  tq::F288_CHANGE_LLP_STATUS = tq::F288_CHANGE_OTHER = 0;
  tq::F288_CHANGE_OTHER_TYPE = "";
  tq::F288_CHANGE_OTHERTEXT = "";
  // Old and new names differ only in the surname (Smyth and Smith), so a name change shows up in
  // the long description as a from/to pair.
  tq::OLD_TITLE = "Mr";
  tq::OLD_FORENAME = "John";
  tq::OLD_NAME = "Smyth";
  tq::OLD_HONOURS = "";
  tq::NEW_TITLE = "Mr";
  tq::NEW_FORENAME = "John";
  tq::NEW_NAME = "Smith";
  tq::NEW_HONOURS = "";
  tq::NEW_ADD1_2 = "2 Home Road";
  tq::NEW_ADD3 = "Bristol";
  tq::NEW_ADD4 = tq::NEW_ADD5 = tq::NEW_ADD_COUNTRY = "";
  // The date arguments run day, month, year, so this is 1 March 2011. The CH01 event date is
  // expected to equal it.
  tq::DATE_CHANGE = date(1, 3, 2011);
}

}  // namespace

// Sets both the name and the address flag, so the expected reason joins the two in the order
// "Name, Address". The flags are set after resetChange, which would otherwise clear them.
TEST_F(FormsTest, DirectorChangeOfNameAndAddress) {
  resetChange();
  tq::F288_CHANGE_NAME = 1;
  tq::F288_CHANGE_ADDRESS = 1;
  {
    // Director 10 is read, given service address option 1 and written back inside its own scope,
    // so the table use ends before the form reads the record itself.
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = 10;
    ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
    DIR.SERVICEADDRESSOPTION = 1;
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  tq::DIRID = 10;
  tq::COID = "1";
  f::FormOutcome out = tq::FORM_CH01("NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(pdfPages(out.pdf), 4);
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"Change of director's details", "Director's current details on the Register",
                        "Date of change of details", "Change of name details", "Change of service address",
                        "Change of usual residential address", "Same as service address", "Smyth",
                        "Change of other details", "05/10 Version 4.0"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // REASON and OTHER_CHANGE are both expected to hold the same joined text for these two flags.
  EXPECT_EQ(tq::REASON.clip(), "Change of Name, Address");
  EXPECT_EQ(tq::OTHER_CHANGE.clip(), "Change of Name, Address");
  // The expectation keeps two spaces between the name and "of", so a change to how the name is
  // padded breaks this check.
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form CH01 for Mr John Smyth  of ACME WIDGETS LIMITED (Company No.01234567)");
  // Lines are joined with CR LF. The old name, the new name and the new address each get their own
  // line, and the text still ends with empty lines after Bristol, where the remaining address
  // fields are blank.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Forms CH01 for Director - Mr John Smyth \r\nName changed from Mr John Smyth \r\nto Mr John Smith \r\n"
            "Change of address to:\r\n2 Home Road\r\nBristol\r\n\r\n\r\n\r\n");
  // The first event in id order is the one CH01 added. Its date comes from DATE_CHANGE, not from
  // the day the test runs.
  rt::TableUse use(EVENTS);
  EVENTS.set(EVENTS_RECORD::BYEVENTID);
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.DATE, date(1, 3, 2011));
  EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form CH01  - Change of Particulars of Director - Mr John Smyth");
}

// Calls fillChange directly with a handover struct. Person 20 and director 10 are read first so
// their record buffers are filled when fillChange runs.
TEST_F(FormsTest, ChangeFlagsFillTheirSections) {
  rt::TableUse c(COMPANY), p(PERSON), d(DIRECTORS), pr(PRESENTERS);
  PERSON.clear();
  PER.PERSONID = 20;
  ASSERT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
  DIRECTORS.clear();
  DIR.DIRECTORID = 10;
  ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
  f::ChangeHandover h;
  f::ChangeValues v;
  // No flag: sections 4 to 6 blank, the no-change box ticked, the date still filled.
  h.dateChange = date(4, 10, 2009);
  // 4 October 2009 is written as "04102009": two digits for the day, two for the month and four
  // for the year, with no separators.
  f::fillChange(f::Officer::Director, h, v);
  EXPECT_EQ(v.srv1, "");
  EXPECT_EQ(v.res1, "");
  EXPECT_EQ(v.newSurname, "");
  EXPECT_EQ(v.noResAddressChange, "1");
  EXPECT_EQ(v.dateChange, "04102009");
  // With no flag set, changeReason returns an empty string.
  EXPECT_EQ(f::changeReason(h, ""), "");
  // Service address option 2 with its flag: the registered office wording alone.
  DIR.SERVICEADDRESSOPTION = 2;
  h.serviceAddress = true;
  f::fillChange(f::Officer::Director, h, v);
  // The postcode comes back as eight spaces, not as an empty string.
  EXPECT_EQ(v.srv1, "The Company's Registered Office");
  EXPECT_EQ(v.srvPcode, "        ");
  // Address changed, option 3, service flag off: section 5 blank, 5a filled, box empty.
  DIR.SERVICEADDRESSOPTION = 3;
  h.serviceAddress = false;
  h.address = true;
  // The same ChangeValues object is reused across calls, so srv1 coming back empty also shows that
  // fillChange overwrites what the previous call wrote.
  f::fillChange(f::Officer::Director, h, v);
  EXPECT_EQ(v.srv1, "");
  EXPECT_EQ(v.res1, "2 Home Road");
  EXPECT_EQ(v.noResAddressChange, "0");
  // Nationality and occupation print on CH01 only.
  h.nationality = h.occupation = h.countryOfResidence = true;
  f::fillChange(f::Officer::Director, h, v);
  // "British" and "Engineer" come from the stored records, not from the handover, which holds only
  // flags here.
  EXPECT_EQ(v.newNationality, "British");
  EXPECT_EQ(v.newOccupation, "Engineer");
  // The same flags for a secretary leave nationality, country of residence and the residential
  // address empty.
  f::fillChange(f::Officer::Secretary, h, v);
  EXPECT_EQ(v.newNationality, "");
  EXPECT_EQ(v.newCountryOfResidence, "");
  EXPECT_EQ(v.res1, "");
}

// changeReason is given the handover together with the text otherChangePart builds from the
// other-change type and the appointment type.
TEST_F(FormsTest, ChangeReasonAndOtherPart) {
  rt::TableUse p(PERSON), d(DIRECTORS);
  PERSON.clear();
  PER.PERSONID = 20;
  ASSERT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
  // The field name is used as it stands. "French" is the value expected after "Nationality to".
  PER.NATIONAILTY = "French";
  f::ChangeHandover h;
  h.other = true;
  h.otherText = "Honours added";
  h.newDob = date(2, 1, 1971);
  struct Case {
    const char* type;
    const char* appointmentType;
    bool name;
    std::string reason;
  } cases[] = {{"Nationality", "0", true, "Change of Name, Nationality to French"},
               {"Nationality", "1", false, ""},
               {"Other", "1", false, "Change Other: Honours added"},
               {"Date of Birth", "", false, "Change Date of Birth to 02/01/1971"},
               {"Something", "", false, "Change Other: Honours added"}};
  // Traced: Nationality with appointment "0" plus the name flag gives "Change of Name, Nationality
  // to French", while appointment "1" gives nothing. "Other" and an unknown type both fall back to
  // otherText. "Date of Birth" prints newDob as dd/mm/yyyy.
  for (const Case& c : cases) {
    h.otherType = c.type;
    h.name = c.name;
    EXPECT_EQ(f::changeReason(h, f::otherChangePart(h, c.appointmentType)), c.reason) << c.type;
  }
  // Assigning an empty initializer clears every field, so only the address flag counts in the last
  // check.
  h = {};
  h.address = true;
  EXPECT_EQ(f::changeReason(h, ""), "Change of Address");
}

// CH03 runs for director 11, then LLCH01 runs for member company M1 with only the status flag set.
TEST_F(FormsTest, SecretaryAndMemberChangeForms) {
  resetChange();
  tq::DIRID = 11;
  f::FormOutcome ch03 = tq::FORM_CH03("NO INPUT");
  ASSERT_TRUE(fs::exists(ch03.pdf));
  EXPECT_EQ(pdfPages(ch03.pdf), 3);
  EXPECT_NE(pdfText(ch03.pdf).find("Change of secretary's details"), std::string::npos);
  tq::MEMCOID = "M1";
  tq::F288_CHANGE_LLP_STATUS = 1;
  f::FormOutcome ll = tq::FORM_LLCH01("NO INPUT");
  ASSERT_TRUE(fs::exists(ll.pdf));
  EXPECT_EQ(pdfPages(ll.pdf), 4);
  const std::string text = pdfText(ll.pdf);
  EXPECT_NE(text.find("Change of status of member"), std::string::npos);
  // The PDF path is expected to contain the form name followed by a space.
  EXPECT_NE(ll.pdf.find("Form LLCH01 "), std::string::npos);
  // The reason is blank, so the brackets stay empty.
  rt::TableUse use(EVENTS);
  EVENTS.set(EVENTS_RECORD::BYEVENTID);
  ASSERT_EQ(EVENTS.next(), 0);
  // Reads the second row in event id order, which the test expects to be the one LLCH01 wrote.
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form LLCH01  - Change of Particulars () of Designated Member - Mr John Smyth");
}
