#pragma once
// The GovTalk envelope of an answer, read as the envelope's schema places
// it: the root GovTalkMessage in the envelope's namespace, the message
// details of its Header, the errors of its GovTalkDetails and the content of
// its Body. What the answer is (an acknowledgement, a response, an error) is
// told by the header's Qualifier and by the errors alone; a TransactionID or
// an error found anywhere else counts for nothing.
#include <string>

#include "functions/efiling/xml_answer.h"

namespace tq::efiling {

struct GovTalkReading {
  enum class Kind {
    NotGovTalk,       // not XML, or not a GovTalk message (see `problem`)
    Acknowledgement,  // Qualifier "acknowledgement"
    Response,         // Qualifier "response"
    Error,            // Qualifier "error", or an Error in GovTalkErrors
    Other,            // any other Qualifier (see `problem`)
  };
  Kind kind = Kind::NotGovTalk;
  std::string problem;

  // Of Header/MessageDetails.
  std::string className, qualifier, function, transactionId, gatewayTimestamp, responseEndPoint;
  bool hasTransactionId = false, hasResponseEndPoint = false;

  // The first Error of GovTalkDetails/GovTalkErrors.
  bool hasError = false;
  std::string errorNumber, errorText, errorRaisedBy;

  XmlAnswer::Element body = XmlAnswer::kNone;     // Body
  XmlAnswer::Element content = XmlAnswer::kNone;  // the first element inside Body
};

GovTalkReading readGovTalk(const XmlAnswer& answer);

// An error number as the gateway sends it: digits only and above 0; 0 when
// it is anything else.
long errorNumberOf(const std::string& number);

}  // namespace tq::efiling
