#pragma once
// EasyResizeApp: the store in which the window-resize kit keeps the saved size
// and position of resizable windows, the workstation INI file "tq_dct.INI"
// (in the settings folder). Section and entry names are the kit's.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// The INI file of the saved window geometry.
inline constexpr std::string_view kWindowGeometryIni = "tq_dct.INI";

class EasyResizeApp {
 public:
  virtual ~EasyResizeApp() = default;

  // Reads the entry into `value`, with its current value as the default: a
  // missing entry leaves it unchanged.
  virtual void FETCH(std::string_view section, std::string_view entry, std::string& value);
  virtual void FETCH(std::string_view section, std::string_view entry, int32_t& value);

  // Writes the value to the entry.
  virtual void UPDATE(std::string_view section, std::string_view entry, std::string_view value);
  virtual void UPDATE(std::string_view section, std::string_view entry, int32_t value);
};

}  // namespace tq
