#pragma once
// What the application frame settles for one run and keeps to itself: the
// launch mode (normal, server or direct), the support-mode flag, the debug
// summary, the reset flag and what the exit steps must undo.
#include <atomic>
#include <cstdint>
#include <string>

#include "main/common/frame_notices.h"

namespace tq {

// The direct-mode key of the command line that won, and its value.
struct DirectKey {
  std::string key;    // "CONAME", "GUID", "TQGUID", "PERGUID"; blank = not direct mode
  std::string value;  // clipped
  bool active() const { return !key.empty(); }
  bool forPerson() const { return key == "PERGUID"; }
};

// The first of "CONAME", "GUID", "TQGUID" and "PERGUID" with a value on the command line.
DirectKey directModeKey();
// The single-instance name: "QuellonTessalon" & the direct value, or the fixed
// hyphen-padded name ending in ">" without direct mode; 50 characters at most.
std::string quellonIdString(const DirectKey& key);

struct FrameRun {
  DirectKey direct;
  bool serverMode = false;
  bool supportMode = false;
  std::string debugSummary;
  bool resetRequested = false;
  bool tablesOpened = false;
  bool windowOpened = false;
  int startupThread = 0;  // the start-up window's thread while held
  std::string formsProgram, exchangeProgram;
  std::string formsMenuText = "Blank Forms";
  std::string aboutMenuText = "About";
  uint8_t dontPromptToBackup = 0;
};

// How many times a later launch brought this copy's frame forward.
int frameBroughtForwardCount();
void noteFrameBroughtForward();

}  // namespace tq
