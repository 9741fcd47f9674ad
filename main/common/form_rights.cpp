/*
 * Keeps the plugged-in rights source and refusal message in statics guarded by one mutex.
 */
#include "main/common/form_rights.h"

#include <mutex>
#include <string>

#include "runtime/core/message.h"

namespace tq {

namespace {
std::mutex mutex;
RightsSource& source() {
  static RightsSource s;
  return s;
}
RefusalMessage& refusalMessage() {
  static RefusalMessage r;
  return r;
}
}  // namespace

void setRightsSource(RightsSource s, RefusalMessage refusal) {
  std::lock_guard lock(mutex);
  source() = std::move(s);
  refusalMessage() = std::move(refusal);
}

uint32_t askRights(std::string_view accessKey, std::string_view rightsList) {
  // Both callbacks are copied under the lock and then called outside it, so a callback may replace
  // them itself.
  RightsSource s;
  {
    std::lock_guard lock(mutex);
    s = source();
  }
  // With no source every bit is set, so every right is granted.
  return s ? s(accessKey, rightsList) : 0xFFFFFFFFu;
}

void showAccessRestricted(std::string_view accessKey) {
  RefusalMessage refusal;
  {
    std::lock_guard lock(mutex);
    refusal = refusalMessage();
  }
  // A plugged-in refusal replaces the default message entirely.
  if (refusal) return refusal(accessKey);
  rt::message("You do not have access to " + std::string(accessKey) + ".", "Access Restricted",
              rt::Icon::Exclamation);
}

}  // namespace tq
