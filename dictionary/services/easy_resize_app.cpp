#include "dictionary/services/easy_resize_app.h"

#include <utility>

#include "runtime/core/ini.h"
#include "runtime/core/text_value.h"

namespace tq {

void EasyResizeApp::FETCH(std::string_view section, std::string_view entry, std::string& value) {
  // The INI reader drops trailing blanks of the default; keep the variable
  // exactly as it was unless the file holds something else.
  std::string read = rt::getIni(section, entry, value, kWindowGeometryIni);
  if (read != rt::clip(value)) value = std::move(read);
}

void EasyResizeApp::FETCH(std::string_view section, std::string_view entry, int32_t& value) {
  value = static_cast<int32_t>(rt::getIniNumber(section, entry, value, kWindowGeometryIni));
}

void EasyResizeApp::UPDATE(std::string_view section, std::string_view entry, std::string_view value) {
  rt::putIni(section, entry, value, kWindowGeometryIni);
}

void EasyResizeApp::UPDATE(std::string_view section, std::string_view entry, int32_t value) {
  rt::putIni(section, entry, static_cast<long long>(value), kWindowGeometryIni);
}

}  // namespace tq
