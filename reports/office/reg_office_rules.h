#pragma once
// The rules of the registered office reports apart from the reports: the
// address keys, which companies qualify and why, and the options window's title.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::office {

// Address lines with trailing blanks removed, joined without separators, in upper case.
std::string presenterAddressKey(std::string_view add1, std::string_view add2, std::string_view add3,
                                std::string_view postcode);
std::string registerAddressKey(std::string_view add1, std::string_view add2, std::string_view town,
                               std::string_view county, std::string_view postcode);

struct RegOfficeOptions {
  bool regOffice = true, regMembers = true, showIndicator = true, showFooter = true;
};

struct RegOfficeDecision {
  bool included = false;
  std::string indicator;  // ® when included for its registered office and the indicator is shown
};

// A company without a presenter address is left out; it qualifies by
// registered office (its flag 1, option on) or by register of members (the
// register address matches the presenter's, option on).
RegOfficeDecision regOfficeDecision(const RegOfficeOptions& o, const std::string& presenterKey,
                                    const std::string& registerKey, uint8_t regOfficeFlag);

// The options window's title for the two company boxes.
std::string regOfficeTitle(bool regOffice, bool regMembers);

}  // namespace tq::office
