/*
 * Turns an instruction into its package: one CSV text each for the company, its officers and its
 * costs, written to the files FIL names. Each row is filled into the global record buffer of its
 * CSV table (EFOCSV, EFDCSV, EFCOST) and formatted straight away, so those buffers are shared
 * scratch space that each row builder clears first. buildPackage reads the officers through
 * ALIAS_EFDIRECTORS and returns the three texts. writePackage then writes company, persons and
 * costs in that order, checking each by reading it back, and emptyPackage blanks the same files.
 */
#include "formations/instructions/package_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/fil.h"
#include "dictionary/tables/formation/ef_company_csv.h"
#include "dictionary/tables/formation/ef_costs_csv.h"
#include "dictionary/tables/formation/ef_otherdir_csv.h"
#include "dictionary/tables/formation/ef_persons_csv.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "formations/instructions/price_matrix.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/csv_format.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::ef {
namespace {

// Values under 10 get a leading zero: 7 gives "07", 12 gives "12".
std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Only the clipped names UK POUNDS and EUROS have a one-byte sign; any other currency writes an
// empty column.
std::string currencySign(std::string_view currency) {
  const std::string c = rt::clip(currency);
  if (c == "UK POUNDS") return "\xA3";
  if (c == "EUROS") return "\x80";
  return {};
}

// Formats whatever the table's record buffer holds at that moment, so it must come right after
// that row is filled; each line ends in CR LF.
std::string line(rt::Table& table) { return rt::formatCsvLine(table.decl(), table.recordBuffer()) + "\r\n"; }

// officers says whether the alias table is open, which decides whether the declarant's name can be
// looked up.
void companyRow(const ECORPATION_RECORD& o, const EFPRICE_RECORD& m, const PackageContext& ctx, bool officers) {
  const bool quick = o.QUICKFLAG == 1;
  const bool own = o.OWNMEMARTS == 1;
  const bool guarantee = o.GUARANTEE == 1;
  EF_COMPANY_CSV.clear();
  EFOCSV.FIRMACCOUNTNO = rt::clip(ctx.account);
  EFOCSV.EFILEREF = ctx.number;
  EFOCSV.COMPANYNAME = o.COMPANYNAME.str();
  EFOCSV.COMPANYNAME2 = o.COMPANYNAME2.str();
  EFOCSV.LIMITED = o.LIMITED.str();
  EFOCSV.QUICKFLAG = o.QUICKFLAG;
  // Quick instructions leave the registered-office lines blank, as cleared above; the year end,
  // bank and advisers below are left blank in the same way.
  if (!quick) {
    EFOCSV.ADD1 = o.ADD1.str();
    EFOCSV.ADD2 = o.ADD2.str();
    EFOCSV.ADD3 = o.ADD3.str();
    EFOCSV.ADD4 = o.ADD4.str();
    EFOCSV.ADD5 = o.ADD5.str();
  }
  // With their own memorandum and articles, both references become -1 and both descriptions the
  // bespoke marker.
  EFOCSV.OBJECTS_REF = own ? int16_t(-1) : o.OBJECTS_REF;
  EFOCSV.OBJECTS_DESCRIPTION = own ? std::string("***BESPOKE***") : o.OBJECTS_DESCRIPTION.str();
  EFOCSV.ARTICLES_REF = own ? int16_t(-1) : o.ARTICLES_REF;
  EFOCSV.ARTICLES_DESCRIPTION = own ? std::string("***BESPOKE***") : o.ARTICLES_DESCRIPTION.str();
  EFOCSV.COMPANYTYPE = o.COMPANYTYPE.str();
  // Guarantee companies leave the share-capital columns blank; the B-share count below is written
  // in every case.
  if (!guarantee) {
    EFOCSV.SHARECAP_NUMBER = rt::Decimal(o.SHARECAP_NUMBER);
    EFOCSV.SHARECAP_VALUEPERSHARE = o.SHARECAP_VALUEPERSHARE;
    EFOCSV.SHARECAP_CURRENCY = currencySign(o.SHARECAP_CURRENCY.str());
  }
  EFOCSV.SEALTYPE = o.SEALTYPE.str();
  EFOCSV.SAMEDAYFLAG = o.SAMEDAYFLAG;
  if (!quick) {
    EFOCSV.YEAREND_DAY = o.YEAREND_DAY;
    EFOCSV.YEAREND_MONTH = o.YEAREND_MONTH.str();
    EFOCSV.BANK = o.BANK.str();
    EFOCSV.SOLICTOR = o.SOLICTOR.str();
    EFOCSV.ACCOUNTANT = o.ACCOUNTANT.str();
    EFOCSV.AUDITOR = o.AUDITOR.str();
  }
  EFOCSV.LOCATION = o.LOCATION.str();
  // The memo goes through oneLineInstructions, so it carries no CR or LF into the row.
  EFOCSV.INSTRUCTIONS = oneLineInstructions(o.INSTRUCTIONS.str());
  EFOCSV.REFERENCE = o.T1.str();
  EFOCSV.TYPESUBSCRIBERFLAG = o.TYPE_SUBSCRIBERFLAG;
  EFOCSV.PAD_SUPPLY = o.PAD_SUPPLY;
  EFOCSV.SEAL = o.SEAL;
  EFOCSV.PRINTEDMA = o.PRINTEDMA;
  EFOCSV.PRINTEDREGISTERS = o.PRINTEDREGISTERS;
  EFOCSV.COMPANYCHARGE = o.COMPANYCHARGE;
  EFOCSV.SEALCHARGE = o.SEALCHARGE;
  EFOCSV.MEMARTSCHARGE = o.MEMARTSCHARGE;
  EFOCSV.REGISTERSCHARGE = o.REGISTERSCHARGE;
  EFOCSV.TOTALNET = o.TOTALNET;
  EFOCSV.TOTALVAT = o.TOTALVAT;
  EFOCSV.TOTALGROSS = o.TOTALGROSS;
  EFOCSV.PACKAGE = "E-Corpations";
  EFOCSV.VERSION = ctx.version;
  EFOCSV.PRICE_MATRIX = std::to_string(m.MATRIX_NO) + " " + rt::clip(m.PRICE_DESCRIPTION.str());
  EFOCSV.PREVIOUSLYINSTRUCTED = ctx.previouslyInstructed ? 1 : 0;
  EFOCSV.SUPPORTDOC = o.SUPPORTDOC;
  EFOCSV.YEAREND_YEAR = o.YEAREND_YEAR;
  EFOCSV.GUARANTEE_COMPANY = o.GUARANTEE;
  EFOCSV.AUTHSHARECAP_BSHARES = rt::Decimal(o.SHARECAP_NUMBER_B);
  EFOCSV.RTM_ADD1 = o.RTM_ADD1.str();
  EFOCSV.RTM_ADD2 = o.RTM_ADD2.str();
  EFOCSV.RTM_ADD3 = o.RTM_ADD3.str();
  EFOCSV.RTM_ADD4 = o.RTM_ADD4.str();
  EFOCSV.RTM_ADD5 = o.RTM_ADD5.str();
  EFOCSV.EMAIL_REPLY_ADDRESS = ctx.replyEmail;
  EFOCSV.MRBIGNAME = o.MRBIGNAME.str();
  EFOCSV.MRBIGADD1 = o.MRBIGADD1.str();
  EFOCSV.MRBIGADD2 = o.MRBIGADD2.str();
  EFOCSV.MRBIGADD3 = o.MRBIGADD3.str();
  EFOCSV.MRBIGADD4 = o.MRBIGADD4.str();
  EFOCSV.MRBIGADD5 = o.MRBIGADD5.str();
  EFOCSV.MRBIGADDCOUNTRY = o.MRBIGADDCOUNTRY.str();
  EFOCSV.AGREEMONEYLAUNDER = o.MONEYLAUNDERAGREE;
  EFOCSV.S30COMPANY = o.S30;
  EFOCSV.BWA_SECRETARY = o.BWA_AS_SECRETARY;
  // EXPRESS_FLAG repeats SAMEDAYFLAG.
  EFOCSV.EXPRESS_FLAG = o.SAMEDAYFLAG;
  // Declarant columns need a non-quick instruction with a declarant name. The names are filled
  // only when DECLARANTID is non-zero, the alias is open and the officer is found; otherwise they
  // stay blank while the position is still written.
  if (!quick && !rt::clip(o.DECLARANTNAME.str()).empty()) {
    if (o.DECLARANTID != 0 && officers) {
      ALIAS_EFDIRECTORS.clear();
      A_EFD.DIRECTORID = o.DECLARANTID;
      if (ALIAS_EFDIRECTORS.get(A_EFD.IDKEY) == rt::kNoError) {
        EFOCSV.DECLARANTSURNAME = A_EFD.SURNAME.str();
        EFOCSV.DECLARANTFORENAMES = A_EFD.FORENAMES.str();
      }
    }
    EFOCSV.DECLARANTPOSITION = o.DECLARANTPOSITION.str();
  }
  EFOCSV.ADDCOUNTRYCODE = o.ADDCOUNTRYCODE.str();
}

// The address columns of a persons row by the service-address option.
void personAddress(const EFDIRECTORS_RECORD& d) {
  // splitCountry puts an ISO code other than OTHER in the ISO column and leaves the country blank;
  // OTHER swaps this, giving a blank ISO and the free-text country.
  auto residential = [&](bool splitCountry) {
    EFDCSV.ADDRESS1 = d.ADDRESS1.str();
    EFDCSV.ADDRESS2 = d.ADDRESS2.str();
    EFDCSV.ADDRESS3 = d.ADDRESS3.str();
    EFDCSV.ADDRESSTOWN = d.ADDRESSTOWN.str();
    EFDCSV.ADDRESSCOUNTY = d.ADDRESSCOUNTY.str();
    EFDCSV.ADDRESSPOSTCODE = d.ADDRESSPOSTCODE.str();
    if (splitCountry) {
      const bool other = rt::clip(d.ADDRESSCOUNTRYISO.str()) == "OTHER";
      EFDCSV.ADDRESSCOUNTRYISO = other ? std::string() : d.ADDRESSCOUNTRYISO.str();
      EFDCSV.ADDRESSCOUNTRY = other ? d.ADDRESSCOUNTRY.str() : std::string();
    }
  };
  auto service = [&](const std::string& l1, const std::string& l2, const std::string& l3, const std::string& town,
                     const std::string& county, const std::string& postcode, const std::string& iso,
                     const std::string& country) {
    EFDCSV.SERVICEADDRESS1 = l1;
    EFDCSV.SERVICEADDRESS2 = l2;
    EFDCSV.SERVICEADDRESS3 = l3;
    EFDCSV.SERVICEADDRESSTOWN = town;
    EFDCSV.SERVICEADDRESSCOUNTY = county;
    EFDCSV.SERVICEADDRESSPOSTCODE = postcode;
    const bool other = rt::clip(iso) == "OTHER";
    EFDCSV.SERVICEADDRESSCOUNTRYISO = other ? std::string() : iso;
    EFDCSV.SERVICEADDRESSCOUNTRY = other ? country : std::string();
  };
  // Option 0 writes the residential address; 1 moves it into the service columns and marks
  // ADDRESS1; 2 adds the registered-office marker as the service address; 3 writes both addresses;
  // any other value leaves every address column blank.
  switch (d.SERVICEADDRESSOPTION) {
    case 0: residential(true); break;
    case 1:
      // Only ADDRESS1 carries the marker; the other residential columns stay blank from the clear.
      EFDCSV.ADDRESS1 = "<ServiceAddress>";
      service(d.ADDRESS1.str(), d.ADDRESS2.str(), d.ADDRESS3.str(), d.ADDRESSTOWN.str(), d.ADDRESSCOUNTY.str(),
              d.ADDRESSPOSTCODE.str(), d.ADDRESSCOUNTRYISO.str(), d.ADDRESSCOUNTRY.str());
      break;
    case 2:
      residential(true);
      EFDCSV.SERVICEADDRESS1 = "<RegisteredOffice>";
      break;
    case 3:
      residential(true);
      service(d.SERVICEADDRESS1.str(), d.SERVICEADDRESS2.str(), d.SERVICEADDRESS3.str(), d.SERVICEADDRESSTOWN.str(),
              d.SERVICEADDRESSCOUNTY.str(), d.SERVICEADDRESSPOSTCODE.str(), d.SERVICEADDRESSCOUNTRYISO.str(),
              d.SERVICEADDRESSCOUNTRY.str());
      break;
    default: break;
  }
}

void writePersonRow(const EFDIRECTORS_RECORD& d) {
  EF_PERSONS_CSV.clear();
  EFDCSV.COMPANYNAME = d.COMPANYNAME.str();
  EFDCSV.SURNAME = d.SURNAME.str();
  EFDCSV.FORENAMES = d.FORENAMES.str();
  EFDCSV.TITLE = d.TITLE.str();
  EFDCSV.HONOURS = d.HONOURS.str();
  EFDCSV.PREVIOUS_NAME = d.PREVIOUS_NAME.str();
  EFDCSV.PREVIOUS_FORENAME = d.PREVIOUS_FORENAME.str();
  EFDCSV.DIRECTORFLAG = d.DIRECTORFLAG;
  EFDCSV.SECFLAG = d.SECFLAG;
  EFDCSV.MEMBERFLAG = d.MEMBERFLAG;
  EFDCSV.NOSHARES = d.NOSHARES;
  EFDCSV.BUSINESS_OCCUPATION = d.BUSINESS_OCCUPATION.str();
  EFDCSV.NATIONAILTY = d.NATIONAILTY.str();
  EFDCSV.DATE_BIRTH = birthDateText(d.DATE_BIRTH);
  personAddress(d);
  // Pointer tables map the record's two arrays onto the ten numbered OD and ODN columns.
  rt::Text<200>* od[10] = {&EFDCSV.OD1, &EFDCSV.OD2, &EFDCSV.OD3, &EFDCSV.OD4, &EFDCSV.OD5,
                           &EFDCSV.OD6, &EFDCSV.OD7, &EFDCSV.OD8, &EFDCSV.OD9, &EFDCSV.OD10};
  rt::Text<20>* odn[10] = {&EFDCSV.ODN1, &EFDCSV.ODN2, &EFDCSV.ODN3, &EFDCSV.ODN4, &EFDCSV.ODN5,
                           &EFDCSV.ODN6, &EFDCSV.ODN7, &EFDCSV.ODN8, &EFDCSV.ODN9, &EFDCSV.ODN10};
  for (size_t i = 0; i < 10; ++i) {
    *od[i] = d.OD[i].str();
    *odn[i] = d.ODN[i].str();
  }
  EFDCSV.JOINT_SURNAME = d.JOINT_SURNAME.str();
  EFDCSV.JOINT_FORENAMES = d.JOINT_FORENAME.str();
  EFDCSV.JOINT_TITLE = d.JOINT_TITLE.str();
  EFDCSV.PAI1 = d.PAI[0].str();
  EFDCSV.PAI2 = d.PAI[1].str();
  EFDCSV.PAI3 = d.PAI[2].str();
  EFDCSV.PAD1 = d.PAD[0].str();
  EFDCSV.PAD2 = d.PAD[1].str();
  EFDCSV.PAD3 = d.PAD[2].str();
  EFDCSV.PAD_1 = d.PAD_1.str();
  EFDCSV.PAD_2 = d.PAD_2.str();
  EFDCSV.PAD_3 = d.PAD_3.str();
  EFDCSV.PAD_4 = d.PAD_4.str();
  EFDCSV.PAD_5 = d.PAD_5.str();
  EFDCSV.PAD_6 = d.PAD_6.str();
  EFDCSV.PAD_7 = d.PAD_7.str();
  EFDCSV.PAD_8 = d.PAD_8.str();
  EFDCSV.PAD_9 = d.PAD_9.str();
  EFDCSV.PAD_ERROR = d.PAD_ERROR;
  EFDCSV.COMPANY_FLAG = d.COMPANY_FLAG;
  EFDCSV.COMPANY_SURNAME = d.COMPANY_SURNAME.str();
  EFDCSV.COMPANY_FORENAMES = d.COMPANY_FORENAMES.str();
  EFDCSV.ID = d.DIRECTORID;
  EFDCSV.CHAIRMANFLAG = d.CHAIRMANFLAG;
  EFDCSV.NOSHARES_B = d.NOSHARES_B;
  EFDCSV.CORPORATEPLACEREG = d.CORPORATEPLACEREG.str();
  EFDCSV.CORPORATEREGNO = d.CORPORATEREGNO.str();
  // The flag is written as the text 1 or 0.
  EFDCSV.CORPORATEEEA = d.CORPORATEEEA ? "1" : "0";
  EFDCSV.CORPORATELAWGOVERNED = d.CORPORATELAWGOVERNED.str();
  EFDCSV.CORPORATELEGALFORM = d.CORPORATELEGALFORM.str();
}

void costsRow(const ECORPATION_RECORD& o, const EFPRICE_RECORD& m, const Charges& c,
              const std::array<int16_t, 10>& extras, const PackageContext& ctx) {
  EF_COSTS_CSV.clear();
  EFCOST.TOTAL_NET = c.net;
  EFCOST.TOTAL_VAT = c.vat;
  EFCOST.TOTAL_GROSS = c.total;
  EFCOST.FORMATION_AGENCY = c.company;
  EFCOST.CH_FEES = c.coHouse;
  EFCOST.STAMPDUTY = c.stampDuty;
  EFCOST.DISCOUNT = c.discount;
  // The seal type is written only when SEAL is 1, while SEAL_COST comes from the charges either
  // way.
  if (o.SEAL == 1) EFCOST.SEAL_TYPE = o.SEALTYPE.str();
  EFCOST.SEAL_COST = c.seal;
  EFCOST.TSLPP_DISK = c.disk;
  EFCOST.PRINTED_REGISTERS = c.registers;
  EFCOST.CERTIFICATE_INCORP = c.certificate;
  EFCOST.MEMARTS_NUMBER = o.PRINTEDMA;
  EFCOST.MEMARTS_COST = c.memArts;
// For N from 1 to 10, the description and cost come from the price matrix's extra N and the count
// from extras[N-1], so extras[0] fills the first extra.
#define TQ_EF_COST_EXTRA(N)                                 \
  {                                                         \
    const PriceExtra e = extraOf(m, N);                     \
    EFCOST.EXTRAS_DESCR_##N = e.description;                \
    EFCOST.EXTRAS_NO_##N = extras[N - 1];                   \
    EFCOST.EXTRAS_COST_##N = e.cost;                        \
  }
  TQ_EF_COST_EXTRA(1) TQ_EF_COST_EXTRA(2) TQ_EF_COST_EXTRA(3) TQ_EF_COST_EXTRA(4) TQ_EF_COST_EXTRA(5)
  TQ_EF_COST_EXTRA(6) TQ_EF_COST_EXTRA(7) TQ_EF_COST_EXTRA(8) TQ_EF_COST_EXTRA(9) TQ_EF_COST_EXTRA(10)
#undef TQ_EF_COST_EXTRA
  EFCOST.FIRMACCNO = rt::clip(ctx.account);
  EFCOST.EFILEREF = ctx.number;
  EFCOST.COST_VARDO = c.vardo;
}

// Writes the file, then reads it all back and compares it with the data; a failed replace, a
// failed read or any difference gives the same error naming the path, and the folder creation's
// own error is not checked.
bool writeChecked(const std::string& path, const std::string& data, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (rt::replaceFileWith(path, data, 0600)) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream back;
    back << in.rdbuf();
    // A read that stopped at end of file counts as complete.
    if (in.good() || in.eof()) {
      if (back.str() == data) return true;
    }
  }
  error = "The file " + path + " could not be written.";
  return false;
}

}  // namespace

// CR becomes '>' and LF '<', so "a\r\nb" becomes "a><b"; the result is cut to 4000 characters and
// clipped.
std::string oneLineInstructions(std::string_view memo) {
  std::string out;
  out.reserve(memo.size());
  for (char ch : memo) out += ch == '\r' ? '>' : ch == '\n' ? '<' : ch;
  return rt::clip(rt::cut(out, 4000));
}

std::string birthDateText(int32_t date) {
  // Gives day/month/year: 5 March 1970 becomes "05/03/1970"; the year is not padded.
  return twoDigits(rt::dayOf(date)) + "/" + twoDigits(rt::monthOf(date)) + "/" + std::to_string(rt::yearOf(date));
}

bool buildPackage(const ECORPATION_RECORD& o, const EFPRICE_RECORD& m, const Charges& c,
                  const std::array<int16_t, 10>& extras, const PackageContext& ctx, Package& p, std::string& error) {
  // Reset first, so a failed build leaves no rows from an earlier build.
  p = Package{};
  // The officers are read through the alias, so the caller's EFD buffer stays as it is.
  const bool wasOpen = ALIAS_EFDIRECTORS.isOpen();
  // Remembers whether the alias was already open, so only a table opened here is closed again.
  int rc = wasOpen ? rt::kNoError : ALIAS_EFDIRECTORS.open(rt::AccessMode::ReadOnlyShared);
  const bool officers = rc == rt::kNoError;
  // A missing officers file is tolerated: the package is built with no person rows and no
  // declarant names; any other open error fails.
  if (!officers && rc != rt::kFileNotFound) {
    error = "The officers of the instruction could not be read: " + ALIAS_EFDIRECTORS.errorText();
    return false;
  }
  companyRow(o, m, ctx, officers);
  p.company = line(EF_COMPANY_CSV);
  // Quick instructions get no person rows.
  if (officers && o.QUICKFLAG != 1) {
    const std::string name = rt::clip(o.COMPANYNAME.str());
    ALIAS_EFDIRECTORS.clear();
    A_EFD.COMPANYNAME = name;
    // Positions at the company's name on CONAMEKEY and reads forward while the clipped name
    // matches, so the first officer of another company ends the loop with rc still kNoError.
    rc = ALIAS_EFDIRECTORS.setAt(A_EFD.CONAMEKEY);
    while (rc == rt::kNoError && (rc = ALIAS_EFDIRECTORS.next()) == rt::kNoError) {
      if (rt::clip(A_EFD.COMPANYNAME.str()) != name) break;
      writePersonRow(A_EFD);
      p.persons += line(EF_PERSONS_CSV);
    }
    // Running off the end gives kRecordNotAvailable and counts as success; other codes fail,
    // closing the alias only if it was opened here.
    if (rc != rt::kNoError && rc != rt::kRecordNotAvailable) {
      error = "The officers of the instruction could not be read: " + ALIAS_EFDIRECTORS.errorText();
      if (!wasOpen) ALIAS_EFDIRECTORS.close();
      return false;
    }
  }
  if (officers && !wasOpen) ALIAS_EFDIRECTORS.close();
  // The costs row is built even when no officers file exists.
  costsRow(o, m, c, extras, ctx);
  p.costs = line(EF_COSTS_CSV);
  return true;
}

bool writePackage(const Package& p, std::string& error) {
  // Files are written company, persons, costs; the first failure stops the chain and sets error,
  // leaving the earlier files as written.
  return writeChecked(FIL::EF_COMP.clip(), p.company, error) && writeChecked(FIL::EF_PERS.clip(), p.persons, error) &&
         writeChecked(FIL::EF_COSTS.clip(), p.costs, error);
}

bool emptyPackage(bool otherDirectorships, std::string& error) {
  bool ok = writeChecked(FIL::EF_COMP.clip(), "", error) && writeChecked(FIL::EF_PERS.clip(), "", error) &&
            writeChecked(FIL::EF_COSTS.clip(), "", error);
  // The other-directorships file is blanked only when asked for, and only after the three package
  // files were blanked.
  if (ok && otherDirectorships) ok = writeChecked(FIL::EF_OD.clip(), "", error);
  return ok;
}

}  // namespace tq::ef
