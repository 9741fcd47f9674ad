#pragma once
// Reading a received message: its address and subject lines decoded, its first
// plain-text part (attachments are never written anywhere) and its raw headers.
#include <string>
#include <string_view>
#include <vector>

namespace rt::net {

struct ReceivedMail {
  std::string from, replyTo, to, subject, date;  // decoded header lines
  std::string text;                               // the first text/plain part, decoded; empty when none
  std::string headers;  // the raw message up to and including the CR that begins the first CR LF CR LF
};

ReceivedMail parseMail(std::string_view raw);

// The bare addresses (addr-spec) of an address list, in lower case unless
// `asWritten`; names, groups and comments dropped.
std::vector<std::string> addressesOf(std::string_view list, bool asWritten = false);

}  // namespace rt::net
