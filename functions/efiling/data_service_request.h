#pragma once
// The requests to the Companies House data services (company details,
// filing history, document details, documents): a GovTalk envelope written
// as text, signed with MD5 of the account's sender, password and the
// transaction identifier (the password itself is never sent), whose body
// element carries the data services' namespace and schema location. Every
// value that comes from outside is escaped.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// Kinds of the company requests.
constexpr int kCompanyDetails = 1, kFilingHistory = 2;

// "CompanyDetails" or "FilingHistory".
std::string dataServiceClass(int kind);

// GetMD5 of sender ID, password and identifier, trailing blanks cut.
std::string dataServiceAuthentication(std::string_view senderId, std::string_view password,
                                      std::string_view transactionId);
// "100000000001" and the own account's number as twelve digits.
std::string ownAccountTransactionId(int32_t number);

// The envelope up to the end of "GovTalkDetails" for a message class, lines
// ended by CR LF; `spacedForms`: the XML declaration without a blank before
// "?>", a blank before the root's ">", and "EmailAddress" with start and end
// tag.
std::string dataServiceHead(std::string_view className, bool spacedForms, std::string_view transactionId,
                            std::string_view senderId, std::string_view authenticationValue);
// The start tag of a body element: the data services' namespace, the schema
// instance namespace and the schema location of `schemaFile`.
std::string dataServiceBodyStart(std::string_view bodyElement, std::string_view schemaFile);

// The whole message of a company request: details (kind 1) or a page of the
// filing history (kind 2, with its continuation key when there is one).
std::string dataServiceEnvelope(int kind, std::string_view transactionId, std::string_view senderId,
                                std::string_view authenticationValue, std::string_view number,
                                std::string_view continuationKey = {});

}  // namespace tq::efiling
