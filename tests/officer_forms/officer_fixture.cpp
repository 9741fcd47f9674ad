#include "officer_fixture.h"

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"

void OfficerFormsTest::SetUp() {
  EfilingTest::SetUp();
  FIL::EFILE = folder() + "/efile.exp";
  GLO::WORKSTATIONCANEMAIL = 1;
  GLO::XMLEFILING = 1;
  // Each table stays open until TearDown; a table that fails to open stops the test with its label
  // and error text.
  for (rt::Table* t : std::initializer_list<rt::Table*>{&DIRECTORS, &PERSON, &MEMBERS, &EFILE_INSTRUCTIONID}) {
    held_.push_back(std::make_unique<rt::TableUse>(*t));
    ASSERT_TRUE(t->isOpen()) << t->label() << ": " << t->errorText();
  }
}

void OfficerFormsTest::TearDown() {
  gateway.reset();
  while (!held_.empty()) held_.pop_back();
  EfilingTest::TearDown();
}

void OfficerFormsTest::startGateway() { gateway = std::make_unique<GatewayStandIn>(folder()); }

void OfficerFormsTest::addCompanyWithPresenter(const std::string& type) {
  addPresenter();
  PRE.ADD1 = "1 Firm St";
  ASSERT_EQ(PRESENTERS.put(), 0);
  addCompany(7, "Acme Ltd", "1234", 1, "AB12CD");
  COM.EF_TAG_ACCEPTED = 1;
  COM.TYPECOMPANY = type;
  ASSERT_EQ(COMPANY.put(), 0);
}

void OfficerFormsTest::addDirector(const std::string& flag, int corporate) {
  PERSON.clear();
  PER.PERSONID = 11;
  PER.TITLE = "Mr";
  PER.FORENAMES = "John";
  PER.SURNAME = "Smith";
  PER.NATIONAILTY = "British";
  PER.BUSINESS_OCCUPATION = "Engineer";
  PER.DATE_BIRTH = rt::makeDate(2, 3, 1960);
  PER.ADDRESS1 = "2 Low Rd";
  PER.ADDRESSTOWN = "York";
  PER.ADDRESSCOUNTRY = "United Kingdom";
  PER.COUNTRYISO = "GB";
  // The corporate indicator is stored as a 16-bit field, hence the cast.
  PER.CORPORATE_INDICATOR = int16_t(corporate);
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
  DIRECTORS.clear();
  DIR.DIRECTORID = 21;
  DIR.COMPANYID = 7;
  DIR.PERSONID = 11;
  DIR.UNIQUEREF = "DIR-21";
  DIR.DIRECTORFLAG = flag;
  DIR.DATE_APPOINTED = rt::makeDate(1, 10, 2009);
  // The three PAD items 1, 3 and 9 match the PAI/PAD pairs in handOverDirector position by
  // position.
  DIR.SERVICEADDRESSOPTION = 2;
  DIR.PAD_1 = "LON";
  DIR.PAD_3 = "123";
  DIR.PAD_9 = "JOH";
  DIR.PAD_10 = "1";
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

void OfficerFormsTest::handOverDirector() {
  using namespace tq;
  // Formats a non-zero date with picture @d06 and a zero date as an empty string, so a director
  // with no leaving date hands over a blank F288_TERMDATE.
  auto dmy = [](int32_t d) { return d ? rt::format(d, "@d06") : std::string(); };
  COID = "7";
  DIRID = DIR.DIRECTORID;
  F288_DIRECTORID = DIR.DIRECTORID;
  MEMCOID = "";
  // "Director" gives type "0" and any other flag gives "1".
  F288_APPTYPE = DIR.DIRECTORFLAG.clip() == "Director" ? "0" : "1";
  F288_APPDATE = dmy(DIR.DATE_APPOINTED);
  F288_TERMDATE = dmy(DIR.DATE_LEFT);
  F288_DIRTITLE = PER.TITLE.view();
  F288_FORENAMES = PER.FORENAMES.view();
  F288_SURNAME = PER.SURNAME.view();
  F288_CORPINDICATOR = std::to_string(PER.CORPORATE_INDICATOR);
  F288_DOB = dmy(PER.DATE_BIRTH);
  F288_NATIONALITY = PER.NATIONAILTY.view();
  F288_OCCUPATION = PER.BUSINESS_OCCUPATION.view();
  F288_ADD1 = PER.ADDRESS1.view();
  F288_TOWN = PER.ADDRESSTOWN.view();
  F288_COUNTRY = PER.ADDRESSCOUNTRY.view();
  PAI = {rt::Text<2>("1"), rt::Text<2>("3"), rt::Text<2>("9")};
  PAD = {rt::Text<3>("LON"), rt::Text<3>("123"), rt::Text<3>("JOH")};
  EFILE_CONUMBER = "1234";
  EFILE_CONAME = "Acme Ltd";
  EFILE_CAC = "AB12CD";
  EFILE_REF = "ACC1";
  EFILE_FIRMNAME = "Presenter 1";
  EFILE_CONTACT_REF = "";
}

std::vector<LoggedInstruction> loggedInstructions() {
  std::vector<LoggedInstruction> out;
  rt::TableUse use(EF_LOG_HEADER);
  EF_LOG_HEADER.clear();
  EF_LOG_HEADER.set(EFL.BYEF_LOG_HEADERID);
  // next() returns 0 while rows remain; the rows come in header id order.
  while (EF_LOG_HEADER.next() == 0)
    out.push_back({EFL.EF_LOG_HEADERID, EFL.FILINGSTATUS.clip(), EFL.USERMEMO.str(), EFL.FORMNUMBER.clip(),
                   std::string(EFL.BODYTEXTBLOB.view()),
                   EFL.DIRECTORID ? std::to_string(EFL.DIRECTORID) : "M:" + EFL.MEMBER_COMPANYID.clip(),
                   EFL.ENVELOPENUMBER, EFL.CH_XML_SUBMISSIONTRANSACTIONID.clip(), EFL.DATESUBMITTED});
  return out;
}

std::vector<LoggedRow> loggedRows() {
  std::vector<LoggedRow> out;
  rt::TableUse use(EF_LOG_TRANS);
  EF_LOG_TRANS.clear();
  EF_LOG_TRANS.set(EFLTRAN.BYEF_LOG_TRANSID);
  while (EF_LOG_TRANS.next() == 0)
    out.push_back({EFLTRAN.EF_LOG_TRANSID, EFLTRAN.EF_LOG_HEADERID, EFLTRAN.TYPEENTRY.clip(), EFLTRAN.REJECTTEXT.clip(),
                   EFLTRAN.USERMEMO.str(), EFLTRAN.FORMNUMBER.clip()});
  return out;
}
