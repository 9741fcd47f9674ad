/*
 * Reads the GovTalk envelope of a parsed answer into a GovTalkReading. readGovTalk stops with a
 * problem, and kind left as NotGovTalk, at the first structural miss. The misses are: XML that did
 * not parse, a root other than GovTalkMessage, a root outside the configured envelope namespace,
 * or no MessageDetails. Otherwise it copies the trimmed header fields and the first error, locates
 * Body, and decides the kind from the qualifier and the error.
 */
#include "functions/efiling/govtalk_answer.h"

#include "functions/efiling/gateway_settings.h"
#include "runtime/core/text.h"

namespace tq::efiling {

namespace {

std::string trimmed(const std::string& s) { return rt::clip(rt::trimLeft(s)); }

}  // namespace

long errorNumberOf(const std::string& number) {
  const std::string n = trimmed(number);
  // A limit of nine digits keeps std::stol in range; " 8026 " gives 8026, while "8026a", "" and
  // "0" all give 0.
  if (n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stol(n);
}

GovTalkReading readGovTalk(const XmlAnswer& a) {
  GovTalkReading r;
  if (!a.ok()) {
    r.problem = a.problem();
    return r;
  }
  const std::string ns = envelopeNamespace();
  const XmlAnswer::Element root = a.root();
  if (a.localName(root) != "GovTalkMessage") {
    r.problem = "The answer is not a GovTalk message: its root element is \"" + std::string(a.name(root)) + "\".";
    return r;
  }
  // The namespace is compared with the configured envelope namespace, so changing
  // TESSALON_GOVTALK_NAMESPACE changes which answers are accepted.
  if (a.namespaceOf(root) != ns) {
    r.problem = "The answer's GovTalkMessage is in the namespace \"" + a.namespaceOf(root) +
                "\", not in that of the GovTalk envelope (\"" + ns + "\").";
    return r;
  }
  const XmlAnswer::Element details = a.child(a.child(root, ns, "Header"), ns, "MessageDetails");
  if (details == XmlAnswer::kNone) {
    r.problem = "The answer's GovTalk header has no message details.";
    return r;
  }
  r.className = trimmed(a.childText(details, ns, "Class"));
  r.qualifier = trimmed(a.childText(details, ns, "Qualifier"));
  r.function = trimmed(a.childText(details, ns, "Function"));
  // Presence is kept apart from the text so that judgeAnswer can tell an empty TransactionID
  // element from a missing one.
  r.hasTransactionId = a.child(details, ns, "TransactionID") != XmlAnswer::kNone;
  r.transactionId = trimmed(a.childText(details, ns, "TransactionID"));
  r.gatewayTimestamp = trimmed(a.childText(details, ns, "GatewayTimestamp"));
  r.hasResponseEndPoint = a.child(details, ns, "ResponseEndPoint") != XmlAnswer::kNone;
  r.responseEndPoint = trimmed(a.childText(details, ns, "ResponseEndPoint"));

  const XmlAnswer::Element errors = a.child(a.child(root, ns, "GovTalkDetails"), ns, "GovTalkErrors");
  if (const XmlAnswer::Element error = a.child(errors, ns, "Error"); error != XmlAnswer::kNone) {
    r.hasError = true;
    r.errorNumber = trimmed(a.childText(error, ns, "Number"));
    r.errorText = trimmed(a.childText(error, ns, "Text"));
    r.errorRaisedBy = trimmed(a.childText(error, ns, "RaisedBy"));
  }
  r.body = a.child(root, ns, "Body");
  // The element numbered right after Body is taken as its first child, and only when Body has
  // child elements.
  if (r.body != XmlAnswer::kNone && a.hasChildElements(r.body)) r.content = r.body + 1;

  // An error outranks the qualifier, so a "response" carrying an Error is read as Error;
  // qualifiers are compared case-sensitively.
  if (r.qualifier == "error" || r.hasError) {
    r.kind = GovTalkReading::Kind::Error;
  } else if (r.qualifier == "acknowledgement") {
    r.kind = GovTalkReading::Kind::Acknowledgement;
  } else if (r.qualifier == "response") {
    r.kind = GovTalkReading::Kind::Response;
  } else {
    r.kind = GovTalkReading::Kind::Other;
    r.problem = r.qualifier.empty() ? std::string("The answer's GovTalk header has no qualifier.")
                                    : "The answer's GovTalk qualifier \"" + r.qualifier +
                                          "\" is not one the gateway answers with.";
  }
  return r;
}

}  // namespace tq::efiling
