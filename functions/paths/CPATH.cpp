/*
 * The current folder with a "/" ensured, then clipped of trailing blanks.
 */
#include "functions/paths/CPATH.h"

#include "functions/paths/ADDSLASH.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string CPATH() { return rt::clip(ADDSLASH(rt::currentFolder())); }

}  // namespace tq
