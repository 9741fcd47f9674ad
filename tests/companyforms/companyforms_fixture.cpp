#include "companyforms_fixture.h"

#include <fstream>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/person/presenters.h"

namespace {
std::mutex gCallsMutex;
std::vector<std::string> gCalls;
}  // namespace

void CompanyFormsTest::SetUp() {
  EfilingTest::SetUp();
  FIL::EFILE = folder() + "/efile.exp";
  FIL::EF123 = folder() + "/ef123.exp";
  GLO::WORKSTATIONCANEMAIL = 1;
  GLO::XMLEFILING = 1;
  GLO::STATFORMTHREADRUNNING = 0;
  {
    std::lock_guard lock(gCallsMutex);
    gCalls.clear();
  }
  // Each TableUse keeps its table open until TearDown pops it. The assert stops SetUp at the first
  // table that did not open and reports its label and error text.
  for (rt::Table* t : std::initializer_list<rt::Table*>{&REGISTERS, &EFILE_INSTRUCTIONID, &CURRENCY}) {
    held_.push_back(std::make_unique<rt::TableUse>(*t));
    ASSERT_TRUE(t->isOpen()) << t->label() << ": " << t->errorText();
  }
}

void CompanyFormsTest::TearDown() {
  // The gateway and the held tables are released before EfilingTest::TearDown, so they are gone
  // before the base fixture's own teardown runs.
  gateway.reset();
  while (!held_.empty()) held_.pop_back();
  EfilingTest::TearDown();
}

void CompanyFormsTest::startGateway() { gateway = std::make_unique<GatewayStandIn>(folder()); }

void CompanyFormsTest::addCompanyWithPresenter(const std::string& type, const std::string& regNo) {
  addPresenter();
  PRE.ADD1 = "1 Firm St";
  ASSERT_EQ(PRESENTERS.put(), 0);
  // All company fields set after addCompany are written by the single COMPANY.put below. handOver
  // then reads them from COM, so the hand-over values match the stored row.
  addCompany(7, "Acme Ltd", regNo, 1, "AB12CD");
  COM.EF_TAG_ACCEPTED = 1;
  COM.TYPECOMPANY = type;
  COM.ADD1 = "5 High St";
  COM.ADD3 = "Leeds";
  COM.ADD5 = "LS1 1AA";
  COM.ADD_COUNTRY = "England";
  COM.COUNTRYISO = "GB-ENG";
  COM.YEAR_END_MONTH = "March";
  COM.YEAR_END_DAY = 31;
  ASSERT_EQ(COMPANY.put(), 0);
  handOver();
}

void CompanyFormsTest::handOver() {
  using namespace tq;
  // COID is the company id 7 used by addCompany, as text.
  COID = "7";
  EFILE_CONUMBER = COM.REGNO.view();
  EFILE_CONAME = COM.NAME.view();
  EFILE_ADD1 = COM.ADD1.view();
  EFILE_ADD2 = COM.ADD2.view();
  EFILE_ADD3 = COM.ADD3.view();
  EFILE_ADD4 = COM.ADD4.view();
  EFILE_ADD5 = COM.ADD5.view();
  EFILE_ADDCOUNTRY = COM.ADD_COUNTRY.view();
  EFILE_CAC = COM.EF_TAG.view();
  EFILE_REF = "ACC1";
  EFILE_EMAIL = "filing@example.test";
  EFILE_FIRMNAME = "Presenter 1";
  EFILE_CONTACT_REF = "";
}

void CompanyFormsTest::saveRegisters() {
  REG.COMPANYID = 7;
  ASSERT_EQ(REGISTERS.add(), 0) << REGISTERS.errorText();
}

void CompanyFormsTest::standInPrintedForms(const std::vector<std::string>& names) {
  const std::string dir = folder();
  for (const auto& name : names)
    tq::registerProcedure(name, [name, dir](const rt::ThreadParameters& p) {
      {
        std::lock_guard lock(gCallsMutex);
        gCalls.push_back(name + "(" + p.p1 + "|" + p.p2 + "|" + p.p3 + ")");
      }
      const std::string pdf = dir + "/" + name + ".pdf";
      std::ofstream(pdf) << "%PDF-1.4\n%%EOF\n";
      tq::PDF_FILENAME = pdf;
    });
}

std::vector<std::string> CompanyFormsTest::printedCalls() const {
  std::lock_guard lock(gCallsMutex);
  return gCalls;
}

std::string CompanyFormsTest::shown() {
  std::string out;
  for (auto& m : driver().shownMessages()) out += m.title + ": " + m.text + "\n";
  return out;
}

std::vector<LoggedInstruction> loggedInstructions() {
  std::vector<LoggedInstruction> out;
  rt::TableUse use(EF_LOG_HEADER);
  // Reads every log row in BYEF_LOG_HEADERID order from the start; an empty log gives an empty
  // vector.
  EF_LOG_HEADER.clear();
  EF_LOG_HEADER.set(EFL.BYEF_LOG_HEADERID);
  while (EF_LOG_HEADER.next() == 0)
    out.push_back({EFL.EF_LOG_HEADERID, EFL.FILINGSTATUS.clip(), EFL.USERMEMO.str(), EFL.FORMNUMBER.clip(),
                   std::string(EFL.BODYTEXTBLOB.view()), EFL.DETAILSOFINSTRUCTION.str(), EFL.PRESENTERAUTHCODE.clip(),
                   EFL.ENVELOPENUMBER, EFL.CH_XML_SUBMISSIONTRANSACTIONID.clip(), EFL.DATESUBMITTED});
  return out;
}

WorkRow workRow() {
  rt::TableUse use(EFILE_COMPANY_CSV);
  EFILE_COMPANY_CSV.clear();
  WorkRow r;
  // Only the first row is read. If the work file has no row, every field of the returned WorkRow
  // stays empty.
  if (EFILE_COMPANY_CSV.set() == 0 && EFILE_COMPANY_CSV.next() == 0)
    r = {EFILE.FORMREF.clip(), EFILE.OTHER_CHANGE.clip(), EFILE.OTHER_CHANGE_TEXT.clip(), EFILE.ADD1.clip(),
         EFILE.ADDCOUNTRY.clip(), EFILE.ADDCOUNTRYISO.clip(), EFILE.DATEFROM.clip(), EFILE.DATETO.clip()};
  return r;
}
