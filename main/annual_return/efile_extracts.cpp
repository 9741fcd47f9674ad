/*
 * Builds the share-capital work files of the e-filed return for the company in COID at ARDATE. The
 * class and currency extracts go through eachClass, which reads each class into SHA, and
 * classRows, which yields that class's qualifying movements. The shareholder and transfer extracts
 * scan MOVEMENTS by company directly. Counts and totals are left in the EF363 and EF363A globals,
 * and ERRORLOG4 collects address problems. Traded-PLC returns on or after the revised-forms date
 * keep only the holdings that CHECKSIGNIFICANTHOLDINGS accepts.
 */
#include "main/annual_return/efile_extracts.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/company_list/CHECKSIGNIFICANTHOLDINGS.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/table_work.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using annual_return::emptyRows;

// Second argument of every CHECKSIGNIFICANTHOLDINGS call, in both the shareholder and the transfer
// extracts.
constexpr int32_t kThreshold = 500;

// COID is text: it is clipped and parsed in base 10, so text that is not a number gives company 0
// and no rows are matched.
int32_t extractCompanyId() { return int32_t(std::strtol(rt::clip(COID.view()).c_str(), nullptr, 10)); }

// True for a traded PLC whose return date is on or after the revised-forms date. In that case only
// significant holdings are listed.
bool significantOnly() {
  return annual_return::tradedPlc(COM.TYPECOMPANY.view(), COM.TRADEDPLC == 1) &&
         ARDATE >= annual_return::revisedFormsDate();
}
// Addresses are given for significant-only returns and for any return before the revised-forms
// date. A non-traded company's return on or after that date lists no addresses.
bool addressesGiven() { return significantOnly() || ARDATE < annual_return::revisedFormsDate(); }

// The member of a link, or a clear buffer: never the last member read.
void readMember(std::string_view link) {
  // The buffer is cleared first, so an empty link or a failed read leaves blank fields rather than
  // the previous member's details.
  MEMBERS.clear();
  if (rt::clip(link).empty()) return;
  MEM.MEMBER_COMPANYID = link;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
}
void readExtractPerson(int32_t id) {
  // Id 0, or a person who cannot be read, leaves PERSON clear, so the row gets blank names and
  // address.
  PERSON.clear();
  if (id == 0) return;
  PER.PERSONID = id;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

// The nominal value per share is held as text in S_1 and converted to a decimal here.
rt::Decimal nominalPerShare() { return rt::Decimal::fromText(SHA.S_1.clip()); }

// Each registered movement of class SHA dated by ARDATE whose member is in
// office at ARDATE, with MEMBERS read.
void classRows(const std::function<void()>& row) {
  // The type is copied because the scan overwrites MOV, and the loop stops at the first movement
  // of another class.
  const int32_t type = SHA.SHARETYPEID;
  MOVEMENTS.clear();
  MOV.SHARETYPEID = type;
  MOVEMENTS.setAt(MOV.SHARETYPEKEY);
  while (MOVEMENTS.next() == 0 && MOV.SHARETYPEID == type) {
    // Movements after the return date and unregistered movements never count toward a class total.
    if (MOV.DATE > ARDATE || MOV.UNREGISTERED != 0) continue;
    readMember(MOV.MEMBE_COMPANYRID.view());
    // Skips members who entered after ARDATE, or who ceased on or before it. A member ceasing on
    // ARDATE itself is already out.
    if (MEM.DATE_ENTERED > ARDATE || (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= ARDATE)) continue;
    row();
  }
}

// The company's classes in the order of `key`, each read into SHA.
void eachClass(int key, const std::function<void()>& body) {
  // All class ids are collected before any body runs. The key scan is then finished before the
  // body reads other tables, and each class is re-read by id.
  const int32_t company = extractCompanyId();
  SHARETYPES.clear();
  SHA.COMPANYID = company;
  SHARETYPES.setAt(key);
  std::vector<int32_t> ids;
  while (SHARETYPES.next() == 0 && SHA.COMPANYID == company) ids.push_back(SHA.SHARETYPEID);
  for (int32_t id : ids) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = id;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0) body();
  }
}

std::string currencyOf(std::string_view code) {
  // A class with a blank currency counts as GBP. Otherwise the code is cut to three characters.
  return rt::clip(code).empty() ? std::string("GBP") : rt::cut(code, 3);
}

}  // namespace

void extract_ef363a_sharetypes() {
  rt::TableUse classes(SHARETYPES), moves(MOVEMENTS), members(MEMBERS),
      out(EFILE_363A_SCAP1_CSV, rt::AccessMode::ReadWriteExclusive);
  // The file is emptied and the totals zeroed, so a second run never adds to an earlier one.
  emptyRows(EFILE_363A_SCAP1_CSV);
  EF363A_NOSHARETYPES = 0;
  EF363A_TOTAL_NOSHARES = rt::Decimal(0);
  EF363A_TOTAL_AGGNOMINAL = rt::Decimal(0);
  eachClass(SHA.COMPANYIDKEY, [] {
    EF363_NOSHARES = rt::Decimal(0);
    EF363_AGGNOMINAL = rt::Decimal(0);
    const rt::Decimal nominal = nominalPerShare();
    classRows([&] {
      EF363_NOSHARES += MOV.NOSHARES.value();
      // The aggregate nominal is shares times nominal per share: 100 shares at 0.50 add 50.
      EF363_AGGNOMINAL += MOV.NOSHARES.value() * nominal;
    });
    // A class whose movements net to zero at ARDATE gets no row and is not counted in
    // EF363A_NOSHARETYPES.
    if (EF363_NOSHARES.value() == rt::Decimal(0)) return;
    EFILE_363A_SCAP1_CSV.clear();
    EF363SCAP1.SHARECLASS = SHA.DESCRIPTION.view();
    EF363SCAP1.SHARECURRENCY = currencyOf(SHA.S_2.view());
    EF363SCAP1.NUMBERSHARES = EF363_NOSHARES.toString();
    EF363SCAP1.AGGREGATENOMVAL = EF363_AGGNOMINAL.toString();
    EFILE_363A_SCAP1_CSV.add();
    EF363A_NOSHARETYPES = EF363A_NOSHARETYPES + 1;
    EF363A_TOTAL_NOSHARES += EF363_NOSHARES.value();
    EF363A_TOTAL_AGGNOMINAL += EF363_AGGNOMINAL.value();
  });
  // EF363_NOSHARES is zeroed on exit, as in the other extracts, so no class total is left behind.
  EF363_NOSHARES = rt::Decimal(0);
}

void Extract_ef363a_currencies() {
  rt::TableUse classes(SHARETYPES), moves(MOVEMENTS), members(MEMBERS),
      out(EFILE_363A_SCAP2_CSV, rt::AccessMode::ReadWriteExclusive);
  emptyRows(EFILE_363A_SCAP2_CSV);
  EF363A_NOCURRENCIES = rt::Decimal(0);
  EF363_NOSHARES = rt::Decimal(0);
  EF363_AGGNOMINAL = rt::Decimal(0);
  // Blank-currency classes are not written as their own run. They are merged into an explicit GBP
  // run if one is found, or written alone at the end.
  rt::Decimal gbpShares, gbpValue;  // classes without a currency
  std::string building;
  bool started = false;
  auto write = [&](std::string_view currency, const rt::Decimal& shares, const rt::Decimal& value) {
    EFILE_363A_SCAP2_CSV.clear();
    EF363SCAP2.NUMBERSHARES = shares.toString();
    EF363SCAP2.AGGREGATENOMVAL = value.toString(2);
    EF363SCAP2.SHARECURRENCY = currency;
    EFILE_363A_SCAP2_CSV.add();
    EF363A_NOCURRENCIES += rt::Decimal(1);
  };
  // Writes the run being built. A run netting to zero shares is dropped. Example: blank-currency
  // classes give 100 shares worth 100, and a GBP class gives 200 worth 100; the GBP run is written
  // as 300 shares worth 200, and the pending GBP totals are zeroed so they are not written twice.
  auto finish = [&] {
    if (!started || EF363_NOSHARES.value() == rt::Decimal(0)) return;
    rt::Decimal shares = EF363_NOSHARES.value(), value = EF363_AGGNOMINAL.value();
    if (rt::clip(building) == "GBP" && gbpShares != rt::Decimal(0)) {
      shares = shares + gbpShares;
      value = value + gbpValue;
      gbpShares = 0;
      gbpValue = 0;
    }
    write(rt::cut(building, 3), shares, value);
  };
  // The currency key keeps classes with the same currency next to each other, so a change of
  // currency ends a run.
  eachClass(SHA.COMPANYIDCURRENCYKEY, [&] {
    const std::string currency = SHA.S_2.clip();
    const rt::Decimal nominal = nominalPerShare();
    classRows([&] {
      const rt::Decimal shares = MOV.NOSHARES.value(), value = shares * nominal;
      if (currency.empty()) {
        gbpShares = gbpShares + shares;
        gbpValue = gbpValue + value;
        return;
      }
      // A new run starts at the first movement with a currency, and again whenever the currency
      // differs from the run being built.
      if (!started || currency != building) {
        finish();
        EF363_NOSHARES = shares;
        EF363_AGGNOMINAL = value;
      } else {
        EF363_NOSHARES += shares;
        EF363_AGGNOMINAL += value;
      }
      building = currency;
      started = true;
    });
  });
  finish();
  // Blank-currency totals that no GBP run absorbed become a GBP row of their own.
  if (gbpShares != rt::Decimal(0)) write("GBP", gbpShares, gbpValue);
  EF363_NOSHARES = rt::Decimal(0);
}

namespace {

// A (member link, class) pair. Links compare without regard to case, so "ab1" and "AB1" are one
// holding.
struct Holding {
  std::string link;
  int32_t type = 0;
  bool operator<(const Holding& o) const {
    const int c = rt::compareNoCase(link, o.link);
    return c != 0 ? c < 0 : type < o.type;
  }
};

// The (member, class) pairs listed: a balance at ARDATE or a movement in the period.
std::set<Holding> listedHoldings(int32_t company) {
  std::map<Holding, std::pair<rt::Decimal, bool>> balances;
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  MOVEMENTS.setAt(MOV.COMPANYMEMBERKEY);
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company) {
    if (MOV.UNREGISTERED != 0 || MOV.DATE > ARDATE) continue;
    auto& b = balances[{rt::clip(MOV.MEMBE_COMPANYRID.view()), MOV.SHARETYPEID}];
    b.first = b.first + MOV.NOSHARES.value();
    if (MOV.DATE >= MOVEMENTS_FROM) b.second = true;
  }
  std::set<Holding> listed;
  for (const auto& [h, b] : balances)
    if (b.first != rt::Decimal(0) || b.second) listed.insert(h);
  return listed;
}

void addressProblem() {
  const std::string_view lines[] = {EF363SCAP3.ADD1.view(),     EF363SCAP3.ADD2.view(),
                                    EF363SCAP3.ADD3.view(),     EF363SCAP3.ADD_TOWN.view(),
                                    EF363SCAP3.ADD_COUNTY.view(), EF363SCAP3.ADD_POSTCODE.view()};
  int given = 0;
  for (auto l : lines) given += rt::clip(l).empty() ? 0 : 1;
  if (given >= 3 && !EF363SCAP3.ADD1.clip().empty()) return;
  std::string log = ERRORLOG4.str() + "Member: " + EF363SCAP3.SURNAME.clip() + ", " + EF363SCAP3.FORENAMES.clip() +
                    " - Address must have at least 3 lines, including first line\r\n";
  ERRORLOG4 = log;
}

}  // namespace

void Extract_ef363a_members() {
  rt::TableUse moves(MOVEMENTS), classes(SHARETYPES), members(MEMBERS), people(PERSON),
      out(EFILE_363A_SCAP3_CSV, rt::AccessMode::ReadWriteExclusive);
  emptyRows(EFILE_363A_SCAP3_CSV);
  EF363A_NOMEMBERS = 0;
  EF363A_NEGATIVE_PROBLEM = 0;
  EF363_NOSHARES = rt::Decimal(0);
  EF363_AGGNOMINAL = rt::Decimal(0);
  // ERRORLOG4 is reset here and then filled only by addressProblem.
  ERRORLOG4 = "";
  const int32_t company = extractCompanyId();
  const bool addresses = addressesGiven(), significant = significantOnly();
  // Listing is decided for every holding before any row is built, because a holding's balance is
  // only known after all its movements are read.
  const std::set<Holding> listed = listedHoldings(company);

  bool building = false;
  Holding current;
  // The significance check is given the link as stored, not the clipped key used for grouping.
  std::string currentLink;  // as stored, for the significance check
  // Completes the holding being built. A row is added if the person has a surname or the balance
  // is not zero. The address check and the negative-balance flag come before the significance
  // filter, so they also cover holdings that the filter leaves out.
  auto finish = [&] {
    if (!building) return;
    EF363SCAP3.NUMBERSHARES = EF363_NOSHARES.toString();
    if (!EF363SCAP3.SURNAME.clip().empty() || EF363_NOSHARES.value() != rt::Decimal(0)) {
      if (addresses) addressProblem();
      if (!significant || CHECKSIGNIFICANTHOLDINGS(currentLink, kThreshold) != 0) {
        EFILE_363A_SCAP3_CSV.add();
        ++EF363A_NOMEMBERS;
      }
      if (EF363_NOSHARES.value() < rt::Decimal(0)) EF363A_NEGATIVE_PROBLEM = 1;
    }
    // The record buffer is cleared after each holding, so the next one starts blank.
    EFILE_363A_SCAP3_CSV.clear();
    building = false;
  };

  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  MOVEMENTS.setAt(MOV.COMPANYMEMBERKEY);
  // The company-member key reads movements grouped by holding, so consecutive movements of one
  // pair are added into one row.
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company) {
    if (MOV.UNREGISTERED != 0 || MOV.DATE > ARDATE) continue;
    const Holding h{rt::clip(MOV.MEMBE_COMPANYRID.view()), MOV.SHARETYPEID};
    if (!listed.count(h)) continue;
    // A blank link can only reach this point if the blank pair is itself listed.
    if (h.link.empty()) {
      // A movement without a member adds to the holding being built and
      // takes nothing from it.
      if (building) EF363_NOSHARES += MOV.NOSHARES.value();
      continue;
    }
    if (building && h.type == current.type && rt::equalNoCase(h.link, current.link)) {
      EF363_NOSHARES += MOV.NOSHARES.value();
      EF363SCAP3.NUMBERSHARES = EF363_NOSHARES.toString();
      continue;
    }
    // A different holding starts: the previous one is finished, and the new one's class, member
    // and person are read for the row's fields.
    finish();
    EF363_NOSHARES = MOV.NOSHARES.value();
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    readMember(MOV.MEMBE_COMPANYRID.view());
    readExtractPerson(MEM.PERSONID);
    EFILE_363A_SCAP3_CSV.clear();
    EF363SCAP3.SURNAME = PER.SURNAME.view();
    EF363SCAP3.FORENAMES = PER.FORENAMES.view();
    EF363SCAP3.SURNAME_JOINT = MEM.USER_3.view();
    EF363SCAP3.FORENAMES_JOINT = MEM.USER_2.view();
    EF363SCAP3.SHARECLASS = SHA.DESCRIPTION.view();
    EF363SCAP3.FOLIO = MEM.MEMBERID.view();
    if (addresses) {
      EF363SCAP3.ADD1 = PER.ADDRESS1.view();
      EF363SCAP3.ADD2 = PER.ADDRESS2.view();
      EF363SCAP3.ADD3 = PER.ADDRESS3.view();
      EF363SCAP3.ADD_TOWN = PER.ADDRESSTOWN.view();
      EF363SCAP3.ADD_COUNTY = PER.ADDRESSCOUNTY.view();
      EF363SCAP3.ADD_COUNTRY = PER.ADDRESSCOUNTRY.view();
      EF363SCAP3.ADD_POSTCODE = PER.ADDRESSPOSTCODE.view();
      EF363SCAP3.ADDCOUNTRYISO = PER.COUNTRYISO.view();
    }
    current = h;
    currentLink = MOV.MEMBE_COMPANYRID.view();
    building = true;
  }
  // The last holding has no following movement to end it, so it is finished here.
  finish();
}

void Extract_ef363a_movements() {
  rt::TableUse moves(MOVEMENTS), classes(SHARETYPES), members(MEMBERS),
      out(EFILE_363A_SCAP4_CSV, rt::AccessMode::ReadWriteExclusive);
  emptyRows(EFILE_363A_SCAP4_CSV);
  const int32_t company = extractCompanyId();
  const bool significant = significantOnly();
  std::map<Holding, int32_t> perHolding;
  MOVEMENTS.clear();
  MOV.COMPANYID = company;
  // The scan starts at MOVEMENTS_FROM on the company-date key and stops after ARDATE. The later
  // date check still drops any earlier movement that the key places first.
  MOV.DATE = MOVEMENTS_FROM;
  MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY);
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company && MOV.DATE <= ARDATE) {
    if (MOV.UNREGISTERED != 0 || MOV.DATE < MOVEMENTS_FROM) continue;
    // Only registered "Transfer" movements with negative shares are kept, that is, transfers away.
    if (MOV.TYPE.clip() != "Transfer" || !(MOV.NOSHARES.value() < rt::Decimal(0))) continue;
    if (significant && CHECKSIGNIFICANTHOLDINGS(MOV.MEMBE_COMPANYRID.view(), kThreshold) == 0) continue;
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    readMember(MOV.MEMBE_COMPANYRID.view());
    EFILE_363A_SCAP4_CSV.clear();
    EF363SCAP4.SHARECLASS = SHA.DESCRIPTION.view();
    EF363SCAP4.FOLIO = MEM.MEMBERID.view();
    // Shares are negated for the form: a movement of -250 is listed as 250.
    EF363SCAP4.NUMBERSHARES = (rt::Decimal(0) - MOV.NOSHARES.value()).toString();
    EF363SCAP4.DATE = annual_return::dmy(MOV.DATE);
    EF363SCAP4.TYPE = MOV.TYPE.view();
    EF363SCAP4.SUBSCRIBER = std::to_string(MOV.SUBSCRIBER);
    EFILE_363A_SCAP4_CSV.add();
    ++perHolding[{rt::clip(MOV.MEMBE_COMPANYRID.view()), MOV.SHARETYPEID}];
  }
  EF363_MAXNOTRANSFERS = 0;
  // EF363_MAXNOTRANSFERS is the largest number of transfer rows of any one holding. Example: two
  // transfers for member A in class 1 and one for member B give 2.
  for (const auto& [h, n] : perHolding) EF363_MAXNOTRANSFERS = std::max(EF363_MAXNOTRANSFERS, n);
}

namespace {
// Each extract is registered under its name and ignores the thread parameters.
const ProcedureRegistration kSharetypes("extract_ef363a_sharetypes",
                                        [](const rt::ThreadParameters&) { extract_ef363a_sharetypes(); });
const ProcedureRegistration kCurrencies("Extract_ef363a_currencies",
                                        [](const rt::ThreadParameters&) { Extract_ef363a_currencies(); });
const ProcedureRegistration kMembers("Extract_ef363a_members",
                                     [](const rt::ThreadParameters&) { Extract_ef363a_members(); });
const ProcedureRegistration kMovements("Extract_ef363a_movements",
                                       [](const rt::ThreadParameters&) { Extract_ef363a_movements(); });
}  // namespace

}  // namespace tq
