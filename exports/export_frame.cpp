/*
 * Gives the export programs their shared pieces: an access check against an environment setting, a
 * scope that switches to the data folder named in the ini file, a comma-separated writer over a
 * work file that is only kept on commit, and date and duration texts. An OutputFile takes its rows
 * through cells() as they come and keeps any failure in error() rather than throwing, so a caller
 * writes everything, calls commit() on each file and reads error() for the ones that return false.
 */
#include "exports/export_frame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/data_folder.h"

namespace exports {

namespace fs = std::filesystem;

bool accessAllowed(std::string_view given, const char* settingName) {
  const char* setting = std::getenv(settingName);
  const std::string code = setting ? std::string(setting) : std::string();
  const std::string typed = rt::clip(given);
  // An unset or empty setting refuses every given value, an empty one included, before any
  // comparison is made.
  if (code.empty()) return false;
  // Every character is looked at, whatever the first difference.
  unsigned char diff = code.size() == typed.size() ? 0 : 1;
  // diff starts at 1 when the lengths differ, so a typed value that merely begins with the code
  // fails; the loop runs over the code's length and XORs any missing typed character against 0.
  const std::size_t n = code.size();
  for (std::size_t i = 0; i < n; ++i)
    diff |= static_cast<unsigned char>(code[i] ^ (i < typed.size() ? typed[i] : 0));
  return diff == 0;
}

InDataFolder::InDataFolder() {
  // A blank or missing datapath falls back to the runtime's default data folder; the scope lasts
  // as long as this object.
  const std::string data = rt::clip(rt::getIni("install", "datapath", "", "tessalon.ini"));
  scope_ = std::make_unique<rt::DataFolderScope>(data.empty() ? rt::dataFolder() : data);
}

InDataFolder::~InDataFolder() = default;

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)), out_(std::make_unique<rt::WorkFile>(path_, 0644, true)) {
  // A failed open is only recorded here; rows can still be passed in, and commit() reports the
  // failure.
  if (!out_->ok()) error_ = "The file " + path_ + " cannot be written (" + out_->errorText() + ").";
}

OutputFile::OutputFile(OutputFile&&) noexcept = default;

OutputFile::~OutputFile() = default;

void OutputFile::row(const std::vector<std::string>& texts) {
  std::vector<Cell> row;
  row.reserve(texts.size());
  for (const auto& t : texts) row.push_back({t, true});
  cells(row);
}

void OutputFile::cells(const std::vector<Cell>& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i) line += ',';
    // A number cell goes in exactly as given, unquoted and unclipped.
    if (!row[i].text) {
      line += row[i].value;
      continue;
    }
    line += '"';
    // The text is clipped before quoting, and each quote is doubled, so a"b is written as "a""b".
    for (char c : rt::clip(row[i].value)) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += "\r\n";
  out_->write(line);
}

bool OutputFile::commit() {
  // After a failed open the work file is never committed.
  if (!error_.empty()) return false;
  if (!out_->commit()) {
    error_ = "The file " + path_ + " could not be written completely (" + out_->errorText() + ").";
    return false;
  }
  return true;
}

std::string dateText(int32_t date, bool shortYear) {
  // Zero and negative day numbers both give a blank.
  if (date <= 0) return "";
  char out[16];
  // The short form keeps only the last two digits of the year.
  if (shortYear)
    std::snprintf(out, sizeof out, "%02d/%02d/%02d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date) % 100);
  else
    std::snprintf(out, sizeof out, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return out;
}

int32_t readDate(std::string_view text) {
  int d = 0, m = 0, y = 0;
  char s1 = 0, s2 = 0, tail = 0;
  const std::string t(text);
  // Leading blanks are skipped; any non-blank character after the year fills tail and raises the
  // count to 6, so trailing text makes the date 0.
  if (std::sscanf(t.c_str(), " %d%c%d%c%d %c", &d, &s1, &m, &s2, &y, &tail) != 5 || s1 != '/' || s2 != '/') return 0;
  return rt::isValidDate(d, m, y) ? rt::makeDate(d, m, y) : 0;
}

std::string durationText(int32_t start, int32_t now) {
  const long long hundredths = static_cast<long long>(now) - start;
  char out[64];
  // Only the whole seconds carry the sign; the hundredths use the absolute value. Example: 1234
  // hundredths give "12.34", 1250 gives "12.50" trimmed to "12.5", and 1200 gives "12.00" trimmed
  // to "12".
  std::snprintf(out, sizeof out, "%lld.%02lld", hundredths / 100, (hundredths < 0 ? -hundredths : hundredths) % 100);
  std::string seconds = out;
  while (seconds.back() == '0') seconds.pop_back();
  if (seconds.back() == '.') seconds.pop_back();
  return "Query completed in " + seconds + " seconds.";
}

void showDuration(int32_t start) {
  rt::message(durationText(start, rt::clockNow()), "Query Duration", rt::Icon::Information);
}

std::string outputPath(const std::string& folder, const char* name) { return rt::addSlash(folder) + name; }

}  // namespace exports
