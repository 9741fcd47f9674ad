#pragma once
// What the LLP member's filing needs without a screen: the form of each
// reminder and screen by its date, the texts of the change-of-service-address
// dialogue, and the check of the personal authentication data.
#include <array>
#include <cstdint>
#include <string>

namespace tq::members {

enum class LlpEvent { Appointment, Termination, Change };

// The reminder's form: before 1 October 2009 "LLP288a/b/c" (a date of 0 is
// earlier), then "LL AP01"/"LL AP02", "LL TM01", "LL CH01"/"LL CH02" (the
// "02" forms for a corporate member; a termination has none).
std::string llpReminderForm(LlpEvent event, int32_t date, bool corporate);
// The screens use the 2009 series from 1 October 2009; a date of 0 counts
// as from then when today is.
bool llpScreens2009(int32_t date, int32_t today);

// The texts of the change of service address.
std::string llpNoOtherChangeText(int other);
std::string llpReflectQuestion(int other, int needing);
std::string llpChangeFormQuestion(int needing, int32_t dateOfChange);

// The personal authentication data: the nine items (1 to 9, the second and
// fourth never offered) and whether the user asked to enter them.
struct PadCheck {
  std::string message;                    // blank when nothing is wrong
  std::array<std::string, 3> slots{};     // the items' numbers ("1", "5" ...), blank unless complete
  std::array<std::string, 3> items{};     // the items, slot for slot
  bool tabEnabled = false;
};
PadCheck checkPersonalAuthData(const std::array<std::string, 9>& items, bool entering);

}  // namespace tq::members
