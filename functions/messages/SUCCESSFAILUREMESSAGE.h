#pragma once
// SUCCESSFAILUREMESSAGE: a message shown with a green tick or a red cross.
#include <string_view>

namespace tq {

enum SUCCESSFAILUREMESSAGE_CONTROL {
  SUCCESSFAILURE_TICK = 1,
  SUCCESSFAILURE_TEXT,
  SUCCESSFAILURE_CROSS,
  SUCCESSFAILURE_OK
};

// `success` not blank shows the tick, else the cross; a message suppressed in
// tessalon.ini ("DontShowAgain") is not shown.
void SUCCESSFAILUREMESSAGE(std::string_view message, std::string_view title, std::string_view success);

}  // namespace tq
