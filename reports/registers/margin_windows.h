#pragma once
// The windows in which the label and envelope-sheet reports ask for their
// alignment adjustments (TOP_MARGIN, LEFT_MARGIN, inches, kept in
// tessalon.ini), the folio option (PRINT_FOLIO) and, for the sheets, the text
// printed on every sheet (LETTERTXT). "OK" / "Produce Report" leaves
// CANCELFLAG "N", "Cancel" "Y"; the adjustments are written back whenever the
// window closes. Only one window of each kind is open at a time: a second
// call brings it forward and returns at once. Each runs on the caller's thread.
#include <string>

namespace tq {

// True when the user went ahead ("OK" or "Produce Report"); false after
// Cancel, the close box, or when the window was already open elsewhere.
bool LABEL_MARGINS_DIR();
bool LABEL_MARGINS();
bool MEMBER_ADDRESSSHEETS_MARGINS();
bool DIRECTOR_ADDRESSSHEETS_MARGINS();

namespace margins {
enum : int { TOP = 1, LEFT, FOLIO, LETTER, OK_BUTTON, CANCEL_BUTTON, TOP_PROMPT, LEFT_PROMPT };
inline constexpr const char* kLabelTitle = "Label Margin Adjustment";
inline constexpr const char* kSheetTitle = "Names and Addresses Sheets";
inline constexpr const char* kLabelSection = "Label Margins";
inline constexpr const char* kSheetSection = "DL Envelope Margins";
// The adjustments of a section of tessalon.ini into TOP_MARGIN and LEFT_MARGIN (0 when missing).
void load(const char* section);
void store(const char* section);
}  // namespace margins

}  // namespace tq
