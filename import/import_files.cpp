#include "import/import_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <optional>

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

// Puts `companies` in order of their upper-case names, the keys of `byName`
// (each name the index of its company), in place: the list is moved about,
// not copied, and the index follows.
void sortByName(std::vector<CompanyToImport>& companies, std::unordered_map<std::string, std::size_t>& byName) {
  std::vector<const std::string*> names(companies.size());
  for (const auto& [name, i] : byName) names[i] = &name;
  std::vector<std::size_t> order(companies.size());  // order[to] = from
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return *names[a] < *names[b]; });
  for (std::size_t to = 0; to < order.size(); ++to) byName.find(*names[order[to]])->second = to;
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
}

}  // namespace

std::string_view cell(const CsvRow& row, std::size_t column) { return row[column]; }

int64_t cellNumber(std::string_view text) {
  char digits[32];  // a cell of a number is short: no copy of its own
  if (text.size() >= sizeof digits) return std::strtoll(std::string(text).c_str(), nullptr, 10);
  std::memcpy(digits, text.data(), text.size());
  digits[text.size()] = 0;
  return std::strtoll(digits, nullptr, 10);
}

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

const CompanyToImport* ImportFiles::findCompany(const std::string& name) const {
  const auto it = byUpperName.find(upper(rt::clip(name)));
  return it == byUpperName.end() ? nullptr : &companies[it->second];
}

ImportFiles LoadImportFiles(const std::string& folder, const CompanyFinder& finder, const LoadOptions& options) {
  ImportFiles files;
  files.folder = folder;
  namespace fs = std::filesystem;
  const fs::path companyPath = fs::path(folder) / kCompanyFileName;
  const fs::path personPath = fs::path(folder) / kPersonFileName;

  std::error_code ec;
  if (!fs::is_regular_file(companyPath, ec)) return files;
  CsvReadResult companyFile = readCsvFile(companyPath.string(), kCompanyColumns.size());
  files.companyFileFound = true;
  if (!companyFile.ok()) {
    files.readError = companyFile.error;
    return files;
  }
  CsvReadResult personFile;
  files.personFileFound = fs::is_regular_file(personPath, ec);
  if (files.personFileFound) {
    personFile = readCsvFile(personPath.string(), kPersonColumns.size());
    if (!personFile.ok()) {
      files.readError = personFile.error;
      return files;
    }
  }

  ClearTags(kCompanyTags);
  // Upper-case name -> index in `companies`, in the order the files name
  // them until the list is sorted at the end.
  auto& byName = files.byUpperName;
  files.companyRows.reserve(companyFile.rows.size());
  files.companies.reserve(companyFile.rows.size());
  files.personRows.reserve(personFile.rows.size());

  // Companies. The finder's look-ups share a read of the register per
  // kLookUpsTogether rows, short enough that other writers hardly wait.
  constexpr std::size_t kLookUpsTogether = 256;
  std::optional<rt::ReadTogether> together;
  for (std::size_t r = 0; r < companyFile.rows.size(); ++r) {
    CsvRow& row = companyFile.rows[r];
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
    company.companyName = rt::clip(cutChars(cell(row, 0), 160));
    if (company.companyName.empty()) continue;
    company.coRegNo = cutChars(cell(row, 4), 20);
    company.typeCompany = cell(row, companyColumn("TYPECOMPANY"));
    company.clientRef = cutChars(cell(row, companyColumn("CLIENTREF")), 100);
    for (std::size_t k = 0; k < 4; ++k) company.regAdd[k] = cell(row, companyColumn("ADD1") + k);
    company.regAddPcode = cutChars(cell(row, companyColumn("ADD5")), 20);

    CompanyMatch match;
    if (finder) {
      match = finder(cell(row, 0), cell(row, 1), cell(row, 4), cell(row, 5));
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
    company.companyRow = static_cast<int>(files.companyRows.size());
    row.shrink();
    files.companyRows.push_back(std::move(row));

    const int32_t companyId = company.companyId;
    const auto [at, added] = byName.emplace(upper(company.companyName), files.companies.size());
    if (added) files.companies.push_back(std::move(company));
    if (companyId == 0 || options.silentMode) {
      SetTag(kCompanyTags, files.companies[at->second].companyName);
      if (companyId == 0) ++files.newTagged;
    }
  }

  together.reset();

  // Persons.
  for (std::size_t r = 0; r < personFile.rows.size(); ++r) {
    CsvRow& row = personFile.rows[r];
    if (r == 0) {
      files.personHeader = row.texts();
      if (options.checkHeaders) files.personHeaderErrors = CheckPersonsHeader(files.personHeader);
      continue;
    }
    cutRow(row, kPersonColumns);
    row.shrink();
    const CsvRow& kept = files.personRows.emplace_back(std::move(row));
    const std::string name = rt::clip(cutChars(cell(kept, 0), 160));
    const auto [at, isNew] = byName.emplace(upper(name), files.companies.size());
    if (isNew) {
      CompanyToImport added;
      added.companyName = name;
      added.coRegNo = cutChars(cell(kept, 1), 20);
      files.companies.push_back(std::move(added));
    }
    CompanyToImport& company = files.companies[at->second];
    const std::size_t firstClass = personColumn("SHARETYPE1");
    int64_t shares = 0;
    for (std::size_t k = 0; k < 10; ++k) {
      const int64_t balance = cellNumber(cell(kept, firstClass + 2 * k + 1));
      AddClassTotal(company, cell(kept, firstClass + 2 * k), balance);
      shares += balance;
    }
    const std::string designation = upper(rt::clip(cell(kept, personColumn("DIRECTORSECRETARY"))));
    if (designation == "DIRECTOR") {
      ++company.totalDirectors;
    } else if (designation == "COMPANY SECRETARY") {
      ++company.totalSecretaries;
    } else if (designation == "MEMBER" || designation == "DESIGNATED MEMBER") {
      ++company.totalShareholders;
      company.totalShares += shares;
    }
  }

  sortByName(files.companies, byName);
  return files;
}

}  // namespace imp
