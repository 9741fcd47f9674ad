/*
 * Turns a raw gateway answer into an AnswerVerdict, and hides secrets in envelope text.
 * judgeAnswer parses the answer once with XmlAnswer and lets readGovTalk classify it. It then
 * picks the outcome and builds the log line, masking the answer with maskSecrets wherever the
 * answer is copied into the log. The masking helpers search a lower-cased copy so that offsets
 * match the original. They overwrite each masked character's first byte with a star and its UTF-8
 * continuation bytes with NUL, and withoutMarks strips the NULs afterwards, so each character ends
 * up as one star.
 */
#include "functions/efiling/gateway_answer.h"

#include "functions/efiling/govtalk_answer.h"
#include "functions/efiling/xml_answer.h"
#include "runtime/core/text_value.h"

namespace tq::efiling {

namespace {

// Lowering only ASCII letters keeps every byte at its offset, which the masking needs because it
// finds tags in the lowered copy and writes into the original.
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
  // Only openings that start before `to` count; a closing tag that is missing or lies past `to`
  // stops the whole scan.
  for (size_t p = lower.find(open, from); p != std::string::npos && p < to; p = lower.find(open, p + 1)) {
    size_t start = p + open.size();
    size_t end = lower.find(close, start);
    if (end == std::string::npos || end > to) break;
    // A byte whose top two bits are 10 is a UTF-8 continuation byte, so a two-byte character
    // becomes "*" plus a NUL that withoutMarks later drops.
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
    // Gateway error numbers and the remaining outcome codes get no fixed key.
    default: return {};
  }
}

AnswerVerdict judgeAnswer(std::string_view answer, std::string_view sentTransactionId, std::string_view logHead,
                          std::string_view ip, std::string_view gatewayAddress, bool noOkLine) {
  AnswerVerdict v;
  const std::string head(logHead), at(ip);
  // An answer that clips to empty ends here, before any parsing.
  if (rt::clip(answer).empty()) {
    v.outcome = kOutcomeEmpty;
    v.logLine = head + ": CH XML eFiling Gateway response was totally blank.\r\nThis may be due to firewall or proxy "
                       "settings.\r\nNB: This process is performing an http post to: " +
                std::string(gatewayAddress) + " [IP Address: " + at + "] ";
    return v;
  }
  // This is checked on the raw text, so "TransactionID" anywhere, even in broken XML, decides
  // between 999994 and the outcomes below.
  const bool mentionsId = answer.find("TransactionID") != std::string_view::npos;
  const std::string noIdLine = head + ": CH XML eFiling Gateway response [IP Address: " + at +
                               "] contains text, but does not contain a valid \"TransactionID\" section.\r\nThe "
                               "actual response was:\r\n" + maskSecrets(answer);
  const XmlAnswer parsed(answer);
  const GovTalkReading r = readGovTalk(parsed);
  auto unrecognised = [&](const std::string& problem) {
    v.outcome = kOutcomeUnrecognised;
    v.errorText = problem;
    v.logLine = head + ": CH XML eFiling Gateway response [IP Address: " + at + "] was not understood: " + problem +
                "\r\nThe actual response was:\r\n" + maskSecrets(answer);
  };
  switch (r.kind) {
    case GovTalkReading::Kind::NotGovTalk:
      // With no "TransactionID" text, the outcome is 999994; with it, broken XML gives 999992 and
      // well-formed XML that is not GovTalk gives 999991.
      if (!mentionsId) {
        v.outcome = kOutcomeNoTransactionId;
        v.errorText = r.problem;
        v.logLine = noIdLine;
      } else if (!parsed.ok()) {
        unrecognised(r.problem);
      } else {
        // XML, but no GovTalk header to carry a TransactionID.
        v.outcome = kOutcomeOtherTransaction;
        v.errorText = r.problem;
        v.logLine = head + ": CH XML eFiling Gateway response [IP Address: " + at +
                    "]: Transaction ID does not match request.\r\n(Sent " + rt::clip(sentTransactionId) +
                    ", Received ";
      }
      return v;
    case GovTalkReading::Kind::Error: {
      // This pairing leaves the verdict at outcome 0 with a blank log line, so a status poll with
      // nothing new logs nothing.
      if (r.errorRaisedBy == "GetSubmissionStatus" && r.errorNumber == "8026") return v;
      const long number = errorNumberOf(r.errorNumber);
      // errorNumberOf gives 0 for a blank, non-digit or over-nine-digit number such as "E12", so
      // such an error is unrecognised rather than a success.
      if (number == 0) {
        unrecognised("The answer is a GovTalk error without a valid error number (\"" + r.errorNumber + "\").");
        return v;
      }
      // The gateway's own number becomes the outcome; for example, an 8026 raised by anything but
      // GetSubmissionStatus gives 8026.
      v.outcome = int32_t(number);
      v.errorText = r.errorText;
      v.logLine = head + ": Error from Companies House XML eFiling Gateway [IP Address: " + at + "]: " +
                  std::to_string(number) + "\r\n" + std::string(23, ' ') + "Error Description: " + v.errorText;
      return v;
    }
    case GovTalkReading::Kind::Other:
      unrecognised(r.problem);
      return v;
    case GovTalkReading::Kind::Acknowledgement:
    case GovTalkReading::Kind::Response:
      break;
  }
  const std::string sent = rt::clip(sentTransactionId);
  // Success needs a non-blank sent ID that exactly matches the trimmed header TransactionID; a
  // blank sent ID never matches.
  if (!sent.empty() && r.hasTransactionId && r.transactionId == sent) {
    // With noOkLine set, the log line stays blank and nothing is logged for the success.
    if (!noOkLine)
      v.logLine = head + ": CH XML eFiling Gateway response  [IP Address: " + at + "]: OK (Transaction ID = " +
                  r.transactionId + ")";
    return v;
  }
  // A header without a TransactionID still gives 999991 when the text mentions "TransactionID"
  // somewhere else.
  if (!r.hasTransactionId && !mentionsId) {
    v.outcome = kOutcomeNoTransactionId;
    v.logLine = noIdLine;
    return v;
  }
  v.outcome = kOutcomeOtherTransaction;
  v.logLine = head + ": CH XML eFiling Gateway response [IP Address: " + at +
              "]: Transaction ID does not match request.\r\n(Sent " + sent + ", Received " + r.transactionId;
  return v;
}

namespace {

// Stars over the Value of every Authentication element.
void maskCredentialIn(std::string& out, const std::string& lower) {
  // Every Authentication element is handled, and each is searched up to its own closing tag, or to
  // the end of the text when that tag is missing.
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

// Only the authentication Value is starred; the CompanyAuthenticationCode stays readable.
std::string maskCredential(std::string_view text) {
  std::string out(text);
  maskCredentialIn(out, lowerAscii(text));
  return withoutMarks(out);
}

std::string maskSecrets(std::string_view text) {
  std::string out(text);
  const std::string lower = lowerAscii(text);
  maskCredentialIn(out, lower);
  // The search covers the whole text, so codes anywhere in the envelope are starred.
  maskElement(out, lower, "CompanyAuthenticationCode", 0, lower.size());
  return withoutMarks(out);
}

}  // namespace tq::efiling
