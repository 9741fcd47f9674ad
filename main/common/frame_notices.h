#pragma once
// What other areas tell the application frame: the thread that runs it, and
// the user events it takes from them. The frame sets its thread when it
// starts; an area posts close-down or a notice to frameThread().
namespace tq {

// The thread that runs the frame (1 in the program).
int frameThread();
void setFrameThread(int thread);

// The synchronisation notices (user events 1124 and 1125).
constexpr int kSyncStartedEvent = 1024 + 100, kSyncEndedEvent = 1024 + 101;

}  // namespace tq
