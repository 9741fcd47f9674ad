#include "functions/paths/GETFILECRC.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "dictionary/globals/handover_settings.h"
#include "runtime/core/crc32.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"

namespace tq {

int32_t GETFILECRC(std::string_view fileName) {
  std::string name = rt::cut(rt::clip(fileName), 260);
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::string reason = std::strerror(errno ? errno : ENOENT);
    // Abort ends the program, Ignore carries on.
    unsigned answer = rt::message("Opening file: " + reason, "Error", rt::Icon::Hand,
                                  rt::BUTTON_ABORT | rt::BUTTON_IGNORE, rt::BUTTON_IGNORE);
    if (answer == rt::BUTTON_ABORT) rt::halt("Opening file: " + reason);
    return 0;
  }
  // The start-up fills the table once; a caller that runs without it (a
  // helper program, a test) still gets the standard values.
  static const auto& standard = rt::crc32Table();
  const auto& table = CRC_TABLE[1] != 0 ? CRC_TABLE : standard;
  uint32_t crc = 0xFFFFFFFFu;
  std::vector<char> buffer(64 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    for (std::streamsize i = 0; i < in.gcount(); ++i)
      crc = (crc >> 8) ^ table[(crc ^ static_cast<unsigned char>(buffer[i])) & 0xFFu];
  }
  return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace tq
