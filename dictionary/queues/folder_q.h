#pragma once
// FOLDERQ: the folder tree of the other-files browser, filled folder by
// folder: display name, icon number, tree level (top level 1), full path and a
// sort text (the path in upper case).
#include <cstdint>

#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct FOLDERQ_RECORD {
  rt::Text<255> DISPLAYNAME;
  int16_t ICON = 0;
  int32_t TREELEVEL = 0;
  rt::Text<255> PATH;
  rt::Text<255> SORTFIELD;
};

inline rt::Queue<FOLDERQ_RECORD> FOLDERQ;

}  // namespace tq
