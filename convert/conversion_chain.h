#pragma once
// The conversion chain: the steps in their fixed order, each with the gate
// that decides from the folder's old data version whether it runs.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::convert {

struct ChainRow {
  int number;
  int32_t gate;       // runs while the old data version is below it; 0 always; -1 never (switched off)
  int32_t from;       // and not below this (0: no lower bound)
  const char* name;
  void (*run)();      // nullptr: not available in this program
};

const std::vector<ChainRow>& conversionChain();

// True when the row runs for this old data version.
bool rowRuns(const ChainRow& row, int32_t oldVersion);

// The steps that would run for this old data version but are not available;
// a folder that needs one is not converted at all.
std::vector<std::string> missingSteps(int32_t oldVersion);

// Runs every row whose gate holds, in order.
void runConversionChain();

}  // namespace tq::convert
