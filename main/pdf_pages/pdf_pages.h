#pragma once
// The main program's two additions to the PDF manager, used by the scanning
// and document windows: the size of the document's file, and the removal of
// one page with its range checked before the PDF tools are called.
#include <cstdint>

#include "reports/engine/pdf_manager_class.h"

namespace tq {

class PDFPagesManagerClass : public PDFManagerClass {
 public:
  // The size in bytes of the file of the document read (exactly one directory
  // entry must match its name); -1 without an open document, with a blank
  // name or a missing file. The last error is 0 on success, -1 on failure.
  int32_t GETFILESIZE();

  // Removes page `page` (from 1) of the open document; -1 without calling the
  // PDF tools for page 0 or below, or beyond the last page. The change stays
  // in the open document until WRITEDOCUMENT.
  int32_t REMOVEPAGE(int32_t page);
};

}  // namespace tq
