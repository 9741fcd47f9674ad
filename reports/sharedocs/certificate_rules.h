#pragma once
// The wording of a share certificate: the singular form for one share, the
// holding sentence, the distinctive numbers, the seal or execution line with
// its date, the signing block, the body and the events-log texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::sharedocs::cert {

// For exactly one share, the first "shares" of the description (any case)
// loses its s: "Ordinary shares of 1p each" -> "Ordinary share of 1p each".
std::string singularDescription(std::string_view description, const rt::Decimal& shares);

// "No. of Shares: 1,000" (a number `width` wide with separators, left-justified).
std::string sharesLine(const rt::Decimal& shares, int width);

// "is the registered holder of 1,000 Ordinary shares in the above-named
// Company", or "are the registered holders of ..." for joint holders.
std::string holdingSentence(const rt::Decimal& shares, std::string_view description, bool plural);

// "numbered from 1 to 1,000 inclusive"; one number alone as plain digits
// after "numbered  "; blank when both are 0.
std::string distinctiveNumbers(const rt::Decimal& from, const rt::Decimal& to);

// "Given under the Common Seal of the said Company on 1st March 2024" or
// "Executed by the said Company on ...".
std::string givenLine(bool seal, int32_t date);

struct Signing {
  std::string first, second;  // capacities
  bool firstLine = false, secondLine = false;
};
// The signing choice 0 to 5: none, Director and Secretary, two Directors,
// Secretary only, Director only, Director plus Witness.
Signing signing(int choice);

// "of " and the parts after ", " each, blank ones left out.
std::string commaAddress(std::string_view a1, std::string_view a2, std::string_view a3, std::string_view a4,
                         std::string_view a5);

// The certificate body, lines separated by CR LF.
std::string body(std::string_view address, std::string_view holding, std::string_view numbers,
                 std::string_view paidPerShare);

// "Company Registration No. 01234567", blank without a number.
std::string registrationLine(std::string_view regNo);

// What a manually edited certificate records in the events log.
struct EventTexts {
  std::string description, note;
};
EventTexts eventTexts(std::string_view certNo, std::string_view noShares, std::string_view description,
                      std::string_view paidPerShare, std::string_view holders, std::string_view numbers, bool seal,
                      int signingChoice, std::string_view userLogName);

}  // namespace tq::sharedocs::cert
