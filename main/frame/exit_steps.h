#pragma once
// The frame's exit steps: close the kept tables and the window, save the
// mail-merge folder, empty the work folders, log the user out, then restore
// the launch folder (direct mode) or offer the backup, and delete
// tessalon.ini after a confirmed reset.
#include "main/frame/frame_run.h"

namespace rt::ui {
class Window;
}

namespace tq {

void exitSteps(FrameRun& run, rt::ui::Window* frame);
// The reset question of the Window menu; sets or clears run.resetRequested.
void askReset(FrameRun& run);

}  // namespace tq
