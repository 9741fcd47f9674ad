/*
 * Reads one share class from SHARETYPES into a ShareClass, normalising the currency and the places
 * for amounts per share.
 */
#include "functions/capital/share_class.h"

#include "dictionary/tables/member/sharetypes.h"
#include "runtime/core/text.h"

namespace tq::capital {

std::string statementCurrency(const std::string& code) {
  std::string c = rt::clip(code);
  // The GBP test ignores case; any other code is kept as clipped, in its stored case.
  return rt::upper(c) == "GBP" ? std::string() : c;
}

int amountPlaces(int stored) { return stored >= 2 && stored <= 6 ? stored : 6; }

ShareClass readShareClass(int32_t shareTypeId) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = shareTypeId;
  // The result of the read is not checked; the fields below are taken from whatever the buffer
  // holds afterwards.
  SHARETYPES.get(SHA.SHARETYOEIDKEY);
  ShareClass c;
  c.id = shareTypeId;
  c.description = SHA.DESCRIPTION.clip();
  // The nominal value per share is read from the text of S_1 and the currency from S_2.
  c.nominal = rt::Decimal::fromText(SHA.S_1.view());
  c.currency = statementCurrency(SHA.S_2.clip());
  c.places = amountPlaces(SHA.ROUNDINGPLACES);
  c.rights = SHA.RIGHTS.clip();
  c.votingRights = SHA.VOTINGRIGHTS.clip();
  return c;
}

}  // namespace tq::capital
