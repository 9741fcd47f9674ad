#pragma once
// Main: the application frame of tessalon. Runs on the program's first thread,
// settles preferences, folders and the login, runs the opening steps, serves
// the menus and the status bar until the frame closes, and runs the exit steps.
namespace tq {

void Main();

}  // namespace tq
