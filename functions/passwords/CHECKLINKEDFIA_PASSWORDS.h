#pragma once
// CHECKLINKEDFIA_PASSWORDS: the password rule for opening a filing-action
// reminder linked to the reminders of several companies. FILINGACTION and
// COMPANY are open on the calling thread; the caller's current reminder is
// read back before returning.
#include <cstdint>
#include <string_view>

namespace tq {

// 2 = no linked company is protected, 1 = every distinct password (or the
// master password) was given, 0 = refused.
uint8_t CHECKLINKEDFIA_PASSWORDS(std::string_view linkId);

}  // namespace tq
