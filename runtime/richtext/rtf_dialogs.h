#pragma once
// The dialogs of the rich-text control: "Find", "Find and Replace", "Tab
// Stops" and "Paragraph Indents". Each is a small modal window on the
// control's thread that works on the control's document and selection; what
// it could not do it says on its own status line. Distances are typed in
// centimetres. The control ids are here for tests.
namespace rt::richtext {

enum RtfDialogControl {
  RD_FIND_PROMPT = 1, RD_FIND_TEXT, RD_REPLACE_PROMPT, RD_REPLACE_TEXT, RD_MATCH_CASE, RD_WHOLE_WORD,
  RD_FIND_NEXT, RD_REPLACE, RD_REPLACE_ALL,
  RD_POSITION_PROMPT, RD_POSITION, RD_STOPS, RD_SET, RD_CLEAR, RD_CLEAR_ALL,
  RD_LEFT_PROMPT, RD_LEFT, RD_RIGHT_PROMPT, RD_RIGHT, RD_FIRST_PROMPT, RD_FIRST,
  RD_STATUS, RD_OK, RD_CLOSE,
};

}  // namespace rt::richtext
