#pragma once
// The rights of the main window "Data Exchange" and what they open.
#include <cstdint>
#include <string_view>

namespace tq::exchange {

inline constexpr std::string_view kAccessKey = "DX - Main";
inline constexpr std::string_view kRightsList = "Access|Import|Export";

struct MainRights {
  bool access = false, import = false, exportData = false;
};

// The rights of the answer of the rights library (bit 0 Access, 1 Import, 2 Export).
MainRights rightsFrom(uint32_t allowed);

}  // namespace tq::exchange
