#pragma once
// The entry of tessalon: the direct-mode key, one running copy per launch
// target, the user-rights set-up, then Main until the program ends.
namespace tq {

// The whole program: sets the command line and runs the entry as the first
// procedure (under the screen when there is one); returns the exit code.
int tessalonMain(int argc, char** argv);
// The entry's steps on the calling thread (the program's first thread).
void ProgramEntry();
// Called by Main once the frame is open: later launches now bring it forward.
void frameOpened(int frameThread);

}  // namespace tq
