#include "functions/efiling/gateway_answer.h"

#include <cstdlib>

#include "functions/efiling/xml_text.h"
#include "runtime/core/text_value.h"

namespace tq::efiling {

namespace {

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// Stars over the content of every `<name>...</name>` found (letter case
// ignored) between `from` and `to` of `text`.
void maskElement(std::string& text, const std::string& lower, std::string_view name, size_t from, size_t to) {
  const std::string open = "<" + lowerAscii(name) + ">", close = "</" + lowerAscii(name) + ">";
  for (size_t p = lower.find(open, from); p != std::string::npos && p < to; p = lower.find(open, p + 1)) {
    size_t start = p + open.size();
    size_t end = lower.find(close, start);
    if (end == std::string::npos || end > to) break;
    for (size_t i = start; i < end; ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) text[i] = '*';
      else text[i] = '\0';
  }
}

}  // namespace

std::string standardMessageKey(int32_t outcome) {
  switch (outcome) {
    case kOutcomeOk: return "efile_ok";
    case kOutcomeCancelled: return "efile_cancelled";
    case kOutcomeOtherTransaction: return "efile_tx_id";
    case kOutcomeUnrecognised: return "efile_unrecog";
    case kOutcomeCommsError: return "efile_problem";
    default: return {};
  }
}

AnswerVerdict judgeAnswer(std::string_view answer, std::string_view sentTransactionId, std::string_view logHead,
                          std::string_view ip, std::string_view gatewayAddress, bool noOkLine) {
  AnswerVerdict v;
  const std::string head(logHead), at(ip);
  if (rt::clip(answer).empty()) {
    v.outcome = kOutcomeEmpty;
    v.logLine = head + ": CH XML eFiling Gateway response was totally blank.\r\nThis may be due to firewall or proxy "
                       "settings.\r\nNB: This process is performing an http post to: " +
                std::string(gatewayAddress) + " [IP Address: " + at + "] ";
    return v;
  }
  if (!GetXMLElementValue(answer, "Error", "GovTalkErrors", "", "", 1).empty()) {
    const std::string raisedBy = GetXMLElementValue(answer, "RaisedBy", "Error", "", "", 1);
    const std::string number = GetXMLElementValue(answer, "Number", "Error", "", "", 1);
    if (raisedBy == "GetSubmissionStatus" && number == "8026") return v;
    v.outcome = int32_t(std::strtol(number.c_str(), nullptr, 10));
    v.errorText = GetXMLElementValue(answer, "Text", "Error", "", "", 1);
    v.logLine = head + ": Error from Companies House XML eFiling Gateway [IP Address: " + at + "]: " + number +
                "\r\n" + std::string(23, ' ') + "Error Description: " + v.errorText;
    return v;
  }
  const std::string received = GetXMLElementValue(answer, "TransactionID", "", "", "", 1);
  const std::string sent = rt::clip(sentTransactionId);
  if (!sent.empty() && received == sent) {
    if (!noOkLine)
      v.logLine = head + ": CH XML eFiling Gateway response  [IP Address: " + at + "]: OK (Transaction ID = " +
                  received + ")";
    return v;
  }
  if (answer.find("TransactionID") == std::string_view::npos) {
    v.outcome = kOutcomeNoTransactionId;
    v.logLine = head + ": CH XML eFiling Gateway response [IP Address: " + at +
                "] contains text, but does not contain a valid \"TransactionID\" section.\r\nThe actual response "
                "was:\r\n" +
                maskSecrets(answer);
    return v;
  }
  v.outcome = kOutcomeOtherTransaction;
  v.logLine = head + ": CH XML eFiling Gateway response [IP Address: " + at +
              "]: Transaction ID does not match request.\r\n(Sent " + sent + ", Received " + received;
  return v;
}

namespace {

// Stars over the Value of every Authentication element.
void maskCredentialIn(std::string& out, const std::string& lower) {
  for (size_t p = lower.find("<authentication>"); p != std::string::npos;
       p = lower.find("<authentication>", p + 1)) {
    size_t end = lower.find("</authentication>", p);
    maskElement(out, lower, "Value", p, end == std::string::npos ? lower.size() : end);
  }
}

// Continuation bytes of masked characters were marked with NUL: drop them.
std::string withoutMarks(const std::string& out) {
  std::string clean;
  clean.reserve(out.size());
  for (char c : out)
    if (c != '\0') clean += c;
  return clean;
}

}  // namespace

std::string maskCredential(std::string_view text) {
  std::string out(text);
  maskCredentialIn(out, lowerAscii(text));
  return withoutMarks(out);
}

std::string maskSecrets(std::string_view text) {
  std::string out(text);
  const std::string lower = lowerAscii(text);
  maskCredentialIn(out, lower);
  maskElement(out, lower, "CompanyAuthenticationCode", 0, lower.size());
  return withoutMarks(out);
}

}  // namespace tq::efiling
