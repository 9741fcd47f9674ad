#pragma once
// What the detailed check window decides without a screen: which buttons of
// a highlighted officer or holding are enabled, the caption of its
// highlighted-entry group, and whether a refresh date is acceptable.
#include <cstdint>
#include <string>

#include "main/chcheck/chdata_request.h"

namespace tq::chcheck {

// The rights of the window's access key "CHData_XML" out of "Access|Allow Updates".
inline constexpr uint32_t kRightAccess = 1, kRightAllowUpdates = 2;

struct OfficerButtons {
  bool open = false, import = false, update = false, resign = false, remove = false;
};
OfficerButtons officerButtons(uint8_t existsInOwn, uint8_t existsInCh, uint8_t matched, bool allowUpdates);

struct HoldingButtons {
  bool open = false, import = false, update = false;
};
HoldingButtons holdingButtons(uint8_t existsInOwn, uint8_t memberExistsInOwn, uint8_t existsInCh, uint8_t matched,
                              bool allowUpdates);

// The highlighted-entry icon and text of an officer or holding grade.
struct EntryView {
  std::string icon, text;
};
EntryView officerEntry(uint8_t matched);
EntryView holdingEntry(uint8_t matched);

// What "Refresh" does with the date typed: ask again, hand the date to the
// other window, or refresh here.
enum class RefreshStep { AskDate, OtherWindow, Here };
RefreshStep refreshStep(int32_t date, Rules windowRules);

}  // namespace tq::chcheck
