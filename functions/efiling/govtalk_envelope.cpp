/*
 * Builds the GovTalk envelope of a filing. writeHeader writes everything from the XML declaration
 * through the opening Body, the caller appends the form, and WriteGovTalkFooter closes Body and
 * GovTalkMessage. The message class and schema version come from the form code via kClasses. The
 * sender ID and authentication value are MD5 digests of the presenter's credentials or the test
 * ones, and each envelope's transaction ID comes from the local clock. withPresenterCredential
 * restores a starred authentication value in a kept envelope, and GetNextEnvelopeNumber hands out
 * envelope numbers from the subscription record.
 */
#include "functions/efiling/govtalk_envelope.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/xml_text.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace efiling {

namespace {

// One row maps one or more form codes to a GovTalk class name and a schema version.
struct ClassRow {
  std::initializer_list<const char*> codes;
  const char* name;
  int version;
};

// Codes are matched exactly after clipping, and the first row that lists a code wins; for example,
// "LL TM02" gives OfficerResignation, version 2.
const ClassRow kClasses[] = {
    {{"123"}, "IncreaseNominalCapital", 1},
    {{"190"}, "RegisterOfDebentureHolder", 1},
    {{"287"}, "ChangeRegisteredOfficeAddress", 1},
    {{"288a"}, "OfficerAppointment", 1},
    {{"288b"}, "OfficerResignation", 1},
    {{"288c"}, "OfficerChangeDetails", 1},
    {{"353"}, "RegisterOfMembers", 1},
    {{"88(2)"}, "ReturnOfAllotmentShares", 1},
    {{"363a"}, "AnnualReturn", 1},
    {{"AR01", "LL AR01"}, "AnnualReturn", 2},
    {{"AD01", "LL AD01"}, "ChangeRegisteredOfficeAddress", 2},
    {{"AD02", "LL AD02"}, "SailAddress", 2},
    {{"AD03", "AD04", "LL AD03", "LL AD04"}, "RecordChangeOfLocation", 2},
    {{"AA01", "LL AA01"}, "ChangeAccountingReferenceDate", 2},
    {{"AP01", "AP02", "AP03", "AP04", "LL AP01", "LL AP02", "LL AP03", "LL AP04"}, "OfficerAppointment", 2},
    {{"TM01", "TM02", "LL TM01", "LL TM02"}, "OfficerResignation", 2},
    {{"CH01", "CH02", "CH03", "CH04", "LL CH01", "LL CH02", "LL CH03", "LL CH04"}, "OfficerChangeDetails", 2},
    {{"SH01"}, "ReturnOfAllotmentShares", 2},
};

}  // namespace

int32_t secondSchemasDate() { return rt::makeDate(1, 10, 2009); }

MessageClass messageClassOf(std::string_view formCode, int32_t date, bool testMode) {
  const std::string code = rt::clip(formCode);
  for (const auto& row : kClasses)
    for (const char* c : row.codes)
      if (code == c) return {row.name, row.version};
  // An unlisted code becomes its own class name, with version 2 on or after secondSchemasDate or
  // in test mode and version 1 otherwise; "XY01" before that date outside test mode gives {"XY01",
  // 1}.
  return {code, date >= secondSchemasDate() || testMode ? 2 : 1};
}

// Any version other than 1 takes the second schema path.
std::string envelopeSchemaPath(int schemaVersion) {
  return schemaVersion == 1 ? "/v1-1/schema/Egov_ch-v2-0.xsd" : "/v2-1/schema/Egov_ch-v2-0.xsd";
}

void writeHeader(XmlBuffer& xml, const HeaderInput& in) {
  const MessageClass mc = messageClassOf(in.formCode, in.date, in.testMode);
  // This has the same value as envelopeNamespace, built inline here.
  const std::string envelopeNs = govTalkNamespace() + "/CM/envelope";
  WriteXMLElement(xml, 0, 1, "", "?xml version=\"1.0\" encoding=\"UTF-8\" ?", 1, 0);
  WriteXMLElement(xml, 0, 1, "",
                  "GovTalkMessage xsi:schemaLocation=\"" + envelopeNs + " " + schemaBase() +
                      envelopeSchemaPath(mc.schemaVersion) + "\" xmlns=\"" + envelopeNs +
                      "\" xmlns:dsig=\"http://www.w3.org/2000/09/xmldsig#\" xmlns:gt=\"" + govTalkNamespace() +
                      "/schemas/govtalk/core\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
                  1, 0);
  WriteXMLElement(xml, 0, 1, "1.0", "EnvelopeVersion", 0, 1);
  WriteXMLElement(xml, 0, 1, "", "Header", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "MessageDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, mc.name, "Class", 0, 3);
  WriteXMLElement(xml, 0, 1, "request", "Qualifier", 0, 3);
  WriteXMLElement(xml, 0, 1, in.transactionId, "TransactionID", 0, 3);
  // The marker is set by test mode or by the "/EFTEST" switch.
  if (in.testMarker) WriteXMLElement(xml, 0, 1, "1", "GatewayTest", 0, 3);
  WriteXMLElement(xml, 0, 1, "", "/MessageDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "SenderDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "IDAuthentication", 1, 3);
  // Test mode replaces both the presenter ID and the authentication code with the configured test
  // values.
  const std::string id = in.testMode ? testPresenterId() : rt::clip(in.presenterId);
  const std::string code = in.testMode ? testAuthenticationCode() : rt::clip(in.authenticationCode);
  // Only MD5 digests of the ID and code go into the envelope, and withPresenterCredential matches
  // on the same digest.
  WriteXMLElement(xml, 0, 1, GetMD5(id), "SenderID", 0, 4);
  WriteXMLElement(xml, 0, 1, "", "Authentication", 1, 4);
  WriteXMLElement(xml, 0, 1, "clear", "Method", 0, 5);
  WriteXMLElement(xml, 0, 1, GetMD5(code), "Value", 0, 5);
  WriteXMLElement(xml, 0, 1, "", "/Authentication", 1, 4);
  WriteXMLElement(xml, 0, 1, "", "/IDAuthentication", 1, 3);
  // In test mode the sender's email address is left out.
  if (!in.testMode) WriteXMLElement(xml, 100, 0, in.emailAddress, "EmailAddress", 0, 3);
  WriteXMLElement(xml, 0, 1, "", "/SenderDetails", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "/Header", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "GovTalkDetails", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "Keys/", 1, 2);
  WriteXMLElement(xml, 0, 1, "", "/GovTalkDetails", 1, 1);
  // Body is left open, so the form content and then WriteGovTalkFooter must follow to complete the
  // envelope.
  WriteXMLElement(xml, 0, 1, "", "Body", 1, 1);
}

std::string withPresenterCredential(std::string_view envelope, const Credentials& presenter, const Credentials& test) {
  std::string out(envelope);
  // Lowering only ASCII letters keeps byte offsets equal, so positions found in `lower` index
  // `out` directly.
  std::string lower(envelope);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  const auto valueOf = [&](std::string_view name, size_t from, size_t& start) {
    const size_t open = lower.find("<" + std::string(name) + ">", from);
    if (open == std::string::npos) return std::string::npos;
    // This skips "<", the name and ">" so that start points at the element's content.
    start = open + name.size() + 2;
    return lower.find("</" + std::string(name) + ">", start);
  };
  const size_t auth = lower.find("<authentication>");
  if (auth == std::string::npos) return out;
  size_t start = 0, senderStart = 0;
  const size_t end = valueOf("value", auth, start);
  const size_t authEnd = lower.find("</authentication>", auth);
  // An empty or missing Value, or one ending past the first Authentication's close, leaves the
  // envelope unchanged.
  if (end == std::string::npos || end == start || (authEnd != std::string::npos && end > authEnd)) return out;
  // Only a Value made entirely of stars, as maskCredential leaves it, is replaced; any other byte
  // means a real value is still present.
  if (out.find_first_not_of('*', start) < end) return out;  // not masked: as written
  // SenderID is searched from the last IDAuthentication opening before Authentication and must end
  // before Authentication starts.
  const size_t senderEnd = valueOf("senderid", lower.rfind("<idauthentication>", auth), senderStart);
  if (senderEnd == std::string::npos || senderEnd > auth) return out;
  const std::string sender = out.substr(senderStart, senderEnd - senderStart);
  // The credential that belongs to the sender the envelope names.
  for (const Credentials* c : {&presenter, &test})
    if (!c->presenterId.empty() && sender == GetMD5(c->presenterId))
      return out.replace(start, end - start, GetMD5(c->authenticationCode));
  return out;
}

std::string transactionIdOf(int year, int month, int day, int hour, int minute, int second, int hundredths) {
  char buf[32];
  // The format is a four-digit year followed by month, day, hour, minute, second and hundredths at
  // two digits each, giving 16 digits for in-range values.
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second, hundredths);
  return buf;
}

std::string newTransactionId() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The millisecond part of the epoch time is cut to hundredths, so 567 ms gives 56.
  const int hundredths = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10);
  return transactionIdOf(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                         hundredths);
}

}  // namespace efiling

std::string WriteGovTalkHeader(std::string_view formCode, int32_t date, std::string& transactionId) {
  efiling::HeaderInput in;
  in.formCode = formCode;
  in.date = date;
  in.transactionId = efiling::newTransactionId();
  in.testMode = efiling::testMode();
  in.testMarker = efiling::gatewayTestMarker();
  in.presenterId = PRE.CHEF_PRESENTERID.clip();
  in.authenticationCode = PRE.CHEF_AUTHCODE.clip();
  in.emailAddress = PRE.CHEF_SMTP_FROMEMAIL.clip();
  XmlBuffer xml;
  efiling::writeHeader(xml, in);
  // The ID is handed back only after the header is written, so the caller posts with the same ID
  // the envelope carries.
  transactionId = in.transactionId;
  return xml.text;
}

std::string withPresenterCredential(std::string_view envelope) {
  return efiling::withPresenterCredential(envelope, {PRE.CHEF_PRESENTERID.clip(), PRE.CHEF_AUTHCODE.clip()},
                                          {efiling::testPresenterId(), efiling::testAuthenticationCode()});
}

std::string WriteGovTalkFooter() {
  XmlBuffer xml;
  WriteXMLElement(xml, 0, 1, "", "/Body", 1, 1);
  WriteXMLElement(xml, 0, 1, "", "/GovTalkMessage", 1, 0);
  return xml.text;
}

int32_t GetNextEnvelopeNumber() {
  rt::TableUse use(SUBSCRIPTION);
  // There are up to five attempts; an inactive transaction or a failed put is retried, while a
  // failed read of the record gives 0 at once.
  for (int attempt = 0; attempt < 5; ++attempt) {
    rt::Transaction tx({&SUBSCRIPTION}, 10);
    if (!tx.active()) continue;
    if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0) return 0;
    // The stored last number is raised by one and written back inside the transaction, and it is
    // returned only when the commit succeeds.
    int32_t number = SUB.EF_LASTENVNO + 1;
    SUB.EF_LASTENVNO = number;
    if (SUBSCRIPTION.put() != 0) continue;
    if (tx.commit() == 0) return number;
  }
  // 0 means no envelope number was obtained.
  return 0;
}

}  // namespace tq
