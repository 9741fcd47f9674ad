#pragma once
// Preferences: the window of the practice-wide settings (the SUBSCRIPTION
// record), the workstation preferences of tessalon.ini and the run-time
// switches. Called on the frame's thread; one instance per process.
namespace tq {

void Preferences();

}  // namespace tq
