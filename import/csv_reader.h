#pragma once
// The one reader of the import CSV files: comma-separated rows in the Windows
// code page (cp1252), values optionally in double quotes (which may hold
// commas, doubled quotes and line breaks), rows ended by CR LF or LF. The
// whole file is read and checked before any row is used, so a bad row is
// reported with its file and line and nothing of the file is taken.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace imp {

struct CsvRow {
  int line = 0;                    // first physical line of the row, from 1
  std::vector<std::string> cells;  // UTF-8
};

struct CsvReadResult {
  std::vector<CsvRow> rows;
  std::string error;  // "<file>, line N: <what>"; blank when the file was read
  bool ok() const { return error.empty(); }
};

// Parses `bytes` (cp1252). `fileName` names the file in error texts; a row of
// more than `maxColumns` cells is an error.
CsvReadResult parseCsv(std::string_view bytes, std::string_view fileName, std::size_t maxColumns);

// Reads and parses the file at `path`; a file that cannot be read gives an
// error naming it. The error names the file by its last path part.
CsvReadResult readCsvFile(const std::string& path, std::size_t maxColumns);

std::string cp1252ToUtf8(std::string_view bytes);

// Spreadsheet letter of a column index from 0: "A" ... "Z", "AA", ...
std::string columnLabel(std::size_t index);

// The first `n` characters (code points) of a UTF-8 text.
std::string cutChars(std::string_view utf8, std::size_t n);

}  // namespace imp
