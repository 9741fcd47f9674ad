// Share types with their movements, dividends and waivers; the transfers
// re-linked by the new movement identifiers and paired.
#include <map>

#include "dictionary/tables/exchange/xdivi_waivers.h"
#include "dictionary/tables/exchange/xdividend.h"
#include "dictionary/tables/exchange/xmovements.h"
#include "dictionary/tables/exchange/xsharetypes.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "exchange/import_job.h"
#include "functions/movements/transfer_pairs.h"
#include "runtime/core/text_value.h"

namespace tq::exchange {

namespace {

using rt::clip;

// Builds, for each exchange dividend of one share type, a record with new identifiers, then adds
// its waivers, which are matched by the exchange dividend identifier.
bool importDividends(ImportJob& job, int32_t fileType, int32_t newType) {
  for (const auto& row : job.rows("dividend.exp")) {
    ImportFolder::load(XDIVIDEND, row);
    if (XDIV.SHARETYPEID != fileType) continue;
    const int32_t fileDividend = XDIV.DIVIDENDID;
    importRow(XDIVIDEND, DIVIDENDS, rules::dividends());
    DIV.COID = job.coid;
    DIV.SHARETYPEID = newType;
    // The identifier is taken even when dividends are switched off.
    DIV.DIVIID = job.nextDividendId++;
    if (!job.request.include.dividends) continue;
    if (!job.add(DIVIDENDS)) return false;
    // The whole waiver file is read again for each dividend.
    for (const auto& w : job.rows("diviwaiv.exp")) {
      ImportFolder::load(XDIVI_WAIVERS, w);
      if (XDIVW.DIVIID != fileDividend) continue;
      importRow(XDIVI_WAIVERS, DIVI_WAIVERS, rules::waivers());
      DIVW.DIVIID = DIV.DIVIID;
      // The member link is moved onto the new company's identifier with memberCompanyId.
      DIVW.MEMBER_CO_ID = memberCompanyId(clip(XDIVW.MEMBER_CO_ID.view()), job.coid);
      if (!job.add(DIVI_WAIVERS)) return false;
    }
  }
  return true;
}

// The transfers' partners by their new identifiers; a partner that did not
// travel is left for the pairing pass.
bool relinkTransfers(ImportJob& job, const std::map<int32_t, int32_t>& moved) {
  // Identifiers are gathered first and the rows updated afterwards, so put does not disturb the
  // walk along COMPANYTRANSFERKEY.
  std::vector<int32_t> ids;
  MOVEMENTS.clear();
  MOV.COMPANYID = job.coid;
  int rc = MOVEMENTS.setAt(MOVEMENTS_RECORD::COMPANYTRANSFERKEY);
  // Only this company's transfers that name a partner are gathered.
  while (rc == 0 && (rc = MOVEMENTS.next()) == 0 && MOV.COMPANYID == job.coid)
    if (clip(MOV.TYPE.view()) == "Transfer" && MOV.MATCHINGMOVEMENTID != 0) ids.push_back(MOV.MOVEMENTID);
  if (rc != 0 && rc != rt::kRecordNotAvailable)
    return job.fail("The Movements records could not be read (" + MOVEMENTS.errorText() + ").");
  for (int32_t id : ids) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    if (MOVEMENTS.get(MOVEMENTS_RECORD::BYMOVEMENTID) != 0)
      return job.fail("The Movements records could not be read (" + MOVEMENTS.errorText() + ").");
    auto it = moved.find(MOV.MATCHINGMOVEMENTID);
    // A partner not found in moved gets 0 and a blank OTHER_MEMBERID, leaving FindTransferPairs to
    // pair it.
    MOV.MATCHINGMOVEMENTID = it == moved.end() ? 0 : it->second;
    if (it == moved.end()) MOV.OTHER_MEMBERID = "";
    if (!job.put(MOVEMENTS)) return false;
  }
  return true;
}

}  // namespace

bool importShareTypes(ImportJob& job) {
  if (!job.request.include.shareTypes) return true;
  job.step("Importing Share Types, Movements, Divis.");
  // Filled across all share types, so a transfer can find a partner of any type.
  std::map<int32_t, int32_t> moved;  // exchange movement identifier -> new
  for (const auto& row : job.rows("sharetyp.exp")) {
    ImportFolder::load(XSHARETYPES, row);
    const int32_t fileType = XSHA.SHARETYPEID;
    importRow(XSHARETYPES, SHARETYPES, rules::shareTypes());
    SHA.COMPANYID = job.coid;
    // Share types take new identifiers in file order, counting on from setNextImportIds.
    SHA.SHARETYPEID = job.nextShareTypeId++;
    const int32_t newType = SHA.SHARETYPEID;
    if (!job.add(SHARETYPES)) return false;
    for (const auto& m : job.rows("movement.exp")) {
      ImportFolder::load(XMOVEMENTS, m);
      if (XMOV.SHARETYPEID != fileType) continue;
      importRow(XMOVEMENTS, MOVEMENTS, rules::movements());
      MOV.COMPANYID = job.coid;
      MOV.SHARETYPEID = newType;
      MOV.MEMBE_COMPANYRID = memberCompanyId(clip(XMOV.MEMBE_COMPANYRID.view()), job.coid);
      // The counter moves on only after a successful add; the mapping below is recorded whether or
      // not movements are included.
      MOV.MOVEMENTID = job.nextMovementId;
      moved[XMOV.MOVEMENTID] = MOV.MOVEMENTID;
      if (!job.request.include.movements) continue;
      if (!job.add(MOVEMENTS)) return false;
      ++job.nextMovementId;
    }
    // Dividends follow their share type's movements and use the same exchange and new type
    // identifiers.
    if (!importDividends(job, fileType, newType)) return false;
  }
  // Relinking waits until every share type is in, so a partner under a later type is already
  // mapped.
  if (!relinkTransfers(job, moved)) return false;
  job.step("Finding pairs of Transfers");
  // Pairs the company's transfers that are still unpaired; a non-zero error fails the import with
  // the table and text it names.
  transfers::PassResult pairs = FindTransferPairs(job.coid);
  if (pairs.error != 0)
    return job.fail("The " + pairs.errorTable + " records could not be written (" + pairs.errorText + ").");
  return true;
}

}  // namespace tq::exchange
