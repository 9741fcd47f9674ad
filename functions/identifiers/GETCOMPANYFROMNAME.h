#pragma once
// GETCOMPANYFROMNAME: finds a company by its name or its long name.
#include <cstdint>
#include <string_view>

namespace tq {

// The company's identifier, 0 when none (COMPANY open on the calling thread).
int32_t GETCOMPANYFROMNAME(std::string_view name);

}  // namespace tq
