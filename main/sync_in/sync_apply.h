#pragma once
// Applying a checked synchronisation file to the register tables, on the
// calling thread's COMPANY, PERSON, DIRECTORS, MEMBERS and FILINGACTION (open
// and inside the run's transaction). A write that fails throws ApplyError:
// the run rolls the whole file back and keeps it.
#include <stdexcept>
#include <string>

#include "main/sync_in/sync_file_rules.h"

namespace tq::sync_in {

struct ApplyError : std::runtime_error {
  ApplyError(const std::string& title, const std::string& text) : std::runtime_error(text), title(title) {}
  std::string title;
};

// One row with its file's header.
struct RowView {
  const SyncFile& file;
  const SyncRow& row;
  bool supplied(int c) const { return file.supplied[static_cast<size_t>(c)]; }
  const std::string& cell(int c) const { return row[c]; }
  std::string clipped(int c) const;
  int32_t date(int c) const { return readDate(cell(c)); }  // kLeaveDate for "|"
  // The change date and time of the row (blank: 0).
  int32_t changeDate() const;
  int32_t changeTime() const;
};

// The company row of a company file: update, add or unlink.
void applyCompanyFile(const SyncFile& file);

// Rows of an officer and member file; the row's company is in the COMPANY buffer.
void ImportSingleDirectorCSV(const RowView& row);
void ImportSingleMemberCSV(const RowView& row);

}  // namespace tq::sync_in
