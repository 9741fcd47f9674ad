/*
 * Runs a gateway communications test and formats its report. RunCommsTest builds a GovTalk
 * GetSubmissionStatus envelope for the current PRESENTERS record and sends it through
 * CommunicateWithCH. It then derives a response line from the outcome code. commsTestReport joins
 * that line, advice chosen by outcome code, and the envelope and answer after both pass through
 * maskSecrets.
 */
#include "main/efiling/comms_test.h"

#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_answer.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_answer.h"
#include "functions/efiling/xml_text.h"
#include "functions/paths/FIXCRLF.h"
#include "main/efiling/status_poll_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace efiling {

std::string commsTestReport(std::string_view presenterId, int32_t outcome, std::string_view response,
                            std::string_view envelope, std::string_view answer) {
  const std::string rule(200, '-');
  std::string r = "XML Comms Test for PresenterID: " + rt::clip(presenterId) + "\r\n\r\nResponse: " +
                  std::string(response) + " (Errorcode: " + std::to_string(outcome) + ")\r\n\r\n";
  if (outcome == 502 || outcome == 606 || outcome == 9821)
    r += "Please check that your \"Presenter ID\" and \"Auth Code\" are entered correctly.\r\n\r\n";
  if (outcome == kOutcomeCommsError)
    r += "The response to the XML request was totally blank. This may be due to internet failure, firewall or "
         "proxy settings.\r\n\r\n";
  // The envelope is masked as it stands, while the answer is masked and then passed through
  // FIXCRLF. A 200-dash rule separates the sections.
  r += rule + "\r\nXML Submitted:\r\n\r\n" + maskSecrets(envelope) + "\r\n\r\n" + rule + "\r\nXML Response:\r\n\r\n" +
       FIXCRLF(maskSecrets(answer));
  return r;
}

}  // namespace efiling

int32_t RunCommsTest(std::string& report, uint8_t hidden) {
  XmlBuffer xml;
  std::string transactionId;
  // The same transactionId string is handed to the header writer and later to CommunicateWithCH.
  xml.append(WriteGovTalkHeader("GetSubmissionStatus", rt::today(), transactionId));
  efiling::writeStatusRequestBody(xml, "", PRE.CHEF_PRESENTERID.clip(),
                                  efiling::commsTestSchema(rt::today(), efiling::testMode()));
  xml.append(WriteGovTalkFooter());
  std::string answer, errorText;
  const int32_t outcome = CommunicateWithCH("Performing Comms Test...", transactionId, xml.text, xml.cutOff, answer,
                                            errorText, hidden, 1);
  std::string response = "OK";
  // On a non-zero outcome the response prefers the GovTalk error text parsed from the answer and
  // falls back to the transport's errorText. For example, a blank answer with no GovTalk error
  // leaves the response as errorText.
  if (outcome != 0) {
    const efiling::XmlAnswer parsed(answer);
    const efiling::GovTalkReading r = efiling::readGovTalk(parsed);
    response = r.hasError ? r.errorText : std::string();
    if (response.empty()) response = errorText;
  }
  // The report shows the envelope exactly as sent (xml.text) next to the raw answer.
  report = efiling::commsTestReport(PRE.CHEF_PRESENTERID.clip(), outcome, response, xml.text, answer);
  return outcome;
}

}  // namespace tq
