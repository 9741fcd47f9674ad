/*
 * Settles the direct-mode key and the single-instance name from the command line. It also keeps an
 * atomic count of bring-forward requests, which the frame loop raises.
 */
#include "main/frame/frame_run.h"

#include "runtime/core/cmdline.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {
std::atomic<int> broughtForward{0};
}  // namespace

DirectKey directModeKey() {
  for (const char* key : {"CONAME", "GUID", "TQGUID", "PERGUID"}) {
    std::string value = rt::clip(rt::commandValue(key));
    if (!value.empty()) return {key, value};
  }
  return {};
}

std::string quellonIdString(const DirectKey& key) {
  constexpr size_t kLength = 50;
  std::string name = "QuellonTessalon";
  if (key.active()) return rt::cut(name + key.value, kLength);
  // Without direct mode the name's 15 letters are padded with hyphens to 49 characters, then ">"
  // makes 50.
  name.resize(kLength - 1, '-');
  return name + ">";
}

int frameBroughtForwardCount() { return broughtForward; }
void noteFrameBroughtForward() { ++broughtForward; }

}  // namespace tq
