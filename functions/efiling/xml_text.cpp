#include "functions/efiling/xml_text.h"

#include <array>
#include <cstdio>

#include "dictionary/globals/glo.h"
#include "functions/efiling/windows1252.h"
#include "functions/text/code_points.h"
#include "runtime/core/md5.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

constexpr size_t kEscapeLimit = 2500000;
constexpr size_t kSearchLimit = 2500000;
constexpr size_t kValueLimit = 500;
constexpr size_t kTaggedLimit = 100000;
constexpr size_t kXmlEscapeLimit = 100000;

void setRange(std::array<const char*, 256>& t, int from, int to, const char* s) {
  for (int c = from; c <= to; ++c) t[size_t(c)] = s;
}

// What each Windows-1252 character becomes inside an element's value.
const std::array<const char*, 256>& escapeTable() {
  static const std::array<const char*, 256> table = [] {
    std::array<const char*, 256> t{};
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

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// 1-based position of `needle` in `hay` at or after `from` (1-based); 0 when absent.
long findFrom(const std::string& hay, const std::string& needle, long from) {
  if (from < 1) from = 1;
  if (size_t(from - 1) > hay.size()) return 0;
  size_t p = hay.find(needle, size_t(from - 1));
  return p == std::string::npos ? 0 : long(p) + 1;
}

bool startsNoCase(std::string_view s, size_t at, std::string_view what) {
  if (s.size() - at < what.size()) return false;
  for (size_t i = 0; i < what.size(); ++i) {
    char a = s[at + i];
    if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
    if (a != what[i]) return false;
  }
  return true;
}

std::string decodeEntities(std::string_view value) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&amp;", '&'},  {"&#38;", '&'}, {"&lt;", '<'},    {"&#60;", '<'},  {"&gt;", '>'},   {"&#62;", '>'},
      {"&#37;", '%'},  {"&apos;", '\''}, {"&#39;", '\''}, {"`", '\''},     {"&quot;", '"'}, {"&#34;", '"'}};
  std::string out;
  for (size_t i = 0; i < value.size();) {
    bool done = false;
    for (auto& [text, c] : kEntities) {
      if (startsNoCase(value, i, text)) {
        out += c;
        i += std::string_view(text).size();
        done = true;
        break;
      }
    }
    if (!done) out += value[i++];
  }
  return out;
}

std::string indent(uint8_t level) { return std::string(size_t(level) * 2, ' '); }

}  // namespace

void XmlBuffer::append(std::string_view piece) {
  size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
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
    if (c >= 32 && c <= 125 && c != '<' && c != '&' && c != '>' && c != '\'' && c != '"') {
      out += char(c);
    } else {
      int b = efiling::windows1252Of(c);
      out += b < 0 ? " " : table[size_t(b)];
    }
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
  if (tagOnly) {
    xml.append(indent(indentationLevel) + "<" + name + ">\r\n");
    return;
  }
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
    if (rt::upper(name) == "SUBMISSIONNUMBER") xml.append(indent(indentationLevel) + "<" + name + " />\r\n");
    return;
  }
  xml.append(indent(indentationLevel) + "<" + name + ">" + escaped + "</" + name + ">\r\n");
}

std::string GetXMLElementValue(std::string_view xml, std::string_view elementName, std::string_view parentName,
                               std::string_view enclosingName, std::string_view stopText, int32_t occurrence,
                               int32_t parentOccurrence, int32_t enclosingOccurrence, int32_t startPosition,
                               uint8_t leaveEntities) {
  const std::string_view original = xml.substr(0, std::min(xml.size(), kSearchLimit));
  const std::string text = lowerAscii(original);
  const std::string element = lowerAscii(rt::clip(elementName));
  const std::string parent = lowerAscii(rt::clip(parentName));
  const std::string enclosing = lowerAscii(rt::clip(enclosingName));
  const std::string stop = lowerAscii(rt::clip(stopText));
  const long start = startPosition < 1 ? 1 : startPosition;

  GLO::PARSERESPONSEPOSITION = 0;
  long current = start;
  long enclosingEnd = 999999;
  if (!enclosing.empty()) {
    const std::string open = "<" + enclosing + ">";
    for (long k = 0; k < std::max<long>(enclosingOccurrence, 1); ++k) {
      long p = findFrom(text, open, current);
      if (p == 0) return {};
      current = p + long(open.size());
    }
    enclosingEnd = findFrom(text, "</" + enclosing + ">", current);
    GLO::PARSERESPONSEPOSITION = int32_t(current);
  }

  long parentEnd = 999999;
  if (!parent.empty()) {
    const std::string open = "<" + parent + ">";
    for (long m = 0; m < std::max<long>(parentOccurrence, 1); ++m) {
      long p = findFrom(text, open, current);
      if (p == 0 || p >= enclosingEnd) return {};
      current = p + long(open.size());
    }
    parentEnd = findFrom(text, "</" + parent + ">", current);
    if (GLO::PARSERESPONSEPOSITION == 0) GLO::PARSERESPONSEPOSITION = int32_t(current);
  } else {
    current = start;
  }

  if (!stop.empty()) {
    long s = findFrom(text, stop, current);
    if (s < parentEnd) parentEnd = s;
  }

  const std::string open = "<" + element + ">", close = "</" + element + ">";
  long valueStart = 0, lastTag = 0;
  std::string value;
  for (long n = 0; n < std::max<long>(occurrence, 1); ++n) {
    long p = findFrom(text, open, current);
    if (p == 0) {
      valueStart = 0;
      value.clear();
      break;
    }
    lastTag = p;
    valueStart = p + long(open.size());
    long e = findFrom(text, close, valueStart);
    value = e == 0 ? std::string() : rt::cut(original.substr(size_t(valueStart - 1), size_t(e - valueStart)), kValueLimit);
    current = valueStart;
  }
  if (GLO::PARSERESPONSEPOSITION == 0) GLO::PARSERESPONSEPOSITION = int32_t(lastTag);
  if (valueStart > parentEnd) return {};
  if (!leaveEntities) value = decodeEntities(value);
  return rt::clip(value);
}

std::string XMLEscape(std::string_view text) {
  std::string out;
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

std::string GetMD5(std::string_view text) { return rt::md5Hex(efiling::toWindows1252(rt::clip(text))); }

void WriteTaggedLine(std::string& text, int32_t tag, int32_t maximumLength, uint8_t noLimit,
                     std::string_view value) {
  std::string cleaned;
  size_t count = 0;
  for (char32_t c : chars::decode(rt::clip(value))) {
    if (++count > kTaggedLimit) break;
    int b = efiling::windows1252Of(c);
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
  size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  char number[16];
  std::snprintf(number, sizeof number, "%04d", int(tag));
  text += std::string(number) + "=" + rt::clip(cleaned) + "\r\n";
}

std::string envelopeText(int32_t number) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06d", int(number));
  return buf;
}

std::string FillSubmissionNumber(std::string_view body, int32_t number) {
  static constexpr std::string_view kPlaceholder = "<SubmissionNumber />";
  size_t p = body.find(kPlaceholder);
  if (p == std::string_view::npos) return std::string(body);
  return std::string(body.substr(0, p)) + "<SubmissionNumber>" + envelopeText(number) + "</SubmissionNumber>" +
         std::string(body.substr(p + kPlaceholder.size()));
}

}  // namespace tq
