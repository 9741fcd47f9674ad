#pragma once
// The batch check of all companies without a window: which companies are
// skipped, the company number sent, the company details request, what an
// answer means, how a gateway error number is handled, and the log lines.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::chcheck {

// The options of a run, as the window shows them.
struct BatchOptions {
  bool skipHidden = true;
  bool includeExcluded = false;
  bool skipDormant = false;
  bool detailed = true;
  int32_t skipCheckedFrom = 0;  // companies checked on or after this day are skipped; 0: none
};

// The company's own fields the skip rules read.
struct BatchCompany {
  uint8_t dontCheck = 0, hidden = 0, dormant = 0;
  int32_t checked = 0;
};
bool skipCompany(const BatchCompany& c, const BatchOptions& o);

// The number as sent: upper-cased, all digits padded to eight; valid when
// eight characters each between "0" and "Z".
std::string batchCompanyNumber(std::string_view regNo);
bool validCompanyNumber(std::string_view number);

// "100000000001" and the instruction number as twelve digits.
std::string batchTransactionId(int32_t instructionNumber);

// The company details request of the data services (efiling::
// dataServiceEnvelope): class "CompanyDetails", signed with MD5 of sender,
// password and transaction identifier (the password itself is never sent).
std::string companyDetailsRequest(std::string_view number, std::string_view transactionId,
                                  std::string_view senderId, std::string_view password);

// What an answer carries: the error code ("999998" not a good company
// details answer, "999997" another transaction identifier, the gateway's
// error number, or blank) and why it was refused.
struct BatchAnswer {
  std::string errorCode;
  std::string receivedId;
  std::string problem;
};
BatchAnswer judgeBatchAnswer(std::string_view answer, std::string_view sentId);

// How the run goes on after an error code.
enum class ErrorStep { Continue, AskRetry, StopUnexpected, StopUnavailable };
ErrorStep errorStep(std::string_view code);
// Whether the code means the company number is not known (status 3).
bool notFoundCode(std::string_view code);

// GLO:CH_DATA from a company details answer; false, and the group
// untouched, when the answer is not one.
bool fillChData(std::string_view answer);

// A company line and a detailed-check line of the results log.
std::string companyLogLine(std::string_view companyName, std::string_view message);
std::string detailLogLine(std::string_view message);

}  // namespace tq::chcheck
