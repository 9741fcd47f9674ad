/*
 * Turns a fetched message into decisions and texts. referenceIn reads the instruction and checksum
 * back out of a subject, and consentryReference builds that reference with the same fixed widths.
 * replyKind and senderIsOneOf judge a client's reply, and readChAnswer and statusAfterChAnswer
 * turn a Companies House answer's tagged lines into a row and a status. The remaining helpers give
 * the wording for each reply kind, and none of the functions keeps state between calls.
 */
#include "main/efiling/mail_reply_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/net/mime_message.h"

namespace tq::efiling {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return out;
}

// Reads leading decimal digits; text with no digits, or an empty view, gives 0, which referenceIn
// treats as no reference.
int32_t number(std::string_view s) { return int32_t(std::strtol(std::string(s).c_str(), nullptr, 10)); }

const char* kIdMismatch =
    "The ID# reference in the Subject of the reply from the client was different to the ID# in the original "
    "Consentry request.  The reply has been ignored and the status has not been changed.";
const char* kSenderMismatch =
    "The reply did not come from an address the Consentry request was sent to.  The reply has been ignored and "
    "the status has not been changed.";

}  // namespace

// Example: a subject holding "(ID#000000000042-000000000007)" gives instruction 42 and checksum 7,
// because the identifier starts 4 characters after "(" and the checksum 17 after it.
ConsentryReference referenceIn(std::string_view subject) {
  ConsentryReference r;
  const auto at = subject.find("(ID#");
  if (at == std::string_view::npos) return r;
  const std::string id(subject.substr(at + 4, 12));
  // A subject that ends before the checksum gives checksum 0 instead of reading past the end.
  const std::string sum(at + 17 < subject.size() ? subject.substr(at + 17, 12) : std::string_view());
  r.instructionId = number(id);
  r.checksum = uint32_t(std::strtoul(sum.c_str(), nullptr, 10));
  // An identifier of 0, or one with no digits, counts as not found even when "(ID#" is present.
  r.found = r.instructionId != 0;
  return r;
}

std::string consentryReference(int32_t instructionId, uint32_t checksum) {
  char buf[48];
  // Both numbers are zero-padded to 12 digits to match the offsets referenceIn reads, so 42 and 7
  // give "ID#000000000042-000000000007".
  std::snprintf(buf, sizeof buf, "ID#%012d-%012u", instructionId, checksum);
  return buf;
}

std::string replyKind(std::string_view status, std::string_view messageText, uint32_t quotedChecksum,
                      uint32_t storedChecksum) {
  // Only an instruction awaiting authority or already not authorised takes a reply; any other
  // status, compared clipped and without regard to case, makes it "IG".
  const std::string s = upper(rt::clip(status));
  if (s != "AWAITING AUTHORITY" && s != "NOT AUTHORISED") return "IG";
  // "I AGREE" counts only within the first 100 characters, in any case. With it, a quoted checksum
  // that differs from the stored one gives "CF"; without it the reply is "NA".
  if (upper(messageText.substr(0, 100)).find("I AGREE") != std::string::npos)
    return quotedChecksum == storedChecksum ? "AU" : "CF";
  return "NA";
}

bool senderIsOneOf(std::string_view fromLine, const std::vector<std::string>& allowed) {
  const auto from = rt::net::addressesOf(fromLine);
  // Only the first address of the From line is checked, and a line with no address is never
  // allowed.
  if (from.empty()) return false;
  for (auto& list : allowed)
    for (auto& a : rt::net::addressesOf(list))
      if (a == from.front()) return true;
  return false;
}

bool isCompaniesHouseAnswer(std::string_view messageText) {
  const std::string v = GetKeyValueFromText("6110", messageText);
  return v == "10" || v == "99";
}

ChAnswer readChAnswer(std::string_view text) {
  ChAnswer a;
  auto tag = [&](const char* t) { return GetKeyValueFromText(t, text); };
  a.envelopeNumber = number(tag("6103"));
  a.processingStatus = number(tag("1006"));
  // Processing statuses 0, 1, 3 and 5 set the entry type; any other code leaves it empty.
  switch (a.processingStatus) {
    case 0: a.entryType = kEntryAccepted; break;
    case 1: a.entryType = kEntryRejected; break;
    case 3: a.entryType = kEntryPending; break;
    case 5: a.entryType = parkedEntryType(); break;
    default: break;
  }
  if (a.processingStatus == 1) {
    a.rejectCode = tag("1007");
    a.rejectText = tag("1008");
    a.rejectDataIteration = number(tag("1018"));
    a.rejectEnvelopeExceptionCode = tag("6114");
    a.rejectEnvelopeExceptionText = tag("6115");
    a.rejectReference = tag("1610");
    a.rejectExaminerContact = tag("1001");
    a.rejectExaminerComment = tag("1002");
  }
  // Any non-blank tag 6115 marks the answer rejected whatever 1006 said and replaces the reject
  // text; the envelope text is kept to 80 characters.
  const std::string envelopeProblem = tag("6115");
  if (!rt::clip(envelopeProblem).empty()) {
    a.processingStatus = 1;
    a.entryType = kEntryRejected;
    a.rejectText =
        "Problems found with formatting/validation of envelope data - please see \"Instruction Data\" Tab for "
        "details.";
    a.rejectEnvelopeExceptionText = rt::cut(envelopeProblem, 80);
  }
  const std::string d = tag("6108"), t = tag("6109");
  // The date and time are set only when their tags are long enough. The first two, next two and
  // next four characters of 6108 go to makeDate in that order, and three pairs from 6109 go to
  // makeTime; shorter values leave 0.
  if (d.size() >= 8) a.date = rt::makeDate(number(d.substr(0, 2)), number(d.substr(2, 2)), number(d.substr(4, 4)));
  if (t.size() >= 6) a.time = rt::makeTime(number(t.substr(0, 2)), number(t.substr(2, 2)), number(t.substr(4, 2)));
  a.messageOfTheDay = tag("6113");
  return a;
}

std::string statusAfterChAnswer(std::string_view current, int32_t processingStatus, bool& accepted) {
  // Acceptance wins over any current status. Otherwise an instruction already accepted or rejected
  // keeps its status, and codes other than 1, 3 and 5 give an empty string.
  accepted = processingStatus == 0;
  if (accepted) return std::string(kAccepted);
  const std::string now = rt::clip(current);
  if (now == kAccepted || now == kRejected) return now;
  switch (processingStatus) {
    case 1: return std::string(kRejected);
    case 3: return std::string(kPending);
    case 5: return parkedStatus();
    default: return {};
  }
}

std::string ackSubjectPrefix(std::string_view kind) {
  if (kind == "AU") return "Authority received: ";
  if (kind == "IG") return "*** Ignored: ";
  return "*** Problem: ";
}

std::string ackOpening(std::string_view kind, const AckWording& w, bool wrongSender) {
  if (kind == "AU") return w.authorised;
  if (kind == "IG") return w.ignored;
  // Only "CF" names its cause, putting the wrong-sender or unmatched-ID# line before the rejected
  // wording.
  if (kind == "CF") {
    const std::string error =
        wrongSender ? "ERROR: Your reply did not come from the address the request was sent to."
                    : "ERROR: The ID# in the Subject of your reply did not match the email originally sent to you.";
    return error + "\r\n\r\n" + w.rejected;
  }
  return w.rejected;
}

std::string replyNotes(std::string_view kind, bool wrongSender) {
  if (kind != "CF") return {};
  return std::string(wrongSender ? kSenderMismatch : kIdMismatch) + "\r\n\r\n";
}

std::string replyEntryType(std::string_view kind) {
  if (kind == "AU") return "Consentry Received from Client";
  if (kind == "NA") return "Consentry Not Authorised by Client";
  if (kind == "CF") return "Consentry Not Authorised: ID# Not Matched";
  // "IG" and any unknown kind fall through to the ignored entry type.
  return "Consentry from Client Ignored";
}

std::string receivedStamp(int32_t date, int32_t time) {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[48];
  // A month outside 1 to 12 leaves the month name empty instead of indexing past the table.
  const int m = rt::monthOf(date);
  std::snprintf(buf, sizeof buf, "%02d %s %04d %02d:%02d:%02d", rt::dayOf(date), m >= 1 && m <= 12 ? months[m - 1] : "",
                rt::yearOf(date), rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time));
  return buf;
}

}  // namespace tq::efiling
