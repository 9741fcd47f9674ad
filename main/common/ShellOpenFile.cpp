#include "main/common/ShellOpenFile.h"

#include "runtime/core/text.h"
#include "runtime/shell/shell.h"

namespace tq {

void ShellOpenFile(int32_t, std::string_view target, uint8_t print) {
  std::string item = rt::clip(target);
  item = rt::cut(item, 2047);
  if (item.empty()) return;
  rt::shell::execute(item, print ? rt::shell::Verb::Print : rt::shell::Verb::Open);
}

}  // namespace tq
