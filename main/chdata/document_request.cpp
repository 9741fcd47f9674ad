/*
 * Builds and sends the two data-service requests that lead from a filed document's image key to
 * the address of its image, and reads the two answers. RequestDocumentInfo and RequestDocument
 * both go through send, which opens a DocumentWait window, takes the transaction identifier and
 * sender from takeDataServiceCall, derives the authentication value, and posts the message with
 * postDataService, using the window's post as the transfer. documentRequestKeyOf reads the key for
 * the second request out of the first answer, and documentEndPointOf reads the address out of the
 * second answer; the company number and name in the first message come from the GLO globals.
 */
#include "main/chdata/document_request.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/data_service_request.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_answer.h"
#include "functions/efiling/xml_answer.h"
#include "functions/efiling/xml_text.h"
#include "main/chdata/filing_history_rules.h"
#include "main/chdata/data_service.h"
#include "main/chdata/document_wait_window.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chdata {

namespace {

// Both steps pass this to postDataService along with the answer buffer.
constexpr std::size_t kAnswerCapacity = 100000;

// Each element starts on a new line and takes its value as given, so callers escape it first;
// line("ImageKey", "K") gives CRLF followed by <ImageKey>K</ImageKey>.
std::string line(std::string_view tag, std::string_view value) {
  return "\r\n<" + std::string(tag) + ">" + std::string(value) + "</" + std::string(tag) + ">";
}

std::string send(std::string_view cls, bool infoStep, std::string_view key, std::string& answer) {
  rt::TableUse settings(SUBSCRIPTION);
  // The window lives until send returns, so it also closes on the early return for a missing
  // transaction identifier; its post is handed to postDataService by reference.
  DocumentWait wait(infoStep ? 1 : 2);
  const DataServiceCall call = takeDataServiceCall();
  if (call.transactionId.empty()) return kResultNoTransactionId;
  const std::string value = efiling::dataServiceAuthentication(call.senderId, call.password, call.transactionId);
  const std::string message = infoStep ? documentInfoMessage(call.transactionId, call.senderId, value, key)
                                       : documentMessage(call.transactionId, call.senderId, value, key);
  // The document itself may always go through the proxy.
  const bool proxy = !infoStep || rt::getIniNumber("Proxy", "Use HTTP Proxy", 1, "tessalon.ini") == 1;
  return postDataService(cls, call.transactionId, message, answer, kAnswerCapacity, proxy,
                         [&wait](const rt::net::Request& rq) { return wait.post(rq); });
}

}  // namespace

// Only a Response whose content is a DocumentInfo element in the data-service namespace gives a
// key; any other answer gives blank.
std::string documentRequestKeyOf(std::string_view answer) {
  const efiling::XmlAnswer parsed(answer);
  const efiling::GovTalkReading r = efiling::readGovTalk(parsed);
  const std::string ns = efiling::dataServiceNamespace();
  if (r.kind != efiling::GovTalkReading::Kind::Response || r.content == efiling::XmlAnswer::kNone ||
      parsed.localName(r.content) != "DocumentInfo" || parsed.namespaceOf(r.content) != ns)
    return {};
  const std::string key = rt::clip(rt::trimLeft(parsed.childText(r.content, ns, "DocRequestKey")));
  return key.size() > kKeyLimit ? std::string() : key;
}

DocumentEndPoint documentEndPointOf(std::string_view answer) {
  const efiling::XmlAnswer parsed(answer);
  const efiling::GovTalkReading r = efiling::readGovTalk(parsed);
  // Only an answer that is no GovTalk message is turned away here; error answers still report
  // their header's end point.
  if (r.kind == efiling::GovTalkReading::Kind::NotGovTalk) return {};
  return {r.hasResponseEndPoint, r.responseEndPoint};
}

std::string documentInfoMessage(std::string_view transactionId, std::string_view senderId,
                                std::string_view authenticationValue, std::string_view imageKey) {
  // The company name is escaped first and then cut to 200 characters.
  return efiling::dataServiceHead("DocumentInfo", true, transactionId, senderId, authenticationValue) + "\r\n<Body>\r\n" +
         efiling::dataServiceBodyStart("DocumentInfoRequest", "CompanyDocument.xsd") +
         line("CompanyNumber", XMLEscape(GLO::CHDATA_REGNO.clip())) +
         line("CompanyName", rt::clip(rt::cut(XMLEscape(GLO::CHDATA_CONAME.clip()), 200))) +
         line("ImageKey", XMLEscape(rt::clip(imageKey))) + "\r\n</DocumentInfoRequest>\r\n</Body>\r\n</GovTalkMessage>\r\n";
}

std::string documentMessage(std::string_view transactionId, std::string_view senderId,
                            std::string_view authenticationValue, std::string_view docRequestKey) {
  return efiling::dataServiceHead("Document", true, transactionId, senderId, authenticationValue) + "\r\n<Body>\r\n" +
         efiling::dataServiceBodyStart("DocumentRequest", "CompanyDocument.xsd") + line("UserReference", "VARDO") +
         line("DocRequestKey", XMLEscape(rt::clip(docRequestKey))) +
         "\r\n</DocumentRequest>\r\n</Body>\r\n</GovTalkMessage>\r\n";
}

std::string RequestDocumentInfo(std::string_view imageKey, std::string& answer) {
  return send("DocumentInfo", true, imageKey, answer);
}

std::string RequestDocument(std::string_view docRequestKey, std::string& answer) {
  return send("Document", false, docRequestKey, answer);
}

}  // namespace tq::chdata
