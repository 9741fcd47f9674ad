#pragma once
// Filing by e-mail: the tagged-line header and trailer that frame a form body
// sent to Companies House, the reading of tagged lines in their answers, and
// the mail settings of the installation (environment, read when asked for):
//   TESSALON_CH_EMAIL_PACKAGE_REF  live package reference of e-mail filing (4 characters)
//   TESSALON_CH_EMAIL_SENDER       the address Companies House answers from
//                                  (default GLO:CH_EMAILADDRESS)
//   TESSALON_CH_CAC_ADDRESS        the mailbox for bulk authentication code requests
//                                  (default GLO:CH_EMAILADDRESS)
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// The ten header lines for the presenter in the thread's PRESENTERS buffer.
std::string EmailFilingHeader(int32_t envelopeNumber, int32_t date, int32_t time);
// "6199=END" CR LF.
std::string EmailFilingTrailer();

// The value after the first "key=" in the text's first 50000 characters, up to
// the next CR or LF (at most 1000 characters); blank when the key is blank,
// missing, or no line end follows.
std::string GetKeyValueFromText(std::string_view key, std::string_view text);

namespace efiling {

struct EmailHeaderInput {
  std::string presenterId, authenticationCode, packageReference;
  int32_t envelopeNumber = 0, date = 0, time = 0;
};
std::string emailFilingHeader(const EmailHeaderInput& in);

// The live reference, or "0011" when the command line holds "/CHTEST" or "/CHPARSER".
std::string emailPackageReference();

// An e-mail filing (a text that begins with the tagged header) whose package
// reference line 6102 is blank or missing: it is never sent, and the send
// and receive cycle tells why with this text in the communications log.
bool lacksEmailPackageReference(std::string_view filing);
inline constexpr const char* kNoEmailPackageReferenceText =
    "This form was not sent to Companies House: the e-mail filing package reference of this workstation is "
    "blank. Companies House needs the package reference in every form it receives. Please set it up (the "
    "TESSALON_CH_EMAIL_PACKAGE_REF setting) and file the form again.";
std::string chSenderAddress();
std::string cacRequestAddress();

}  // namespace efiling

}  // namespace tq
