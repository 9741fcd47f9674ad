#pragma once
// The communications logs as the window shows them: a tab per log, the title
// it prints under, and the logs its "Clear" empties.
#include <vector>

#include "runtime/core/text.h"

namespace tq::efiling {

constexpr int kCommsLogTabs = 5;

struct CommsLogTab {
  const char* caption;
  const char* printTitle;
  rt::Text<10000>* log;
};
const CommsLogTab& commsLogTab(int index);

// "Clear" on the "All" tab empties every log but the data check's; on any
// other tab its own log.
std::vector<rt::Text<10000>*> logsClearedBy(int index);

}  // namespace tq::efiling
