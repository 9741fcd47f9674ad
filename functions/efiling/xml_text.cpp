/*
 * Turns values into what the gateway's envelope accepts and writes them out. Characters outside
 * printable ASCII pass through a Windows-1252 table that yields an entity, an ASCII spelling or a
 * blank. `XmlBuffer::append` holds the growing envelope to its capacity and marks any loss. An
 * empty SubmissionNumber is written as a placeholder that `FillSubmissionNumber` later replaces
 * with the six-digit envelope number. `WriteTaggedLine` writes numbered "tag=value" lines with its
 * own, narrower character rules.
 */
#include "functions/efiling/xml_text.h"

#include <array>
#include <cstdio>

#include "functions/efiling/windows1252.h"
#include "functions/text/code_points.h"
#include "runtime/core/md5.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

// Input caps: the whole escaped value, characters per tagged line, and bytes for XMLEscape.
constexpr size_t kEscapeLimit = 2500000;
constexpr size_t kTaggedLimit = 100000;
constexpr size_t kXmlEscapeLimit = 100000;

// Both ends are included.
void setRange(std::array<const char*, 256>& t, int from, int to, const char* s) {
  for (int c = from; c <= to; ++c) t[size_t(c)] = s;
}

// What each Windows-1252 character becomes inside an element's value.
const std::array<const char*, 256>& escapeTable() {
  // Built once on first use; initialisation of a function-local static is thread-safe in C++11.
  static const std::array<const char*, 256> table = [] {
    std::array<const char*, 256> t{};
    // Any code not set below, the controls among them, becomes a blank.
    t.fill(" ");
    for (int c : {34, 132, 147, 148}) t[size_t(c)] = "&quot;";
    t[38] = "&amp;";
    for (int c : {39, 145, 146}) t[size_t(c)] = "&apos;";
    for (int c : {60, 139, 171}) t[size_t(c)] = "&lt;";
    for (int c : {62, 155, 187}) t[size_t(c)] = "&gt;";
    for (int c : {126, 150, 151, 152, 175}) t[size_t(c)] = "-";
    t[128] = "EUR";
    t[130] = ",";
    t[131] = "f";
    t[133] = "...";
    t[134] = "+";
    t[135] = "#";
    t[136] = "^";
    t[137] = "%";
    t[138] = "S";
    t[140] = "OE";
    t[153] = "TM";
    t[154] = "s";
    t[156] = "oe";
    t[159] = t[221] = "Y";
    t[161] = "i";
    setRange(t, 236, 239, "i");
    t[162] = t[231] = "c";
    t[163] = "GBP";
    t[164] = t[215] = "x";
    t[165] = "JPY";
    t[169] = "(C)";
    t[170] = "a";
    setRange(t, 224, 229, "a");
    t[174] = "(R)";
    t[188] = "1/4";
    t[189] = "1/2";
    t[190] = "3/4";
    t[191] = "?";
    setRange(t, 192, 197, "A");
    t[198] = "AE";
    t[199] = "C";
    setRange(t, 200, 203, "E");
    setRange(t, 204, 207, "I");
    t[208] = "D";
    t[209] = "N";
    setRange(t, 210, 214, "O");
    t[216] = "O";
    setRange(t, 217, 220, "U");
    t[222] = t[254] = "b";
    t[223] = "ss";
    t[230] = "ae";
    setRange(t, 232, 235, "e");
    t[240] = "d";
    t[241] = "n";
    setRange(t, 242, 246, "o");
    t[248] = "o";
    t[247] = "/";
    setRange(t, 249, 252, "u");
    t[253] = t[255] = "y";
    return t;
  }();
  return table;
}

std::string indent(uint8_t level) { return std::string(size_t(level) * 2, ' '); }

}  // namespace

void XmlBuffer::append(std::string_view piece) {
  // Trailing spaces of what is already there are dropped before each piece is added.
  size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  // At capacity, a non-empty piece is lost whole and `cutOff` records it. With capacity 10 and
  // text "abc", the piece "12345678" keeps "1234567" and sets `cutOff`.
  if (text.size() >= capacity) {
    if (!piece.empty()) cutOff = true;
    return;
  }
  size_t room = capacity - text.size();
  if (piece.size() > room) {
    cutOff = true;
    piece = piece.substr(0, room);
  }
  text.append(piece);
}

std::string escapeXmlValue(std::string_view value) {
  const auto& table = escapeTable();
  std::string out;
  for (char32_t c : chars::decode(rt::clip(value))) {
    // Printable ASCII up to 125 is kept, except the five markup characters; 126 and above, and
    // controls, go through the table.
    if (c >= 32 && c <= 125 && c != '<' && c != '&' && c != '>' && c != '\'' && c != '"') {
      out += char(c);
    } else {
      int b = efiling::windows1252Of(c);
      // A character the code page lacks becomes a blank.
      out += b < 0 ? " " : table[size_t(b)];
    }
    // The cap counts output bytes, so an entity at the limit may be cut.
    if (out.size() >= kEscapeLimit) {
      out.resize(kEscapeLimit);
      break;
    }
  }
  return out;
}

void WriteXMLElement(XmlBuffer& xml, int32_t maximumLength, uint8_t noLimit, std::string_view value,
                     std::string_view elementName, uint8_t tagOnly, uint8_t indentationLevel) {
  std::string name = rt::clip(elementName);
  // Only the tag is written, with no value and no closing tag.
  if (tagOnly) {
    xml.append(indent(indentationLevel) + "<" + name + ">\r\n");
    return;
  }
  // `noLimit` raises the limit to 9999; a negative limit writes nothing.
  long maximum = noLimit ? 9999 : maximumLength;
  if (maximum < 0) maximum = 0;
  std::string escaped = escapeXmlValue(value);
  if (escaped.size() > size_t(maximum)) {
    escaped.resize(size_t(maximum));
    // An entity broken by the cut goes whole.
    for (size_t i = escaped.size(); i-- > 0;) {
      if (escaped[i] == ';') break;
      if (escaped[i] == '&') {
        escaped.resize(i);
        break;
      }
    }
  }
  escaped = rt::clip(escaped);
  if (escaped.empty()) {
    // An empty SubmissionNumber is written self-closed, whatever the case of its name.
    // `FillSubmissionNumber` matches it only when it is spelled exactly "SubmissionNumber".
    if (rt::upper(name) == "SUBMISSIONNUMBER") xml.append(indent(indentationLevel) + "<" + name + " />\r\n");
    return;
  }
  xml.append(indent(indentationLevel) + "<" + name + ">" + escaped + "</" + name + ">\r\n");
}

std::string XMLEscape(std::string_view text) {
  std::string out;
  // Works byte by byte, so UTF-8 sequences pass through unchanged; "%" is escaped as well.
  for (char c : text.substr(0, std::min(text.size(), kXmlEscapeLimit))) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '%': out += "&#37;"; break;
      case '\'': out += "&apos;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return rt::clip(out);
}

// The digest is of the clipped text in Windows-1252, so a character the code page lacks hashes as
// "?".
std::string GetMD5(std::string_view text) { return rt::md5Hex(efiling::toWindows1252(rt::clip(text))); }

void WriteTaggedLine(std::string& text, int32_t tag, int32_t maximumLength, uint8_t noLimit,
                     std::string_view value) {
  std::string cleaned;
  size_t count = 0;
  for (char32_t c : chars::decode(rt::clip(value))) {
    if (++count > kTaggedLimit) break;
    int b = efiling::windows1252Of(c);
    // Currency signs are spelled out; controls, characters outside the code page and the listed
    // upper codes become blanks; everything else keeps its UTF-8 form.
    if (b == 163) cleaned += "GBP";
    else if (b == 165) cleaned += "JPY";
    else if (b == 128) cleaned += "EUR";
    else if (b < 0 || b < 32 || b == 127 || (b >= 129 && b <= 162) || b == 164 || (b >= 166 && b <= 191) ||
             b == 198 || b == 215 || b == 216 || b == 222 || b == 223 || b == 230 || b == 240 || b == 247 ||
             b == 254)
      cleaned += ' ';
    else chars::append(cleaned, c);
  }
  long maximum = noLimit ? 9999 : maximumLength;
  cleaned = rt::cut(cleaned, size_t(std::max<long>(maximum, 0)));
  // Trailing spaces already in `text` are dropped before the new line is added.
  size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  char number[16];
  // The tag is padded to four digits, so tag 12 with value "£5" gives "0012=GBP5" and a line
  // break.
  std::snprintf(number, sizeof number, "%04d", int(tag));
  text += std::string(number) + "=" + rt::clip(cleaned) + "\r\n";
}

std::string envelopeText(int32_t number) {
  char buf[16];
  // 42 gives "000042"; a number above six digits is written in full.
  std::snprintf(buf, sizeof buf, "%06d", int(number));
  return buf;
}

std::string FillSubmissionNumber(std::string_view body, int32_t number) {
  static constexpr std::string_view kPlaceholder = "<SubmissionNumber />";
  // Only the first placeholder is filled; a body without one comes back unchanged.
  size_t p = body.find(kPlaceholder);
  if (p == std::string_view::npos) return std::string(body);
  return std::string(body.substr(0, p)) + "<SubmissionNumber>" + envelopeText(number) + "</SubmissionNumber>" +
         std::string(body.substr(p + kPlaceholder.size()));
}

}  // namespace tq
