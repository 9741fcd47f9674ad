#pragma once
// DontShowAgainMessage: shows a message with "Don't show this message again"
// unless the user ticked that for it before (backup_tq.ini, [DontShowAgain],
// keyed by the title, else by the message's first 20 characters). "OK" keeps
// the tick; the close box keeps what was stored.
#include <string_view>

#include "runtime/core/message.h"

namespace tq::backup {

void DontShowAgainMessage(std::string_view message, std::string_view title, rt::Icon icon);

}  // namespace tq::backup
