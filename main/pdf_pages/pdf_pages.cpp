#include "main/pdf_pages/pdf_pages.h"

#include <filesystem>

#include "runtime/core/text_value.h"

namespace tq {

int32_t PDFPagesManagerClass::GETFILESIZE() {
  lasterrorcode = 0;
  lasterror.clear();
  const std::string name = rt::clip(filename);
  if (hasDocument() && !name.empty()) {
    // The name is a plain path here, so the listing holds one entry exactly
    // when a regular file of that name exists.
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) {
      auto size = std::filesystem::file_size(name, ec);
      if (!ec && size <= uintmax_t(INT32_MAX)) return int32_t(size);
    }
  }
  lasterrorcode = -1;
  lasterror = "file not found";
  return -1;
}

int32_t PDFPagesManagerClass::REMOVEPAGE(int32_t page) {
  lasterrorcode = 0;
  lasterror.clear();
  // PAGESNUMBER is -1 without an open document.
  if (hasDocument() && page > 0 && PAGESNUMBER() >= page) {
    if (PDFManagerClass::REMOVEPAGE(page) == 0) return 0;
  } else {
    lasterrorcode = -1;
    lasterror = "no such page";
  }
  return lasterrorcode < 0 ? -1 : 0;
}

}  // namespace tq
