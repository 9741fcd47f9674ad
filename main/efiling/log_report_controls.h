#pragma once
// The window "eFiling Log Report": its controls, the values they show, and
// the declaration.
#include <string>

#include "main/efiling/log_report_rules.h"

namespace rt::ui {
class Window;
}

namespace tq {

enum EfilingLogReport_CONTROL {
  EFR_TYPE = 1, EFR_SHEET, EFR_TAB_INSTRUCTION, EFR_TAB_TRANSACTION, EFR_TAB_DATES, EFR_H_NOTES, EFR_H_EMAILBODY,
  EFR_H_DATA, EFR_H_HEADERS, EFR_DISPLAY_PROMPT, EFR_DISPLAY, EFR_H_PDF, EFR_T_CODES, EFR_T_EMAILBODY, EFR_T_HEADERS,
  EFR_T_NOTES, EFR_FROM, EFR_TO, EFR_EMAILXML, EFR_OK, EFR_CANCEL, EFR_TYPE_ALL, EFR_TYPE_INSTRUCTION,
  EFR_TYPE_TRANSACTION, EFR_H_PROMPT, EFR_DISPLAY_SUMMARY, EFR_DISPLAY_FULL, EFR_T_PROMPT, EFR_FROM_PROMPT,
  EFR_TO_PROMPT
};

struct ReportValues {
  efiling::ReportSwitches s;
  std::string display = "1", from, to;
};

void declareWindow(rt::ui::Window& w, ReportValues& v);

}  // namespace tq
