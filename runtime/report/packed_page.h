#pragma once
// The compact form of a page image that a report run keeps in memory (see
// PageImage::hold): a fraction of the page's own size, so that a long report
// touches little new memory and more of its pages stay out of files. Every
// value comes back exactly: a number that is a whole int32 (not -0) is
// written as a variable-length integer, any other as its 8 bytes; a text's
// font is written only when it differs from the last text's font on the page.
#include <string>
#include <string_view>
#include <utility>

#include "runtime/report/page_image.h"

namespace rt::report {

std::string packPage(const PageImage& page);
// Reads what packPage wrote, and nothing else.
PageImage unpackPage(std::string_view packed);
// The page size (width, height) at the front of a packed page.
std::pair<double, double> packedPageSize(std::string_view packed);

}  // namespace rt::report
