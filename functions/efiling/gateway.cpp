/*
 * Sends a GovTalk envelope to the Companies House gateway by HTTPS POST and turns the reply into
 * an outcome code, log lines and error text. All three CommunicateWithCH overloads lead to
 * communicate. It refuses, before any network use, an envelope that was cut off or that lacks a
 * package reference. It then resolves the gateway's IP for the log, runs the transfer hidden or in
 * a modal wait window, and hands a complete answer to judgeAnswer. A transcript with secrets
 * masked is built along the way and is copied to the clipboard only when the eFilingDebug
 * preference is 1.
 */
#include "functions/efiling/gateway.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/regno/VERIFYCONUMBERFORMAT.h"
#include "functions/efiling/comms_log.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_answer.h"
#include "functions/efiling/xml_text.h"
#include "functions/net/desktop_services.h"
#include "functions/net/wait_window_transfer.h"
#include "functions/paths/FIXCRLF.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "runtime/net/resolve.h"
#include "runtime/net/settings.h"
#include "runtime/net/transfer.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

std::string presenterLabel() {
  // In test mode the label shows the test presenter ID, whatever the PRESENTERS buffer holds.
  if (testMode()) return testPresenterId() + " (Test Presenter ID)";
  return PRE.CHEF_PRESENTERID.clip();
}

std::string transcriptHead(std::string_view presenter, std::string_view email, std::string_view address,
                           std::string_view envelope) {
  // The envelope is put in as given; the caller passes it already masked.
  return "Details of XML Instruction:\r\nPresenter ID:" + std::string(presenter) + "\r\nPresenter email: " +
         std::string(email) + "\r\nHTTPS Post to:" + std::string(address) + "\r\n\r\n--- XML Submission ---\r\n\r\n" +
         std::string(envelope);
}

}  // namespace efiling

namespace {

using namespace rt::ui;

constexpr size_t kAnswerLimit = 50000;
constexpr size_t kTranscriptLimit = 2500000;
constexpr int NO_WINDOW = -1;

rt::net::Request gatewayRequest(const std::string& body) {
  rt::net::Request rq;
  rq.url = efiling::gatewayAddress();
  rq.method = rt::net::Method::Post;
  rq.headers = {{"Content-Type", "text/xml"}, {"Pragma", "no-cache"}, {"Cache-Control", "No-Cache"}};
  rq.body = body;
  rq.allowProxy = rt::net::httpsProxyAllowed();
  rq.openTimeoutMs = 12000;
  rq.inactivityTimeoutMs = 90000;
  rq.failOnHttpError = false;
  return rq;
}

// Waits for the transfer, in the wait window unless hidden; empty when cancelled.
std::optional<rt::net::Result> runTransfer(const rt::net::Request& rq, std::string_view prompt, bool hidden) {
  // The hidden path has no window and no Cancel button. It waits only for network events addressed
  // to NO_WINDOW and always returns a result, so only the window path can come back empty.
  if (hidden) {
    rt::net::AsyncTransfer transfer;
    transfer.start(rq, rt::thisThread(), NO_WINDOW);
    for (;;) {
      auto e = rt::waitEvent([](const rt::Event& e) {
        return e.window == NO_WINDOW && (e.code == rt::net::EVENT_NET_DONE || e.code == rt::net::EVENT_NET_PROGRESS);
      });
      // When no event matches, the loop waits again.
      if (!e) continue;
      if (e->code == rt::net::EVENT_NET_PROGRESS) {
        transfer.progress();
        continue;
      }
      return transfer.result();
    }
  }
  // The prompt is copied into a local string because the text control is bound to it with
  // use(text), and the string must outlive the wait window.
  std::string text(prompt);
  Window w("Communicating with Companies House", "CommunicateWithCH");
  w.at({0, 0, 200, 74}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Image, GATEWAYWAIT_PICTURE, "wait.gif", {6, 6, 24, 24});
  w.add(Kind::Text, GATEWAYWAIT_PROMPT, "", {36, 6, 158, 40}).use(text).flags(CF_READONLY);
  w.add(Kind::Button, GATEWAYWAIT_CANCEL, "Cancel", {75, 54, 50, 14}).flags(CF_CANCEL);
  w.open();
  return runInWaitWindow(w, rq, GATEWAYWAIT_CANCEL);
}

int32_t communicate(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                    bool envelopeCutOff, size_t answerCapacity, std::string& answer, std::string& errorText,
                    uint8_t hidden, uint8_t noOkLine);

// The message class of our own envelope, for the log lines.
std::string envelopeClass(const std::string& envelope) {
  const size_t header = envelope.find("<Header>");
  // The search for Class starts at "<Header>" when there is one. 7 is the length of "<Class>", so
  // "<Class>CompanyDetails</Class>" gives "CompanyDetails".
  const size_t open = envelope.find("<Class>", header == std::string::npos ? 0 : header);
  if (open == std::string::npos) return {};
  const size_t close = envelope.find("</Class>", open);
  return close == std::string::npos ? std::string() : rt::clip(envelope.substr(open + 7, close - open - 7));
}

}  // namespace

namespace efiling {

bool lacksPackageReference(std::string_view envelope) {
  const XmlAnswer document(envelope);
  // An envelope that does not parse is not held back here.
  if (!document.ok()) return false;
  for (XmlAnswer::Element e = 0; e < document.size(); ++e) {
    // Only the first FormHeader decides. An envelope without a FormHeader counts as having a
    // reference.
    if (document.localName(e) != "FormHeader") continue;
    // Jumping to subtreeEnd(c) skips each child's own descendants, so only direct children of
    // FormHeader are looked at.
    for (XmlAnswer::Element c = e + 1; c < document.subtreeEnd(e); c = document.subtreeEnd(c))
      if (document.localName(c) == "PackageReference" && !rt::clip(rt::trimLeft(document.value(c))).empty())
        return false;
    return true;
  }
  return false;
}

}  // namespace efiling

std::string CheckCoNumberFormat() { return VERIFYCONUMBERFORMAT(COM.REGNO.clip()); }

int32_t CommunicateWithCH(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                          std::string& answer, std::string& errorText, uint8_t hidden, uint8_t noOkLine) {
  // Not cut off, with the default answer capacity kAnswerLimit.
  return CommunicateWithCH(prompt, transactionId, envelope, false, answer, errorText, hidden, noOkLine);
}

int32_t CommunicateWithCH(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                          bool envelopeCutOff, std::string& answer, std::string& errorText, uint8_t hidden,
                          uint8_t noOkLine) {
  return communicate(prompt, transactionId, envelope, envelopeCutOff, kAnswerLimit, answer, errorText, hidden,
                     noOkLine);
}

int32_t CommunicateWithCH(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                          size_t answerCapacity, std::string& answer, std::string& errorText, uint8_t hidden) {
  // With an explicit capacity, noOkLine is always 0.
  return communicate(prompt, transactionId, envelope, false, answerCapacity, answer, errorText, hidden, 0);
}

namespace {

int32_t communicate(std::string_view prompt, std::string_view transactionId, std::string_view envelope,
                    bool envelopeCutOff, size_t answerCapacity, std::string& answer, std::string& errorText,
                    uint8_t hidden, uint8_t noOkLine) {
  // An envelope kept in the log carries its credential masked: it goes out whole.
  const std::string body = withPresenterCredential(rt::clip(envelope));
  // The class is read from the body that goes out, after the credential is filled in.
  const std::string className = envelopeClass(body);
  const std::string presenter = efiling::presenterLabel();
  const std::string address = efiling::gatewayAddress();
  const std::string head = "(XML: " + className + ") CH Presenter ID " + presenter;
  answer.clear();
  errorText.clear();

  // Checked first, so no transfer takes place and `answer` stays empty.
  if (envelopeCutOff) {
    WriteCommsLog(head + ": The XML document is longer than its buffer allows and was cut off; it was not sent to "
                         "the CH XML eFiling Gateway " + address);
    return efiling::kOutcomeCommsError;
  }

  if (efiling::lacksPackageReference(body)) {
    errorText = efiling::kNoPackageReferenceText;
    WriteCommsLog(head + ": The form carries no e-filing package reference; it was not sent to the CH XML eFiling "
                         "Gateway " + address);
    // The message box appears only when the exchange is not hidden; the log line is written either
    // way.
    if (!hidden) rt::message(efiling::kNoPackageReferenceText, "Companies House eFiling", rt::Icon::Exclamation);
    return efiling::kOutcomeCommsError;
  }

  // The IP is resolved before the transfer, only for the log lines and the transcript.
  const std::string ip = rt::net::resolveHost(efiling::gatewayHostName());
  std::string transcript =
      efiling::transcriptHead(presenter, PRE.CHEF_SMTP_FROMEMAIL.clip(), address, efiling::maskSecrets(body));

  // The outcome stays cancelled when the wait window returns nothing; no log line is written in
  // that case.
  int32_t outcome = efiling::kOutcomeCancelled;
  auto result = runTransfer(gatewayRequest(body), prompt, hidden != 0);
  if (result) {
    if (!result->ok) {
      outcome = efiling::kOutcomeCommsError;
      WriteCommsLog(head + ": Error communicating with CH XML eFiling Gateway [IP Address: " + ip + "]" +
                    (result->errorText.empty() ? std::string() : " - " + result->errorText));
      transcript += "\r\n\r\n--- Error communicating with CH XML eFiling Gateway [IP Address: " + ip + "]";
    } else {
      // The answer is cut to the capacity. The transcript gets a masked copy, while the caller
      // gets the answer as received.
      answer = result->body.substr(0, answerCapacity);
      transcript += "\r\n\r\n--- XML Response ---\r\n\r\n" + efiling::maskSecrets(answer);
      // This check applies only to capacities other than kAnswerLimit. With the default, a longer
      // answer is cut to 50000 characters and still judged.
      if (answerCapacity != kAnswerLimit && result->body.size() > answerCapacity) {
        // A cut answer would be read as if Companies House had sent less than it did.
        outcome = efiling::kOutcomeUnrecognised;
        errorText = "The response is longer than " + std::to_string(answerCapacity) +
                    " characters and was not used.";
        WriteCommsLog(head + ": Response from CH XML eFiling Gateway [IP Address: " + ip + "] longer than " +
                      std::to_string(answerCapacity) + " characters; not used");
      } else {
        auto verdict = efiling::judgeAnswer(answer, transactionId, head, ip, address, noOkLine != 0);
        outcome = verdict.outcome;
        errorText = verdict.errorText;
        // An empty log line from judgeAnswer means nothing is written to the communications log.
        if (!verdict.logLine.empty()) WriteCommsLog(verdict.logLine);
      }
    }
  }
  // The preference is read after every exchange. The transcript is cut to 2500000 characters and
  // passed through FIXCRLF before it goes to the clipboard.
  if (rt::getIniNumber("preferences", "eFilingDebug", 0, "tessalon.ini") == 1) {
    if (transcript.size() > kTranscriptLimit) transcript.resize(kTranscriptLimit);
    desktop::copyToClipboard(FIXCRLF(transcript));
  }
  return outcome;
}

}  // namespace

}  // namespace tq
