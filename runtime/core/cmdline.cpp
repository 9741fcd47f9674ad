/*
 * Holds one copy of the program's arguments behind a mutex and answers lookups on it.
 * setCommandLine replaces the whole list, and each lookup takes the same lock, so a lookup never
 * sees a list that is half replaced. Lookups skip argument 0, so the program file never matches a
 * key or a switch. Key and switch names are compared by sameOptionName, which folds only the ASCII
 * letters a-z to upper case.
 */
#include "runtime/core/cmdline.h"

#include <mutex>

namespace rt {

namespace {

std::mutex argumentsMutex;
std::vector<std::string> arguments;

bool sameOptionName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

}  // namespace

void setCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Copying stops at argc or at the first null pointer, whichever comes first.
  for (int i = 0; i < argc && argv && argv[i]; ++i) args.emplace_back(argv[i]);
  setCommandLine(std::move(args));
}

void setCommandLine(std::vector<std::string> args) {
  std::lock_guard<std::mutex> lock(argumentsMutex);
  arguments = std::move(args);
}

std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> result;
  std::string current;
  bool inArgument = false, quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // A quote marks an argument even when nothing else follows, so a bare pair of quotes gives
      // an empty argument.
      inArgument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inArgument) result.push_back(std::move(current));
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) result.push_back(std::move(current));
  return result;
}

std::string commandValue(std::string_view key) {
  while (!key.empty() && key.back() == '=') key.remove_suffix(1);
  if (key.empty()) return {};
  std::lock_guard<std::mutex> lock(argumentsMutex);
  for (size_t i = 1; i < arguments.size(); ++i) {
    std::string_view arg = arguments[i];
    size_t eq = arg.find('=');
    // The key ends at the first '=', so with key USER the argument user=a=b gives a=b.
    if (eq != std::string_view::npos && sameOptionName(arg.substr(0, eq), key))
      return std::string(arg.substr(eq + 1));
  }
  return {};
}

bool commandSwitch(std::string_view name) {
  if (name.empty()) return false;
  std::lock_guard<std::mutex> lock(argumentsMutex);
  // The whole argument must match, so /servermode=1 is not the switch /SERVERMODE.
  for (size_t i = 1; i < arguments.size(); ++i)
    if (sameOptionName(arguments[i], name)) return true;
  return false;
}

std::string commandArgument(size_t n) {
  std::lock_guard<std::mutex> lock(argumentsMutex);
  return n < arguments.size() ? arguments[n] : std::string();
}

size_t commandArgumentCount() {
  std::lock_guard<std::mutex> lock(argumentsMutex);
  return arguments.size();
}

}  // namespace rt
