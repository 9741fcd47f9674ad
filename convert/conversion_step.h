#pragma once
// ConversionStep: the one shape of every conversion step. A step runs while
// the folder's old data version is below its gate, walks its primary table in
// a small "Processing Records" window (by bytes, at least 1000 a tick, or by
// records, 25 a tick), hands each record to its action and writes or deletes
// it as the action says. The window shows where the step stands once a tick.
//
// Writes are checked: a failure of a write, a delete or a read throws
// ConversionFailure, which ends the run so that the data folder is restored.
// Only where a step expects a unique key to refuse some of its writes is such
// a refusal skipped; it is logged.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {
class Table;
}

namespace tq::convert {

struct ConversionFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The folder's data version before this run; set once by the driver.
int32_t OldDataVersion();
void setOldDataVersion(int32_t version);

// The controls of the progress window.
enum StepControl {
  STEP_THERMOMETER = 1,   // by the step's unit
  STEP_USERSTRING,        // the step's title
  STEP_PCTTEXT,           // "nn% Completed", then "Process Completed"
  STEP_CANCEL,            // hidden
  STEP_RECORDPERCENT,     // by records
  STEP_RECORDPERCENTTEXT,
  STEP_COUNTTEXT,         // "17 / 240"
};

enum class Basis { Bytes, Records };
enum class Outcome { Keep, Write, Delete };
// What a checked write does when a unique key refuses it.
enum class Duplicates { Fail, Skip };

struct StepSpec {
  std::string title;   // shown above the first bar
  int32_t gate = 0;    // runs while OldDataVersion() < gate; 0 runs always
  rt::Table* primary = nullptr;
  int key = -1;        // the order: a key of the primary table, -1 record order
  Basis basis = Basis::Bytes;
  std::string endText;  // shown while the writes are flushed, when not empty
  Duplicates duplicates = Duplicates::Fail;  // for the writes of Outcome::Write
};

// Runs one step; true when it reached the end of its table with records
// handled (the completed response), false when gated off or empty.
bool runStep(const StepSpec& spec, const std::function<Outcome()>& action);

// Opens a table for the run (read and write, exclusive; created when
// missing). An open table counts as opened. Throws ConversionFailure.
void useTable(rt::Table& table);

// Closes every table that useTable() opened in this run.
void closeRunTables();

// Checked writes of the steps (see above); false when a duplicate was
// skipped.
bool addChecked(rt::Table& table, Duplicates duplicates = Duplicates::Fail);
bool putChecked(rt::Table& table, Duplicates duplicates = Duplicates::Fail);
void deleteChecked(rt::Table& table);

// What the run has done so far: the titles of the steps that opened their
// window, and the log lines of refused writes.
std::vector<std::string>& stepsRun();
std::vector<std::string>& conversionLog();

// Test hook: the nth checked write from now fails as a write error (0: off).
void failWriteAfter(int writes);

}  // namespace tq::convert
