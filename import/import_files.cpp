/*
 * Loads the two import files of a folder into an ImportFiles summary and later reads their rows
 * back. LoadImportFiles checks both files whole, reads the company file once, matching and tagging
 * each company, then reads the persons file once, adding the companies it names and gathering
 * totals and runs of consecutive rows. Finally it sorts the companies by name and regroups the
 * runs. ImportRows rereads either file, skipping the header and cutting cells, and readAt jumps to
 * a recorded place. changedSinceLoaded compares fingerprints to detect edits between load and
 * import.
 */
#include "import/import_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "import/header_check.h"
#include "import/import_columns.h"
#include "import/tag_store.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/transaction.h"

namespace imp {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The row is rebuilt only when some cell exceeds its width; then every cell within the list is cut
// with cutChars and cells past N are kept whole.
template <std::size_t N>
void cutRow(CsvRow& row, const std::array<ImportColumn, N>& columns) {
  bool tooLong = false;  // no longer in bytes: no longer
  for (std::size_t i = 0; i < row.size() && i < N && !tooLong; ++i)
    tooLong = row[i].size() > static_cast<std::size_t>(columns[i].width);
  if (!tooLong) return;
  std::string kept;
  row.rebuild([&](std::size_t i, std::string_view text) -> std::string_view {
    if (i >= N) return text;
    kept = cutChars(text, static_cast<std::size_t>(columns[i].width));
    return kept;
  });
}

// Whether `a` comes before `b` in upper case (the list's order).
bool lessUpper(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
  });
}

// Puts `companies` in order of their upper-case names (no two the same), in
// place: the list is moved about, not copied. Gives the new index of each
// company by its old one.
std::vector<std::size_t> sortByName(std::vector<CompanyToImport>& companies) {
  // After the sort, order[to] is the old index that belongs at `to`, and moved inverts it: names
  // C, A, B give order {1, 2, 0} and moved {2, 0, 1}.
  std::vector<std::size_t> order(companies.size());  // order[to] = from
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return lessUpper(companies[a].companyName(), companies[b].companyName());
  });
  std::vector<std::size_t> moved(order.size());
  for (std::size_t to = 0; to < order.size(); ++to) moved[order[to]] = to;
  // Each cycle of the permutation is walked once, one company held aside.
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    CompanyToImport held = std::move(companies[start]);
    std::size_t to = start;
    while (order[to] != start) {
      const std::size_t from = order[to];
      companies[to] = std::move(companies[from]);
      order[to] = to;
      to = from;
    }
    companies[to] = std::move(held);
    order[to] = to;
  }
  return moved;
}

}  // namespace

// `column` must be below the row's size.
std::string_view cell(const CsvRow& row, std::size_t column) { return row[column]; }

// strtoll skips leading blanks, takes a sign and stops at the first non-digit, so "12.5" gives 12
// and text with no digits gives 0.
int64_t cellNumber(std::string_view text) {
  char digits[32];  // a cell of a number is short: no copy of its own
  // Text too long for the buffer is copied into a string instead.
  if (text.size() >= sizeof digits) return std::strtoll(std::string(text).c_str(), nullptr, 10);
  std::memcpy(digits, text.data(), text.size());
  digits[text.size()] = 0;
  return std::strtoll(digits, nullptr, 10);
}

// Accepts day/month/year with blanks around it; any other trailing character makes sscanf return
// 6, and day 31 of month 2 fails isValidDate, both giving 0.
int32_t importDate(std::string_view view, bool barKeeps) {
  if (barKeeps && view == "|") return kKeepValue;
  const std::string text(view);
  int d = 0, m = 0, y = 0;
  char s1 = 0, s2 = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), " %d%c%d%c%d %c", &d, &s1, &m, &s2, &y, &tail) != 5 || s1 != '/' || s2 != '/')
    return 0;
  if (!rt::isValidDate(d, m, y)) return 0;
  return rt::makeDate(d, m, y);
}

// Names are compared exactly after clipping, case included; names beyond kClassSlots are dropped.
void AddClassTotal(CompanyToImport& company, std::string_view className, int64_t balance) {
  const std::string name = rt::clip(className);
  if (name.empty() || balance == 0) return;
  // The slots in use hold clipped names that are not blank; the first blank
  // slot is the one after them.
  for (CompanyToImport::ClassTotal& slot : company.classes) {
    if (slot.name == name) {
      slot.shares += balance;
      return;
    }
  }
  if (company.classes.size() < CompanyToImport::kClassSlots) company.classes.push_back({name, balance});
}

// The binary search needs the list in lessUpper order, as left at the end of loading; nullptr when
// no name matches without regard to case.
const CompanyToImport* ImportFiles::findCompany(const std::string& name) const {
  const std::string wanted = rt::clip(name);
  const auto it = std::lower_bound(
      companies.begin(), companies.end(), wanted,
      [](const CompanyToImport& c, const std::string& n) { return lessUpper(c.companyName(), n); });
  return it == companies.end() || lessUpper(wanted, it->companyName()) ? nullptr : &*it;
}

// The persons file is checked only while it is still part of the load, since forgetPersons clears
// its path.
std::string ImportFiles::changedSinceLoaded() const {
  if (csvFileFingerprint(companyPath) != companyCheck.fingerprint)
    return "The file " + std::string(kCompanyFileName) + " has changed since the folder was loaded.";
  if (personFileFound && !personPath.empty() && csvFileFingerprint(personPath) != personCheck.fingerprint)
    return "The file " + std::string(kPersonFileName) + " has changed since the folder was loaded.";
  return {};
}

// Companies added only from the persons file stay in the list, now with no rows.
void ImportFiles::forgetPersons() {
  personRuns = {};
  personRowCount = 0;
  personPath.clear();
  for (CompanyToImport& c : companies) c.firstRun = c.runCount = c.personRows = 0;
}

ImportRows::ImportRows(const ImportFiles& files, Kind kind)
    : kind_(kind),
      reader_(kind == Companies ? files.companyPath : files.personPath,
              kind == Companies ? files.companyCheck : files.personCheck,
              kind == Companies ? kCompanyColumns.size() : kPersonColumns.size()) {}

// The header is skipped only on the first call; readAt sets started_ first, so a seek is never
// followed by a header skip.
bool ImportRows::next(CsvRow& row) {
  if (!started_) {
    started_ = true;
    if (!reader_.next(row)) return false;  // the header row
  }
  if (!reader_.next(row)) return false;
  if (kind_ == Companies) cutRow(row, kCompanyColumns);
  else cutRow(row, kPersonColumns);
  return true;
}

bool ImportRows::readAt(const CsvPlace& place, CsvRow& row) {
  started_ = true;
  reader_.seek(place);
  return next(row);
}

ImportFiles LoadImportFiles(const std::string& folder, const CompanyFinder& finder, const LoadOptions& options) {
  ImportFiles files;
  files.folder = folder;
  namespace fs = std::filesystem;
  const fs::path companyPath = fs::path(folder) / kCompanyFileName;
  const fs::path personPath = fs::path(folder) / kPersonFileName;

  // Both files are checked whole before anything is taken from them.
  std::error_code ec;
  // Without a company file, companyFileFound stays false and nothing else is set.
  if (!fs::is_regular_file(companyPath, ec)) return files;
  files.companyPath = companyPath.string();
  files.companyCheck = checkCsvFile(files.companyPath, kCompanyColumns.size());
  files.companyFileFound = true;
  if (!files.companyCheck.ok()) {
    files.readError = files.companyCheck.error;
    return files;
  }
  files.personFileFound = fs::is_regular_file(personPath, ec);
  if (files.personFileFound) {
    files.personPath = personPath.string();
    files.personCheck = checkCsvFile(files.personPath, kPersonColumns.size());
    if (!files.personCheck.ok()) {
      files.readError = files.personCheck.error;
      return files;
    }
  }

  ClearTags(kCompanyTags);
  // Upper-case name -> index in `companies` while the files are read.
  std::unordered_map<std::string, std::size_t> byName;
  files.companies.reserve(files.companyCheck.rows);

  // Companies. The finder's look-ups share a read of the register per
  // kLookUpsTogether rows, short enough that other writers hardly wait.
  constexpr std::size_t kLookUpsTogether = 256;
  std::optional<rt::ReadTogether> together;
  CsvFileReader companyFile(files.companyPath, files.companyCheck, kCompanyColumns.size());
  CsvRow row;
  for (std::size_t r = 0; companyFile.next(row); ++r) {
    // The read is replaced every 256 rows, counting the header row at r 0.
    if (finder && options.finderTable && r % kLookUpsTogether == 0) {
      together.reset();
      together.emplace(*options.finderTable);
    }
    if (r == 0) {
      files.companyHeader = row.texts();
      if (options.checkHeaders) files.companyHeaderErrors = CheckCompaniesHeader(files.companyHeader);
      continue;
    }
    cutRow(row, kCompanyColumns);  // header texts are compared whole; values are cut to their widths
    CompanyToImport company;
    // The name comes from column 0, cut at 160 characters and clipped; blank names are skipped and
    // not counted.
    const std::string name = rt::clip(cutChars(cell(row, 0), 160));
    if (name.empty()) continue;
    const std::size_t add1 = companyColumn("ADD1");
    company.setTexts(name, cutChars(cell(row, 4), 20),
                     {std::string(cell(row, companyColumn("TYPECOMPANY"))),
                      cutChars(cell(row, companyColumn("CLIENTREF")), 100), std::string(cell(row, add1)),
                      std::string(cell(row, add1 + 1)), std::string(cell(row, add1 + 2)),
                      std::string(cell(row, add1 + 3)), cutChars(cell(row, companyColumn("ADD5")), 20)});

    CompanyMatch match;
    if (finder) {
      match = finder(cell(row, 0), cell(row, 1), cell(row, 4), cell(row, 5));
      // The second look-up uses columns 2 and 3 with a blank fourth value.
      if (match.companyId == 0) match = finder(cell(row, 2), cell(row, 3), cell(row, 4), {});
    }
    company.companyId = match.companyId;
    if (match.companyId != 0 && match.noSyncIn) {
      company.excluded = 1;
      ++files.excludedCount;
    } else if (match.companyId != 0) {
      ++files.existingAvailable;
    } else {
      ++files.newAvailable;
    }
    // companyRow counts every non-blank row, duplicates included.
    company.companyRow = files.companyRowCount++;

    const int32_t companyId = company.companyId;
    // For a repeated upper-case name the first company is kept and the later row dropped, but it
    // is still counted and its tag goes to the kept name.
    const auto [at, added] = byName.emplace(upper(name), files.companies.size());
    if (added) files.companies.push_back(std::move(company));
    // New companies are always tagged; in silent mode matched ones are tagged too.
    if (companyId == 0 || options.silentMode) {
      SetTag(kCompanyTags, files.companies[at->second].companyName());
      if (companyId == 0) ++files.newTagged;
    }
  }
  together.reset();
  // A reader error here means the file changed after it was checked.
  if (!companyFile.error().empty()) files.readError = companyFile.error();  // changed since it was checked

  // Persons: the totals of their companies, and where each run of a
  // company's rows starts.
  struct RunOf {
    ImportFiles::PersonRun run;
    uint32_t company;
  };
  std::vector<RunOf> runs;
  if (files.personFileFound) {
    CsvFileReader personFile(files.personPath, files.personCheck, kPersonColumns.size());
    for (std::size_t r = 0;; ++r) {
      // The place is taken before the read, so a run records where its first row starts.
      const CsvPlace place = personFile.place();
      if (!personFile.next(row)) break;
      if (r == 0) {
        files.personHeader = row.texts();
        if (options.checkHeaders) files.personHeaderErrors = CheckPersonsHeader(files.personHeader);
        continue;
      }
      cutRow(row, kPersonColumns);
      ++files.personRowCount;
      const std::string name = rt::clip(cutChars(cell(row, 0), 160));
      // A company named only in the persons file is added with its name and column 1, and
      // companyId 0.
      const auto [at, isNew] = byName.emplace(upper(name), files.companies.size());
      if (isNew) {
        CompanyToImport added;
        added.setTexts(name, cutChars(cell(row, 1), 20), {});
        files.companies.push_back(std::move(added));
      }
      CompanyToImport& company = files.companies[at->second];
      // Consecutive rows of one company extend a run; interleaved rows start a new one.
      if (!runs.empty() && runs.back().company == at->second) {
        ++runs.back().run.rows;  // the row after the last one of its company
      } else {
        runs.push_back({{place.offset, place.line, 1}, static_cast<uint32_t>(at->second)});
        ++company.runCount;
      }
      ++company.personRows;
      const std::size_t firstClass = personColumn("SHARETYPE1");
      int64_t shares = 0;
      // Ten class pairs: the name at firstClass + 2k and its balance in the next column.
      for (std::size_t k = 0; k < 10; ++k) {
        const int64_t balance = cellNumber(cell(row, firstClass + 2 * k + 1));
        AddClassTotal(company, cell(row, firstClass + 2 * k), balance);
        shares += balance;
      }
      // Only members and designated members add their shares to totalShares.
      const std::string designation = upper(rt::clip(cell(row, personColumn("DIRECTORSECRETARY"))));
      if (designation == "DIRECTOR") {
        ++company.totalDirectors;
      } else if (designation == "COMPANY SECRETARY") {
        ++company.totalSecretaries;
      } else if (designation == "MEMBER" || designation == "DESIGNATED MEMBER") {
        ++company.totalShareholders;
        company.totalShares += shares;
      }
    }
    if (!personFile.error().empty()) files.readError = personFile.error();
  }

  // The map is freed before the sort, whose moves would make its indices stale.
  byName = {};
  const std::vector<std::size_t> moved = sortByName(files.companies);

  // The runs grouped by company, in list order; a company's own runs stay
  // in file order.
  uint32_t first = 0;
  // firstRun is the running sum of runCount: counts 2, 0, 3 give 0, 2, 2.
  for (CompanyToImport& c : files.companies) {
    c.firstRun = first;
    first += c.runCount;
  }
  files.personRuns.resize(runs.size());
  std::vector<uint32_t> placed(files.companies.size(), 0);
  // moved maps each run's old company index to its sorted one, and placed fills that company's
  // slots in file order.
  for (const RunOf& r : runs) {
    const std::size_t c = moved[r.company];
    files.personRuns[files.companies[c].firstRun + placed[c]++] = r.run;
  }
  return files;
}

}  // namespace imp
