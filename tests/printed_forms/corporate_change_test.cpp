// Forms CH02, CH04 and LL CH02: the corporate body's new details by the
// change flags, the register sections by where the body is registered, and
// the texts handed over.
#include <filesystem>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "forms_fixture.h"
#include "reports/forms2009/change_values.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Puts every change global back to one baseline: flags off, other texts empty, and fixed old and
// new names, new address and change date. Each test then starts from the same state whatever ran
// before.
void resetCorporateChange() {
  tq::F288_CHANGE_NAME = tq::F288_CHANGE_ADDRESS = tq::F288_CHANGE_LLP_STATUS = tq::F288_CHANGE_OTHER = 0;
  tq::F288_09_CHANGE_EEA_PLACEREG = tq::F288_09_CHANGE_EEA_REGNO = 0;
  tq::F288_09_CHANGE_EEA_LEGALFORM = tq::F288_09_CHANGE_EEA_LAWGOV = 0;
  tq::F288_CHANGE_OTHER_TYPE = "";
  tq::F288_CHANGE_OTHERTEXT = "";
  tq::OLD_TITLE = tq::OLD_FORENAME = tq::OLD_HONOURS = "";
  tq::OLD_NAME = "Widget Holdings AG";
  tq::NEW_TITLE = tq::NEW_FORENAME = tq::NEW_HONOURS = "";
  tq::NEW_NAME = "Widget Holdings GmbH";
  tq::NEW_ADD1_2 = "Unter den Linden 1";
  tq::NEW_ADD3 = "Berlin";
  tq::NEW_ADD4 = tq::NEW_ADD5 = "";
  tq::NEW_ADD_COUNTRY = "Germany";
  tq::DATE_CHANGE = date(1, 3, 2011);
}

// Loads person 30 and sets its EEA flag in the buffer only, without a put. It relies on the caller
// holding PERSON open and on fillCorporateChange reading the buffer.
void readCorporatePerson(int16_t eea) {
  PERSON.clear();
  PER.PERSONID = 30;
  ASSERT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
  PER.CORPORATEEEA = static_cast<uint8_t>(eea);
}

}  // namespace

TEST_F(FormsTest, CorporateChangeRegisterSectionsFollowTheBody) {
  // All four tables stay open through the cases, with director 12 and company 1 read into their
  // buffers first.
  rt::TableUse c(COMPANY), p(PERSON), d(DIRECTORS), m(MEMBERS);
  DIRECTORS.clear();
  DIR.DIRECTORID = 12;
  ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  struct Case {
    int16_t eea;
    bool place, number, form, law;
    std::string eeaPlace, eeaNo, nonPlace, nonNo, legal, governing;
  } cases[] = {
      // An EEA body: place and number in the EEA section; legal form and law never shown.
      {1, true, true, true, true, "Handelsregister Berlin", "HRB 12345", "", "", "", ""},
      {1, false, true, false, false, "", "HRB 12345", "", "", "", ""},
      // Anything but 1 is outside the EEA: all four in the non-EEA section.
      {0, true, true, true, true, "", "", "Handelsregister Berlin", "HRB 12345", "GmbH", "German law"},
      {2, false, false, true, false, "", "", "", "", "GmbH", ""},
  };
  for (const Case& k : cases) {
    readCorporatePerson(k.eea);
    f::ChangeHandover h;
    h.placeOfRegistration = k.place;
    h.registrationNumber = k.number;
    h.legalForm = k.form;
    h.governingLaw = k.law;
    f::ChangeValues v;
    f::fillCorporateChange(f::Officer::Director, h, v);
    // Names the failing case, since every pass of the loop would otherwise report alike.
    SCOPED_TRACE(testing::Message() << "eea " << k.eea << " place " << k.place << " form " << k.form);
    EXPECT_EQ(v.eeaPlace, k.eeaPlace);
    EXPECT_EQ(v.eeaRegNo, k.eeaNo);
    EXPECT_EQ(v.nonEeaPlace, k.nonPlace);
    EXPECT_EQ(v.nonEeaRegNo, k.nonNo);
    EXPECT_EQ(v.legalForm, k.legal);
    EXPECT_EQ(v.lawGoverned, k.governing);
  }
  // The registration flags count only when exactly 1; the others when not 0.
  resetCorporateChange();
  // PLACEREG at 2 is ignored but REGNO at 1 counts. NAME at 2 counts, because any non-zero value
  // sets the name flag.
  tq::F288_09_CHANGE_EEA_PLACEREG = 2;
  tq::F288_09_CHANGE_EEA_REGNO = 1;
  tq::F288_CHANGE_NAME = 2;
  f::ChangeHandover h = f::ChangeHandover::fromGlobals();
  EXPECT_FALSE(h.placeOfRegistration);
  EXPECT_TRUE(h.registrationNumber);
  EXPECT_TRUE(h.name);
  // No flag: name, address and registration blank, the date and old name filled.
  readCorporatePerson(1);
  // A postcode longer than 8 characters, to show the cut.
  PER.ADDRESSPOSTCODE = "D-10117 BERLIN";
  // Assigning {} clears every flag left from the cases above.
  h = {};
  h.dateChange = date(4, 10, 2009);
  h.oldName = "Widget Holdings AG";
  f::ChangeValues v;
  f::fillCorporateChange(f::Officer::Director, h, v);
  EXPECT_EQ(v.newSurname, "");
  EXPECT_EQ(v.res1, "");
  // With no address flag, the postcode field is still eight characters wide, all spaces.
  EXPECT_EQ(v.resPcode, "        ");
  EXPECT_EQ(v.eeaPlace, "");
  // The date comes out as eight digits with no separators.
  EXPECT_EQ(v.dateChange, "04102009");
  EXPECT_EQ(v.companyNumber, "01234567");
  // The identification uses the old name; the CH02 run below shows the same even when the name
  // changes.
  EXPECT_EQ(v.identification, "Form CH02 for Widget Holdings AG of ACME WIDGETS LIMITED (Company No.01234567)");
  // Name and address: the body's saved name and office; a long postcode cut at 8.
  h.name = h.address = true;
  f::fillCorporateChange(f::Officer::Director, h, v);
  EXPECT_EQ(v.newSurname, "Widget Holdings GmbH");
  EXPECT_EQ(v.res1, "Unter den Linden 1");
  EXPECT_EQ(v.resTown, "Berlin");
  EXPECT_EQ(v.resCountry, "Germany");
  // "D-10117 BERLIN" cut to its first 8 characters gives "D-10117 ".
  EXPECT_EQ(v.resPcode, "D-10117 ");
}

TEST_F(FormsTest, CorporateDirectorChangeForm) {
  resetCorporateChange();
  tq::F288_CHANGE_NAME = 1;
  tq::F288_CHANGE_ADDRESS = 1;
  tq::F288_CHANGE_OTHER = 1;
  tq::F288_CHANGE_OTHER_TYPE = "Other";
  tq::F288_CHANGE_OTHERTEXT = "Seat moved";
  // Both registration flags are set to exactly 1 so that they count.
  tq::F288_09_CHANGE_EEA_PLACEREG = tq::F288_09_CHANGE_EEA_REGNO = 1;
  tq::DIRID = 12;
  tq::COID = "1";
  f::FormOutcome out = tq::FORM_CH02("NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_NE(out.pdf.find("Form CH02 "), std::string::npos);
  EXPECT_EQ(pdfPages(out.pdf), 3);
  // A NO INPUT run hands nothing over.
  EXPECT_TRUE(handed.empty());
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"Change of corporate director's details", "Director's current details on the Register",
                        "Widget Holdings AG", "Widget Holdings GmbH", "Change of registered or principal office",
                        "Unter den Linden 1", "Change of European Economic Area (EEA) company details",
                        "Handelsregister Berlin", "HRB 12345", "Change of non-EEA company details",
                        "I am signing this form on behalf of the company.", "Presenter information",
                        "05/10 Version 4.0"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // REASON lists the flagged changes separated by commas and puts the other text after "Other:".
  // OTHER_CHANGE receives the same text.
  EXPECT_EQ(tq::REASON.clip(), "Change of Name, Address, Other: Seat moved");
  EXPECT_EQ(tq::OTHER_CHANGE.clip(), tq::REASON.clip());
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form CH02 for Widget Holdings AG of ACME WIDGETS LIMITED (Company No.01234567)");
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Forms CH02 for Director -   Widget Holdings AG \r\nName changed from   Widget Holdings AG \r\n"
            "to   Widget Holdings GmbH \r\nOther: Seat moved\r\nChange of address to:\r\nUnter den Linden 1\r\n"
            "Berlin\r\n\r\n\r\nGermany\r\n");
  rt::TableUse use(EVENTS);
  ASSERT_EQ(EVENTS.records(), 1);
  EVENTS.set(EVENTS_RECORD::BYEVENTID);
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.COMPANYID, 1);
  EXPECT_EQ(EVE.DATE, date(1, 3, 2011));
  EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form CH02  - Change of Particulars of Director -   Widget Holdings AG");
  const std::string note(EVE.NOTE.view());
  // The event note gives the other change's type and text on separate lines, not the REASON
  // wording.
  EXPECT_NE(note.find("Other Change:Other\r\nSeat moved\r\n"), std::string::npos);
  EXPECT_EQ(note.find("Other: Seat moved"), std::string::npos);
}

TEST_F(FormsTest, CorporateSecretaryAndMemberChangeForms) {
  resetCorporateChange();
  // CH04 interactively: prompt, then the print options with the appointment's ids.
  {
    rt::TableUse d(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = 12;
    ASSERT_EQ(DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY), 0);
    // Changing the id before add copies director 12's row as a new secretary row 13 for the same
    // person 30.
    DIR.DIRECTORID = 13;
    DIR.DIRECTORFLAG = "Company Secretary";
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  tq::DIRID = 13;
  tq::COID = "1";
  f::FormOutcome ch04 = tq::FORM_CH04();
  // Without NO INPUT the form prompts once and hands the print options the appointment's ids.
  EXPECT_EQ(prompts, 1);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.directorId, 13);
  EXPECT_EQ(handed[0].ids.personId, 30);
  EXPECT_EQ(handed[0].ids.memberCoid, "");
  const std::string sec = pdfText(handed[0].pdf);
  EXPECT_NE(sec.find("Change of corporate secretary's details"), std::string::npos);
  EXPECT_NE(sec.find("Secretary's current details on the Register"), std::string::npos);

  // LL CH02: every member row of the identifier in any case prints (C1, then
  // the designated c1); the print options get the first.
  tq::OLD_TITLE = "The";
  tq::MEMCOID = "c1";
  tq::F288_CHANGE_LLP_STATUS = 1;
  tq::F288_CHANGE_NAME = 1;
  // The check below shows that LL CH02 leaves OTHER_CHANGE as it was, unlike CH02.
  tq::OTHER_CHANGE = "untouched";
  tq::COID = "2";
  f::FormOutcome ll = tq::FORM_LLCH02();
  // Both member rows print, yet only one more entry is handed over, and it holds "C1".
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].ids.directorId, 0);
  EXPECT_EQ(handed[1].ids.memberCoid, "C1");
  // Six pages cover the two matching members.
  EXPECT_EQ(pdfPages(handed[1].pdf), 6);
  const std::string text = pdfText(handed[1].pdf);
  for (const char* s : {"Change of status of corporate member", "designated member",
                        "Change of non-European Economic Area company details",
                        "I am signing this form on behalf of the LLP.", "For LLPs registered in England and Wales"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find("WebFiling"), std::string::npos);
  EXPECT_EQ(tq::OTHER_CHANGE.clip(), "untouched");
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form LL CH02 for The  Widget Holdings AG  of ACME LLP (Company No.OC123456)");
  rt::TableUse use(EVENTS);
  EVENTS.set(EVENTS_RECORD::BYEVENTID);
  std::string last;
  while (EVENTS.next() == 0) last = EVE.DESCRIPTION.clip();
  EXPECT_EQ(last,
            "Form LLCH02  - Change of Particulars (Change of Name) of Designated Member - The  Widget Holdings AG");
}

TEST_F(FormsTest, CorporateMemberStatusBoxes) {
  rt::TableUse c(COMPANY), p(PERSON), m(MEMBERS);
  readCorporatePerson(1);
  // Clearing leaves the buffer blank, so only the designated flag set in each case matters.
  MEMBERS.clear();
  struct Case {
    bool flag;
    uint8_t designated;
    const char *yes, *no;
  } cases[] = {{false, 1, "0", "0"}, {true, 1, "1", "0"}, {true, 0, "0", "1"}};
  for (const Case& k : cases) {
    MEM.LLP_DESIGNATEDMEMBER = k.designated;
    f::ChangeHandover h;
    h.llpStatus = k.flag;
    f::ChangeValues v;
    f::fillCorporateChange(f::Officer::LlpMember, h, v);
    EXPECT_EQ(v.designatedStatus, k.yes) << k.flag << int(k.designated);
    EXPECT_EQ(v.nonDesignatedStatus, k.no) << k.flag << int(k.designated);
  }
}
