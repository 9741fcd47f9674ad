#pragma once
// Synchronisation with the practice's other software: running its export
// program and waiting for the company file, the unattended full
// synchronisation recorded in the data folder's sync.ini, and the discarding
// of pending incoming synchronisation files.
#include <cstdint>
#include <functional>
#include <string>

#include "import/import_options.h"
#include "import/import_run.h"

namespace imp {

// The clock the wait for the company file polls: hundredths of a second since
// midnight, and a pause. Tests give their own, so nothing sleeps.
struct WaitClock {
  std::function<int64_t()> hundredths;
  std::function<void(int milliseconds)> pause;
};
WaitClock systemClock();

// Whether the file exists and can be opened for reading and writing with
// everyone else kept out (the writer has finished with it).
bool fileFreeForUs(const std::string& path);

// Polls until the company file is free, for at most `timeoutSeconds`; a clock
// that goes back (midnight) starts the time-out again from there.
bool waitForCompanyFile(const std::string& path, int timeoutSeconds, const WaitClock& clock);

enum class OutsideProgram { Ready, NotFound, NoCompanyFile };
// Runs `program` with the source folder (with a trailing separator) as its
// only argument, waits for it to end, then for the company file.
OutsideProgram RunOutsideProgram(const std::string& program, const std::string& source, int timeoutSeconds,
                                 const WaitClock& clock);

// Deletes the files of `syncInFolder` whose names end in "_COM.CSV" or
// "_PER.CSV" (case ignored); other files stay.
void DeleteSyncInFiles(const std::string& syncInFolder);

// sync.ini of the data folder, section "3rdParty".
void StartFullSync(const std::string& dataFolder);
void EndFullSync(const std::string& dataFolder, int32_t date, int32_t time);

// Deletes the two import files of the source folder.
void RemoveImportFiles(const std::string& source);

struct FullSyncResult {
  bool filesRead = false;  // the company file was there and readable
  std::string problem;     // why not: the file missing, or the reader's "<file>, line N: <what>"

  bool completed = false;  // recorded in sync.ini, import files removed
  ImportRunResult run;
};
using ImportRunner = std::function<ImportRunResult(const ImportFiles&, const ImportRunOptions&)>;

// The full synchronisation: every company of the files not excluded is
// imported with its officers and members; sync.ini records the
// synchronisation as started before and as completed only after a run that
// read its files and imported every company.
FullSyncResult RunFullSync(const ImportOptions& options, const std::string& dataFolder, const ImportRunner& runner);

}  // namespace imp
