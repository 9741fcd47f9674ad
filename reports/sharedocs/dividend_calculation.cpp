/*
 * Works out each member's share of one dividend, or of every dividend of a share class in a date
 * range, and leaves the results as rows of the SORT work table. For each dividend it reads the
 * holders from the class's movements and the waivers by member. It does all these reads before
 * opening a transaction on SORT. Inside that transaction it empties SORT and adds one row per
 * holder, priced by dividendShare. A failure is reported through refuseDividend, which also
 * empties SORT.
 */
#include "reports/sharedocs/dividend_calculation.h"

#include <map>
#include <string>
#include <vector>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/work_files/sort.h"
#include "dictionary/services/procedures.h"
#include "reports/registers/workstation_lock.h"
#include "reports/sharedocs/dividend_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace sharedocs {

void ensureSortFile() {
  // Only a blank FIL::SORT is filled, so a path set earlier is kept; otherwise sort.tps goes in
  // the temp folder.
  if (FIL::SORT.blank()) FIL::SORT = rt::addSlash(GLO::TEMPFOLDER.clip()) + "sort.tps";
}

// COID is text; it is read as a decimal and truncated to a whole number, so "42" gives 42.
int32_t currentCompany() { return static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64()); }

}  // namespace sharedocs

namespace {

using namespace sharedocs;

// One dividend as the calculation uses it.
struct Dividend {
  int32_t id = 0;
  int32_t shareType = 0;
  int32_t holdingDate = 0;  // movements up to and members not ceased by this date count
  // Written to SOR.DATE on every row of this dividend.
  int32_t payDate = 0;
  // Written to SOR.TODATE on every row of this dividend.
  int32_t registered = 0;
  rt::Decimal rate, taxRate;
  bool withRate = false;  // composite rows carry the rate in S6
};

// One holder's running total for one dividend; noTax comes from MEM.S_1 being "1" and is passed to
// dividendShare.
struct DividendCalculationRow {
  std::string member;
  rt::Decimal holding;
  bool noTax = false;
};

// The waivers of one dividend by member, the first row of each member winning.
std::map<std::string, Waiver> waiversOf(int32_t dividend) {
  std::map<std::string, Waiver> out;
  DIVI_WAIVERS.clear();
  DIVW.DIVIID = dividend;
  // If no waiver row can be positioned on, the map stays empty and no waiver applies to anyone.
  if (DIVI_WAIVERS.setAt(DIVW.DIVIIDKEY) != 0) return out;
  while (DIVI_WAIVERS.next() == 0 && DIVW.DIVIID == dividend) {
    // Keys are upper-cased so that addRows, which upper-cases its lookup too, matches members
    // case-blind.
    std::string member = rt::upper(DIVW.MEMBER_CO_ID.clip());
    if (out.count(member)) continue;
    Waiver w;
    w.present = true;
    w.percentage = DIVW.WAIVERTYPE.clip() == "P";
    w.percent = DIVW.PERCENTAGE.value();
    w.amount = DIVW.MONETARYVALUE.value();
    out.emplace(member, w);
  }
  return out;
}

// The members holding the class at the dividend's holding date, in the order
// of the class's movements (member identifier, then date).
std::vector<DividendCalculationRow> holders(const Dividend& d, int32_t company) {
  std::vector<DividendCalculationRow> rows;
  MOVEMENTS.clear();
  MOV.SHARETYPEID = d.shareType;
  if (MOVEMENTS.setAt(MOV.SHARETYPEKEY) != 0) return rows;
  MOVEMENTS.stream();
  while (MOVEMENTS.next() == 0 && MOV.SHARETYPEID == d.shareType) {
    // Unregistered movements, movements of another company and movements after the holding date
    // add nothing.
    if (MOV.UNREGISTERED == 1 || MOV.COMPANYID != company || MOV.DATE > d.holdingDate) continue;
    const std::string member = MOV.MEMBE_COMPANYRID.clip();
    // A new row starts only when the member differs, case-blind, from the last row. A member's
    // movements must be adjacent in key order; otherwise that member gets a second row.
    if (rows.empty() || !rt::equalNoCase(rows.back().member, member)) {
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = member;
      // A blank or unknown member gets no row. Each later movement of that member repeats the
      // lookup and is skipped again.
      if (member.empty() || MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) continue;
      // A member who ceased on or before the holding date is left out; for example, ceasing on the
      // holding date itself excludes the member.
      if (MEM.DATE_CEASED != 0 && d.holdingDate >= MEM.DATE_CEASED) continue;
      rows.push_back({MEM.MEMBER_COMPANYID.clip(), rt::Decimal(0), MEM.S_1.clip() == "1"});
    }
    // The holding is the sum of NOSHARES over the member's counted movements.
    rows.back().holding += MOV.NOSHARES.value();
  }
  MOVEMENTS.flush();
  return rows;
}

void addRows(const Dividend& d, const std::vector<DividendCalculationRow>& rows, const std::map<std::string, Waiver>& waivers,
             const std::string& currency) {
  for (const DividendCalculationRow& r : rows) {
    // A member with no waiver gets a default Waiver.
    auto w = waivers.find(rt::upper(r.member));
    DividendShare share = dividendShare(r.holding, d.rate, d.taxRate, r.noTax, w == waivers.end() ? Waiver{} : w->second,
                                        currency);
    SORT.clear();
    SOR.S1 = r.member;
    SOR.S2 = shortest(r.holding);
    SOR.S3 = shortest(share.net);
    SOR.S4 = shortest(share.taxCredit);
    SOR.S5 = share.note;
    // S6 is only written for composite rows. On other rows it stays as SORT.clear() left it.
    if (d.withRate) SOR.S6 = shortest(d.rate);
    SOR.DATE = d.payDate;
    SOR.TODATE = d.registered;
    SORT.add();
  }
}

void emptyDividendSort() {
  // Deletes every record from the start of SORT; callers run this inside a transaction on SORT.
  if (SORT.set() == 0)
    while (SORT.next() == 0) SORT.deleteRecord();
}

// Empties SORT on its own (a refused calculation leaves no rows of an earlier one).
void refuseDividend(const std::string& text, const std::string& title) {
  {
    rt::Transaction t({&SORT}, 30);
    emptyDividendSort();
    if (t.active()) t.commit();
  }
  rt::message(text, title, rt::Icon::Exclamation, rt::BUTTON_OK);
}

std::string taxRateRefusal(const rt::Decimal& taxRate) {
  return "The tax rate of " + shortest(taxRate) +
         "% cannot be used: a tax credit can only be worked out for a tax rate below 100%.|Nothing has been "
         "calculated for this dividend.";
}

bool readShareType(int32_t id, std::string& currency) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  // An id of 0 is refused without a read; the currency text comes from SHA.S_2 through
  // currencyText.
  if (id == 0 || SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) return false;
  currency = currencyText(SHA.S_2.clip());
  return true;
}

}  // namespace

bool PROCESSDIVIDENDS() {
  // The lock is held for the whole call, including the SORT writes.
  registers::WorkstationLock lock;
  ensureSortFile();
  rt::TableUse dividends(DIVIDENDS), waivers(DIVI_WAIVERS), members(MEMBERS), movements(MOVEMENTS),
      types(SHARETYPES), sort(SORT);
  DIVIDENDS.clear();
  DIV.DIVIID = DIVIID;
  // A DIVIID of 0 is refused without reading the table.
  if (DIVIID == 0 || DIVIDENDS.get(DIV.DIVIIDKEY) != 0) {
    refuseDividend("The dividend cannot be read, so nothing can be calculated for it.", "Dividend Not Found");
    return false;
  }
  std::string currency;
  if (!readShareType(WARRANT_SHARE_TYPEID, currency)) {
    refuseDividend("The share class of the dividend cannot be read, so nothing can be calculated for it.",
           "Share Class Not Found");
    return false;
  }
  const rt::Decimal taxRate = WARRANT_TAX_RATE.value();
  if (!taxRateUsable(taxRate)) {
    refuseDividend(taxRateRefusal(taxRate), "Invalid Tax Rate");
    return false;
  }
  Dividend d;
  d.id = DIVIID;
  d.shareType = WARRANT_SHARE_TYPEID;
  // Holdings count as at TO_DATE, which callers set (the company history sets it to the
  // registration date).
  d.holdingDate = TO_DATE;
  d.payDate = DIV.DATE;
  d.registered = DIV.REGISTERED_DATE;
  d.rate = WARRANT_RATE.value();
  d.taxRate = taxRate;
  // Holders and waivers are read before the transaction, so the transaction covers only the SORT
  // writes.
  std::vector<DividendCalculationRow> rows = holders(d, sharedocs::currentCompany());
  std::map<std::string, Waiver> w = waiversOf(d.id);
  rt::Transaction t({&SORT}, 30);
  emptyDividendSort();
  addRows(d, rows, w, currency);
  if (t.active()) t.commit();
  return true;
}

bool PROCESSDIVIDENDS_COMPOSITE(int32_t fromDate, int32_t toDate, int32_t shareTypeId) {
  registers::WorkstationLock lock;
  ensureSortFile();
  rt::TableUse dividends(DIVIDENDS), waivers(DIVI_WAIVERS), members(MEMBERS), movements(MOVEMENTS),
      types(SHARETYPES), sort(SORT);
  std::string currency;
  if (!readShareType(shareTypeId, currency)) {
    refuseDividend("The share class cannot be read, so no dividends can be calculated for it.", "Share Class Not Found");
    return false;
  }
  std::vector<Dividend> list;
  DIVIDENDS.clear();
  DIV.SHARETYPEID = shareTypeId;
  // Positions at this class's first dividend on or after fromDate. The loop stops at the first
  // dividend of another class or one after toDate.
  DIV.DATE = fromDate;
  if (DIVIDENDS.setAt(DIV.SHARETYPEIDKEY) == 0) {
    while (DIVIDENDS.next() == 0 && DIV.SHARETYPEID == shareTypeId && DIV.DATE <= toDate) {
      Dividend d;
      d.id = DIV.DIVIID;
      d.shareType = shareTypeId;
      // In the composite run, holdings count as at each dividend's payment date.
      d.holdingDate = DIV.DATE;
      d.payDate = DIV.DATE;
      d.registered = DIV.REGISTERED_DATE;
      d.rate = DIV.RATE.value();
      d.taxRate = DIV.TAXRATE.value();
      d.withRate = true;
      // One unusable tax rate refuses the whole run, including dividends already collected. SORT
      // is emptied.
      if (!taxRateUsable(d.taxRate)) {
        refuseDividend(taxRateRefusal(d.taxRate), "Invalid Tax Rate");
        return false;
      }
      list.push_back(d);
    }
  }
  const int32_t company = sharedocs::currentCompany();
  std::vector<std::vector<DividendCalculationRow>> rows;
  std::vector<std::map<std::string, Waiver>> waived;
  for (const Dividend& d : list) {
    rows.push_back(holders(d, company));
    waived.push_back(waiversOf(d.id));
  }
  rt::Transaction t({&SORT}, 30);
  emptyDividendSort();
  // Rows come out grouped by dividend in payment-date order, and within each dividend in holder
  // order.
  for (size_t i = 0; i < list.size(); ++i) addRows(list[i], rows[i], waived[i], currency);
  if (t.active()) t.commit();
  return true;
}

namespace {
// Registers PROCESSDIVIDENDS by name; its result is discarded. The composite run is not registered
// here.
ProcedureRegistration regProcess("PROCESSDIVIDENDS", [](const rt::ThreadParameters&) { PROCESSDIVIDENDS(); });
}  // namespace

}  // namespace tq
