#pragma once
// Controls of the minute editor "UpdateMinutes" and of the standard-minute
// form "UpdateStdmin", which share the formatting toolbar.

namespace tq::minutes {

enum MinuteEditorControl {
  DATE_PROMPT = 1, DATE, SUBJECT_PROMPT, SUBJECT, NAME_PROMPT, NAME,
  FIND, REPLACE, UNDO, REDO, TAB_STOPS, INDENTS, ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT, JUSTIFY, BULLETS,
  BULLET_STYLE, FONT_NAME, FONT_SIZE, BOLD, ITALIC, UNDERLINE, FONT_COLOUR, HIGHLIGHT,
  NARRATIVE, TASK_PANEL,
  DIRECTORS_WIZARD, AGM_WIZARD, CLEAR_HEADING, INSERT_OFFICE, INSERT_PERSON, EDIT_STANDARD, PRINT_MINUTE_BUTTON,
  RETRIEVE_STANDARD,
  SAVE, CANCEL,
};

}  // namespace tq::minutes
