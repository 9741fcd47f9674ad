#pragma once
// The working state of one detailed check window, shared by its files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "main/chcheck/chcheck_run.h"
#include "main/common/window_list.h"

namespace tq::chcheck {

struct CheckWindow {
  CheckRun run;
  std::string authCode;
  uint8_t silent = 0;
  uint32_t rights = 0;
  bool allowUpdates() const;

  int32_t dateEntry = 0;    // the date field
  int32_t handBack = 0;     // a date for the other window
  bool completed = false;   // closed with "Close"
  bool companyTabShown = true;

  // Values shown (bound to the controls).
  std::string companyName, regNo, overallText, xml;
  std::array<std::string, 4> areaText;
  std::string membersSecond;
  std::array<std::string, 40> company;   // own/Companies House pairs of the company and SAIL tabs
  std::array<std::string, 26> flags;     // own and Companies House register flags
  std::array<std::string, 24> officer;   // own/Companies House pairs of the officer details
  std::array<std::string, 14> holding;   // own/Companies House pairs of the holding details
  std::string officerEntry, holdingEntry;

  // The lists, a page at a time: the officers of the work table by name, and
  // its holdings current at the check date by name.
  common::WindowList officers, holdings;
  int officersToImport = 0, holdingsToAct = 0;
};

}  // namespace tq::chcheck
