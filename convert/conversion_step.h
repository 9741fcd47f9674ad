#pragma once
// ConversionStep: the one shape of every conversion step. A step runs while
// the folder's old data version is below its gate, walks its primary table in
// a small "Processing Records" window (by bytes, 1000 a tick, or by records,
// 25 a tick), hands each record to its action and writes or deletes it as the
// action says.
//
// Writes are checked: a refusal for a duplicate key is what some steps expect
// and is logged; any other failure of a write, a delete or a read throws
// ConversionFailure, which ends the run so that the data folder is restored.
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

enum class Basis { Bytes, Records };
enum class Outcome { Keep, Write, Delete };

struct StepSpec {
  std::string title;   // shown above the first bar
  int32_t gate = 0;    // runs while OldDataVersion() < gate; 0 runs always
  rt::Table* primary = nullptr;
  int key = -1;        // the order: a key of the primary table, -1 record order
  Basis basis = Basis::Bytes;
  std::string endText;  // shown while the writes are flushed, when not empty
};

// Runs one step; true when it reached the end of its table with records
// handled (the completed response), false when gated off or empty.
bool runStep(const StepSpec& spec, const std::function<Outcome()>& action);

// Opens a table for the run (read and write, exclusive; created when
// missing). An open table counts as opened. Throws ConversionFailure.
void useTable(rt::Table& table);

// Closes every table that useTable() opened in this run.
void closeRunTables();

// Checked writes of the steps (see above). add() and put() answer false for
// an expected duplicate-key refusal.
bool addChecked(rt::Table& table);
bool putChecked(rt::Table& table);
void deleteChecked(rt::Table& table);

// What the run has done so far: the titles of the steps that opened their
// window, and the log lines of refused writes.
std::vector<std::string>& stepsRun();
std::vector<std::string>& conversionLog();

// Test hook: the nth checked write from now fails as a write error (0: off).
void failWriteAfter(int writes);

}  // namespace tq::convert
