#pragma once
// The one reader of the import CSV files: comma-separated rows in UTF-8 (with
// or without its byte order mark) when the bytes are UTF-8, else in the
// Windows code page (cp1252); values optionally in double quotes (which may
// hold commas, doubled quotes and line breaks), rows ended by CR LF or LF.
// The whole file is checked before any row is used, so a bad row, or a
// character the data files cannot hold (outside the Windows code page), is
// reported with its file, line and column and nothing of the file is taken.
// A file is read a row at a time and no row is kept by the reader, so the
// memory it takes does not grow with the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace imp {

// A row keeps the cells that are not blank one after another in one text, with
// the column and end of each, so that a file of tens of thousands of rows of a
// hundred mostly blank cells stays small.
class CsvRow {
 public:
  int line = 0;  // first physical line of the row, from 1

  std::size_t size() const { return count_; }
  // The cell at `i` (UTF-8), blank past the row's end.
  std::string_view operator[](std::size_t i) const {
    auto it = std::lower_bound(cells_.begin(), cells_.end(), i,
                               [](const Cell& c, std::size_t column) { return c.column < column; });
    if (it == cells_.end() || it->column != i) return {};
    const std::size_t from = it == cells_.begin() ? 0 : (it - 1)->end;
    return std::string_view(text_).substr(from, it->end - from);
  }
  void append(std::string_view cell) {
    if (!cell.empty()) {
      text_ += cell;
      cells_.push_back({static_cast<uint32_t>(count_), static_cast<uint32_t>(text_.size())});
    }
    ++count_;
  }
  // The row with its cells cut by `cut` (which gives the cell's text kept).
  template <class Cut>
  void rebuild(Cut cut) {
    CsvRow out;
    out.line = line;
    out.text_.reserve(text_.size());
    out.cells_.reserve(cells_.size());
    for (std::size_t i = 0; i < size(); ++i) out.append(cut(i, (*this)[i]));
    *this = std::move(out);
  }
  // Gives back the room kept for more cells (a row kept for long).
  void shrink() {
    text_.shrink_to_fit();
    cells_.shrink_to_fit();
  }
  // Empty again, keeping its room for the next row read into it.
  void clear() {
    text_.clear();
    cells_.clear();
    count_ = 0;
    line = 0;
  }
  std::vector<std::string> texts() const;  // every cell as a text of its own

 private:
  struct Cell {
    uint32_t column, end;  // where the cell ends in text_
  };
  std::string text_;
  std::vector<Cell> cells_;  // the cells that are not blank, by column
  std::size_t count_ = 0;
};

struct CsvReadResult {
  std::vector<CsvRow> rows;
  std::string error;  // "<file>, line N: <what>"; blank when the file was read
  bool ok() const { return error.empty(); }
};

// Parses `bytes` (UTF-8 or cp1252). `fileName` names the file in error
// texts; a row of more than `maxColumns` cells is an error.
CsvReadResult parseCsv(std::string_view bytes, std::string_view fileName, std::size_t maxColumns);

// Where a row of a file starts: the byte and the physical line (from 1).
struct CsvPlace {
  uint64_t offset = 0;
  int line = 1;
};

// What the check of a whole file found: how its text is read, and a
// fingerprint of its bytes that tells whether it changed since.
struct CsvFileCheck {
  std::string error;  // as CsvReadResult's; blank when every row is good
  bool cp1252 = false;
  uint64_t fingerprint = 0;
  std::size_t rows = 0;  // header row included
  bool ok() const { return error.empty(); }
};

// Checks every row of the file at `path` as parseCsv does, without keeping any.
CsvFileCheck checkCsvFile(const std::string& path, std::size_t maxColumns);

// The fingerprint of the bytes of the file at `path`; 0 when it cannot be read.
uint64_t csvFileFingerprint(const std::string& path);

// Reads a checked file a row at a time, from its first row or from a place
// an earlier read gave.
class CsvFileReader {
 public:
  CsvFileReader(const std::string& path, const CsvFileCheck& check, std::size_t maxColumns);
  ~CsvFileReader();
  CsvFileReader(const CsvFileReader&) = delete;
  CsvFileReader& operator=(const CsvFileReader&) = delete;

  // The next row into `row`; false at the end of the file, or on an error
  // (`error()` then says what).
  bool next(CsvRow& row);
  // Where the row that next() reads next starts.
  CsvPlace place() const { return {start_ + pos_, line_}; }
  // next() reads the row at `at` next.
  void seek(const CsvPlace& at);
  const std::string& error() const { return error_; }

 private:
  bool fill();  // reads more of the file behind what is held; false at its end

  int fd_ = -1;
  std::string name_;
  bool cp1252_ = false;
  std::size_t maxColumns_ = 0;
  std::string buffer_;  // the file from start_
  uint64_t start_ = 0;
  std::size_t pos_ = 0;  // next row in buffer_
  int line_ = 1;
  bool atEnd_ = false;     // buffer_ reaches the end of the file
  std::size_t block_ = 0;  // bytes read by the next fill
  std::string quoted_;
  std::string error_;
};

// Spreadsheet letter of a column index from 0: "A" ... "Z", "AA", ...
std::string columnLabel(std::size_t index);

// The first `n` characters (code points) of a UTF-8 text.
std::string cutChars(std::string_view utf8, std::size_t n);

}  // namespace imp
