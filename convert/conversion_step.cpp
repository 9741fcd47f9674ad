// The conversion step frame: gate, progress window, batches, checked writes.
#include "convert/conversion_step.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "dictionary/globals/thread_globals.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/ui/window.h"

namespace tq::convert {

namespace {

using Clock = std::chrono::steady_clock;

int32_t gOldVersion = 0;
int gFailAt = 0;

// How long a tick of a step counted by bytes goes on once it has its 1000
// bytes: the window's timer waits between ticks, and a tick of one large
// record would leave the thread waiting most of the time.
constexpr auto kTickSlice = std::chrono::milliseconds(100);

std::string percentText(long long percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%3lld%% Completed", percent);
  return text;
}

// Counts a checked write; true when the test hook says it must fail.
bool hookFails() {
  if (gFailAt <= 0) return false;
  return --gFailAt == 0;
}

[[noreturn]] void fail(rt::Table& table, const std::string& what, const std::string& error) {
  throw ConversionFailure("An error was experienced when " + what + " the " + table.label() +
                          " file.  Error: " + error);
}

struct StepState {
  const StepSpec& spec;
  rt::Table& table;
  long long recordTotal = 0, recordCount = 0;
  long long progressTotal = 0, progressDone = 0, cycleUsed = 0, budget = 0;
  long long shownPercent = -1, thermometer = 0;
  bool complete = false;  // the batches reached the end
  bool ended = false;     // no more records
};

// Reads the next record; false at the end of the table.
bool readNext(StepState& s) {
  int rc = s.table.next();
  if (rc != 0) {
    if (rc != rt::kRecordNotAvailable)
      throw ConversionFailure("Error: (" + s.table.errorText() + ") attempting to access a record from the " +
                              s.table.label() + " file.");
    s.ended = true;
    return false;
  }
  long long amount = s.spec.basis == Basis::Bytes ? static_cast<long long>(s.table.decl().recordSize) : 1;
  s.progressDone += amount;
  s.cycleUsed += amount;
  if (s.thermometer < 100 && s.progressTotal > 0)
    s.thermometer = std::min<long long>(100, s.progressDone * 100 / s.progressTotal);
  return true;
}

void showThermometer(StepState& s, rt::ui::Window& w) {
  if (s.thermometer == s.shownPercent) return;
  s.shownPercent = s.thermometer;
  w.setProgress(STEP_THERMOMETER, s.thermometer);
  w.setText(STEP_PCTTEXT, percentText(s.thermometer));
}

// The record bar, its percentage and the count, as they stand.
void showCount(StepState& s, rt::ui::Window& w) {
  long long percent = s.recordTotal > 0 ? std::min<long long>(100, s.recordCount * 100 / s.recordTotal) : 100;
  w.setProgress(STEP_RECORDPERCENT, percent);
  w.setText(STEP_RECORDPERCENTTEXT, percentText(percent));
  w.setText(STEP_COUNTTEXT, std::to_string(s.recordCount) + " / " + std::to_string(s.recordTotal));
}

// Whether the tick takes another record: while its budget lasts; on a step
// counted by bytes, whose 1000 bytes are a least, also while the tick is young.
bool takesMore(const StepState& s, Clock::time_point started) {
  if (s.cycleUsed < s.budget) return true;
  return s.spec.basis == Basis::Bytes && Clock::now() - started < kTickSlice;
}

// One timer tick. The window shows the tick's outcome once, at its end: the
// screen's thread gets a handful of changes a tick, not three a record.
void batch(StepState& s, rt::ui::Window& w, const std::function<Outcome()>& action) {
  const Clock::time_point started = Clock::now();
  s.cycleUsed = 0;
  while (!s.ended && takesMore(s, started)) {
    ++s.recordCount;
    switch (action()) {
      case Outcome::Keep: break;
      case Outcome::Write: putChecked(s.table, s.spec.duplicates); break;
      case Outcome::Delete: deleteChecked(s.table); break;
    }
    if (!readNext(s)) s.complete = true;
  }
  showCount(s, w);
  showThermometer(s, w);
}

void declareStepWindow(rt::ui::Window& w, const std::string& title) {
  using namespace rt::ui;
  w.at({0, 0, 180, 92}).flags(WF_SYSTEM_MENU | WF_CENTRED).timer(1);
  w.add(Kind::Progress, STEP_THERMOMETER, "", {8, 8, 164, 10}).range(0, 100);
  w.add(Kind::Prompt, STEP_USERSTRING, title, {8, 22, 164, 10});
  w.add(Kind::Prompt, STEP_PCTTEXT, "0% Completed", {8, 34, 164, 10});
  w.add(Kind::Button, STEP_CANCEL, "Cancel", {66, 74, 48, 14}).flags(CF_HIDDEN);
  w.add(Kind::Progress, STEP_RECORDPERCENT, "", {8, 48, 164, 10}).range(0, 100);
  w.add(Kind::Prompt, STEP_RECORDPERCENTTEXT, "", {8, 60, 80, 10});
  w.add(Kind::Prompt, STEP_COUNTTEXT, "", {92, 60, 80, 10});
}

}  // namespace

int32_t OldDataVersion() { return gOldVersion; }
void setOldDataVersion(int32_t version) { gOldVersion = version; }

std::vector<std::string>& stepsRun() {
  static std::vector<std::string> titles;
  return titles;
}

std::vector<std::string>& conversionLog() {
  static std::vector<std::string> lines;
  return lines;
}

void failWriteAfter(int writes) { gFailAt = writes; }

std::vector<rt::Table*>& runTables() {
  static std::vector<rt::Table*> tables;
  return tables;
}

void closeRunTables() {
  for (rt::Table* t : runTables()) t->close();
  runTables().clear();
}

void useTable(rt::Table& table) {
  if (table.isOpen()) return;
  runTables().push_back(&table);
  int rc = table.open(rt::AccessMode::ReadWriteExclusive);
  if (rc == rt::kFileNotFound) {
    if (table.create() != 0) fail(table, "creating", table.errorText());
    rc = table.open(rt::AccessMode::ReadWriteExclusive);
  }
  if (rc != 0) fail(table, "opening", table.errorText());
}

bool addChecked(rt::Table& table, Duplicates duplicates) {
  if (hookFails()) fail(table, "adding to", "Simulated write failure");
  if (table.add() == 0) return true;
  if (table.errorCode() == rt::kDuplicateKey && duplicates == Duplicates::Skip) {
    conversionLog().push_back(table.label() + ": record not added (" + table.errorText() + ")");
    return false;
  }
  fail(table, "adding to", table.errorText());
}

bool putChecked(rt::Table& table, Duplicates duplicates) {
  if (hookFails()) fail(table, "making changes to", "Simulated write failure");
  if (table.put() == 0) return true;
  if (table.errorCode() == rt::kDuplicateKey && duplicates == Duplicates::Skip) {
    conversionLog().push_back(table.label() + ": record not changed (" + table.errorText() + ")");
    return false;
  }
  fail(table, "making changes to", table.errorText());
}

void deleteChecked(rt::Table& table) {
  if (hookFails()) fail(table, "deleting from", "Simulated write failure");
  if (table.deleteRecord() != 0) fail(table, "deleting from", table.errorText());
}

bool runStep(const StepSpec& spec, const std::function<Outcome()>& action) {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  if (spec.gate != 0 && OldDataVersion() >= spec.gate) return false;
  rt::Table& table = *spec.primary;
  useTable(table);
  StepState s{spec, table};
  s.recordTotal = std::max(0, table.records());
  s.budget = spec.basis == Basis::Bytes ? 1000 : 25;
  s.progressTotal = spec.basis == Basis::Bytes ? s.recordTotal * static_cast<long long>(table.decl().recordSize) : s.recordTotal;
  table.stream();
  stepsRun().push_back(spec.title);
  rt::ui::Window w("Progress...", "ConversionStep");
  declareStepWindow(w, spec.title);
  w.open();
  w.setTitle("Processing Records");
  bool first = true, closing = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW && !s.ended) w.keepOpen();  // a step cannot be cancelled
    if (e.code != rt::EVENT_TIMER && e.code != rt::EVENT_OPENWINDOW) continue;
    if (first) {
      first = false;
      if (table.set(spec.key) != 0 || !readNext(s)) s.ended = true;
      else showThermometer(s, w);
    } else if (!s.ended) {
      batch(s, w, action);
    }
    if (s.ended && !closing) {
      closing = true;
      w.setTimer(0);
      if (!spec.endText.empty()) w.setText(STEP_PCTTEXT, spec.endText);
      table.flush();
      if (table.errorCode() != 0) fail(table, "writing", table.errorText());
      w.setText(STEP_PCTTEXT, "Process Completed");
      w.display();
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  table.flush();
  GLOBALRESPONSE = s.complete ? 1 : 2;
  return s.complete;
}

}  // namespace tq::convert
