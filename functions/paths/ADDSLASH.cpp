/*
 * ADDSLASH returns exactly rt::addSlash of its argument.
 */
#include "functions/paths/ADDSLASH.h"

#include "runtime/core/path.h"

namespace tq {

std::string ADDSLASH(std::string_view inPath) { return rt::addSlash(inPath); }

}  // namespace tq
