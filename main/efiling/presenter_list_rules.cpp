/*
 * Decisions of the presenters list that need no window: the two tick tests, the locator's
 * keystroke handling and the row lookup it drives.
 */
#include "main/efiling/presenter_list_rules.h"

#include "runtime/core/text.h"
#include "runtime/ui/keys.h"

namespace tq {

namespace presenter_list {

bool efilingTick(const PRESENTERS_RECORD& p) { return p.EFILEMETHOD == "XM"; }
bool consentryTick(const PRESENTERS_RECORD& p) { return p.EFILEMETHOD == "XM" && p.USECONSENTRY == 1; }

bool locatorKey(std::string& text, int32_t& lastKey, int key, const std::string& typed, int32_t now) {
  // A lastKey of 0 means no key yet; a gap over 200 or a clock that went back clears the text, so
  // keys at 1000 and 1250 start afresh.
  if (lastKey != 0 && (now < lastKey || now - lastKey > 200)) text.clear();
  lastKey = now;
  if (key == rt::ui::KEY_BACKSPACE) {
    if (!text.empty()) text.pop_back();
    return true;
  }
  // Control characters and keys with no typed text are left to the caller.
  if (typed.empty() || static_cast<unsigned char>(typed[0]) < 32) return false;
  if (text.size() < 30) text += typed;
  return true;
}

int locatedRow(const std::vector<std::string>& names, std::string_view text) {
  const std::string wanted = rt::upper(text);
  for (size_t i = 0; i < names.size(); ++i)
    if (rt::compareClipped(rt::upper(names[i]), wanted) >= 0) return int(i) + 1;
  return names.empty() ? 0 : int(names.size());
}

}  // namespace presenter_list

}  // namespace tq
