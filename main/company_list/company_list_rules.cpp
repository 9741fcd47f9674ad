/*
 * Holds the list's logic that needs no window: the sort mark put before a heading, and the
 * Locator, which turns alert keys into search text for each sort order. Text is handled as UTF-8,
 * so a multi-byte character counts, and is deleted, as one character.
 */
#include "main/company_list/company_list_rules.h"

#include <algorithm>

#include "runtime/ui/keys.h"

namespace tq::colist {

std::string markedHeading(const std::string& heading, bool desc) {
  return (desc ? "\xC2\xAB" : "\xC2\xBB") + heading;
}

namespace {

// The length of the UTF-8 sequence that starts with byte `lead`.
size_t sequenceLength(unsigned char lead) {
  // Any byte below 0xC0, including a stray continuation byte, counts as length 1, so the scan
  // always moves forward.
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

size_t characterCount(const std::string& s) {
  size_t n = 0;
  // Counts the bytes that are not continuation bytes (10xxxxxx), which gives the number of
  // characters; for example, a two-byte letter followed by a digit counts as 2.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

bool Locator::key(int order, int key, const std::string& typed, int32_t now) {
  std::string add = typed;
  if (key == rt::ui::KEY_SPACE && add.empty()) add = " ";
  // Space with no reported text is taken as typing a blank. Any other key that typed nothing, or
  // any key with Ctrl or Alt held, is ignored, except Backspace.
  if (key != rt::ui::KEY_BACKSPACE && (add.empty() || (key & (rt::ui::KEY_CTRL | rt::ui::KEY_ALT)))) return false;
  // A key more than 2 seconds after the last selection change starts afresh.
  if (now < lastChange_ || now - lastChange_ > 200) clearAll();
  lastChange_ = now;
  std::string& t = texts_[size_t(order - 1)];
  if (key == rt::ui::KEY_BACKSPACE) {
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
    if (!t.empty()) t.pop_back();
    return true;
  }
  size_t count = characterCount(t);
  // Characters are appended while the text holds fewer than 30; a multi-byte sequence counts as
  // one, and single bytes below 32 or equal to 127 are skipped. The length is capped at the bytes
  // that remain, so a cut-off sequence stops at the end of the input.
  for (size_t i = 0; i < add.size() && count < 30;) {
    size_t len = std::min(sequenceLength(static_cast<unsigned char>(add[i])), add.size() - i);
    unsigned char c = static_cast<unsigned char>(add[i]);
    if (len > 1 || (c >= 32 && c != 127)) {
      t.append(add, i, len);
      ++count;
    }
    i += len;
  }
  return true;
}

void Locator::clearAll() {
  for (auto& t : texts_) t.clear();
}

}  // namespace tq::colist
