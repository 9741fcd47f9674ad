#pragma once
// StartupSplash: the start-up window. Shows the splash picture for three
// seconds and then starts the Company List (or, with "/SERVERMODE", the
// e-filing log); in direct mode it opens the company or person form at once
// on its own thread and never shows itself.
namespace tq {

void StartupSplash();

constexpr int kSplashPicture = 1;

}  // namespace tq
