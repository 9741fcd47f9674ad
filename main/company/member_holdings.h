#pragma once
// The members tab's holdings: the share-class columns, each member's
// holdings as at a date computed from the share movements, and the member row.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/decimal.h"
#include "runtime/ui/types.h"

namespace tq::coform {

struct CompanyForm;

struct Holdings {
  rt::Decimal total;
  rt::Decimal perClass[10];
  std::string more;  // "(more share types not shown)" when a class has no column
};

// The holdings of member `memberCompanyId` as at `asAt` (MOVEMENTS open).
Holdings computeMemberHoldings(std::string_view memberCompanyId, int32_t asAt,
                               const std::vector<std::pair<int32_t, std::string>>& columns);

// Shares issued in a class: its registered movements whose member exists.
rt::Decimal issuedShares(int32_t companyId, int32_t shareTypeId);

// The cells of the member in the MEMBERS and PERSON buffers.
std::vector<rt::ui::Cell> memberRow(CompanyForm& f, bool hideTotal);

// Column width of a class column: its description's length * 3.5 + 5.
int classColumnWidth(std::string_view description);

}  // namespace tq::coform
