#pragma once
// REMOVEFILINGACTION: removes the reminders of one form, or of one family of
// forms, once the form has been produced or e-filed, after asking the user.
#include <cstdint>
#include <string_view>

namespace tq {

// `formNo` is the form code ("AP0x", "CH0xLink", "287" ...), `id` the
// owner's identifier for that family (registration number, officer, member
// or person unique reference, or link identifier). With `dontAsk` set the
// Yes/No question is skipped; the All/eFiled/None question about forms that
// could not be e-filed is still asked.
void REMOVEFILINGACTION(std::string_view formNo, std::string_view id, uint8_t dontAsk = 0);

}  // namespace tq
