#pragma once
// PDFLIST: PDF files to be joined into one document, in the order of the list:
// file name, number of pages and file size.
#include <cstdint>

#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace tq {

struct PDFLIST_RECORD {
  rt::Text<400> FILENAME;
  int32_t PAGECOUNT = 0;
  int32_t FILESIZE = 0;
};

inline rt::Queue<PDFLIST_RECORD> PDFLIST;

}  // namespace tq
