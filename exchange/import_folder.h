#pragma once
// The exchange folder an import reads: checked against the list of files its
// export wrote (when it has one), then every exchange file read whole and
// checked before anything is written (quotes, columns, numbers, size), kept
// as the checked values of each row. A file missing from a folder without a
// list (another installation's, the formation agent's) reads as empty;
// nothing is ever written into the folder.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rt {
class Table;
}

namespace tq::exchange {

class ImportFolder {
 public:
  std::string folder;  // ends with "/"

  using Row = std::vector<std::string>;  // the values of one line, in column order

  // The rows of an exchange file ("members.exp"), in file order.
  const std::vector<Row>& rows(const std::string& fileName) const;
  // Puts a row into the calling thread's record buffer of its exchange table.
  static void load(rt::Table& exchange, const Row& row);

  // The line of the file each row begins on.
  int lineOf(const std::string& fileName, size_t row) const;

  std::map<std::string, std::vector<Row>> files;
  std::map<std::string, std::vector<int>> lines;
};

// Largest exchange file read.
constexpr int64_t kLargestExchangeFile = int64_t(256) << 20;

// Reads every exchange file of `folder`. A folder whose files are not those
// its list names, a file that is no plain file (a link, a folder), too large,
// or breaks the comma-separated form gives false with `problem`
// ("members.exp, line 3: an opening quote is never closed").
bool readImportFolder(const std::string& folder, ImportFolder& out, std::string& problem);

// Splits comma-separated text into records of values (quotes doubled inside
// quoted values, line breaks allowed inside quotes, lines ending in CR LF or
// LF). False with `problem` and the line where a quote is left open.
struct CsvValue {
  std::string text;
  bool quoted = false;
};
bool splitCsv(const std::string& content, std::vector<std::vector<CsvValue>>& records, std::vector<int>& lines,
              std::string& problem);

// One plain file name: no folder separators, not "." or "..", no leading dot,
// no control characters.
bool isPlainName(const std::string& name);

// A regular file that is not a link; false when missing or anything else.
bool isPlainFile(const std::string& path);

}  // namespace tq::exchange
