/*
 * Reads every COMPANY row once into CompanyFacts, in file order, with a lookup from registered
 * number to position.
 */
#include "functions/company_list/company_facts.h"

#include "dictionary/tables/company.h"
#include "runtime/core/text.h"

namespace tq::colist {

const CompanyFacts* Companies::findRegNo(const std::string& regNo) const {
  auto it = byRegNo.find(regNo);
  // byRegNo stores positions rather than pointers because pointers into `all` would dangle
  // whenever the vector grows.
  return it == byRegNo.end() ? nullptr : &all[it->second];
}

Companies readCompanies() {
  Companies c;
  // set(-1) places the read before the first row, so next() starts with it.
  COMPANY.set(-1);
  while (COMPANY.next() == 0) {
    c.all.push_back({COM.COMPANYID, COM.NEXTARTODATE, COM.ARCHIVE_FLAG, !COM.NAME.blank(),
                     COM.TYPECOMPANY == "LLP", COM.REGNO.clip(), COM.NAME.str(),
                     rt::cut(rt::upper(COM.T3.clip()), 20)});
    c.byRegNo.emplace(c.all.back().regNo, c.all.size() - 1);
  }
  return c;
}

}  // namespace tq::colist
