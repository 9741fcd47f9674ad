#pragma once
// What the import run hands to the steps that import one row of the persons
// file: the row, the persons header row, the run's settings, and where the
// steps count and log. The current company is in the COMPANY buffer. A step
// whose write fails sets `failure`; the run then rolls the whole company back.
#include <cstdint>
#include <string>
#include <vector>

#include "import/csv_reader.h"
#include "import/import_run.h"
#include "import/next_ids.h"

namespace imp {

struct RowStep {
  const CsvRow* row = nullptr;
  const std::vector<std::string>* header = nullptr;  // the persons file's header row
  bool companyAdded = false;                         // this run added the current company
  bool silentMode = false;
  uint8_t importedFrom3rdParty = 0;
  int32_t date = 0, time = 0;  // of the note stamps
  int32_t balanceDate = 0;
  ImportCounters* counters = nullptr;
  std::vector<std::string>* log = nullptr;
  NextIds* ids = nullptr;  // the run's identifier counts; none: each read from the file
  std::string filedAs;  // stands for the row's FILEDAS cell when that is blank
  std::string failure;

  // The row's cell of a persons column, by the column's field name.
  std::string_view cell(const char* field) const;
  std::string_view cellAt(std::size_t column) const;
  // Whether the column's header cell is not blank (a top-up takes only those).
  bool present(const char* field) const;
  bool presentAt(std::size_t column) const;
  // The row asks for its appointment or membership to be deleted.
  bool deleting() const;
  std::string role() const;  // the clipped designation
  void line(const std::string& text) const { log->push_back(text); }
  std::string stamp(const std::string& lead) const { return noteStamp(lead, date, time); }
  // The identifier of a record about to be added to `table`: one more than
  // the highest by `key` (whose field in the buffer is `field`).
  int32_t nextId(rt::Table& table, int key, const int32_t& field) const {
    const auto fromFile = [&] { return idAfterLast(table, key, field); };
    return ids ? ids->take(table, fromFile) : fromFile();
  }
};

// The person of the PERSON buffer as the log names them: "Mr John Smith".
std::string personName();

// An appended note stamp: the old notes clipped, a line break, the stamp; at most 4000 characters.
std::string appendNote(std::string_view notes, const std::string& stamp);

// A notes column merged in front of the stored notes unless they already hold it.
std::string mergeNote(std::string_view notes, std::string_view cell);

// dd/mm/yyyy, blank for no date.
std::string dateText(int32_t date);

}  // namespace imp
