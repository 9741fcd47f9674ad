#pragma once
// Private to runtime/pdf: a PDF file as the PDF library reads it, through a
// block of the file held in memory. The library's own file reader seeks the
// file before each of its small reads; reading a long document that way made
// hundreds of system calls a page.
#include <qpdf/InputSource.hh>

#include <memory>
#include <string>

namespace rt::pdf {

// Opens `path` for reading; throws what the library's own reader throws.
std::shared_ptr<InputSource> openPdfInput(const std::string& path);

}  // namespace rt::pdf
