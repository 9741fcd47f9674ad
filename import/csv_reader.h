#pragma once
// The one reader of the import CSV files: comma-separated rows in UTF-8 (with
// or without its byte order mark) when the bytes are UTF-8, else in the
// Windows code page (cp1252); values optionally in double quotes (which may
// hold commas, doubled quotes and line breaks), rows ended by CR LF or LF.
// The whole file is read and checked before any row is used, so a bad row,
// or a character the data files cannot hold (outside the Windows code page),
// is reported with its file, line and column and nothing of the file is taken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace imp {

// A row keeps its cells one after another in one text, so that a file of tens
// of thousands of rows of a hundred mostly blank cells stays small.
class CsvRow {
 public:
  int line = 0;  // first physical line of the row, from 1

  std::size_t size() const { return ends_.size(); }
  // The cell at `i` (UTF-8), blank past the row's end.
  std::string_view operator[](std::size_t i) const {
    if (i >= ends_.size()) return {};
    const std::size_t from = i ? ends_[i - 1] : 0;
    return std::string_view(text_).substr(from, ends_[i] - from);
  }
  void append(std::string_view cell) {
    text_ += cell;
    ends_.push_back(static_cast<uint32_t>(text_.size()));
  }
  // The row with its cells cut by `cut` (which gives the cell's text kept).
  template <class Cut>
  void rebuild(Cut cut) {
    CsvRow out;
    out.line = line;
    out.text_.reserve(text_.size());
    out.ends_.reserve(ends_.size());
    for (std::size_t i = 0; i < size(); ++i) out.append(cut(i, (*this)[i]));
    *this = std::move(out);
  }
  std::vector<std::string> texts() const;  // every cell as a text of its own

 private:
  std::string text_;
  std::vector<uint32_t> ends_;  // where each cell ends in text_
};

struct CsvReadResult {
  std::vector<CsvRow> rows;
  std::string error;  // "<file>, line N: <what>"; blank when the file was read
  bool ok() const { return error.empty(); }
};

// Parses `bytes` (UTF-8 or cp1252). `fileName` names the file in error
// texts; a row of more than `maxColumns` cells is an error.
CsvReadResult parseCsv(std::string_view bytes, std::string_view fileName, std::size_t maxColumns);

// Reads and parses the file at `path`; a file that cannot be read gives an
// error naming it. The error names the file by its last path part.
CsvReadResult readCsvFile(const std::string& path, std::size_t maxColumns);

// Spreadsheet letter of a column index from 0: "A" ... "Z", "AA", ...
std::string columnLabel(std::size_t index);

// The first `n` characters (code points) of a UTF-8 text.
std::string cutChars(std::string_view utf8, std::size_t n);

}  // namespace imp
