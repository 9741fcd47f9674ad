#pragma once
// ProgramUpdateWindow: the "Check for Program Update" window, which tells the
// user whether a newer version than the installed one can be downloaded and
// asks whether to download it.
#include <cstdint>
#include <string_view>

namespace tq {

// Control ids of the window.
enum ProgramUpdateControls : int {
  UPDATE_NEWER_TEXT = 1,
  UPDATE_CURRENT_PROMPT,
  UPDATE_CURRENT,
  UPDATE_AVAILABLE_PROMPT,
  UPDATE_AVAILABLE,
  UPDATE_BULB,
  UPDATE_OK,          // left "OK" of the newer-version layout: download
  UPDATE_CANCEL,
  UPDATE_UPTODATE_TEXT,
  UPDATE_CURRENT_PROMPT2,
  UPDATE_CURRENT2,
  UPDATE_TICK,
  UPDATE_CLOSE_OK,    // centred "OK" of the up-to-date layout
};

// Results.
constexpr uint8_t UPDATE_DOWNLOAD = 1;
constexpr uint8_t UPDATE_NOT_SHOWN = 0;
constexpr uint8_t UPDATE_CLOSED = 64;

// Compares the versions as text (20 characters each). With `onlyWhenNewer`
// set and the installed version not lower, returns 0 without a window;
// otherwise shows the newer-version or the up-to-date layout and returns 1
// (download) or 64 (cancelled, closed, or up to date).
uint8_t ProgramUpdateWindow(uint8_t onlyWhenNewer, std::string_view available, std::string_view installed);

}  // namespace tq
