#pragma once
// The import run in its window "Importing CSVs...": the run works on a thread
// of its own while the window shows its progress; Escape asks whether to
// abort. Outside silent mode the closing message "Import Complete" gives the
// totals and offers to open the log.
#include "import/import_run.h"

namespace imp {

ImportRunResult RunImportInWindow(const ImportFiles& files, ImportRunOptions options);

// The question Escape asks.
inline constexpr const char* kAbortQuestion =
    "WARNING: If you abort this process, your data will be|incomplete, and you may need to restore from "
    "backup.||Are you sure you wish to abort the import process now?";

// The text of the closing message.
std::string completeMessage(const ImportCounters& counters);

}  // namespace imp
