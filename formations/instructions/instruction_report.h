#pragma once
// InstructionReport: the report "ELECTRONIC FORMATION INSTRUCTION" of the
// instruction named by `coname`, written to a PDF in the temporary folder's
// "Reports" folder; when written, the report-created dialog offers it. A run
// that is cancelled or cannot read its records leaves no PDF.
#include <functional>
#include <string>

namespace tq::ef {

void InstructionReport();

// How the report hands over its PDF; tests take it instead of the dialog.
struct InstructionReportHooks {
  std::function<void(const std::string& pdf, const std::string& title)> created;  // default: ReportCreated
  bool progressWindow = true;
};
InstructionReportHooks& instructionReportHooks();

}  // namespace tq::ef
