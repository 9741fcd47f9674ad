/*
 * Reads a plain file's last change through stat, as local time, and packs it into the runtime's
 * day or clock count. A blank path, or a missing or non-regular file, gives 0.
 */
#include "functions/paths/file_dates.h"

#include <sys/stat.h>

#include <ctime>

#include "runtime/core/date.h"

namespace tq {
namespace {

bool localChange(const std::string& path, std::tm& out) {
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  time_t t = st.st_mtime;
  return localtime_r(&t, &out) != nullptr;
}

}  // namespace

int32_t fileDate(const std::string& path) {
  std::tm tm{};
  if (!localChange(path, tm)) return 0;
  // std::tm counts months from 0 and years from 1900, so tm_mon 2 and tm_year 124 give month 3 of
  // 2024.
  return rt::makeDate(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
}

int32_t fileTime(const std::string& path) {
  std::tm tm{};
  if (!localChange(path, tm)) return 0;
  return rt::makeTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace tq
