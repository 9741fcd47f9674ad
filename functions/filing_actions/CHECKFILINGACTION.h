#pragma once
// CHECKFILINGACTION: counts the filing-action reminders of one company,
// person, officer or member and hands the count over through
// GLO::CHECKFILINGACTIONCOUNT, then raises GLO::CHECKFILINGACTIONCOMPLETE.
#include <cstdint>
#include <string_view>

namespace tq {

// `type` "COM" (id = registration number), "PER" (person's unique reference),
// "DIR" (officer row's unique reference) or "MEM" (member row's unique
// reference); any other type counts nothing. With `openFiles` blank the
// caller has ALIAS_FILINGACTION open on this thread. Also returns the count:
// a caller on its own thread reads it there, since another thread's check
// may change the global meanwhile.
int32_t CHECKFILINGACTION(std::string_view type, std::string_view id, std::string_view openFiles);

// How record forms run the count: lowers the completion flag and starts
// CHECKFILINGACTION(type, id, "1") on a thread of its own (stack 50000).
// Returns the thread number.
int startCheckFilingAction(std::string_view type, std::string_view id);

}  // namespace tq
