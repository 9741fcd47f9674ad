#pragma once
// What the window "Email Directors & Members" decides without a screen: the
// addresses of a company's current directors, secretaries and members, the
// recipients text, and the mailto link handed to the e-mail program.
#include <cstdint>
#include <set>
#include <string>

namespace tq::output_files {

enum class Officers { Directors, Secretaries, Members };

// Adds the e-mail addresses of the company's officers of that kind who hold
// office on `asAt` to `recipients` ("A; B"), each address once (`added`
// remembers those added). Reads DIRECTORS or MEMBERS and PERSON.
void addOfficerAddresses(Officers kind, int32_t companyId, int32_t asAt, std::set<std::string>& added,
                         std::string& recipients);

// Appends one address to the recipients text: "; " between two.
void appendRecipient(std::string& recipients, const std::string& address);

// The mailto link for the recipients (as "To" or "Bcc"), the subject and the
// body: the recipients and subject percent-encoded (";", ",", "@" kept), the
// body encoded as a web address. False with `error` set when the recipients
// or subject hold a control character.
bool mailtoLink(const std::string& recipients, bool bcc, const std::string& subject, const std::string& body,
                std::string& link, std::string& error);

// Links of this length or longer are not handed over.
inline constexpr size_t kLongestLink = 1875;

}  // namespace tq::output_files
