#pragma once
// The main window "Data Exchange": login, rights, the start-up work, and the
// export and import actions.
#include <functional>

namespace tq::exchange {

// Runs until the window closes (or at once when the login or the Access right
// is refused). `opened` is told the window's thread once it is open, so that
// a later start of the program can ask it to come forward by posting
// kBringForwardEvent to that thread.
void DataExchangeMain(const std::function<void(int)>& opened = {});
inline constexpr int kBringForwardEvent = 1024 + 900;

// The version the status bar and the About window show.
inline constexpr const char* kVersion = "15.01.09";

}  // namespace tq::exchange
