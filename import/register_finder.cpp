/*
 * Builds a company finder that first asks FINDCOMPANY by name, number and outside identifier. When
 * the row also has a long name, a register company with that long name and a matching number
 * overrides the result. The long names come from one full read of ALIAS_COMPANY, kept in the
 * closure and shared by its copies.
 */
#include "import/register_finder.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dictionary/tables/company.h"
#include "functions/identifiers/FINDCOMPANY.h"
#include "functions/identifiers/REGNOMATCHES.h"
#include "runtime/core/text.h"

namespace imp {

namespace {

struct Holder {
  int32_t companyId;
  std::string regno;
  uint8_t noSyncIn;
};
// The companies of each long name (upper case, clipped), in file order.
using LongNames = std::unordered_map<std::string, std::vector<Holder>>;

LongNames readLongNames() {
  LongNames names;
  rt::TableUse use(ALIAS_COMPANY);
  ALIAS_COMPANY.set(-1);
  while (ALIAS_COMPANY.next() == rt::kNoError) {
    std::string name = rt::upper(rt::clip(A_COM.CORRESPADDRESS.view()));
    if (!name.empty())
      names[std::move(name)].push_back({A_COM.COMPANYID, std::string(A_COM.REGNO.view()), A_COM.NOSYNCIN});
  }
  return names;
}

}  // namespace

CompanyFinder registerFinder() {
  // Empty until the first row with a long name; every copy of the finder shares the same cache.
  auto longNames = std::make_shared<std::optional<LongNames>>();
  return [longNames](std::string_view name, std::string_view longName, std::string_view regno,
                     std::string_view guid) {
    CompanyMatch match;
    match.companyId = tq::FINDCOMPANY(name, "", regno, guid, match.noSyncIn);
    const std::string wanted = rt::upper(rt::clip(longName));
    // Without a long name the FINDCOMPANY result stands and the register is never read.
    if (wanted.empty()) return match;
    if (!*longNames) *longNames = readLongNames();
    const auto found = (*longNames)->find(wanted);
    if (found == (*longNames)->end()) return match;
    // The last company of the file that matches, as the walk found it.
    for (const Holder& h : found->second) {
      // A holder whose number does not match is passed over; if none match, the FINDCOMPANY result
      // stands.
      if (!tq::REGNOMATCHES(regno, h.regno)) continue;
      match.companyId = h.companyId;
      match.noSyncIn = h.noSyncIn;
    }
    return match;
  };
}

}  // namespace imp
