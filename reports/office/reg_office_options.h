#pragma once
// PRINT_REG_OFFICE_OPTIONS: the window "Report Options" of the registered
// office report. On OK the four switches receive the window's values and the
// title is returned; on Cancel (or the close box) the two company switches
// become 0 and the others stay as they were.
#include <cstdint>
#include <string>

namespace tq {

std::string PRINT_REG_OFFICE_OPTIONS(uint8_t& regOffice, uint8_t& regMembers, uint8_t& showIndicator,
                                     uint8_t& showFooter);

namespace reg_office_options {
enum : int {
  SHEET = 1,
  TAB,
  INCLUDE_PROMPT,
  REG_OFFICE,
  REG_MEMBERS,
  TITLE_PROMPT,
  TITLE,
  SHOW_FOOTER,
  SHOW_INDICATOR,
  NOTE,
  OK_BUTTON,
  CANCEL_BUTTON,
};
}  // namespace reg_office_options

}  // namespace tq
