#pragma once
// One run of the combined register's parts: under the workstation lock, the
// parts of the table are called in order on the calling thread, each by its
// registered name (section 7 by the company's type; sections 4 and 8 with the
// residential-address option); then the part files that exist are listed in
// joining order. A part that fails ends the run: nothing is listed to join,
// and the result names the part and why. The joining itself is the driver's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::registers {

struct RegisterRunResult {
  std::vector<std::string> files;         // part files to join, in order
  std::vector<std::string> notAvailable;  // parts whose procedure is not in this program
  std::string failedPart;                 // the part that failed ("Section "8. Register of Members"")
  std::string failure;                    // and why; both blank when every part did its work
};

RegisterRunResult runRegisterParts(std::string_view companyType, uint8_t residential);

}  // namespace tq::registers
