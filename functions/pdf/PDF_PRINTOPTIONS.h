#pragma once
// PDF_PRINTOPTIONS: the print options window shown once a report's PDF
// (PDF_FILENAME) exists: print or view it through the desktop, e-mail it, lay a
// watermark and password on it, keep a copy in the data folder's "Reports"
// folder and record events-log entries that point at the copy. Runs on the
// caller's thread; sets GLO:SAVECERTLOG and answers GLOBALRESPONSE 2.
#include <cstdint>
#include <string_view>

namespace tq {

enum PDF_PRINTOPTIONS_CONTROL {
  PRINTOPTIONS_SHEET = 1,
  PRINTOPTIONS_TAB,
  PRINTOPTIONS_OPTIONSGROUP,
  PRINTOPTIONS_CREATEEVENT,
  PRINTOPTIONS_SAVEREPORT,
  PRINTOPTIONS_STRING2,
  PRINTOPTIONS_SAVEGROUP,
  PRINTOPTIONS_NOTE,
  PRINTOPTIONS_PRINT,
  PRINTOPTIONS_VIEW,
  PRINTOPTIONS_EMAIL,
  PRINTOPTIONS_WATERMARK,
  PRINTOPTIONS_CLOSE,
};

// `saveOption`: 0 the user chooses, 1 always keep and record, 2 never.
// `defaultNoSave` 1 starts both boxes unticked whatever the practice defaults.
void PDF_PRINTOPTIONS(int32_t companyId = 0, int32_t personId = 0, int32_t directorId = 0,
                      std::string_view memberCompanyId = {}, uint8_t defaultNoSave = 0, uint8_t saveOption = 0);

}  // namespace tq
