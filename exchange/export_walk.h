#pragma once
// The walk every export process makes: its exchange file opened and emptied,
// the selected rows read in key order through the job's records runner (the
// progress window), one exchange row added per row.
#include <functional>
#include <string>

namespace rt {
class Table;
}

namespace tq::exchange {

struct ExportJob;
class ExchangeWriter;

struct Walk {
  rt::Table* source = nullptr;  // the register read; nullptr writes an empty file
  int key = -1;                 // its order; the caller has set the key's values for setAt
  bool fromStart = false;       // read the whole key from its start instead
  const char* readName = "";    // the register's name in messages ("Company")
  const char* progressText = "";  // the line of the progress window ("Exporting Members")
  const char* procedure = "";   // the progress window's section in tessalon.ini
  long long estimate = 2;       // rows the progress window counts as 100 per cent
  // Whether the current row still belongs to the selection (false ends it).
  // A company's registers select nothing for the identifier 0 (no company).
  std::function<bool()> inRange;
  // Whether the current row is written (true when not given); a read that
  // fails leaves `problem` set and stops the walk.
  std::function<bool(std::string& problem)> wanted;
  // Builds the exchange row from the current row.
  std::function<void()> build;
  // In place of `build` when building can fail (a joined register's read);
  // false stops with `problem`.
  std::function<bool(std::string& problem)> buildChecked;
  // In place of building one row: adds any number of rows for the current
  // row itself.
  std::function<bool(ExchangeWriter& out, std::string& problem)> addRows;
  // Work after each added row (PDF copies); false stops with `problem`.
  std::function<bool(std::string& problem)> after;
};

// Writes `target` (an exchange table) from the walk; false with `problem`.
bool runWalk(ExportJob& job, rt::Table& target, const Walk& walk, std::string& problem);
// Reads the walk's rows for the work of its `after` alone (no exchange file).
bool runWalkWithoutFile(ExportJob& job, const Walk& walk, std::string& problem);

// Copies `source` to `target` when the source exists. A missing source is
// skipped; a copy that fails stops with `problem` naming the target.
bool copyWhenPresent(const std::string& source, const std::string& target, std::string& problem);

// The data folder's sub-folder of that name, in whatever case it exists
// ("Reports", "pdfscans"), ending with "/".
std::string dataSubFolder(const char* name);

}  // namespace tq::exchange
