/*
 * Builds the data every instruction test starts from. The eft helpers write a price matrix, a VAT
 * rate, sensitive words, the firm record, a standard instruction and officers, each failing the
 * current test when the add returns nonzero. InstructionTest::SetUp lays out scratch data,
 * temp/ecorp and prog folders, points the global paths and package file names into them, and
 * writes a mailout shell stub that appends its arguments to runs.txt. mailoutRuns reads that file
 * back, and TearDown restores the working folder saved by SetUp.
 */
#include "instructions_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/sensname.h"
#include "dictionary/tables/formation/vatrate.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "tests/support/file_event.h"

namespace fs = std::filesystem;

namespace eft {

EFPRICE_RECORD matrix(int32_t number) {
  // Clearing first makes EFP an empty record, so every field not set below keeps its cleared
  // value.
  EFPRICE.clear();
  EFPRICE_RECORD m = EFP;
  m.MATRIX_NO = number;
  m.PRICE_DESCRIPTION = "Standard prices";
  m.CURRENCY = "GBP";
  // Shorthand that parses decimal text, keeping the exact two-place values that the package tests
  // compare byte for byte.
  auto d = [](const char* s) { return rt::Decimal::fromText(s); };
  m.COST_COMPANY = d("100.00");
  m.COST_BWASAMEDAY = d("50.00");
  m.COST_BWASAMEDAY_BESPOKE = d("70.00");
  m.COST_BESPOKE = d("200.00");
  m.COST_BESPOKE_GUARANTEE = d("30.00");
  m.COST_BESPOKE_S30 = d("20.00");
  m.COST_SENSNAME = d("25.00");
  m.COST_CUSTOMOBJECTS = d("15.00");
  m.COST_CHFEES = d("13.00");
  m.COST2_CHFEES = d("12.00");
  m.COST_CHSAMEDAY = d("30.00");
  m.COST2_CHSAMEDAY = d("78.00");
  m.COST_STAMPDUTY = d("5.00");
  m.COST_TQDISK = d("9.00");
  m.COST_PRINTCERT = d("4.00");
  m.COST_SEAL_PLIER = d("22.00");
  m.COST_SEAL_LEVER = d("27.00");
  m.COST_MEM1 = d("6.00");
  m.COST_MEM3 = d("15.00");
  m.COST_MEM6 = d("27.00");
  m.COST_REGISTERS = d("11.00");
  m.COST_DISCOUNT = d("-10.00");
  m.COST_VARDO = d("80.00");
  // Sets a VAT factor of 1 on each charge listed. COST_CHFEES, COST2_CHFEES and COST_STAMPDUTY
  // have no factor here and keep the cleared value.
  for (auto* f : {&m.VAT_COMPANY, &m.VAT_BWASAMEDAY, &m.VAT_BWASAMEDAY_BESPOKE, &m.VAT_BESPOKE,
                  &m.VAT_BESPOKE_GUARANTEE, &m.VAT_BESPOKE_S30, &m.VAT_SENSNAME, &m.VAT_CUSTOMOBJECTS, &m.VAT_TQDISK,
                  &m.VAT_PRINTCERT, &m.VAT_SEAL_PLIER, &m.VAT_SEAL_LEVER, &m.VAT_MEM1, &m.VAT_MEM3, &m.VAT_MEM6,
                  &m.VAT_REGISTERS, &m.VAT_DISCOUNT, &m.VAT_VARDO, &m.VAT_CHSAMEDAY, &m.VAT2_CHSAMEDAY})
    *f = rt::Decimal(1);
  // Companies House fees and stamp duty bear no VAT.
  m.DESCR_EXTRA1 = "Bank account introduction";
  m.MAXQ1 = 1;
  // Extra 1 costs nothing. Extras 2 and 3 carry their own prices and VAT factors, and their
  // quantities are capped by MAXQ1 to MAXQ3.
  m.COST_EXTRA1 = d("0.00");
  m.DESCR_EXTRA2 = "Share certificates";
  m.MAXQ2 = 5;
  m.COST_EXTRA2 = d("3.33");
  m.VAT_EXTRA2 = d("0.3333");
  m.URL2 = "https://agent.test/certificates";
  m.DESCR_EXTRA3 = "Apostille";
  m.MAXQ3 = 2;
  m.COST_EXTRA3 = d("7.77");
  m.VAT_EXTRA3 = d("0.6667");
  m.CONTACT3 = 1;
  return m;
}

// A failing ASSERT here ends only this helper; the calling test carries on with the failure
// already recorded.
void addMatrix(const EFPRICE_RECORD& m) {
  rt::TableUse use(EFPRICE);
  EFP = m;
  ASSERT_EQ(EFPRICE.add(), 0) << EFPRICE.errorText();
}

void addVatRate(int32_t from, const std::string& rate) {
  // VATRATE.TPS is looked for in the current folder, which SetUp has set to the data folder. The
  // file is created once, then opened and closed around each add.
  if (!fs::exists("VATRATE.TPS")) {
    ASSERT_EQ(VATRATE.create(), 0);
  }
  ASSERT_EQ(VATRATE.open(), 0);
  VATRATE.clear();
  VAT.EFFECTIVEDATE = from;
  VAT.RATE = rt::Decimal::fromText(rate);
  ASSERT_EQ(VATRATE.add(), 0) << VATRATE.errorText();
  VATRATE.close();
}

void addWords(const std::vector<std::string>& words) {
  // Each word becomes its own record. An empty list adds nothing.
  rt::TableUse use(SENSNAME);
  for (const auto& w : words) {
    SENSNAME.clear();
    SNS.WORD = w;
    ASSERT_EQ(SENSNAME.add(), 0) << SENSNAME.errorText();
  }
}

void addFirm(int32_t lastInstruction, const std::string& account) {
  // The firm's LASTINSTRUCTIONID is the instruction number the tests start from; the Qt tests seed
  // 41.
  rt::TableUse use(BWA);
  BWA.clear();
  BWA.NAME = "Smith, Jones & Co";
  BWA.BWAACCOUNT = account;
  BWA.LASTINSTRUCTIONID = lastInstruction;
  BWA.ADD1 = "1 High Street";
  ASSERT_EQ(BWA.add(), 0) << BWA.errorText();
}

// Reads the first BWA record in the order set starts from. EXPECT, not ASSERT, is used, so on
// failure this returns whatever the buffer holds.
int32_t lastInstruction() {
  rt::TableUse use(BWA);
  BWA.clear();
  EXPECT_EQ(BWA.set(), 0);
  EXPECT_EQ(BWA.next(), 0);
  return BWA.LASTINSTRUCTIONID;
}

ECORPATION_RECORD instruction(const std::string& name) {
  // Clearing ECORPATION gives an empty EFO to copy, so the returned record holds only the fields
  // set here. POSTOCT09 1 marks it for the newer form.
  ECORPATION.clear();
  ECORPATION_RECORD o = EFO;
  o.COMPANYNAME = name;
  o.LIMITED = "Limited";
  o.TYPE_SUBSCRIBERFLAG = 2;
  o.ADD1 = "1 High Street";
  o.ADD3 = "Leeds";
  o.ADD5 = "LS1 1AA";
  o.ADDCOUNTRYCODE = "GB-ENG";
  o.OBJECTS_REF = 2;
  o.OBJECTS_DESCRIPTION = "General commercial";
  o.ARTICLES_REF = 5;
  o.ARTICLES_DESCRIPTION = "Model articles";
  o.COMPANYTYPE = "Private limited by shares";
  o.SHARECAP_VALUEPERSHARE = rt::Decimal(1);
  o.SHARECAP_CURRENCY = "UK POUNDS";
  o.LOCATION = "England & Wales";
  o.SEALTYPE = "Plier";
  o.T1 = "Job 2026/118 for Mr Bloggs";
  o.PAD_SUPPLY = 1;
  o.MONEYLAUNDERAGREE = 1;
  o.POSTOCT09 = 1;
  return o;
}

void addInstruction(const ECORPATION_RECORD& o) {
  rt::TableUse use(ECORPATION);
  EFO = o;
  ASSERT_EQ(ECORPATION.add(), 0) << ECORPATION.errorText();
}

void addOfficer(const std::string& company, int32_t id, const std::string& surname, const std::string& forenames,
                int32_t shares, uint8_t option) {
  rt::TableUse use(EFDIRECTORS);
  EFDIRECTORS.clear();
  EFD.COMPANYNAME = company;
  EFD.DIRECTORID = id;
  EFD.SURNAME = surname;
  EFD.FORENAMES = forenames;
  EFD.DIRECTORFLAG = 1;
  EFD.MEMBERFLAG = shares > 0 ? 1 : 0;
  EFD.NOSHARES = shares;
  EFD.DATE_BIRTH = rt::makeDate(7, 3, 1961);
  EFD.ADDRESS1 = "2 Low Road";
  EFD.ADDRESSTOWN = "York";
  EFD.ADDRESSPOSTCODE = "YO1 2BB";
  EFD.ADDRESSCOUNTRYISO = "GB-ENG";
  EFD.SERVICEADDRESSOPTION = option;
  ASSERT_EQ(EFDIRECTORS.add(), 0) << EFDIRECTORS.errorText();
}

std::string readFile(const std::string& path) {
  // A missing or unreadable file yields an empty string, because inserting an empty rdbuf writes
  // nothing. mailoutRuns relies on this before runs.txt exists.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace eft

void InstructionTest::SetUp() {
  MailoutTest::SetUp();
  // The previous folder is saved before the working folder changes, so TearDown can put it back.
  previous_ = rt::currentFolder();
  fs::create_directories(data());
  fs::create_directories(temp() + "ecorp");
  fs::create_directories(scratch().folder() + "/prog");
  rt::setCurrentFolder(data());
  GLO::DATAPATH = data();
  GLO::TEMPFOLDER = temp();
  GLO::PROGPATH = scratch().folder() + "/prog";
  // The four package files all lie in temp/ecorp, which the package tests read back directly.
  FIL::EF_COMP = temp() + "ecorp/ef_comp.exp";
  FIL::EF_PERS = temp() + "ecorp/ef_pers.exp";
  FIL::EF_COSTS = temp() + "ecorp/ef_costs.exp";
  FIL::EF_OD = temp() + "ecorp/ef_od.exp";
  const std::string stub = scratch().folder() + "/prog/mailout";
  // The stub appends its argument list as one line per run to prog/runs.txt, and chmod 0700 makes
  // it executable so it can be started as mailout.
  std::ofstream(stub) << "#!/bin/sh\necho \"$@\" >> \"" << scratch().folder() << "/prog/runs.txt\"\n";
  ::chmod(stub.c_str(), 0700);
  rt::setHaltThrows(true);
  rt::headless::clearMessages();
}

void InstructionTest::TearDown() { rt::setCurrentFolder(previous_); }

// The returned list holds the lines last read.
std::vector<std::string> InstructionTest::mailoutRuns(size_t expected) const {
  std::vector<std::string> out;
  // The stand-in mail program is another process: wait for its lines (bounded).
  waitForFolderEvent(scratch().folder() + "/prog", [&] {
    // Each check rereads the whole file, so the list is cleared first to keep lines from doubling.
    // An expected count of 0 is met at once.
    out.clear();
    std::istringstream in(eft::readFile(scratch().folder() + "/prog/runs.txt"));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out.size() >= expected;
  });
  return out;
}
