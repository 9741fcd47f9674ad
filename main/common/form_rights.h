#pragma once
// The user's rights on a secured window, as the user-rights layer answers
// them: bit 0 is the first right of the window's rights list, bit 1 the
// second, and so on. The program plugs in its rights source and the
// refusal message that goes with it; until one is plugged in every right is
// granted.
#include <cstdint>
#include <functional>
#include <string_view>

namespace tq {

using RightsSource = std::function<uint32_t(std::string_view accessKey, std::string_view rightsList)>;
using RefusalMessage = std::function<void(std::string_view accessKey)>;

// Replaces the rights source (process-wide); an empty one grants everything.
// `refusal` tells a user without access; empty, showAccessRestricted's own
// message is shown.
void setRightsSource(RightsSource source, RefusalMessage refusal = {});

// The rights of the current user for `accessKey` with its rights list ("Access|Save|...").
uint32_t askRights(std::string_view accessKey, std::string_view rightsList);

// Tells the user that the window is not available to them.
void showAccessRestricted(std::string_view accessKey);

}  // namespace tq
