/*
 * Keeps one pluggable member-import function behind a mutex. importMembers copies the function
 * under the lock and calls it after releasing the lock. When none has been plugged in, it only
 * shows an information message.
 */
#include "main/chcheck/member_import.h"

#include <mutex>

#include "runtime/core/message.h"

namespace tq::chcheck {

namespace {
std::mutex mutex;
MemberImport& plugged() {
  static MemberImport m;
  return m;
}
}  // namespace

void setMemberImport(MemberImport import) {
  std::lock_guard<std::mutex> lock(mutex);
  plugged() = std::move(import);
}

void importMembers(const CheckRun& run, int64_t record) {
  MemberImport import;
  {
    std::lock_guard<std::mutex> lock(mutex);
    import = plugged();
  }
  // An empty std::function tests false, which leads to the message.
  if (import) return import(run, record);
  rt::message("The import of members and shareholdings from Companies House is not available in this version; "
              "nothing has been changed.",
              "Import Members", rt::Icon::Information, rt::BUTTON_OK);
}

}  // namespace tq::chcheck
