#pragma once
// What the order form decides without a screen.
#include <string>
#include <string_view>

#include "formations/search_catalogue.h"

namespace tq::ecorp::search {

// Every slot in use that must be completed has its answer, and neither the
// reply address nor the description is blank.
bool orderComplete(const RequirementSlots& slots, std::string_view replyEmail, std::string_view description);
inline constexpr const char* kIncomplete = "* Must enter Requirements, Description and Reply Email *";

// The description a favourite is offered under: "<category> -> <option>".
std::string proposedFavourite(std::string_view category, std::string_view option);

// The example report of an option: its own address, or the agent's page that
// tells there is none when it is empty or "0".
std::string exampleAddress(std::string_view viewExample);

}  // namespace tq::ecorp::search
