/*
 * Returns the COMPANY buffer's clipped long-name memo, or the short name when the memo is blank.
 */
#include "functions/identifiers/FULLCONAME.h"

#include "dictionary/tables/company.h"
#include "runtime/core/text.h"

namespace tq {

std::string FULLCONAME() {
  std::string longName = rt::clip(COM.CORRESPADDRESS.view());
  if (!rt::trimLeft(longName).empty()) return longName;
  return COM.NAME.clip();
}

}  // namespace tq
