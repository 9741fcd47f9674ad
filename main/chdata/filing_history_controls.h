#pragma once
// "Companies House Live Data Check - Filing History" and its "Individual
// Filing" window.
#include <string>

#include "runtime/ui/list_rows.h"

namespace rt::ui {
class Window;
}

namespace tq::chdata {

enum FilingHistoryControl {
  FH_SHEET = 1,
  FH_TAB,
  FH_CONAME,
  FH_REGNO_PROMPT,
  FH_REGNO,
  FH_LIST,
  FH_FROM_PROMPT,
  FH_FROM,
  FH_TO_PROMPT,
  FH_TO,
  FH_DETAILS,
  FH_PRINT,
  FH_DOWNLOAD,
  FH_CLOSE,
};

enum FilingDetailControl {
  FD_SHEET = 1,
  FD_TAB_DETAILS,
  FD_DATE,
  FD_FORM,
  FD_DESCRIPTION,
  FD_IMAGEKEY,
  FD_UNAVAILABLE,
  FD_IMAGE_GROUP,
  FD_VIEW_IMAGE,
  FD_TAB_DATA,
  FD_DATA,
  FD_CLOSE,
};

// The list's headings: the sorted one carries an arrow at its end.
std::string filingHeading(const char* text, bool sorted, bool reversed);

void declareFilingHistory(rt::ui::Window& w, rt::ui::ListRows& rows, std::string& coName, std::string& regNo);
void declareFilingDetail(rt::ui::Window& w, std::string& date, std::string& form, std::string& description,
                         std::string& imageKey, std::string& data);

}  // namespace tq::chdata
