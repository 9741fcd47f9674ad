#pragma once
// Views: a primary record source read in an order, through a filter, with
// lookups of related records after each read, and the progress count of a
// report that reads it in batches.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::report {

// Read results of a record source.
inline constexpr int READ_OK = 0;
inline constexpr int READ_END = 33;  // no more records

// What a view reads: a table of the storage layer, or any other sequence of
// records. next() fills the source's record buffer.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // Name used in messages ("Cert", "Document").
  virtual std::string name() const = 0;
  // Positions before the first record in the order of `key` (blank: record
  // order); READ_OK or an error code.
  virtual int start(std::string_view key) = 0;
  // READ_OK with the next record in the buffer, READ_END, or an error code.
  virtual int next() = 0;
  // Text of the last error.
  virtual std::string errorText() const { return {}; }
  // Size of the record just read, for progress counted in bytes.
  virtual long recordSize() const { return 1; }
  // A view reads a record, its related records and its filter's records
  // between these two (and, when it holds its reads across records, those of
  // the records between): a source over tables may have them share one read
  // of the files (rt::ReadTogether) instead of one read each.
  virtual void beginReads() {}
  virtual void endReads() {}
};

class View {
 public:
  explicit View(RecordSource& primary) : primary_(primary) {}
  ~View() { endReads(); }
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  void setOrder(std::string key) { order_ = std::move(key); }
  // Only records for which the filter returns true are read; none: all.
  void setFilter(std::function<bool()> filter) { filter_ = std::move(filter); }
  // Run after each primary record is read, before the filter (related records).
  void addJoin(std::function<void()> lookup) { joins_.push_back(std::move(lookup)); }

  // Positions the view at its start; READ_OK or the source's error.
  int open();
  // The next record that passes the filter: READ_OK, READ_END or an error.
  int next();
  void close() {
    endReads();
    open_ = false;
  }
  // The reads of `records` records in a row, and whatever is read while they
  // are printed, share one read of the source's files (its beginReads and
  // endReads); 1, the default, holds them for one record at a time. Only for
  // a report that writes no data file meanwhile; the end of the view and
  // close() end the shared read.
  void holdReadsAcross(int records) { holdAcross_ = records < 1 ? 1 : records; }
  bool isOpen() const { return open_; }

  RecordSource& primary() { return primary_; }
  long recordsRead() const { return read_; }

 private:
  RecordSource& primary_;
  std::string order_;
  std::function<bool()> filter_;
  std::vector<std::function<void()>> joins_;
  bool open_ = false;
  long read_ = 0;
  int holdAcross_ = 1;
  int held_ = 0;          // records read in the shared read so far
  bool reading_ = false;  // between the source's beginReads and endReads

  void endReads();
};

// The progress of a report run against a fixed estimate: a whole percent that
// never exceeds 100 and stays 0 for an estimate of 0.
class Progress {
 public:
  explicit Progress(long total = 0) : total_(total) {}
  // Adds to the amount read; true when the percent changed.
  bool add(long amount);
  int percent() const { return percent_; }
  long processed() const { return processed_; }
  // "0% Completed" at first, then the percent right-aligned in three
  // characters followed by "% Completed".
  std::string text() const;

 private:
  long total_;
  long processed_ = 0;
  int percent_ = 0;
  bool changed_ = false;
};

}  // namespace rt::report
