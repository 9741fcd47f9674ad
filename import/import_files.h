#pragma once
// Loading of the pair of import files of one source folder into the lists the
// import window shows and the import run reads. Both files are checked whole
// first: a row the reader refuses, or a header row with wrong texts, keeps the
// import disabled, so a bad file changes nothing. Their rows are not kept:
// the run reads them again (ImportRows), from files it finds unchanged.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "import/csv_reader.h"

namespace rt {
class Table;
}

namespace imp {

struct CompanyToImport {
  // Column A, first 160 characters; the registration number; the other
  // columns the list shows. All are held together in one text.
  enum Shown { TypeCompany, ClientRef, RegAdd1, RegAdd2, RegAdd3, RegAdd4, RegAddPcode, kShown };
  std::string_view companyName() const { return part(0); }
  std::string_view coRegNo() const { return part(1); }
  std::string_view shown(Shown which) const { return part(which + 2); }
  void setTexts(std::string_view name, std::string_view regNo, const std::array<std::string, kShown>& values) {
    std::size_t size = name.size() + regNo.size();
    for (const std::string& v : values) size += v.size();
    text_.clear();
    text_.reserve(size);  // no room to spare: the list holds one for every company
    text_ += name;
    ends_[0] = static_cast<uint16_t>(text_.size());
    text_ += regNo;
    ends_[1] = static_cast<uint16_t>(text_.size());
    for (std::size_t i = 0; i < kShown; ++i) {
      text_ += values[i];
      ends_[i + 2] = static_cast<uint16_t>(text_.size());  // each at most 200 characters
    }
  }
  int32_t companyId = 0;  // the matching existing company, 0 for a new one
  int companyRow = -1;    // its row in the company file; -1 when only the persons file names it
  int32_t totalDirectors = 0;
  int32_t totalSecretaries = 0;
  int32_t totalShareholders = 0;
  // Its `personRows` rows of the persons file, in file order: the runs of
  // rows that follow one another in the file, `runCount` of them from
  // `firstRun` on in ImportFiles::personRuns.
  uint32_t firstRun = 0, runCount = 0, personRows = 0;
  int64_t totalShares = 0;  // of its members (the fields are ordered so that an entry packs)
  // The share classes met in its persons rows, in order of first appearance
  // (at most ten), with the shares of each. Most companies have one or two:
  // only those are kept.
  struct ClassTotal {
    std::string name;
    int64_t shares = 0;
  };
  std::vector<ClassTotal> classes;
  std::string text_;
  std::array<uint16_t, kShown + 2> ends_{};
  uint8_t excluded = 0;  // the existing company takes no incoming synchronisation
  std::string_view part(std::size_t k) const {
    const uint16_t from = k == 0 ? 0 : ends_[k - 1];
    return std::string_view(text_).substr(from, ends_[k] - from);
  }
  static constexpr std::size_t kClassSlots = 10;
  // Class slot `k` (from 0): its name and shares, blank and 0 when unused.
  std::string_view shareType(std::size_t k) const { return k < classes.size() ? classes[k].name : std::string_view(); }
  int64_t totalShareholding(std::size_t k) const { return k < classes.size() ? classes[k].shares : 0; }
};

// Adds `balance` shares of `className` to the first slot holding that class
// (exact text, trailing blanks ignored) or to the first blank slot; nothing
// for a blank class or a zero balance, and dropped when all ten slots hold
// other classes.
void AddClassTotal(CompanyToImport& company, std::string_view className, int64_t balance);

struct CompanyMatch {
  int32_t companyId = 0;
  uint8_t noSyncIn = 0;
};
// Looks an imported company up in the register: (name, long name, reg no, outside id).
using CompanyFinder =
    std::function<CompanyMatch(std::string_view, std::string_view, std::string_view, std::string_view)>;

struct ImportFiles {
  std::string folder;
  bool companyFileFound = false;
  bool personFileFound = false;
  std::string readError;            // the reader's "<file>, line N: <what>"
  std::string companyHeaderErrors;  // error lines of the header checks
  std::string personHeaderErrors;
  // The files as they were checked. Their rows are not kept: the import
  // reads them again (ImportRows), once it has seen the files unchanged.
  std::string companyPath, personPath;
  CsvFileCheck companyCheck, personCheck;
  int companyRowCount = 0;  // data rows with a company name
  int personRowCount = 0;   // data rows
  // The persons rows of each company together (in the order of
  // `companies`), in file order within a company: where each run of the
  // company's rows that follow one another in the file starts, and how many
  // rows it has. A file that keeps each company's rows together takes one
  // run a company, whatever its number of persons.
  struct PersonRun {
    uint64_t offset = 0;
    int32_t line = 1;
    uint32_t rows = 0;
    CsvPlace place() const { return {offset, line}; }
  };
  std::vector<PersonRun> personRuns;
  std::vector<std::string> companyHeader;
  std::vector<std::string> personHeader;
  std::vector<CompanyToImport> companies;  // in order of the upper-case name
  int newAvailable = 0;
  int existingAvailable = 0;
  int excludedCount = 0;
  int newTagged = 0;

  bool importAllowed() const {
    return companyFileFound && readError.empty() && companyHeaderErrors.empty() && personHeaderErrors.empty();
  }
  // The company of the list of this name (case ignored, trailing blanks too).
  const CompanyToImport* findCompany(const std::string& name) const;
  // Blank when both files are as they were loaded; else what changed.
  std::string changedSinceLoaded() const;
  // Empties the persons list (a folder without a readable company file).
  void forgetPersons();
};

struct LoadOptions {
  bool silentMode = false;    // tick every company, not only new ones
  bool checkHeaders = true;   // off for the full synchronisation
  // The open table the finder reads: the look-ups of a few hundred companies
  // then share one read of the file instead of starting one read each.
  rt::Table* finderTable = nullptr;
};

// Reads companies_to_vardo.csv and persons_to_vardo.csv of `folder`, fills the
// lists and ticks companies in the tag store. The company file is required; a
// missing persons file leaves the person lists empty.
ImportFiles LoadImportFiles(const std::string& folder, const CompanyFinder& finder, const LoadOptions& options);

// The data rows of the company or the persons file of loaded ImportFiles,
// read again one at a time, each cut to its columns' widths as the lists were
// made from them. The header row is passed over.
class ImportRows {
 public:
  enum Kind { Companies, Persons };
  ImportRows(const ImportFiles& files, Kind kind);
  // The next data row in file order; false at the end or on an error.
  bool next(CsvRow& row);
  // The row at `place` (one of ImportFiles::personPlaces).
  bool readAt(const CsvPlace& place, CsvRow& row);
  const std::string& error() const { return reader_.error(); }

 private:
  Kind kind_;
  CsvFileReader reader_;
  bool started_ = false;
};

// The cell of a row, blank past its end.
std::string_view cell(const CsvRow& row, std::size_t column);

// The whole number a cell starts with (blanks, a sign, digits); 0 when none.
int64_t cellNumber(std::string_view text);

// An import date: dd/mm/yyyy; blank gives 0; "|" gives the keep marker; text
// that is no date gives 0.
inline constexpr int32_t kKeepValue = -2147483647 - 1;
int32_t importDate(std::string_view text, bool barKeeps);

}  // namespace imp
