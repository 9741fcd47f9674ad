#pragma once
// The events log: the event form UpdateEvent (by GLOBALREQUEST, on the
// caller's thread), the single "Report/Event Log" window Events_log for the
// company EVENT_COID (0: all companies) and the counts window LogEntryNumbers.
namespace tq {

void UpdateEvent();
void Events_log();
void LogEntryNumbers();

namespace eventform {

// Control ids of the event form.
enum : int {
  SHEET = 1,
  TAB,
  PDF_GROUP,
  PDF_PROMPT,
  PDF_NAME,
  CRC_PROMPT,
  CRC,
  MESSAGE,
  DATE_PROMPT,
  DATE,
  MANUAL_TEXT,
  EVENT_PROMPT,
  DESCRIPTION,
  USER,
  COMPANY_PROMPT,
  COMPANY_NAME,
  REGNO_PROMPT,
  REGNO,
  NOTES_PROMPT,
  NOTES,
  VIEW_REPORT,
  PRINT_ENTRY,
  DOWNLOAD,
  OK,
  CANCEL,
};

}  // namespace eventform

namespace eventslog {

// Control ids of the log window and the counts window.
enum : int {
  LIST = 1,
  NEW,
  OPEN,
  DELETE,
  SHOW_NUMBERS,
  EFILING_LOG,
  CLOSE,
  MENU_RANGE,
  MENU_HIGHLIGHTED,
  MENU_ARCHIVE,
  KEY_PANEL,
  NUMBERS_FROM = 101,
  NUMBERS_TO,
  NUMBERS_REFRESH,
  NUMBERS_ENTRIES,
  NUMBERS_CHARGES,
  NUMBERS_CLOSE,
};

}  // namespace eventslog

}  // namespace tq
