#pragma once
// WRITEPDF_PASSWORD: rewrites a PDF with an open password (user and owner,
// every permission, 128-bit key) and, when given, a diagonal text watermark on
// every page.
#include <cstdint>
#include <string_view>

namespace tq {

// 0 when the file was rewritten; 1 when it cannot be read (for instance it
// already carries a password) and is left unchanged. A blank password or
// watermark is not applied. The file is replaced in one step by a fully
// written work file.
uint8_t WRITEPDF_PASSWORD(std::string_view fileName, std::string_view password, std::string_view watermark = {});

}  // namespace tq
