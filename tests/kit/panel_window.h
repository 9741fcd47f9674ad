#pragma once
// A small company window for the kit's tests: a task panel of two headers and
// five tasks down the left (one task tied to the Insert button) and a list
// beside it. Clicks on tasks and presses of buttons are written to a log.
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/thread.h"

namespace kitfixture {

enum : int { PANEL = 1, LIST = 2, INSERT = 3, LOCK = 4, RENAME = 5 };

struct Log {
  std::mutex mutex;
  std::vector<std::string> lines;
  std::int32_t actions = 0, filing = 0;                   // the two headers
  std::int32_t insertTask = 0, printTask = 0, infoTask = 0;  // three of the five tasks
  void add(std::string line);
  std::vector<std::string> take();
};
Log& log();

// The window procedure; the title is "Companies".
void CompanyWindow(const rt::ThreadParameters&);

}  // namespace kitfixture
