#pragma once
// SendXMLData: gathers submissions that the gateway took but never reported on
// (or the highlighted one) into one text file for the software supplier or
// Companies House, with their details, transaction rows and XML (secrets
// masked), and opens the "Email XML data" window with it.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// Acts on the instruction in the thread's EF_LOG_HEADER buffer for "Highlighted".
void SendXMLData();

namespace efiling {

struct SupportFile {
  std::string fileText;  // the file
  std::string mailText;  // the e-mail's text, without its closing count
  int count = 0;         // instructions included
};

// The instructions with envelope numbers from `lower` to `upper`; with
// `onlySubmitted` only those whose status begins "Submitted".
SupportFile buildSupportFile(int32_t lower, int32_t upper, bool onlySubmitted);

// "<practice>_XML_EnvNo_000123.txt" or "<practice>_XML_Outstanding_Submissions.txt",
// with blanks, slashes, control characters and letters from code 192 up made "_".
std::string supportFileName(std::string_view practice, bool single, int32_t envelope);

// The name the practice goes by in the file and subject: the first named presenter.
std::string practiceName();

}  // namespace efiling

}  // namespace tq
