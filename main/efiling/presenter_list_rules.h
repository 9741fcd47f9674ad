#pragma once
// What the presenters list decides without a window: the ticks of a row and
// its incremental locator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/tables/person/presenters.h"

namespace tq {

namespace presenter_list {

// The two ticks of a row: e-filing when the method is "XM", Consentry when it
// is switched on as well.
bool efilingTick(const PRESENTERS_RECORD& p);
bool consentryTick(const PRESENTERS_RECORD& p);

// The incremental locator: a key typed on the list adds to the text (up to
// 30 characters), Backspace takes one off, a pause of more than two seconds
// starts afresh. False when the key is not the locator's.
bool locatorKey(std::string& text, int32_t& lastKey, int key, const std::string& typed, int32_t now);
// The first row whose name, upper-cased, is not less than the text.
int locatedRow(const std::vector<std::string>& names, std::string_view text);

}  // namespace presenter_list

}  // namespace tq
