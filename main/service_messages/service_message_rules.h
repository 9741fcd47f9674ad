#pragma once
// Which downloaded service messages apply to this installation, and which of
// their web links may be handed to the desktop.
#include <cstdint>
#include <string_view>

#include "functions/net/desktop_services.h"

struct INFO_RECORD;

namespace tq {

// False when the message has ceased (cease date before today, or today with a
// cease time before now), is restricted to another distributor (first three
// letters, case ignored), or names a build that the running build is not
// below (compared as text).
bool serviceMessageApplies(const INFO_RECORD& message, int32_t today, int32_t now);

// safeWebLink (functions/net/desktop_services.h) decides which of a message's
// links may reach the shell.

}  // namespace tq
