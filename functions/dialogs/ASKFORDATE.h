#pragma once
// ASKFORDATE: the window "Enter Date", a prompt above a date field with a
// calendar button.
#include <cstdint>
#include <string_view>

namespace tq {

enum ASKFORDATE_CONTROL { ASKFORDATE_MESSAGE = 1, ASKFORDATE_DATE, ASKFORDATE_CALENDAR, ASKFORDATE_OK };

// The date in the field when "OK" was pressed; 0 when the window was closed
// any other way.
int32_t ASKFORDATE(std::string_view message, int32_t defaultDate = 0);

}  // namespace tq
