#pragma once
// The GovTalk envelope around every message posted to the Companies House
// gateway: the header (message class, transaction identifier, test marker,
// sender credentials as MD5 digests) and the footer. The caller writes the
// body between them.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

struct XmlBuffer;

namespace efiling {

// The message class of a form code and the version of the envelope schema
// (1: "/v1-1/schema/Egov_ch-v2-0.xsd", 2: "/v2-1/schema/Egov_ch-v2-0.xsd").
// A code the registrar's table does not list is its own class, version 2 from
// 1 October 2009 (or in Test mode), else 1.
struct MessageClass {
  std::string name;
  int schemaVersion = 2;
};
MessageClass messageClassOf(std::string_view formCode, int32_t date, bool testMode);
std::string envelopeSchemaPath(int schemaVersion);

// Day number of 1 October 2009, when the registrar's second schemas began.
int32_t secondSchemasDate();

// Everything the header needs, so it can be written without the globals.
struct HeaderInput {
  std::string formCode;
  int32_t date = 0;
  std::string transactionId;
  bool testMarker = false;      // GatewayTest 1
  bool testMode = false;        // test credentials, no e-mail address
  std::string presenterId;      // the presenter's own (used outside Test mode)
  std::string authenticationCode;
  std::string emailAddress;
};
void writeHeader(XmlBuffer& xml, const HeaderInput& in);

// An envelope kept in the e-filing log with its credential masked, made
// whole for posting: the starred authentication Value becomes the digest of
// the authentication code of the sender it names (`presenter`, or the Test
// mode's `test`). Any other envelope is returned as it is.
struct Credentials {
  std::string presenterId, authenticationCode;
};
std::string withPresenterCredential(std::string_view envelope, const Credentials& presenter, const Credentials& test);

// A transaction identifier: yyyymmddhhmmss and hundredths, 16 digits, from
// one reading of the clock.
std::string newTransactionId();
std::string transactionIdOf(int year, int month, int day, int hour, int minute, int second, int hundredths);

}  // namespace efiling

// The header for the presenter in this thread's PRESENTERS buffer and today's
// settings; `transactionId` receives the identifier written into it.
std::string WriteGovTalkHeader(std::string_view formCode, int32_t date, std::string& transactionId);
std::string WriteGovTalkFooter();

// withPresenterCredential for the presenter in this thread's PRESENTERS buffer.
std::string withPresenterCredential(std::string_view envelope);

// The practice's next envelope number: the counter in the settings record
// raised by one, read and written in one transaction (retried while another
// workstation holds it). 0 when it could not be taken.
int32_t GetNextEnvelopeNumber();

}  // namespace tq
