/*
 * Holds the frame's thread number in an atomic; it is 1 until setFrameThread changes it.
 */
#include "main/common/frame_notices.h"

#include <atomic>

namespace tq {

namespace {
std::atomic<int> runningFrame{1};
}  // namespace

int frameThread() { return runningFrame; }
void setFrameThread(int thread) { runningFrame = thread; }

}  // namespace tq
