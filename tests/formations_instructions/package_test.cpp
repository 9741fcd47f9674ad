// The package files byte for byte: column order, quoting, decimals, flags,
// the address rules of the persons rows and a quick entry without persons.
#include <gtest/gtest.h>

#include "formations/instructions/instruction_charges.h"
#include "formations/instructions/package_files.h"
#include "dictionary/globals/fil.h"
#include "instructions_fixture.h"
#include "runtime/storage/open_protocol.h"
#include <filesystem>
#include "runtime/core/date.h"

using D = rt::Decimal;

namespace {

class Package : public InstructionTest {
 protected:
  // Charges are computed from matrix 3 at 20 percent VAT, with quantity 2 of the second extra.
  // storeCharges writes the totals onto o before the ID and share numbers are set, so the company
  // row shows them. The context supplies account, instruction number, version text, reply address
  // and the previously flag.
  tq::ef::Package build(ECORPATION_RECORD& o, bool previously = false) {
    const EFPRICE_RECORD m = eft::matrix(3);
    tq::ef::ChargeInputs in;
    in.today = rt::makeDate(17, 12, 2026);
    in.vatRate = D::fromText("20.00");
    // Extras are indexed from zero: index 1 is "Share certificates", which appears in the costs
    // row with quantity 2.
    in.extras[1] = 2;
    const auto c = tq::ef::computeCharges(m, o, in);
    tq::ef::storeCharges(c, m, in.extras, in.vatRate, o);
    o.ID = 42;
    o.SHARECAP_NUMBER = 150;
    o.SHARECAP_NUMBER_B = 0;
    tq::ef::PackageContext ctx{"ACC9", 42, "Ver.4.1", "replies@practice.test", previously};
    tq::ef::Package p;
    std::string error;
    EXPECT_TRUE(tq::ef::buildPackage(o, m, c, in.extras, ctx, p, error)) << error;
    return p;
  }
};

// The quotes and comma in the name test CSV quoting, giving "Acme ""Best"", Widgets". Each CRLF in
// INSTRUCTIONS is written as "><", and a value per share of 0.5 is written as 0.50.
ECORPATION_RECORD awkward() {
  ECORPATION_RECORD o = eft::instruction("Acme \"Best\", Widgets");
  o.COMPANYNAME2 = "Acme Two";
  o.SHARECAP_CURRENCY = "EUROS";
  o.SHARECAP_VALUEPERSHARE = D::fromText("0.5");
  o.SAMEDAYFLAG = 1;
  o.SEAL = 1;
  o.PRINTEDMA = 3;
  o.YEAREND_DAY = 31;
  o.YEAREND_MONTH = "March";
  o.YEAREND_YEAR = 2027;
  o.BANK = "Northern Bank";
  o.INSTRUCTIONS = "Line one\r\nLine two  with  spaces\r\n";
  o.DECLARANTNAME = "Ann Smith";
  o.DECLARANTID = 1;
  o.DECLARANTPOSITION = "Director";
  return o;
}

// Officer 4's name differs from the instruction's only in case and is left out, so persons has
// three rows. Officer 2 is changed to a foreign, corporate EEA address with one other
// directorship.
TEST_F(Package, TheThreeFilesByteForByte) {
  const std::string company = "Acme \"Best\", Widgets";
  eft::addOfficer(company, 1, "Smith", "Ann", 100, 0);
  eft::addOfficer(company, 2, "Dupont", "Jean", 50, 1);
  eft::addOfficer(company, 3, "Brown", "Bob", 0, 2);
  eft::addOfficer("ACME \"BEST\", WIDGETS", 4, "Case", "Other", 0, 0);  // not the instruction's name exactly
  {
    rt::TableUse use(EFDIRECTORS);
    EFDIRECTORS.clear();
    EFD.DIRECTORID = 2;
    ASSERT_EQ(EFDIRECTORS.get(EFD.IDKEY), 0);
    EFD.ADDRESSCOUNTRYISO = "OTHER";
    EFD.ADDRESSCOUNTRY = "France";
    EFD.CORPORATEEEA = 1;
    EFD.OD[0] = "Old Co Ltd";
    EFD.ODN[0] = "01234567";
    ASSERT_EQ(EFDIRECTORS.put(), 0);
  }
  ECORPATION_RECORD o = awkward();
  // In the company row, net 241.66 plus VAT 43.84 gives the gross 285.50.
  const auto p = build(o, true);
  EXPECT_EQ(p.company,
            "\"ACC9\",42,\"Acme \"\"Best\"\", Widgets\",\"Acme Two\",\"Limited\",0,\"1 High Street\",\"\",\"Leeds\",\"\",\"LS1 1AA\","
      "2,\"General commercial\",5,\"Model articles\",\"Private limited by shares\",150,0.50,\"\x80\",\"Plier\",1,31,"
      "\"March\",\"England & Wales\",\"Northern Bank\",\"\",\"\",\"\",\"Line one><Line two  with  spaces><\","
      "\"Job 2026/118 for Mr Bloggs\",2,1,1,3,0,150.00,22.00,15.00,0.00,241.66,43.84,285.50,\"E-Corpations\","
      "\"Ver.4.1\",\"3 Standard prices\",1,0,2027,0,0,\"\",\"\",\"\",\"\",\"\",\"replies@practice.test\",\"\",\"\","
      "\"\",\"\",\"\",\"\",\"\",1,0,0,1,\"Smith\",\"Ann\",\"Director\",\"GB-ENG\"\r\n");
  // n empty text columns.
  auto blanks = [](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "\"\",";
    return out;
  };
  const std::string name = "\"Acme \"\"Best\"\", Widgets\",";
  // Option 0 keeps the home address in the main columns. Option 1 writes "<ServiceAddress>" there
  // and moves the home address and country further along. Option 2 keeps the home address and
  // writes "<RegisteredOffice>" in the later address columns.
  EXPECT_EQ(p.persons,
            name + "\"Smith\",\"Ann\"," + blanks(4) + "1,0,1,100," + blanks(2) +
                "\"07/03/1961\",\"2 Low Road\",\"\",\"York\",\"\",\"YO1 2BB\",\"\"," + blanks(38) +
                "0,0,\"\",\"\",1,0,0,\"\",\"GB-ENG\"," + blanks(10) + "\"0\",\"\",\"\"\r\n" +
            name + "\"Dupont\",\"Jean\"," + blanks(4) + "1,0,1,50," + blanks(2) +
                "\"07/03/1961\",\"<ServiceAddress>\"," + blanks(5) + "\"Old Co Ltd\"," + blanks(12) +
                "\"01234567\"," + blanks(24) +
                "0,0,\"\",\"\",2,0,0,\"\",\"\",\"2 Low Road\",\"\",\"\",\"York\",\"\",\"YO1 2BB\",\"\",\"France\"," +
                blanks(2) + "\"1\",\"\",\"\"\r\n" +
            name + "\"Brown\",\"Bob\"," + blanks(4) + "1,0,0,0," + blanks(2) +
                "\"07/03/1961\",\"2 Low Road\",\"\",\"York\",\"\",\"YO1 2BB\",\"\"," + blanks(38) +
                "0,0,\"\",\"\",3,0,0,\"\",\"GB-ENG\",\"<RegisteredOffice>\"," + blanks(9) + "\"0\",\"\",\"\"\r\n");
  // In the costs row, net 231.66 plus VAT 41.84 gives 273.50.
  EXPECT_EQ(p.costs,
            "231.66,41.84,273.50,150.00,43.00,5.00,-10.00,\"Plier\",22.00,0.00,0.00,0.00,3,15.00,"
      "\"Bank account introduction\",0,0.00,\"Share certificates\",2,3.33,\"Apostille\",0,7.77,"
      "\"\",0,0.00,\"\",0,0.00,\"\",0,0.00,\"\",0,0.00,\"\",0,0.00,\"\",0,0.00,\"\",0,0.00,\"ACC9\",42,0.00\r\n");
}

// A quick entry with its own memorandum and articles writes no persons. Objects and articles
// become -1 with "***BESPOKE***", and the office, year end and share count are left blank or zero.
// Totals: 386.66 plus 73.84 gives 460.50.
TEST_F(Package, AQuickEntryHasNoPersonsAndLeavesTheOfficeAndYearEndBlank) {
  eft::addOfficer("Acme Widgets", 1, "Smith", "Ann", 100, 0);
  ECORPATION_RECORD o = awkward();
  o.COMPANYNAME = "Acme Widgets";
  o.QUICKFLAG = 1;
  o.OWNMEMARTS = 1;
  o.GUARANTEE = 1;
  const auto p = build(o);
  EXPECT_EQ(p.persons, "");
  EXPECT_EQ(p.company,
            "\"ACC9\",42,\"Acme Widgets\",\"Acme Two\",\"Limited\",1,\"\",\"\",\"\",\"\",\"\",-1,\"***BESPOKE***\",-1,"
      "\"***BESPOKE***\",\"Private limited by shares\",0,0.00,\"\",\"Plier\",1,0,\"\",\"England & Wales\",\"\",\"\","
      "\"\",\"\",\"Line one><Line two  with  spaces><\",\"Job 2026/118 for Mr Bloggs\",2,1,1,3,0,300.00,22.00,15.00,"
      "0.00,386.66,73.84,460.50,\"E-Corpations\",\"Ver.4.1\",\"3 Standard prices\",0,0,2027,1,0,\"\",\"\",\"\",\"\","
      "\"\",\"replies@practice.test\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",1,0,0,1,\"\",\"\",\"\",\"GB-ENG\"\r\n");
}

TEST_F(Package, FilesAreWrittenWholeAndEmptiedOnRequest) {
  // The three strings are written to the package files whole, with nothing added.
  tq::ef::Package p{"a\r\n", "b\r\n", "c\r\n"};
  std::string error;
  ASSERT_TRUE(tq::ef::writePackage(p, error)) << error;
  EXPECT_EQ(eft::readFile(temp() + "ecorp/ef_costs.exp"), "c\r\n");
  // Emptying truncates the files. ef_od.exp is still expected to exist afterwards.
  ASSERT_TRUE(tq::ef::emptyPackage(true, error));
  EXPECT_EQ(eft::readFile(temp() + "ecorp/ef_comp.exp"), "");
  EXPECT_TRUE(std::filesystem::exists(temp() + "ecorp/ef_od.exp"));

  // A path under /proc cannot be written, and the error text names that file.
  FIL::EF_PERS = "/proc/ef_pers.exp";
  EXPECT_FALSE(tq::ef::writePackage(p, error));
  EXPECT_EQ(error, "The file /proc/ef_pers.exp could not be written.");
}

}  // namespace
