#pragma once
// The exchange folder: the files one company's record travels in, the name
// variables that point the exchange tables at a folder, and the checked
// writing of one file.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/text_value.h"

namespace rt {
class Table;
}

namespace tq::exchange {

struct ExchangeFileSpec {
  const char* fileName;  // "company.exp", lower case as the export writes it
  rt::Table& (*table)();  // the calling thread's exchange table
  rt::Text<250>* nameVariable;
};

// Every exchange file, in the order the export writes them.
const std::vector<ExchangeFileSpec>& exchangeFiles();

// The folder as the exchange files are named in it: ends with "/".
std::string folderWithSlash(std::string_view folder);
// Points every name variable at `folder` (ending with "/").
void setExchangeFolder(std::string_view folder);

// Whether a file can be created in the folder; otherwise `problem` says why.
bool folderWritable(const std::string& folder, std::string& problem);

// One exchange file being written: created when missing with owner-only
// rights (the company file carries the company's passwords), opened
// exclusively and emptied. Every failure leaves `problem` naming the file.
class ExchangeWriter {
 public:
  explicit ExchangeWriter(rt::Table& table) : table_(table) {}
  ~ExchangeWriter();
  ExchangeWriter(const ExchangeWriter&) = delete;
  ExchangeWriter& operator=(const ExchangeWriter&) = delete;

  bool begin(std::string& problem);
  bool add(std::string& problem);  // the table's record buffer as the next line
  bool end(std::string& problem);

 private:
  bool fail(std::string& problem, std::string_view what);
  rt::Table& table_;
  bool open_ = false;
};

// The message for a file that could not be written.
std::string writeProblem(std::string_view file, std::string_view detail);

}  // namespace tq::exchange
