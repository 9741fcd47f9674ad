/*
 * Parses received messages and address lists with GMime, which is initialised once per process
 * through call_once before either entry point uses it. parseMail copies the raw header block,
 * builds a GMimeMessage from an in-memory stream, and reads the address lines, subject, date and
 * first plain-text body part from it. addressesOf flattens a parsed list, including group members,
 * into bare addresses. Strings allocated by GMime are passed to take(), which copies and frees
 * them.
 */
#include "runtime/net/mime_message.h"

#include <gmime/gmime.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace rt::net {

namespace {

void initOnce() {
  static std::once_flag once;
  std::call_once(once, [] { g_mime_init(); });
}

// A null string gives an empty result, and the GMime string is freed in both cases.
std::string take(char* s) {
  std::string out = s ? s : "";
  g_free(s);
  return out;
}

std::string decodedHeader(GMimeObject* object, const char* name) {
  const char* raw = g_mime_object_get_header(object, name);
  if (!raw) return {};
  return take(g_mime_utils_header_decode_text(nullptr, raw));
}

std::string addressLine(GMimeMessage* m, GMimeAddressType type) {
  InternetAddressList* list = g_mime_message_get_addresses(m, type);
  // A missing or empty list gives a blank line.
  if (!list || internet_address_list_length(list) == 0) return {};
  return take(internet_address_list_to_string(list, nullptr, FALSE));
}

// Recurses into groups so their members count as addresses; lowercasing is done byte by byte, and
// empty addresses are skipped.
void collectAddresses(InternetAddressList* list, std::vector<std::string>& out, bool asWritten) {
  const int n = internet_address_list_length(list);
  for (int i = 0; i < n; ++i) {
    InternetAddress* a = internet_address_list_get_address(list, i);
    if (INTERNET_ADDRESS_IS_MAILBOX(a)) {
      std::string addr = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a));
      if (!asWritten)
        std::transform(addr.begin(), addr.end(), addr.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (!addr.empty()) out.push_back(addr);
    } else if (INTERNET_ADDRESS_IS_GROUP(a)) {
      collectAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(a)), out, asWritten);
    }
  }
}

// The first text/plain part that is not an attachment, depth first.
GMimeTextPart* firstPlainText(GMimeObject* part) {
  if (!part) return nullptr;
  if (GMIME_IS_MULTIPART(part)) {
    GMimeMultipart* mp = GMIME_MULTIPART(part);
    const int n = g_mime_multipart_get_count(mp);
    for (int i = 0; i < n; ++i)
      if (auto* found = firstPlainText(g_mime_multipart_get_part(mp, i))) return found;
    return nullptr;
  }
  if (GMIME_IS_MESSAGE_PART(part)) return nullptr;  // a forwarded message is not this one's text
  if (!GMIME_IS_TEXT_PART(part)) return nullptr;
  GMimeContentType* type = g_mime_object_get_content_type(part);
  if (!g_mime_content_type_is_type(type, "text", "plain")) return nullptr;
  if (GMIME_IS_PART(part) && g_mime_part_is_attachment(GMIME_PART(part))) return nullptr;
  return GMIME_TEXT_PART(part);
}

}  // namespace

ReceivedMail parseMail(std::string_view raw) {
  initOnce();
  ReceivedMail mail;
  // The header copy ends after the first CR of the blank line, so "A: b\r\n\r\nbody" gives "A:
  // b\r"; a message without CR LF CR LF keeps its headers empty.
  const auto blank = raw.find("\r\n\r\n");
  if (blank != std::string_view::npos) mail.headers.assign(raw.substr(0, blank + 1));
  GMimeStream* stream = g_mime_stream_mem_new_with_buffer(raw.data(), raw.size());
  GMimeParser* parser = g_mime_parser_new_with_stream(stream);
  g_object_unref(stream);
  GMimeMessage* m = g_mime_parser_construct_message(parser, nullptr);
  g_object_unref(parser);
  // A message GMime cannot build still returns the raw headers found above.
  if (!m) return mail;
  mail.from = addressLine(m, GMIME_ADDRESS_TYPE_FROM);
  mail.replyTo = addressLine(m, GMIME_ADDRESS_TYPE_REPLY_TO);
  mail.to = addressLine(m, GMIME_ADDRESS_TYPE_TO);
  const char* subject = g_mime_message_get_subject(m);
  mail.subject = subject ? subject : "";
  mail.date = decodedHeader(GMIME_OBJECT(m), "Date");
  if (GMimeTextPart* text = firstPlainText(g_mime_message_get_mime_part(m))) mail.text = take(g_mime_text_part_get_text(text));
  g_object_unref(m);
  return mail;
}

// Text that GMime cannot parse at all gives an empty list.
std::vector<std::string> addressesOf(std::string_view list, bool asWritten) {
  initOnce();
  std::vector<std::string> out;
  const std::string text(list);
  InternetAddressList* parsed = internet_address_list_parse(nullptr, text.c_str());
  if (!parsed) return out;
  collectAddresses(parsed, out, asWritten);
  g_object_unref(parsed);
  return out;
}

}  // namespace rt::net
