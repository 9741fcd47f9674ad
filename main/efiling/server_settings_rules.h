#pragma once
// What the e-filing server's settings decide without a window: the master
// password compared as digests, and the send and receive interval.
#include <string_view>

namespace tq::efiling {

// The typed password against the stored one, compared as digests (letter
// case counts, trailing blanks do not); a blank stored password asks for none.
bool serverPasswordMatches(std::string_view typed, std::string_view stored);
// efile.INI / "Settings" / "Send/Receive Interval", kept within 10..600 and written back when corrected.
int loadSendReceiveInterval();
// A typed interval the settings take: 10 to 600 minutes.
bool intervalAccepted(long minutes);

}  // namespace tq::efiling
