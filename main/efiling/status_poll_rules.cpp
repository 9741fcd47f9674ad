/*
 * Builds and reads the XML of a submission status poll without touching the gateway or the log.
 * The three schema choosers compare today's date with secondSchemasDate() to pick a schema path,
 * and the two body writers put that path into the root element's schemaLocation. readStatusPage
 * turns one gateway answer into a StatusPage of reported statuses, its TransactionID and any
 * problem text. effectOf maps each reported StatusCode to what it does to the instruction and its
 * new log row, and statusPageLine formats the log line for one page of results.
 */
#include "main/efiling/status_poll_rules.h"

#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/govtalk_answer.h"
#include "functions/efiling/xml_answer.h"
#include "functions/efiling/xml_text.h"
#include "runtime/core/text_value.h"

namespace tq::efiling {

// Test mode forces the later schema folder even before the switch date; on the switch date itself
// the later path is already chosen.
std::string statusRequestSchema(int32_t today, bool testMode) {
  return today >= secondSchemasDate() || testMode ? "/v2-1/schema/forms/GetSubmissionStatus-v2-5.xsd"
                                                  : "/v1-0/schema/forms/GetSubmissionStatus-v1-1.xsd";
}

// Has no test-mode override, so in test mode before the switch date the request and its
// acknowledgement name schemas from different folders.
std::string statusAckSchema(int32_t today) {
  return today < secondSchemasDate() ? "/v1-0/schema/forms/GetStatusAck-v1-1.xsd"
                                     : "/v2-1/schema/forms/GetStatusAck-v1-1.xsd";
}

std::string commsTestSchema(int32_t today, bool testMode) {
  return today >= secondSchemasDate() || testMode ? "/v2-1/schema/forms/GetSubmissionStatus-v1-1.xsd"
                                                  : "/v1-0/schema/forms/GetSubmissionStatus-v1-1.xsd";
}

namespace {

// The result starts with a space so it can follow the element name directly; schemaLocation pairs
// the namespace with schemaBase() followed by the path, e.g. "<ns> <base>/x.xsd".
std::string formsAttributes(std::string_view schemaPath) {
  const std::string ns = formsNamespace();
  return " xmlns=\"" + ns + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns +
         " " + schemaBase() + std::string(schemaPath) + "\"";
}

}  // namespace

void writeStatusRequestBody(XmlBuffer& xml, std::string_view submissionNumber, std::string_view presenterId,
                            std::string_view schemaPath) {
  WriteXMLElement(xml, 0, 1, "", "GetSubmissionStatus" + formsAttributes(schemaPath), 1, 2);
  // A blank or all-space number leaves SubmissionNumber out, so the request names only the
  // presenter.
  if (!rt::clip(submissionNumber).empty()) WriteXMLElement(xml, 6, 0, submissionNumber, "SubmissionNumber", 0, 3);
  WriteXMLElement(xml, 32, 0, presenterId, "PresenterID", 0, 3);
  // The closing tag is written as an element named "/GetSubmissionStatus", so this call must stay
  // paired with the opening one around the children.
  WriteXMLElement(xml, 0, 1, "", "/GetSubmissionStatus", 1, 2);
}

void writeStatusAckBody(XmlBuffer& xml, int32_t today) {
  WriteXMLElement(xml, 0, 1, "", "StatusAck" + formsAttributes(statusAckSchema(today)), 1, 2);
  WriteXMLElement(xml, 0, 1, "", "/StatusAck", 1, 2);
}

StatusPage readStatusPage(std::string_view answer) {
  StatusPage page;
  const XmlAnswer parsed(answer);
  const GovTalkReading r = readGovTalk(parsed);
  page.transactionId = r.transactionId;
  // The TransactionID is copied before this check, so even an unreadable answer keeps it for the
  // log line; such an answer returns no statuses and the reader's problem text.
  if (r.kind == GovTalkReading::Kind::NotGovTalk || r.kind == GovTalkReading::Kind::Other) {
    page.problem = r.problem;
    return page;
  }
  // A GovTalk error, or a body with no content element, yields an empty page with no problem text.
  if (r.kind == GovTalkReading::Kind::Error || r.content == XmlAnswer::kNone) return page;
  const std::string ns = formsNamespace();
  // Both the local name and the namespace must match; a SubmissionStatus in any other namespace is
  // reported as a problem.
  if (parsed.localName(r.content) != "SubmissionStatus" || parsed.namespaceOf(r.content) != ns) {
    page.problem = "The answer's body holds \"" + std::string(parsed.name(r.content)) + "\" in the namespace \"" +
                   parsed.namespaceOf(r.content) + "\", not a SubmissionStatus of \"" + ns + "\".";
    return page;
  }
  // Status children are fetched by 1-based index. The only exit is a Status whose SubmissionNumber
  // reads blank, so a Status lacking that field ends the page even if more Status elements follow
  // it.
  for (int j = 1;; ++j) {
    const XmlAnswer::Element status = parsed.child(r.content, ns, "Status", j);
    // Each field is looked up anywhere below the Status rather than only as a direct child,
    // trimmed, then cut to its limit; a missing field reads as an empty string.
    auto read = [&](const char* name, size_t limit) {
      const XmlAnswer::Element e = parsed.descendant(status, ns, name);
      return e == XmlAnswer::kNone ? std::string() : rt::cut(rt::clip(parsed.value(e)), limit);
    };
    ReportedStatus s;
    s.submissionNumber = read("SubmissionNumber", 20);
    if (s.submissionNumber.empty()) break;
    s.statusCode = read("StatusCode", 50);
    s.companyNumber = read("CompanyNumber", 20);
    s.rejectCode = read("RejectCode", 20);
    s.description = read("Description", 1000);
    s.instanceNumber = read("InstanceNumber", 20);
    s.telephone = read("Telephone", 200);
    s.comment = read("Comment", 1000);
    page.statuses.push_back(std::move(s));
  }
  return page;
}

// The code is trimmed first, so "ACCEPT " counts as ACCEPT. Only ACCEPT sets the acceptance flag.
// Any other code returns the defaults: blank status (instruction unchanged), empty entry type and
// processing status -1.
StatusEffect effectOf(std::string_view statusCode) {
  const std::string code = rt::clip(statusCode);
  if (code == "ACCEPT") return {std::string(kAccepted), true, std::string(kEntryAccepted), 0};
  if (code == "REJECT") return {std::string(kRejected), false, std::string(kEntryRejected), 1};
  if (code == "PENDING") return {std::string(kPending), false, std::string(kEntryPending), 3};
  if (code == "PARKED") return {parkedStatus(), false, parkedEntryType(), 5};
  return {};
}

std::string statusPageLine(std::string_view submissionNumber, std::string_view presenterId, int count,
                           std::string_view transactionId) {
  std::string line = "(XML: GetSubmissionStatus";
  if (!rt::clip(submissionNumber).empty()) line += " - Envelope No." + rt::clip(submissionNumber);
  line += ") CH Presenter ID " + rt::clip(presenterId);
  // With count 0 there is no full stop before the bracket. Example: number "123456", presenter
  // "P1", count 2 and ID "T" give "(XML: GetSubmissionStatus - Envelope No.123456) CH Presenter ID
  // P1: 2 new results. (Transaction ID = T)".
  if (count == 0) line += ": 0 new results (Transaction ID = ";
  else if (count == 1) line += ": 1 new result. (Transaction ID = ";
  else line += ": " + std::to_string(count) + " new results. (Transaction ID = ";
  return line + std::string(transactionId) + ")";
}

}  // namespace tq::efiling
