/*
 * Drops trailing blanks, keeps at most 2047 characters and passes the text on with mail addresses
 * allowed.
 */
#include "main/common/ShellOpenFile.h"

#include "functions/net/desktop_services.h"
#include "runtime/core/text_value.h"

namespace tq {

void ShellOpenFile(int32_t, std::string_view target, uint8_t print) {
  std::string item = rt::cut(rt::clip(target), 2047);
  desktop::shellOpen(item, {.print = print != 0, .mail = true});
}

}  // namespace tq
