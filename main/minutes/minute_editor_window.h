#pragma once
// UpdateMinutes: the minute editor "Record Will Be Added / Changed": the date,
// the subject and the rich text of one minute, with the task panel of commands
// that compose it. Request in GLOBALREQUEST (1 add, 2 change, 3 delete, 6 view),
// answer in GLOBALRESPONSE (1 stored, 2 not).
#include <string>

namespace tq {

void UpdateMinutes();

namespace minutes {
// The narrative is refused at Save when its rich text exceeds the memo.
inline constexpr size_t kNarrativeLimit = 64000;
inline constexpr size_t kStandardMinuteLimit = 25000;
}  // namespace minutes

}  // namespace tq
