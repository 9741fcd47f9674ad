#pragma once
// One run of the combined register's parts: under the workstation lock, the
// parts of the table are called in order on the calling thread, each by its
// registered name (section 7 by the company's type; sections 4 and 8 with the
// residential-address option); then the part files that exist are listed in
// joining order. The joining itself is the driver's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::registers {

struct RegisterRunResult {
  std::vector<std::string> files;         // part files to join, in order
  std::vector<std::string> notAvailable;  // parts whose procedure is not in this program
};

RegisterRunResult runRegisterParts(std::string_view companyType, uint8_t residential);

}  // namespace tq::registers
