#pragma once
// The texts of a client authority request: its subject with the Consentry
// reference, its message, and why Consentry may not be available.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// "Form " + form + " requires authorisation (ID#...-...)".
std::string authoritySubject(std::string_view form, int32_t instructionId, uint32_t checksum);

struct AuthorityMessageInput {
  std::string form, companyName, reference, requestText, footer;
  int32_t date = 0, instructionId = 0;
  uint32_t checksum = 0;
};
std::string authorityMessage(const AuthorityMessageInput& in);

// The note at the top of the window, and the one for the first filing of a multi-filing.
std::string authorityNote();
std::string authorityFirstOfMultiNote();

// The reason shown by ClientAuthorityNotAvailable: case 'A', 'B' or 'C'.
std::string consentryNotAvailableText(char which);

}  // namespace tq::efiling
