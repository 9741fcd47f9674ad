#pragma once
// The rules of the register of members that need no page: who is in the
// period, the places of the amount payable per share, and the texts of the
// member block.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::registers {

// A member is printed when its folio is not blank and either all members are
// asked for or it was a member at some time in the period: entered on or
// before `to` (0 passes) and not ceased, or ceased after `from`.
bool memberInPeriod(std::string_view folio, int32_t entered, int32_t ceased, int32_t from, int32_t to,
                    bool allMembers);

// Places of the amount payable per share: those its shortest text needs,
// at least 2 and at most 7.
int payablePlaces(const rt::Decimal& amount);

// "This is a "Designated Member"" for a designated member of an LLP, else blank.
std::string designatedMemberText(std::string_view companyType, bool designated);

// The no-detail line of a company without share capital: "No Share
// Transactions - This is a " and its type; blank when the company has shares.
std::string noShareCapitalText(std::string_view companyType);

}  // namespace tq::registers
