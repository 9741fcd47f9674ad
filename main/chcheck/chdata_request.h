#pragma once
// The company data request of the detailed check: one GovTalk message of
// class "CompanyDataRequest" asking Companies House for everything it holds
// about a company at a date, posted through the e-filing transport; every
// failure is told to the user (unless silent) and gives an empty answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::chcheck {

// The two rule sets of the check: from 1 October 2009 (and in the test
// gateway mode) and before it. They differ in data only.
enum class Rules { Current, Before2009 };

// The rule set of a check date (0: today).
Rules rulesOf(int32_t checkDate);

// What the check keeps of an answer: a longer one is refused, never cut.
size_t responseCapacity(Rules rules);

// The registration number as sent: a number as eight digits with leading
// zeros, anything else upper-cased.
std::string requestCompanyNumber(std::string_view regNo);

// The body of the request: the root element with the CompanyData schema of
// the rule set, the number, the code (left out when empty) and MadeUpDate as
// yyyy-mm-dd.
std::string WriteCompanyDataRequest(std::string_view regNo, std::string_view authCode, int32_t checkDate,
                                    Rules rules = Rules::Current);

// A failure message of the request: title, text and whether "Details..." is offered.
struct RequestFailure {
  std::string title, text;
  bool details = true;
};
RequestFailure requestFailure(int32_t code, std::string_view errorText);
std::string blankResponseText(Rules rules);

// The request for the company: reads it into the thread's COMPANY buffer,
// chooses the presenter, sends the message and returns the answer, or an
// empty text on any failure (told unless `silent`). A company whose presenter
// is missing is not sent with blank credentials: the user is told which
// presenter is missing.
std::string GetCHCompanyData(int32_t companyId, int32_t checkDate, std::string_view authCode, uint8_t silent,
                             Rules rules = Rules::Current);

// The answer of GetCHCompanyData made ready for parsing: line ends CR LF,
// trailing blanks cut. In debug mode (GLO:XML_MODE 3) under the current rules
// the test data file "_chd_xml.txt" of the data folder, when there is one,
// replaces a successful answer. Empty when the request failed.
std::string FetchCHData(int32_t companyId, int32_t checkDate, std::string_view authCode, uint8_t silent,
                        Rules rules = Rules::Current);

// Where the test data file is looked for.
std::string testDataFilePath();

}  // namespace tq::chcheck
