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
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/xml_text.h"
#include "functions/messages/GETCH_ERRORTEXT.h"
#include "functions/net/DOWNLOADFILE.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/FIXCRLF.h"
#include "main/chcheck/batch_check_rules.h"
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

std::string setting(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

const char* const kXsi = "http://www.w3.org/2001/XMLSchema-instance";
const char* const kDsig = "http://www.w3.org/2000/09/xmldsig#";

std::string element(std::string_view tag, std::string_view value) {
  return "<" + std::string(tag) + ">" + std::string(value) + "</" + std::string(tag) + ">";
}

std::string twelveDigits(long long n) {
  std::string s = std::to_string(n);
  return std::string(s.size() < 12 ? 12 - s.size() : 0, '0') + s;
}

std::string className(int kind) { return kind == kFilingHistory ? "FilingHistory" : "CompanyDetails"; }

// The own account's next number, taken and stored in one transaction; 0 when
// it cannot be taken.
int32_t takeOwnNumber() {
  rt::Transaction tx({&SUBSCRIPTION}, 5);
  if (!tx.active()) return 0;
  SUBSCRIPTION.clear();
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
  const std::string file = ADDSLASH(GLO::TEMPFOLDER.clip()) + "chtran.txt";
  std::error_code ec;
  std::filesystem::remove(file, ec);
  std::string id;
  const std::string address = prefixAddress();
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

std::string makerSenderId() { return setting("TESSALON_CH_DATA_SENDER_ID"); }
std::string makerPassword() { return setting("TESSALON_CH_DATA_PASSWORD"); }
std::string prefixAddress() { return setting("TESSALON_CH_PREFIX_ADDRESS"); }

std::string dataServiceAuthentication(std::string_view senderId, std::string_view password,
                                      std::string_view transactionId) {
  return GetMD5(rt::clip(senderId) + rt::clip(password) + rt::clip(transactionId));
}

std::string ownAccountTransactionId(int32_t number) { return "100000000001" + twelveDigits(number); }

std::string prefixTransactionId(std::string_view firstLine) {
  std::string a = rt::clip(rt::sub(firstLine, 1, 12)), b = rt::clip(rt::sub(firstLine, 13, 12));
  auto number = [](const std::string& s) -> long long {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoll(s.c_str());
  };
  long long x = number(a), y = number(b);
  if (x <= 0 || y <= 0) return {};
  return twelveDigits(x) + twelveDigits(y);
}

std::string dataServiceHead(std::string_view className, bool spacedForms, std::string_view transactionId,
                            std::string_view senderId, std::string_view authenticationValue) {
  const std::string gt = efiling::govTalkNamespace(), header = gt + "/CM/envelope", core = gt + "/core";
  const std::string schemas = efiling::schemaBase() + "/v1-0/schema/";
  std::string lines[] = {
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"") + (spacedForms ? "?>" : " ?>"),
      "<GovTalkMessage xsi:schemaLocation=\"" + header + " " + schemas + "Egov_ch.xsd\" xmlns=\"" + header +
          "\" xmlns:dsig=\"" + kDsig + "\" xmlns:gt=\"" + core + "\" xmlns:xsi=\"" + kXsi + "\"" +
          (spacedForms ? " >" : ">"),
      element("EnvelopeVersion", "1.0"),
      "<Header>",
      "<MessageDetails>",
      element("Class", className),
      element("Qualifier", "request"),
      element("TransactionID", transactionId),
      "</MessageDetails>",
      "<SenderDetails>",
      "<IDAuthentication>",
      element("SenderID", XMLEscape(rt::clip(senderId))),
      "<Authentication>",
      element("Method", "MD5SIGN"),
      element("Value", authenticationValue),
      "</Authentication>",
      "</IDAuthentication>",
      spacedForms ? "<EmailAddress></EmailAddress>" : "<EmailAddress />",
      "</SenderDetails>",
      "</Header><GovTalkDetails>",
      "<Keys/>",
      "</GovTalkDetails>",
  };
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

std::string dataServiceBodyStart(std::string_view bodyElement, std::string_view schemaFile) {
  const std::string schemas = efiling::schemaBase() + "/v1-0/schema/";
  return "<" + std::string(bodyElement) + " xmlns=\"" + efiling::formsNamespace() + "\" xmlns:xsi=\"" + kXsi +
         "\" xsi:schemaLocation=\"" + efiling::formsNamespace() + " " + schemas + std::string(schemaFile) + "\">";
}

std::string dataServiceEnvelope(int kind, std::string_view transactionId, std::string_view senderId,
                                std::string_view authenticationValue, std::string_view number,
                                std::string_view continuationKey) {
  const bool details = kind != kFilingHistory;
  const std::string bodyElement = details ? "CompanyDetailsRequest" : "FilingHistoryRequest";
  std::string out = dataServiceHead(className(kind), details, transactionId, senderId, authenticationValue);
  out += "<Body>\r\n" + dataServiceBodyStart(bodyElement, details ? "CompanyDetails.xsd" : "FilingHistory.xsd") +
         "\r\n" + element("CompanyNumber", XMLEscape(rt::clip(number))) + "\r\n";
  if (details) {
    out += element("GiveMortTotals", "1") + "\r\n";
  } else {
    out += element("CapitalDocInd", "1") + "\r\n";
    if (!rt::clip(continuationKey).empty())
      out += element("ContinuationKey", XMLEscape(rt::clip(continuationKey))) + "\r\n";
  }
  out += "</" + bodyElement + ">\r\n</Body>\r\n</GovTalkMessage>\r\n";
  return out;
}

DataServiceCall takeDataServiceCall() {
  DataServiceCall call;
  if (!readFirstSubscription()) {
    transactionIdProblem();
    return call;
  }
  if (SUB.USEOWNXMLACCOUNT == 1) {
    const int32_t n = takeOwnNumber();
    if (n <= 0) {
      transactionIdProblem();
      return call;
    }
    call.transactionId = ownAccountTransactionId(n);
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
  TEMPSTRING = call.transactionId;
  return call;
}

namespace {

rt::net::Request dataServiceRequest(const std::string& message, bool allowProxy) {
  rt::net::Request rq;
  rq.url = efiling::gatewayAddress();
  rq.method = rt::net::Method::Post;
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
  if (!res.ok) return kResultCommsError;
  const std::string cls(className);
  if (rt::getIniNumber("preferences", "eFilingDebug", 0, "tessalon.ini") == 1) {
    rt::ui::setClipboardText(rt::clip(FIXCRLF(res.body)));
  }
  if (res.body.size() > capacity) {
    WriteCommsLog("(Output Service: " + cls + ") Companies House \"Output Service\" response [IP Address: " +
                  address + "]: longer than the " + std::to_string(capacity) + " characters that it may hold.");
    return kResultTooLong;
  }
  response = res.body;
  const chcheck::BatchAnswer a = chcheck::judgeBatchAnswer(response, transactionId);
  std::string line;
  if (a.errorCode == kResultNoId) {
    line = "(Output Service: " + cls + ") Unknown Response from Companies House \"Output Service\" [IP Address: " +
           address + "] ";
  } else if (a.errorCode == kResultOtherId) {
    line = "(Output Service: " + cls + ") Companies House \"Output Service\" response [IP Address: " + address +
           "]: Transaction ID does not match request.\r\n(Sent " + transactionId + ", Received " + a.receivedId;
  } else if (!a.errorCode.empty()) {
    line = "(Output Service: " + cls + ") Error from Companies House \"Output Service\" [IP Address: " + address +
           "]: CH Error Code " + a.errorCode + ": " + rt::clip(GETCH_ERRORTEXT(std::atoi(a.errorCode.c_str())));
  } else {
    line = "(Output Service: " + cls + ") Companies House \"Output Service\" response  [IP Address: " + address +
           "]: OK (Transaction ID = " + transactionId + ")";
  }
  WriteCommsLog(line);
  return a.errorCode;
}

std::string postDataService(std::string_view className, const std::string& transactionId, const std::string& message,
                            std::string& response, std::size_t capacity, bool allowProxy,
                            const DataServicePost& post) {
  const std::string address = rt::net::resolveHost(efiling::gatewayHostName());
  const std::optional<rt::net::Result> res = post(dataServiceRequest(message, allowProxy));
  if (!res) return kResultCancelled;
  return readDataServiceAnswer(className, transactionId, address, *res, response, capacity);
}

std::string RequestCompanyData(int kind, std::string& response, std::size_t capacity, std::string_view regNo,
                               std::string_view continuationKey) {
  rt::TableUse companies(COMPANY), subscriptions(SUBSCRIPTION);
  const bool allowProxy = rt::getIniNumber("Proxy", "Use HTTP Proxy", 1, "tessalon.ini") == 1;
  DataServiceWait wait;
  const DataServiceCall call = takeDataServiceCall();
  if (call.transactionId.empty()) return kResultNoTransactionId;
  const std::string message =
      dataServiceEnvelope(kind, call.transactionId, call.senderId,
                          dataServiceAuthentication(call.senderId, call.password, call.transactionId), regNo,
                          continuationKey);
  return postDataService(className(kind), call.transactionId, message, response, capacity, allowProxy,
                         [&wait](const rt::net::Request& rq) { return wait.post(rq); });
}

void ShowCHError(std::string_view code, std::string_view) {
  // A request that could take no transaction identifier has told the user.
  if (rt::clip(code) == kResultNoTransactionId) return;
  const int32_t n = std::atoi(std::string(code).c_str());
  const std::string title = n == 999990 ? std::string("Cancelled") : "XML Gateway Errorcode " + std::to_string(n);
  rt::message(rt::clip(GETCH_ERRORTEXT(n)), title);
}

}  // namespace tq::chdata

namespace tq::chdata {
namespace {

ProcedureRegistration regShowCHError(proc::ShowCHError.view(),
                                     [](const rt::ThreadParameters& p) { ShowCHError(p.p2, p.p1); });

}  // namespace
}  // namespace tq::chdata
