#pragma once
// The two archive windows, one open at a time each: ArchiveEvents ("Archive
// Events & Attached Reports", for EVENT_COID or all companies, on the events
// log's thread) and ArchiveScans ("Archive Scanned Documents", for the
// company form's company). Each previews a count and a total size, runs once
// and closes; the archive folder is remembered in tessalon.ini.
namespace tq {

void ArchiveEvents();
void ArchiveScans();

namespace archive {

// Control ids of both windows (the delete ticks differ).
enum : int {
  NOTE = 1,
  COMPANY_GROUP,
  COMPANY_NAME,
  RANGE_GROUP,
  FROM_PROMPT,
  FROM_ENTRY,
  FROM_CALENDAR,
  TO_PROMPT,
  TO_ENTRY,
  TO_CALENDAR,
  TOTALS_GROUP,
  RECORDS_PROMPT,
  RECORDS,
  SIZE_PROMPT,
  SIZE,
  SIZE_UNIT,
  REFRESH,
  COPY,
  FOLDER_GROUP,
  FOLDER,
  FOLDER_BUTTON,
  DELETE_FILES,    // events: "Delete reports from Event Log"; scans: "Delete matching documents from main records"
  DELETE_EVENTS,   // events only: "Delete Event Log entries"
  PROGRESS_GROUP,
  PROGRESS,
  PROGRESS_TEXT,
  PERFORM,
  CLOSE,
};

}  // namespace archive

}  // namespace tq
