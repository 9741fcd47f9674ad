/*
 * Gathers the order form's checks that need no window: whether an order may be submitted, the text
 * offered for a new favourite, and the address to open for an option's example. Each check trims
 * its text inputs before testing them.
 */
#include "formations/update_search_rules.h"

#include "formations/agent_settings.h"
#include "runtime/core/text.h"

namespace tq::ecorp::search {

bool orderComplete(const RequirementSlots& slots, std::string_view replyEmail, std::string_view description) {
  for (const RequirementSlot& s : slots)
    if (s.inUse() && s.mustComplete == 1 && !answered(s)) return false;
  return !rt::clip(replyEmail).empty() && !rt::clip(description).empty();
}

std::string proposedFavourite(std::string_view category, std::string_view option) {
  return rt::cut(rt::clip(category) + " -> " + rt::clip(option), 100);
}

std::string exampleAddress(std::string_view viewExample) {
  std::string a = rt::clip(viewExample);
  return a.empty() || a == "0" ? noExampleAddress() : a;
}

}  // namespace tq::ecorp::search
