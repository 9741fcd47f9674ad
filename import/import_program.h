#pragma once
// The run of ImportToVARDO from its start to its end: one copy at a time, the
// command line, the outside program, the full synchronisation or the window,
// and the hand-back to the program that started it ("CHAIN=", else
// "CHAIN2="), which is started only from the program folder.
#include <string>

#include "import/full_sync.h"

namespace imp {

// The exit code: 0, or 1 when the outside program, its files or a full
// synchronisation failed.
int RunImportProgram(const WaitClock& clock);

struct ChainStart {
  std::string program;
  std::vector<std::string> arguments;
  std::string refusal;  // why it is not started; blank when it may be
};
// The command line of a CHAIN value, accepted only for a program in `programFolder`.
ChainStart chainStart(const std::string& value, const std::string& programFolder);

}  // namespace imp
