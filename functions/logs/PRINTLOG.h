#pragma once
// PRINTLOG: prints a long text under a title into a PDF (the title heads each
// page, the text flows over as many A4 pages as it needs) and shows the print
// options for it. Runs on the caller's thread with a "Generating Report"
// progress window.
#include <string_view>

namespace tq {

enum PRINTLOG_CONTROL {
  PRINTLOG_PROGRESS = 1,
  PRINTLOG_STATUS,
  PRINTLOG_PERCENT,
  PRINTLOG_CANCEL,
};

// The text is printed once per record of the CERT table (none: no PDF, no
// print options). The PDF is named by PDF_SETTEMPFILENAME with the title as
// its description.
void PRINTLOG(std::string_view title, std::string_view logString);

}  // namespace tq
