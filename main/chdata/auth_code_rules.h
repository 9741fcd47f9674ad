#pragma once
// The company authentication code: what the window shows and allows for the
// code as typed, and the signatory the notification proposes.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::chdata {

struct AuthCodeState {
  std::string code;      // the code kept: capitals, cut at the first character not A-Z or 0-9
  bool refused = false;  // a character was refused (the window beeps)
  std::string status;
  bool printEnabled = false;
  bool registeredEnabled = false;
  bool registered = false;  // the registered mark, cleared for a code of the wrong length
};
AuthCodeState authCodeState(std::string_view typed, bool registered);

// The officer in the DIRECTORS buffer is a serving company secretary (no
// leaving date, even one in the future).
bool servingSecretary();
// The person's forenames and surname; blank when the person is not there.
std::string signatoryName(int32_t personId);
// The last serving company secretary of the company in filed-as order,
// forenames and surname; blank when there is none.
std::string proposedSignatory(int32_t companyId);

}  // namespace tq::chdata
