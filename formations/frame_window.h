#pragma once
// The formation program's start: one running copy, the temporary folder and
// work files, the process-wide values, the application frame with its menus
// and status bar, the splash window that leads on to the list of
// instructions, and the About window.
#include <string>

namespace tq::ecorp {

// The program's first procedure: ends at once when another copy is running
// (bringing its frame forward); otherwise runs the frame until it closes.
void EcorpEntry();
// The frame "Incorvia by Brackwater".
void Main();
void SplashWindow();
void splash2();

// The frame's status-bar texts.
std::string dateZone(int32_t day);   // "Thursday, December 17, 2026"
std::string timeZone(int32_t time);  // "9:05AM"

inline constexpr const char* kInstanceName = "QuellonEcorpations";
// Posted to the frame's thread by the list's "Exit": the program closes.
inline constexpr int kCloseDownEvent = 1024 + 78;

}  // namespace tq::ecorp
