#pragma once
// What the three export programs share: the access code, the data folder,
// the output files (written under a temporary name, checked, and renamed over
// the old file only when complete), the date form and the timing message.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DataFolderScope;
class WorkFile;
}

namespace exports {

// Whether the pwd value (trailing blanks aside) equals the program's access
// code, the setting `settingName` (environment). No code set: nobody is let in.
// Compared in constant time; neither value is logged or shown.
bool accessAllowed(std::string_view given, const char* settingName);
inline constexpr const char* kNotAuthorised = "You are not authorised to run this program.";

// Makes the data folder of tessalon.ini ("install", "datapath") the folder
// the tables are found in, and gives back the one before when it ends.
class InDataFolder {
 public:
  InDataFolder();
  ~InDataFolder();
  InDataFolder(const InDataFolder&) = delete;
  InDataFolder& operator=(const InDataFolder&) = delete;

 private:
  std::unique_ptr<rt::DataFolderScope> scope_;
};

// One comma-separated output file: texts in double quotes (a quote inside
// doubled), numbers plain, CR LF after each row. The rows go to a work file
// beside the file (a new file of this run, never one someone placed there, nor
// a link); commit() renames it over the file.
class OutputFile {
 public:
  explicit OutputFile(std::string path);
  ~OutputFile();  // without a commit the work file is removed and the old file stays
  OutputFile(OutputFile&&) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void row(const std::vector<std::string>& texts);
  // A row whose cells say whether they are texts (quoted) or numbers (plain).
  struct Cell {
    std::string value;
    bool text = true;
  };
  void cells(const std::vector<Cell>& row);
  bool commit();  // false when a write or the rename failed
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::string path_, error_;
  std::unique_ptr<rt::WorkFile> out_;
};

// "dd/mm/yyyy", blank for no date; "dd/mm/yy" with `shortYear`.
std::string dateText(int32_t date, bool shortYear = false);
// A date given as "dd/mm/yyyy"; 0 when it is none.
int32_t readDate(std::string_view text);

// "Query completed in <seconds> seconds." for a run begun at `startHundredths`.
std::string durationText(int32_t startHundredths, int32_t nowHundredths);
void showDuration(int32_t startHundredths);

// The output folder with a trailing separator, plus `name`.
std::string outputPath(const std::string& folder, const char* name);

}  // namespace exports
