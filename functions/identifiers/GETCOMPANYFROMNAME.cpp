/*
 * Finds a company's identifier by trying the short-name key first, then a case-insensitive scan of
 * the long-name memo.
 */
#include "functions/identifiers/GETCOMPANYFROMNAME.h"

#include "dictionary/tables/company.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

int32_t useLongName(std::string_view name) {
  std::string wanted = rt::lower(rt::clip(name));
  COMPANY.set(-1);
  while (COMPANY.next() == 0)
    if (rt::lower(rt::clip(COM.CORRESPADDRESS.view())) == wanted) return COM.COMPANYID;
  return 0;
}

}  // namespace

int32_t GETCOMPANYFROMNAME(std::string_view name) {
  COMPANY.clear();
  // A clipped name longer than 50 characters skips the key lookup and goes straight to the scan.
  if (rt::charLength(rt::clip(name)) > 50) return useLongName(name);
  COM.NAME = name;
  if (COMPANY.get(COM.NAMEKEY) == 0) return COM.COMPANYID;
  return useLongName(name);
}

}  // namespace tq
