/*
 * Names, reads and writes the "Don't show again" marks in tessalon.ini. An empty entry name is
 * never read or written, so a message with that name is always shown.
 */
#include "functions/messages/dont_show_again.h"

#include "runtime/core/ini.h"
#include "runtime/core/text.h"

namespace tq {
namespace {
constexpr std::string_view kFile = "tessalon.ini";
constexpr std::string_view kSection = "DontShowAgain";
}  // namespace

std::string dontShowAgainEntry(std::string_view message, std::string_view title) {
  std::string t = rt::clip(title);
  if (!rt::trimLeft(t).empty()) return t;
  // Falls back to the first 20 characters after any leading blanks; for example, "  Backup done"
  // gives "Backup done".
  return rt::clip(rt::cut(rt::trimLeft(message), 20));
}

bool dontShowAgain(const std::string& entry) {
  return !entry.empty() && rt::getIniNumber(kSection, entry, 0, kFile) == 1;
}

void setDontShowAgain(const std::string& entry, bool on) {
  if (!entry.empty()) rt::putIni(kSection, entry, on ? 1 : 0, kFile);
}

}  // namespace tq
