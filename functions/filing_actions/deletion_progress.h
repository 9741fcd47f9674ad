#pragma once
// The "Progress..." window of a deletion process that cannot be cancelled:
// heading "Processing Records", a line of text, "n% Completed" and
// "count / total". Records are handled in batches on the window's timer so
// that the window keeps repainting; Escape is ignored.
#include <cstdint>
#include <functional>
#include <string_view>

namespace tq {

// Calls `handleNext` for one record at a time, up to `perTick` on each timer
// tick, until it returns false (the end or a failure it reported); then
// shows "Process Completed" and closes the window. `section` names the
// window for its saved position.
void runDeletionProgress(std::string_view text, std::string_view section, int64_t total, int perTick,
                         const std::function<bool()>& handleNext);

}  // namespace tq
