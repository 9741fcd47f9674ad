/*
 * Sets up the shared state for the Companies House check tests. On top of the e-filing fixture it
 * opens the officer, person, member, register, export-link and check work tables for the whole
 * test, adds a presenter, and adds company 7 with a known registered office, SIC code and GUID.
 * Helpers add officers and build the answer bodies the tests feed to the check. The company
 * written here agrees with the body matchingCompany() returns, so the batch test's detailed check
 * of company 7 reports a match. TearDown drops the gateway first and then releases the tables, the
 * reverse of SetUp's order.
 */
#include "chcheck_fixture.h"

#include "functions/efiling/gateway_settings.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_issuedsharecap.h"
#include "dictionary/tables/efiling_work/chdata_issuedshares.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/date.h"

// Each table stays open through a TableUse kept in held_ until TearDown; a table that fails to
// open stops SetUp with its error text.
void ChCheckTest::SetUp() {
  EfilingTest::SetUp();
  for (rt::Table* t : std::initializer_list<rt::Table*>{&DIRECTORS, &PERSON, &MEMBERS, &REGISTERS, &OZL_EXPORT,
                                                       &CHDATA_COMPANY, &CHDATA_OFFICERS, &CHDATA_SHAREHOLDINGS,
                                                       &CHDATA_ISSUEDSHARECAP, &CHDATA_ISSUEDSHARES}) {
    held_.push_back(std::make_unique<rt::TableUse>(*t));
    ASSERT_TRUE(t->isOpen()) << t->label() << ": " << t->errorText();
  }
  addPresenter();
  addCompany(7, "Acme Ltd", "123456", 1, "AB12CD");
  // Fields are set on the record addCompany left in COM and written back with put.
  COM.EF_TAG_ACCEPTED = 1;
  COM.TYPECOMPANY = "Private Company Limited by Shares";
  COM.ADD1 = "1 High St";
  COM.ADD3 = "York";
  COM.ADD5 = "YO1 1AA";
  COM.COUNTRYISO = "GB-ENG";
  COM.ADD_COUNTRY = "England";
  COM.NEXTARTODATE = rt::makeDate(1, 6, 2011);
  COM.SICODE = "74990";
  // The export row for the company is looked up by this reference as type C.
  COM.TQ_GUID = "GUID-7";
  ASSERT_EQ(COMPANY.put(), 0);
}

void ChCheckTest::TearDown() {
  gateway.reset();
  while (!held_.empty()) held_.pop_back();
  EfilingTest::TearDown();
}

void ChCheckTest::startGateway() { gateway = std::make_unique<GatewayStandIn>(folder()); }

// Adds a person and a director of company 7 joined by personId; the PER- and DIR- references are
// what export rows are looked up by. An appointed date of 0 becomes a fixed default, while the
// leaving date is stored as given.
void ChCheckTest::addOfficer(int directorId, int personId, const std::string& surname, const std::string& forenames,
                             const std::string& flag, int32_t appointed, int32_t left) {
  PERSON.clear();
  PER.PERSONID = personId;
  PER.SURNAME = surname;
  PER.FORENAMES = forenames;
  PER.UNIQUEREF = "PER-" + std::to_string(personId);
  PER.NATIONAILTY = "British";
  PER.BUSINESS_OCCUPATION = "Engineer";
  PER.DATE_BIRTH = rt::makeDate(2, 3, 1960);
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
  DIRECTORS.clear();
  DIR.DIRECTORID = directorId;
  DIR.COMPANYID = 7;
  DIR.PERSONID = personId;
  DIR.UNIQUEREF = "DIR-" + std::to_string(directorId);
  DIR.DIRECTORFLAG = flag;
  DIR.FILEDAS = surname + " " + forenames;
  DIR.DATE_APPOINTED = appointed ? appointed : rt::makeDate(1, 1, 2005);
  DIR.DATE_LEFT = left;
  // Service-address option 2 is the starting value the service-address test replaces.
  DIR.SERVICEADDRESSOPTION = 2;
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

// Wraps body in a CompanyData element in the forms namespace inside a GovTalk response to a
// CompanyDataRequest.
std::string companyDataAnswer(const std::string& transactionId, const std::string& body) {
  return govTalkAnswer(transactionId, "response", "CompanyDataRequest",
                       "<CompanyData xmlns=\"" + tq::efiling::formsNamespace() + "\">\r\n" + body +
                           "\r\n</CompanyData>");
}

std::string matchingCompany() {
  return "<CompanyName>ACME LTD</CompanyName><CompanyNumber>00123456</CompanyNumber>"
         "<CompanyCategory>BYSHR</CompanyCategory><Jurisdiction>EW</Jurisdiction>"
         "<MadeUpDate>2010-06-01</MadeUpDate><NextDueDate>2011-06-01</NextDueDate>"
         "<RegisteredOfficeAddress><Premise>1</Premise><Street>High St</Street><PostTown>York</PostTown>"
         "<Postcode>YO1 1AA</Postcode><Country>GB-ENG</Country></RegisteredOfficeAddress>"
         "<SICCodes><SICCode>74990</SICCode></SICCodes>";
}

// The service address is same-as-registered-office and the birth date, nationality and occupation
// equal those addOfficer stores, so only the names and extra can make an officer differ.
std::string directorElement(const std::string& surname, const std::string& forenames, const std::string& extra) {
  return "<Director><Person><Forename>" + forenames + "</Forename><Surname>" + surname +
         "</Surname></Person><ServiceAddress><SameAsRegisteredOffice>true</SameAsRegisteredOffice></ServiceAddress>"
         "<DOB>1960-03-02</DOB><Nationality>British</Nationality><Occupation>Engineer</Occupation>" + extra +
         "</Director>";
}
