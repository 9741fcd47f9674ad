/*
 * Holds the page-free rules of the register of members. They decide membership in the period and
 * the places shown for an amount per share. They also give the texts for designated LLP members
 * and for companies without share capital.
 */
#include "reports/registers/reg_members_rules.h"

#include <algorithm>

#include "runtime/core/text.h"

namespace tq::registers {

bool memberInPeriod(std::string_view folio, int32_t entered, int32_t ceased, int32_t from, int32_t to,
                    bool allMembers) {
  if (rt::clip(folio).empty()) return false;
  if (allMembers) return true;
  return entered <= to && (ceased > from || ceased == 0);
}

int payablePlaces(const rt::Decimal& amount) {
  std::string text = amount.toString();
  size_t point = text.find('.');
  // The places come from the decimal's own text. "12.5" has 1 place and is raised to 2, "0.125"
  // gives 3, and "0.12345678" gives 8 and is cut to 7.
  int places = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return std::clamp(places, 2, 7);
}

std::string designatedMemberText(std::string_view companyType, bool designated) {
  return rt::clip(companyType) == "LLP" && designated ? "This is a \"Designated Member\"" : std::string();
}

std::string noShareCapitalText(std::string_view companyType) {
  std::string type = rt::clip(companyType);
  // Either word is enough: a type containing "Guarantee" or "without" gets the line, and any other
  // type gets blank.
  if (type.find("Guarantee") == std::string::npos && type.find("without") == std::string::npos) return {};
  return "No Share Transactions - This is a " + type;
}

}  // namespace tq::registers
