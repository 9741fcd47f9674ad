#pragma once
// Running a windowed program: the first procedure (the application frame)
// runs as thread 1 under the Qt backend when the process has a screen and
// TQ_HEADLESS is not set; otherwise it runs headless on the calling thread.
#include <chrono>
#include <memory>
#include <string>

#include "runtime/core/thread.h"
#include "runtime/ui/backend.h"

namespace rt::ui {

struct ProgramOptions {
  std::string iniFile = "tessalon.ini";  // where windows keep their size and position
  std::string name;                      // the application's name (message box titles)
};

// True when windows can be shown: a display is set and TQ_HEADLESS is not.
bool screenAvailable();

// Runs `first` until it returns, then returns the program's exit code (0).
int runProgram(int argc, char** argv, Procedure first, const ProgramOptions& options = {});

// The Qt backend, for a process that has made its QApplication already (tests).
// Must be called on the thread that runs Qt's event loop.
std::shared_ptr<Backend> makeQtBackend(const ProgramOptions& options = {});

// On the screen's thread: handles Qt events until every procedure thread is
// idle and the backend has nothing left to do; false on timeout.
bool processUntilIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

}  // namespace rt::ui
