#pragma once
// The main window "Data Exchange": login, rights, the start-up work, and the
// export and import actions.
namespace tq::exchange {

// Runs until the window closes (or at once when the login or the Access right
// is refused).
void DataExchangeMain();

// The version the status bar and the About window show.
inline constexpr const char* kVersion = "15.01.09";

}  // namespace tq::exchange
