#pragma once
// The frame's start-up settings: workstation preferences from tessalon.ini,
// the e-filing mode and package reference, the report ranges, the program,
// data and temporary folders, and the work-file names. Stops the program
// (with its message) on an invalid launch.
#include "main/frame/frame_run.h"

namespace tq {

void readStartupPreferences(FrameRun& run);
void settleFolders(FrameRun& run);

// A setting of the environment with its default (the package reference, the
// registrar's mail filing addresses and search address).
std::string frameSetting(const char* name, const char* defaultValue);

}  // namespace tq
