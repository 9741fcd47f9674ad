/*
 * Deletes a file if it exists and shows a file-error message when the delete fails.
 */
#include "functions/paths/REMOVEFILE.h"

#include <filesystem>

#include "runtime/core/message.h"
#include "runtime/core/text_value.h"

namespace tq {

uint8_t REMOVEFILE(std::string_view fileName) {
  std::string name = rt::clip(fileName);
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as existing and is
  // removed itself.
  if (name.empty() || !std::filesystem::exists(std::filesystem::symlink_status(name, ec))) return 0;
  // Success returns 0; otherwise the message is shown and 1 is returned.
  if (std::filesystem::remove(name, ec) && !ec) return 0;
  rt::message("Cannot write to file: " + name +
                  "||This is probably due to the file already being open in another application (e.g. Excel)",
              "File Error", rt::Icon::Exclamation, rt::BUTTON_OK);
  return 1;
}

}  // namespace tq
