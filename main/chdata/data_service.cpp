/*
 * Prepares, posts and reads Companies House data-service requests. takeDataServiceCall chooses the
 * account and transaction identifier. With the subscription's own gateway account, a number is
 * advanced in SUBSCRIPTION; otherwise the maker's account is used, with an identifier from a
 * downloaded prefix page. RequestCompanyData builds the envelope, postDataService sends it through
 * the wait window, and readDataServiceAnswer turns the reply into a result code and a log line.
 * Failures to get an identifier are reported to the user where they happen, so ShowCHError stays
 * silent for that code.
 */
#include "main/chdata/data_service.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/comms_log.h"
#include "functions/efiling/data_service_answer.h"
#include "functions/efiling/data_service_request.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/xml_answer.h"
#include "functions/messages/GETCH_ERRORTEXT.h"
#include "functions/net/DOWNLOADFILE.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/FIXCRLF.h"
#include "main/chdata/data_service_wait_window.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/net/resolve.h"
#include "runtime/net/transfer.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/clipboard.h"

namespace tq::chdata {

namespace {

// Returns the environment value, or blank when the variable is unset.
std::string dataServiceSetting(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Left-pads with zeros to 12 digits, so 42 becomes "000000000042"; longer numbers are kept whole.
std::string twelveDigits(long long n) {
  std::string s = std::to_string(n);
  return std::string(s.size() < 12 ? 12 - s.size() : 0, '0') + s;
}

// The own account's next number, taken and stored in one transaction; 0 when
// it cannot be taken.
int32_t takeOwnNumber() {
  // Reading, incrementing and putting the number all happen inside the transaction; any failure
  // returns 0 before commit.
  rt::Transaction tx({&SUBSCRIPTION}, 5);
  if (!tx.active()) return 0;
  SUBSCRIPTION.clear();
  // The record used is the one next() returns after set(-1), the same one readFirstSubscription
  // reads.
  if (SUBSCRIPTION.set(-1) != 0 || SUBSCRIPTION.next() != 0) return 0;
  ++SUB.XMLLASTINSTRUCTIONID;
  if (SUBSCRIPTION.put() != 0 || tx.commit() != 0) return 0;
  return SUB.XMLLASTINSTRUCTIONID;
}

bool readFirstSubscription() {
  SUBSCRIPTION.clear();
  return SUBSCRIPTION.set(-1) == 0 && SUBSCRIPTION.next() == 0;
}

void transactionIdProblem() {
  WriteCommsLog("(Output Service: Get Transaction ID) Error obtaining next Transaction ID.");
  rt::message("There was a problem obtaining the next Companies House \"Transaction ID\" - please try again later",
              "Transaction ID Problem", rt::Icon::Exclamation);
}

// The identifier from the maker's prefix page; blank after telling the user.
std::string makerTransactionId() {
  // The old file is removed first, so a failed download cannot leave an earlier identifier to be
  // read.
  const std::string file = ADDSLASH(GLO::TEMPFOLDER.clip()) + "chtran.txt";
  std::error_code ec;
  std::filesystem::remove(file, ec);
  std::string id;
  const std::string address = prefixAddress();
  // Only a download result of 1 counts, and only the page's first line is read.
  if (!address.empty() && DOWNLOADFILE(address, file, 2, 1) == 1) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    id = prefixTransactionId(line);
  }
  if (id.empty()) {
    transactionIdProblem();
    return {};
  }
  WriteCommsLog("(Output Service: Get Transaction ID) Obtained next Transaction ID: " + id);
  return id;
}

}  // namespace

std::string makerSenderId() { return dataServiceSetting("TESSALON_CH_DATA_SENDER_ID"); }
std::string makerPassword() { return dataServiceSetting("TESSALON_CH_DATA_PASSWORD"); }
std::string prefixAddress() { return dataServiceSetting("TESSALON_CH_PREFIX_ADDRESS"); }

std::string prefixTransactionId(std::string_view firstLine) {
  // The two halves are the first twelve and the next twelve characters, each clipped. For example,
  // "000000000123000000000456" gives 123 and 456, which come back padded as the same 24 digits.
  std::string a = rt::clip(rt::sub(firstLine, 1, 12)), b = rt::clip(rt::sub(firstLine, 13, 12));
  auto number = [](const std::string& s) -> long long {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoll(s.c_str());
  };
  long long x = number(a), y = number(b);
  // A half that is empty, contains anything but digits, or is zero gives a blank result, which
  // callers treat as no identifier.
  if (x <= 0 || y <= 0) return {};
  return twelveDigits(x) + twelveDigits(y);
}

DataServiceCall takeDataServiceCall() {
  DataServiceCall call;
  // Without a subscription record, no account can be chosen.
  if (!readFirstSubscription()) {
    transactionIdProblem();
    return call;
  }
  // With the own account, its next stored number becomes the identifier and the subscription's
  // credentials are used; otherwise the maker's prefix page and settings are used.
  if (SUB.USEOWNXMLACCOUNT == 1) {
    const int32_t n = takeOwnNumber();
    if (n <= 0) {
      transactionIdProblem();
      return call;
    }
    call.transactionId = efiling::ownAccountTransactionId(n);
    call.senderId = SUB.XMLUSERID.clip();
    call.password = SUB.XMLPASSWORD.clip();
    WriteCommsLog("(Output Service: Get Transaction ID) Using own XML Gateway Account - Transaction ID: " +
                  call.transactionId);
  } else {
    call.transactionId = makerTransactionId();
    if (call.transactionId.empty()) return call;
    call.senderId = makerSenderId();
    call.password = makerPassword();
  }
  // TEMPSTRING is set only on the paths that took an identifier.
  TEMPSTRING = call.transactionId;
  return call;
}

namespace {

rt::net::Request dataServiceRequest(const std::string& message, bool allowProxy) {
  rt::net::Request rq;
  rq.url = efiling::gatewayAddress();
  rq.method = rt::net::Method::Post;
  // HTTP error statuses do not fail the request, so their bodies are still judged below; the open
  // timeout is 15 seconds.
  rq.headers = {{"Content-Type", "text/xml"}, {"Pragma", "no-cache"}, {"Cache-Control", "No-Cache"}};
  rq.body = message;
  rq.allowProxy = allowProxy;
  rq.openTimeoutMs = 15000;
  rq.failOnHttpError = false;
  return rq;
}

}  // namespace

std::string readDataServiceAnswer(std::string_view className, const std::string& transactionId,
                                  const std::string& address, const rt::net::Result& res, std::string& response,
                                  std::size_t capacity) {
  // When there is no result at all, it is a communication error and `response` is untouched.
  if (!res.ok) return kResultCommsError;
  const std::string cls(className);
  // With eFilingDebug set to 1 in tessalon.ini, the raw answer, with its line ends fixed, goes on
  // the clipboard before any check.
  if (rt::getIniNumber("preferences", "eFilingDebug", 0, "tessalon.ini") == 1) {
    rt::ui::setClipboardText(rt::clip(FIXCRLF(res.body)));
  }
  // An answer that is too long is logged and refused before parsing, and `response` is left
  // unchanged.
  if (res.body.size() > capacity) {
    WriteCommsLog("(Output Service: " + cls + ") Companies House \"Output Service\" response [IP Address: " +
                  address + "]: longer than the " + std::to_string(capacity) + " characters that it may hold.");
    return kResultTooLong;
  }
  const efiling::XmlAnswer parsed(res.body);
  const efiling::DataServiceVerdict v =
      efiling::judgeDataServiceAnswer(parsed, transactionId, efiling::expectationOf(cls));
  // The caller shows what came, also an answer refused.
  response = res.body;
  // Every answer that was judged gets its verdict written to the log.
  WriteCommsLog(efiling::dataServiceLogLine(cls, v, transactionId, address, res.body));
  return v.code;
}

std::string postDataService(std::string_view className, const std::string& transactionId, const std::string& message,
                            std::string& response, std::size_t capacity, bool allowProxy,
                            const DataServicePost& post) {
  // The host is resolved only to give the IP address for the log line.
  const std::string address = rt::net::resolveHost(efiling::gatewayHostName());
  const std::optional<rt::net::Result> res = post(dataServiceRequest(message, allowProxy));
  // An empty result from `post` means the user cancelled in the wait window.
  if (!res) return kResultCancelled;
  return readDataServiceAnswer(className, transactionId, address, *res, response, capacity);
}

std::string RequestCompanyData(int kind, std::string& response, std::size_t capacity, std::string_view regNo,
                               std::string_view continuationKey) {
  rt::TableUse companies(COMPANY), subscriptions(SUBSCRIPTION);
  // Proxy use defaults to on when the setting is absent.
  const bool allowProxy = rt::getIniNumber("Proxy", "Use HTTP Proxy", 1, "tessalon.ini") == 1;
  // The wait window opens here, before the identifier is taken, and lives for the whole request.
  DataServiceWait wait;
  const DataServiceCall call = takeDataServiceCall();
  // Nothing is posted without an identifier, and the user has already been told why.
  if (call.transactionId.empty()) return kResultNoTransactionId;
  const std::string message = efiling::dataServiceEnvelope(
      kind, call.transactionId, call.senderId,
      efiling::dataServiceAuthentication(call.senderId, call.password, call.transactionId), regNo, continuationKey);
  return postDataService(efiling::dataServiceClass(kind), call.transactionId, message, response, capacity,
                         allowProxy,
                         [&wait](const rt::net::Request& rq) { return wait.post(rq); });
}

void ShowCHError(std::string_view code, std::string_view) {
  // A request that could take no transaction identifier has told the user.
  if (rt::clip(code) == kResultNoTransactionId) return;
  // Text that is not a number gives 0; the cancelled code gets the title "Cancelled".
  const int32_t n = std::atoi(std::string(code).c_str());
  const std::string title = n == 999990 ? std::string("Cancelled") : "XML Gateway Errorcode " + std::to_string(n);
  rt::message(rt::clip(GETCH_ERRORTEXT(n)), title);
}

}  // namespace tq::chdata

namespace tq::chdata {
namespace {

// The procedure's second parameter is the code and its first the registration number.
ProcedureRegistration regShowCHError(proc::ShowCHError.view(),
                                     [](const rt::ThreadParameters& p) { ShowCHError(p.p2, p.p1); });

}  // namespace
}  // namespace tq::chdata
