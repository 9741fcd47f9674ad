/*
 * Compares the server password as digests and loads the send and receive interval from efile.INI
 * into the global.
 */
#include "main/efiling/server_settings_rules.h"

#include <algorithm>

#include "dictionary/globals/glo.h"
#include "functions/passwords/password_digest.h"
#include "main/efiling/eflog_rules.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"

namespace tq::efiling {

bool serverPasswordMatches(std::string_view typed, std::string_view stored) {
  // A stored password that is blank after clipping accepts any typed text.
  if (rt::clip(stored).empty()) return true;
  return pwd::sameDigest(pwd::digestOf(typed), pwd::digestOf(stored));
}

int loadSendReceiveInterval() {
  const long long stored = rt::getIniNumber("Settings", "Send/Receive Interval", 10, "efile.INI");
  // The stored number is clamped to 0..100000 before it is narrowed to int32_t, so a huge value in
  // the INI cannot wrap.
  const int interval = clampInterval(int32_t(std::clamp<long long>(stored, 0, 100000)));
  // The INI is rewritten only when the kept value differs from the stored one.
  if (interval != stored) rt::putIni("Settings", "Send/Receive Interval", interval, "efile.INI");
  GLO::SENDRECEIVEINTERVAL = interval;
  return interval;
}

// Both bounds are inclusive.
bool intervalAccepted(long minutes) { return minutes >= 10 && minutes <= 600; }

}  // namespace tq::efiling
