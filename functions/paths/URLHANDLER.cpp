/*
 * Ignores the window handle. It passes the clipped address, cut to 2047 characters, to the shell
 * with the Print or Open verb.
 */
#include "functions/paths/URLHANDLER.h"

#include "runtime/core/text_value.h"
#include "runtime/shell/shell.h"

namespace tq {

void URLHANDLER(int32_t, std::string_view url, uint8_t sendPrintCmd) {
  std::string target = rt::cut(rt::clip(url), 2047);
  rt::shell::execute(target, sendPrintCmd ? rt::shell::Verb::Print : rt::shell::Verb::Open);
}

}  // namespace tq
