#pragma once
// The export processes of one run and what they share. Used by export_run
// and the tests; windows show the progress through `screen`.
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/export_run.h"

namespace tq::exchange {

struct ExportJob {
  int32_t coid = 0;      // the company's identifier, 0 when none was found
  std::string compname;  // its name, clipped
  std::string regno;     // its registration number, clipped
  std::string folder;    // where the files are written: the work folder inside the target, ending with "/"
  std::string target;    // the exchange folder chosen, ending with "/"
  ExportOptions options;
  ExportScreen screen;  // its records runner is never empty while the processes run
  int documents = 0;     // document rows written by the documents export
};

// Runs every export process in order; false with `problem` at the first
// failure.
bool runExportProcesses(ExportJob& job, std::string& problem);

// A file name taken from a record that may be joined to a folder: not blank,
// no folder separators, not "." or "..".
bool plainFileName(std::string_view name);

// Names equal without regard to case or trailing blanks.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// "00000123.pdf" for document number 123.
std::string scanFileName(int64_t documentNumber);

}  // namespace tq::exchange
