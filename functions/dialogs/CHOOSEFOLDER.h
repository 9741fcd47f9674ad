#pragma once
// CHOOSEFOLDER: the window "Select Folder", a prompt above a folder that the
// user may change; "OK" only for an existing folder.
#include <cstdint>
#include <string_view>

#include "runtime/core/text_value.h"

namespace tq {

enum CHOOSEFOLDER_CONTROL { CHOOSEFOLDER_MESSAGE = 1, CHOOSEFOLDER_PATH, CHOOSEFOLDER_CHANGE, CHOOSEFOLDER_OK, CHOOSEFOLDER_CANCEL };

// 1 after "OK" (`path` then holds the folder, cut to the caller's length), 0
// otherwise (`path` unchanged).
uint8_t CHOOSEFOLDER(std::string_view message, std::string& path, size_t pathLength = 255);
template <size_t N>
uint8_t CHOOSEFOLDER(std::string_view message, rt::CString<N>& path) {
  std::string p = path.str();
  uint8_t ok = CHOOSEFOLDER(message, p, N - 1);
  if (ok) path = p;
  return ok;
}

}  // namespace tq
