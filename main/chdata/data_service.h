#pragma once
// Requests to the Companies House data services (company details, filing
// history): the envelope, the account and transaction identifier, the post
// and the reading of the answer's result; and the message of a result code.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "functions/efiling/data_service_request.h"

namespace rt::net {
struct Request;
struct Result;
}

namespace tq::chdata {

// Kinds of RequestCompanyData.
using efiling::kCompanyDetails;
using efiling::kFilingHistory;

// Result codes besides the gateway's own error numbers.
inline constexpr const char* kResultCancelled = "999990";
inline constexpr const char* kResultNoTransactionId = "999996";  // no identifier could be taken; nothing posted
inline constexpr const char* kResultTooLong = "999992";          // answer longer than the caller's buffer
inline constexpr const char* kResultOtherId = "999997";
inline constexpr const char* kResultNoId = "999998";
inline constexpr const char* kResultCommsError = "999999";

// Settings of the maker's data-service account (environment, no default):
//   TESSALON_CH_DATA_SENDER_ID, TESSALON_CH_DATA_PASSWORD,
//   TESSALON_CH_PREFIX_ADDRESS (the transaction-prefix page).
std::string makerSenderId();
std::string makerPassword();
std::string prefixAddress();

// The identifier from the first line of the prefix page; blank when either
// half is not a number above 0.
std::string prefixTransactionId(std::string_view firstLine);

// The transaction identifier and account of one request (taken, the own
// account's number advanced and stored, TEMPSTRING set); a blank identifier
// when none could be taken, after telling the user.
struct DataServiceCall {
  std::string transactionId, senderId, password;
};
DataServiceCall takeDataServiceCall();
// The result of what a post brought (as RequestCompanyData): a
// communication error, an answer beyond `capacity` (refused, `response`
// untouched), or the answer's own result as judged by
// efiling::judgeDataServiceAnswer for the message class, with its log line;
// `address` is the gateway's IP address for the log. An answer that is not a
// good one of its class is never success (999997, 999998).
std::string readDataServiceAnswer(std::string_view className, const std::string& transactionId,
                                  const std::string& address, const rt::net::Result& res, std::string& response,
                                  std::size_t capacity);
// Posts a message through a wait window's `post` and reads the result of
// its answer; "999990" when `post` brought nothing (the user cancelled).
using DataServicePost = std::function<std::optional<rt::net::Result>(const rt::net::Request&)>;
std::string postDataService(std::string_view className, const std::string& transactionId, const std::string& message,
                            std::string& response, std::size_t capacity, bool allowProxy,
                            const DataServicePost& post);

// Asks for the details (kind 1) or a filing-history page (kind 2) of a
// company, behind the modal wait window with "Cancel" (999990). The own
// account's number stays advanced whatever the outcome. The response is
// written only when an answer arrives; an answer longer than `capacity` is
// refused. Returns blank on success, else a code.
std::string RequestCompanyData(int kind, std::string& response, std::size_t capacity, std::string_view regNo,
                               std::string_view continuationKey = {});

// The message of a result code ("Cancelled" or "XML Gateway Errorcode n").
void ShowCHError(std::string_view code, std::string_view regNo = {});

}  // namespace tq::chdata
