#pragma once
// The mail-merge exports: "members.csv" (with the shareholdings at the second
// date when asked) and "directors.csv" for one company or all, of the people
// who joined on or after the first date and had not left by the second. Each
// file is written under a work name and kept only when complete.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rt {
class Table;
}

namespace tq::output_files {

enum class MergeKind { Members, Directors };

struct MergeOptions {
  MergeKind kind = MergeKind::Directors;
  int32_t companyId = 0;        // 0: all companies
  int32_t from = 0, to = 0;
  bool balances = false;        // members only
  bool includeHidden = false;   // ARCH
  bool includeProtected = true; // password-protected companies
  int32_t classesOf = 0;        // the company whose classes head the balance columns
};

struct MergeResult {
  long long written = 0;  // person rows
  bool ok = false;
  std::string error;
};

// The folder name made of a company's name ("_" for reserved and non-printing
// characters); "company" when nothing usable is left.
std::string mergeFolderName(std::string_view companyName);

// Whether a row that passes the dates belongs to a company with a password.
bool protectedCompanyInRange(const MergeOptions& o);

// How an export reads its table, set at its first row: `each` handles the row
// in the buffer; `line` names the work ("Extracting Members Details"). The
// window reads in its "Processing Records" window; without one the rows are
// read straight through.
using RecordWalk = std::function<void(rt::Table& table, const std::string& line, const std::function<void()>& each)>;

// Writes the file; on failure nothing is left at `path`'s work name and an
// earlier file of that name is gone (it was removed before).
MergeResult writeMailmerge(const MergeOptions& o, const std::string& path, const RecordWalk& walk = {});

}  // namespace tq::output_files
