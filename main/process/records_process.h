#pragma once
// The "Processing Records" window of a run over the records of one table: a
// line of text, a progress bar and the percentage, the Cancel button hidden
// and Esc caught and ignored. The records are read from where the caller set
// the table, `perTick` of them on each tick of the window's timer (the first
// batch as the window opens); `each` handles the record in the buffer. A
// read error other than the end stops the run with the standard warning
// "Record Retrieval Error" naming `tableName`. At the end the window shows
// "Process Completed" and closes. The window keeps its position in
// tessalon.ini under the procedure's name.
#include <functional>
#include <string>

namespace rt {
class Table;
}

namespace tq {

struct RecordsProcess {
  std::string procedure;  // the window's section in tessalon.ini
  std::string text;       // the line above the bar
  std::string tableName;  // named by the retrieval warning
  long long total = 0;    // records to read, for the percentage
  int perTick = 25;
  bool threeDigitPercent = false;  // "  7% Completed" rather than "7% Completed"
  // True when the record just read lies past the records wanted (the end of
  // a key range): the run ends there. Null: it reads to the end of the table.
  std::function<bool()> pastEnd;
};

// `started` is false when setting the table failed: the window then opens and
// closes at once.
void runRecordsProcess(const RecordsProcess& p, rt::Table& table, bool started, const std::function<void()>& each);
// The same over rows that `next` reads one at a time: 0 for a row, the end
// of data code (rt::kRecordNotAvailable) after the last, another code on a
// read error (rows held in memory, a walk of its own).
void runRecordsProcess(const RecordsProcess& p, const std::function<int()>& next, bool started,
                       const std::function<void()>& each);

}  // namespace tq
