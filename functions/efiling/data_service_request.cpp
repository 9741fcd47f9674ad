/*
 * Builds the text of data-service request messages by joining strings, with no XML writer.
 * dataServiceEnvelope puts dataServiceHead (the GovTalk header with class, transaction identifier,
 * sender and MD5 value) before a body whose start tag comes from dataServiceBodyStart, then adds
 * the company number and the request's flags and closes the body and root. Each value passed in is
 * clipped of trailing blanks and run through XMLEscape before it is placed; the fixed values are
 * written as they stand. Every line ends with CR LF.
 */
#include "functions/efiling/data_service_request.h"

#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/xml_text.h"
#include "runtime/core/text_value.h"

namespace tq::efiling {

namespace {

const char* const kXsi = "http://www.w3.org/2001/XMLSchema-instance";
const char* const kDsig = "http://www.w3.org/2000/09/xmldsig#";

std::string element(std::string_view tag, std::string_view value) {
  return "<" + std::string(tag) + ">" + std::string(value) + "</" + std::string(tag) + ">";
}

// Pads with leading zeros to twelve characters: 42 gives "000000000042". A number of thirteen or
// more digits is kept whole and unpadded.
std::string twelveDigits(long long n) {
  std::string s = std::to_string(n);
  return std::string(s.size() < 12 ? 12 - s.size() : 0, '0') + s;
}

std::string schemaFolder() { return schemaBase() + "/v1-0/schema/"; }

}  // namespace

// Any kind other than kFilingHistory, an unknown one included, gives "CompanyDetails".
std::string dataServiceClass(int kind) { return kind == kFilingHistory ? "FilingHistory" : "CompanyDetails"; }

std::string dataServiceAuthentication(std::string_view senderId, std::string_view password,
                                      std::string_view transactionId) {
  // Each part is clipped before joining, so trailing blanks in stored fields do not change the
  // hash. The password goes only into the hash and never into the message.
  return GetMD5(rt::clip(senderId) + rt::clip(password) + rt::clip(transactionId));
}

// Account 7 gives "100000000001000000000007": 24 characters when the number has twelve digits or
// fewer.
std::string ownAccountTransactionId(int32_t number) { return "100000000001" + twelveDigits(number); }

std::string dataServiceHead(std::string_view className, bool spacedForms, std::string_view transactionId,
                            std::string_view senderId, std::string_view authenticationValue) {
  // The envelope namespace is used twice: as the default namespace and as the first half of
  // schemaLocation, where it is paired with Egov_ch.xsd in the schema folder.
  const std::string header = envelopeNamespace();
  const std::string lines[] = {
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"") + (spacedForms ? "?>" : " ?>"),
      "<GovTalkMessage xsi:schemaLocation=\"" + header + " " + schemaFolder() + "Egov_ch.xsd\" xmlns=\"" + header +
          "\" xmlns:dsig=\"" + kDsig + "\" xmlns:gt=\"" + govTalkCoreNamespace() + "\" xmlns:xsi=\"" + kXsi + "\"" +
          (spacedForms ? " >" : ">"),
      element("EnvelopeVersion", "1.0"),
      "<Header>",
      "<MessageDetails>",
      element("Class", XMLEscape(rt::clip(className))),
      element("Qualifier", "request"),
      element("TransactionID", XMLEscape(rt::clip(transactionId))),
      "</MessageDetails>",
      "<SenderDetails>",
      "<IDAuthentication>",
      element("SenderID", XMLEscape(rt::clip(senderId))),
      "<Authentication>",
      element("Method", "MD5SIGN"),
      element("Value", XMLEscape(rt::clip(authenticationValue))),
      "</Authentication>",
      "</IDAuthentication>",
      spacedForms ? "<EmailAddress></EmailAddress>" : "<EmailAddress />",
      "</SenderDetails>",
      "</Header><GovTalkDetails>",
      "<Keys/>",
      "</GovTalkDetails>",
  };
  std::string out;
  // Every piece gets CR LF, the closing "</GovTalkDetails>" included, so the caller can append
  // "<Body>" straight after.
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

std::string dataServiceBodyStart(std::string_view bodyElement, std::string_view schemaFile) {
  const std::string ns = dataServiceNamespace();
  return "<" + std::string(bodyElement) + " xmlns=\"" + ns + "\" xmlns:xsi=\"" + kXsi + "\" xsi:schemaLocation=\"" +
         ns + " " + schemaFolder() + std::string(schemaFile) + "\">";
}

std::string dataServiceEnvelope(int kind, std::string_view transactionId, std::string_view senderId,
                                std::string_view authenticationValue, std::string_view number,
                                std::string_view continuationKey) {
  // Any kind but filing history is taken as a details request, and only that request uses the
  // spaced forms of the head.
  const bool details = kind != kFilingHistory;
  const std::string bodyElement = details ? "CompanyDetailsRequest" : "FilingHistoryRequest";
  std::string out = dataServiceHead(dataServiceClass(kind), details, transactionId, senderId, authenticationValue);
  out += "<Body>\r\n" + dataServiceBodyStart(bodyElement, details ? "CompanyDetails.xsd" : "FilingHistory.xsd") +
         "\r\n" + element("CompanyNumber", XMLEscape(rt::clip(number))) + "\r\n";
  if (details) {
    out += element("GiveMortTotals", "1") + "\r\n";
  } else {
    out += element("CapitalDocInd", "1") + "\r\n";
    // A blank or all-blank continuation key leaves the ContinuationKey element out entirely.
    if (!rt::clip(continuationKey).empty())
      out += element("ContinuationKey", XMLEscape(rt::clip(continuationKey))) + "\r\n";
  }
  // Closes the body element, Body and GovTalkMessage in the reverse of the order the head and body
  // start opened them.
  out += "</" + bodyElement + ">\r\n</Body>\r\n</GovTalkMessage>\r\n";
  return out;
}

}  // namespace tq::efiling
