/*
 * Holds the batch check's rules that need no window: which company is skipped, the number as sent
 * and its test, the transaction id, the request text, the answer's verdict, the step taken after
 * an error code, and the log lines. The window calls them for each company in turn.
 */
#include "main/chcheck/batch_check_rules.h"

#include <algorithm>

#include "dictionary/globals/ch_data.h"
#include "functions/efiling/data_service_answer.h"
#include "functions/efiling/data_service_request.h"
#include "functions/efiling/xml_answer.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::chcheck {

namespace {

// A plain linear comparison; an empty list matches nothing.
bool oneOf(std::string_view code, std::initializer_list<const char*> list) {
  for (const char* c : list)
    if (code == c) return true;
  return false;
}

}  // namespace

bool skipCompany(const BatchCompany& c, const BatchOptions& o) {
  // Any single rule that holds skips the company. For example, a company checked five days ago is
  // skipped when skipCheckedFrom is thirty days back.
  if (c.dontCheck == 1 && !o.includeExcluded) return true;
  if (o.skipCheckedFrom != 0 && c.checked >= o.skipCheckedFrom) return true;
  if (o.skipHidden && c.hidden) return true;
  if (o.skipDormant && c.dormant) return true;
  return false;
}

std::string batchCompanyNumber(std::string_view regNo) {
  // Trimmed and upper-cased before the digit test. "  1234" becomes "00001234", while "sc1234"
  // becomes "SC1234" and is not padded.
  std::string n = rt::upper(rt::clip(rt::trimLeft(regNo)));
  const bool digits = !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && n.size() < 8) n = std::string(8 - n.size(), '0') + n;
  return n;
}

bool validCompanyNumber(std::string_view number) {
  const std::string n = rt::clip(number);
  // Lower-case letters fail this test, which is why batchCompanyNumber upper-cases first.
  return n.size() == 8 && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= 'Z'; });
}

std::string batchTransactionId(int32_t instructionNumber) {
  // Instruction 42 gives "100000000001000000000042".
  return "100000000001" + rt::format(int64_t(instructionNumber), "@n012");
}

std::string companyDetailsRequest(std::string_view number, std::string_view transactionId,
                                  std::string_view senderId, std::string_view password) {
  return efiling::dataServiceEnvelope(efiling::kCompanyDetails, transactionId, senderId,
                                      efiling::dataServiceAuthentication(senderId, password, transactionId), number);
}

BatchAnswer judgeBatchAnswer(std::string_view answer, std::string_view sentId) {
  const efiling::XmlAnswer parsed(answer);
  const efiling::DataServiceVerdict v =
      efiling::judgeDataServiceAnswer(parsed, sentId, efiling::expectationOf("CompanyDetails"));
  // The code is cut to 20 characters, as answered in the window also does.
  return {rt::cut(v.code, 20), v.receivedId, v.problem};
}

ErrorStep errorStep(std::string_view code) {
  // A blank code continues. Every code notFoundCode accepts is also in this list, so a missing
  // company never stops the run.
  if (code.empty() ||
      oneOf(code, {"600", "601", "9001", "700", "701", "703", "9003", "9005", "9007", "9011", "9101", "9201", "9211",
                   "9221", "9212", "9213", "9361", "9362", "9363", "9364", "9501", "9502", "9503", "9511", "9602",
                   "9603", "9604", "9611"}))
    return ErrorStep::Continue;
  if (oneOf(code, {"503", "999999", "999998", "999997"})) return ErrorStep::AskRetry;
  if (oneOf(code, {"500", "501", "502", "602", "603", "604", "605", "5003", "5006", "5007", "5013", "5200", "5201",
                   "7015", "9202", "9203", "9601", "9821", "9983", "9984", "9021"}))
    return ErrorStep::StopUnexpected;
  // Any code in none of the lists stops the run as unavailable.
  return ErrorStep::StopUnavailable;
}

bool notFoundCode(std::string_view code) {
  return oneOf(code, {"600", "601", "9001", "700", "701", "9011", "9101", "9212", "9213", "9502", "9511"});
}

bool fillChData(std::string_view answer) { return efiling::readCompanyDetails(answer, GLO::CH_DATA, false); }

std::string companyLogLine(std::string_view companyName, std::string_view message) {
  // For example: "Acme Ltd\r\n   - message\r\n\r\n".
  return rt::clip(companyName) + "\r\n   - " + rt::clip(message) + "\r\n\r\n";
}

std::string detailLogLine(std::string_view message) { return "   - " + rt::clip(message) + "\r\n\r\n"; }

}  // namespace tq::chcheck
