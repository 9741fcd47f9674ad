/*
 * Checks and indexes a gateway answer once so that later lookups need no reparsing. The
 * constructor works in stages: it rejects blank text and HTML, parses with pugixml, and rejects a
 * doctype, zero or several roots, and entities beyond XML's own. It then walks the tree in
 * document order into a flat vector that records each element's parent, subtree end, namespace and
 * start-tag span. Last, it rejects text around the root. Any failure sets `problem_` and stops,
 * leaving the entries empty or partial. The accessors read only the vector and the pugixml nodes
 * it points to.
 */
#include "functions/efiling/xml_answer.h"

#include <pugixml.hpp>

#include <vector>

namespace tq::efiling {

namespace {

// The doctype is kept as a node so that the constructor can find it and refuse it; escapes are
// decoded so that `value` returns plain text.
constexpr unsigned kParseOptions =
    pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute | pugi::parse_doctype;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only `s` is lowered, so `what` must already be in lower case; a position past the end or too
// little text left gives false.
bool startsNoCase(std::string_view s, size_t at, std::string_view what) {
  if (at > s.size() || s.size() - at < what.size()) return false;
  for (size_t i = 0; i < what.size(); ++i) {
    char a = s[at + i];
    if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
    if (a != what[i]) return false;
  }
  return true;
}

size_t skipBlanks(std::string_view s, size_t i) {
  while (i < s.size() && blank(s[i])) ++i;
  return i;
}

bool looksLikeHtml(std::string_view text) {
  // A UTF-8 byte order mark is skipped, so an HTML page that starts with one is still recognised.
  size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  i = skipBlanks(text, i);
  return startsNoCase(text, i, "<!doctype html") || startsNoCase(text, i, "<html");
}

// The first entity reference that XML itself does not define, outside
// comments, CDATA sections and processing instructions; blank when none.
std::string foreignEntity(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') {
      std::string_view end;
      // The parse has already passed, so these constructs are whole; they are skipped because an
      // "&" inside them is not a reference.
      if (s.substr(i, 4) == "<!--") end = "-->";
      else if (s.substr(i, 9) == "<![CDATA[") end = "]]>";
      else if (s.substr(i, 2) == "<?") end = "?>";
      if (!end.empty()) {
        size_t e = s.find(end, i);
        if (e == std::string_view::npos) return {};
        // Lands on the last character of the terminator, and the loop's ++i moves past it.
        i = e + end.size() - 1;
      }
      continue;
    }
    if (s[i] != '&') continue;
    size_t semi = s.find(';', i);
    // With no ";" at all, up to 12 characters are taken, so the message shows where the stray "&"
    // starts.
    std::string_view ref = semi == std::string_view::npos ? s.substr(i, 12) : s.substr(i, semi - i + 1);
    if (ref == "&amp;" || ref == "&lt;" || ref == "&gt;" || ref == "&quot;" || ref == "&apos;") continue;
    // A character reference needs a "#", a ";" and 1 to 8 digits: "&#65;" gives digits "65" and
    // "&#x41;" gives "41". Only a lower-case "x" marks hex, so "&#X41;" fails the digit check and
    // is reported.
    if (ref.size() > 3 && ref[1] == '#' && ref.back() == ';') {
      const bool hex = ref[2] == 'x';
      std::string_view digits = ref.substr(hex ? 3 : 2, ref.size() - (hex ? 4 : 3));
      bool good = !digits.empty() && digits.size() <= 8;
      for (char c : digits)
        if (!((c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))) good = false;
      if (good) continue;
    }
    // Cut to 40 characters so that the sentence stays short.
    return std::string(ref.substr(0, 40));
  }
  return {};
}

// Skips comments and processing instructions (and blanks) from `i`.
size_t skipMisc(std::string_view s, size_t i) {
  for (;;) {
    i = skipBlanks(s, i);
    std::string_view end;
    if (s.substr(i, 4) == "<!--") end = "-->";
    else if (s.substr(i, 2) == "<?") end = "?>";
    else return i;
    size_t e = s.find(end, i);
    // An unterminated comment or instruction stops the skip at its "<", and the caller then sees
    // that this is not the root's tag.
    if (e == std::string_view::npos) return i;
    i = e + end.size();
  }
}

// Where the text ends once trailing comments, processing instructions and
// blanks are taken off.
size_t trimMiscBack(std::string_view s) {
  size_t j = s.size();
  for (;;) {
    while (j > 0 && blank(s[j - 1])) --j;
    std::string_view head = s.substr(0, j);
    size_t start = std::string_view::npos;
    // Working back from the end: for "<a/><!--x-->  " the blanks go, "-->" is found, and j moves
    // to the "<!--" at 4, which leaves the end of "<a/>".
    if (head.size() >= 3 && head.substr(head.size() - 3) == "-->") start = head.rfind("<!--");
    else if (head.size() >= 2 && head.substr(head.size() - 2) == "?>") start = head.rfind("<?");
    if (start == std::string_view::npos) return j;
    j = start;
  }
}

// Collects pugixml's printed output into a string for `innerMarkup`.
struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Text, comment and instruction children are skipped, so only elements are numbered.
pugi::xml_node firstElementChild(pugi::xml_node n) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) return c;
  return {};
}

pugi::xml_node nextElementSibling(pugi::xml_node n) {
  for (pugi::xml_node c = n.next_sibling(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) return c;
  return {};
}

}  // namespace

struct XmlAnswer::Impl {
  // One per element in document order. `parent` is an index, or kNone for the root. `end` is one
  // past the last element inside it. `ns` indexes `namespaces`. `localOffset` is the length of the
  // prefix and its colon. The tag positions stay 0 when pugixml gave no usable offset.
  struct Entry {
    pugi::xml_node_struct* node;
    int32_t parent;
    int32_t end;
    int32_t ns;
    uint32_t localOffset;
    size_t tagBegin, tagEnd;
  };
  pugi::xml_document document;
  std::vector<Entry> entries;
  // Index 0 is the blank URI, so an element with no namespace compares equal to "".
  std::vector<std::string> namespaces{""};

  pugi::xml_node node(Element e) const { return pugi::xml_node(entries[size_t(e)].node); }
  // A linear search, since an answer declares few namespaces; each URI gets one index, so
  // namespaces can be compared as indices.
  int32_t internNamespace(const std::string& uri) {
    for (size_t i = 0; i < namespaces.size(); ++i)
      if (namespaces[i] == uri) return int32_t(i);
    namespaces.push_back(uri);
    return int32_t(namespaces.size() - 1);
  }
};

namespace {

// The namespace of a prefix in scope at `n`; false when it is not declared.
bool resolvePrefix(pugi::xml_node n, std::string_view prefix, std::string& uri) {
  // The "xml" prefix is bound by XML itself and never needs a declaration.
  if (prefix == "xml") {
    uri = "http://www.w3.org/XML/1998/namespace";
    return true;
  }
  const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  // The walk climbs through the element's ancestors and stops at the document node. The nearest
  // declaration wins.
  for (; n && n.type() == pugi::node_element; n = n.parent()) {
    if (pugi::xml_attribute a = n.attribute(attribute.c_str())) {
      uri = a.value();
      return true;
    }
  }
  // With no default declaration the element is in no namespace, which is allowed; an undeclared
  // prefix is an error.
  uri.clear();
  return prefix.empty();
}

// The end of the start tag that begins at `begin` (just past its ">").
size_t startTagEnd(std::string_view s, size_t begin) {
  char quote = 0;
  // Quotes are tracked so that a ">" inside an attribute value does not end the tag. An unclosed
  // tag runs to the end of the text.
  for (size_t i = begin + 1; i < s.size(); ++i) {
    const char c = s[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return s.size();
}

}  // namespace

XmlAnswer::XmlAnswer(std::string_view text) : text_(text), impl_(std::make_unique<Impl>()) {
  // Empty or all-blank text is refused before parsing, so it gets its own message.
  if (skipBlanks(text_, 0) == text_.size()) {
    problem_ = "The answer is empty.";
    return;
  }
  // HTML is caught before parsing, since an error page would otherwise be reported only as
  // ill-formed XML.
  if (looksLikeHtml(text_)) {
    problem_ = "The answer is an HTML page, not an XML answer of Companies House.";
    return;
  }
  const pugi::xml_parse_result parsed =
      impl_->document.load_buffer(text_.data(), text_.size(), kParseOptions, pugi::encoding_auto);
  if (!parsed) {
    // pugixml's offset is 0-based; the message counts characters from 1.
    problem_ = std::string("The answer is not well-formed XML (") + parsed.description() + " at character " +
               std::to_string(parsed.offset + 1) + ").";
    return;
  }
  pugi::xml_node rootNode;
  int roots = 0;
  // Only top-level nodes are examined, which is where a doctype and the root can appear.
  for (pugi::xml_node c = impl_->document.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_doctype) {
      problem_ = "The answer carries a document type declaration, which is not accepted.";
      return;
    }
    if (c.type() == pugi::node_element && roots++ == 0) rootNode = c;
  }
  if (roots != 1) {
    problem_ = roots == 0 ? "The answer has no root element." : "The answer has more than one root element.";
    return;
  }
  // Runs on the whole text only after the parse has succeeded, so the skipped constructs are known
  // to be complete.
  if (const std::string entity = foreignEntity(text_); !entity.empty()) {
    problem_ = "The answer uses the entity reference \"" + entity + "\", which XML does not define.";
    return;
  }

  // Number the elements in document order.
  auto& entries = impl_->entries;
  // `open` holds the indices of elements whose subtrees are still being numbered, so the walk
  // needs no recursion. For a root holding A and then B, with B holding C, the indices are 0, 1, 2
  // and 3, and the ends are A 2, C 4, B 4 and root 4.
  std::vector<int32_t> open;
  pugi::xml_node cur = rootNode;
  for (;;) {
    // The depth is checked before each element is added, so a chain deeper than kMaximumDepth is
    // refused rather than indexed.
    if (int(open.size()) >= kMaximumDepth) {
      problem_ = "The answer nests its elements more than " + std::to_string(kMaximumDepth) + " deep.";
      entries.clear();
      return;
    }
    const std::string_view qualified = cur.name();
    const size_t colon = qualified.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
    std::string uri;
    if (!resolvePrefix(cur, prefix, uri)) {
      problem_ = "The answer uses the namespace prefix \"" + std::string(prefix) + "\" without declaring it.";
      entries.clear();
      return;
    }
    // pugixml's debug offset points at the element's name, so the "<" must be the character just
    // before it; otherwise the tag positions stay 0.
    const ptrdiff_t offset = cur.offset_debug();
    Impl::Entry entry{cur.internal_object(), open.empty() ? kNone : open.back(), 0, impl_->internNamespace(uri),
                      uint32_t(colon == std::string_view::npos ? 0 : colon + 1), 0, 0};
    if (offset > 0 && size_t(offset) <= text_.size() && text_[size_t(offset) - 1] == '<') {
      entry.tagBegin = size_t(offset) - 1;
      entry.tagEnd = startTagEnd(text_, entry.tagBegin);
    }
    const Element index = Element(entries.size());
    entries.push_back(entry);
    if (pugi::xml_node first = firstElementChild(cur)) {
      open.push_back(index);
      cur = first;
      continue;
    }
    // An element with no child elements ends just after itself.
    entries[size_t(index)].end = index + 1;
    pugi::xml_node next = open.empty() ? pugi::xml_node() : nextElementSibling(cur);
    // Climbing: each ancestor that has no further sibling is closed at the current count, which is
    // one past its last descendant.
    while (!next && !open.empty()) {
      entries[size_t(open.back())].end = Element(entries.size());
      open.pop_back();
      cur = cur.parent();
      next = open.empty() ? pugi::xml_node() : nextElementSibling(cur);
    }
    // No sibling is left at any level, so the walk has returned past the root and every element is
    // numbered.
    if (!next) break;
    cur = next;
  }

  // Nothing but comments, processing instructions and blanks around the root.
  const Impl::Entry& r = entries.front();
  // Skipped when the root's position is unknown, since nothing can then be measured around it.
  if (r.tagEnd != 0) {
    size_t start = text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    // Only a byte order mark, blanks, comments and instructions may come before the root's "<".
    if (skipMisc(text_, start) != r.tagBegin) {
      problem_ = "The answer has text before its root element.";
      return;
    }
    const size_t end = trimMiscBack(text_);
    bool closed = false;
    // The root either closes itself and the trimmed text ends with its "/>", or the last "</"
    // after its start tag carries the root's own name, with trailing blanks allowed before ">".
    if (end == r.tagEnd && end >= 2 && text_.substr(end - 2, 2) == "/>") {
      closed = true;
    } else if (end > r.tagEnd && text_[end - 1] == '>') {
      const size_t close = text_.rfind("</", end - 1);
      if (close != std::string::npos && close >= r.tagEnd) {
        std::string_view tag = std::string_view(text_).substr(close + 2, end - 1 - close - 2);
        while (!tag.empty() && blank(tag.back())) tag.remove_suffix(1);
        closed = tag == rootNode.name();
      }
    }
    if (!closed) {
      problem_ = "The answer has text after its root element.";
      return;
    }
  }
  // A root element named "html" in any letter case is refused even when it is well-formed.
  if (startsNoCase(localName(0), 0, "html") && localName(0).size() == 4) {
    problem_ = "The answer is an HTML page, not an XML answer of Companies House.";
    impl_->entries.clear();
  }
}

XmlAnswer::~XmlAnswer() = default;

// 0 for a refused answer, so a loop up to `size()` then reads nothing.
int32_t XmlAnswer::size() const { return ok() ? int32_t(impl_->entries.size()) : 0; }

std::string_view XmlAnswer::name(Element e) const { return impl_->node(e).name(); }

std::string_view XmlAnswer::localName(Element e) const {
  return name(e).substr(impl_->entries[size_t(e)].localOffset);
}

const std::string& XmlAnswer::namespaceOf(Element e) const {
  return impl_->namespaces[size_t(impl_->entries[size_t(e)].ns)];
}

XmlAnswer::Element XmlAnswer::parent(Element e) const { return impl_->entries[size_t(e)].parent; }

XmlAnswer::Element XmlAnswer::subtreeEnd(Element e) const { return impl_->entries[size_t(e)].end; }

bool XmlAnswer::hasChildElements(Element e) const { return subtreeEnd(e) > e + 1; }

XmlAnswer::Element XmlAnswer::child(Element parentElement, std::string_view ns, std::string_view local,
                                    int occurrence) const {
  if (parentElement == kNone || !ok()) return kNone;
  int seen = 0;
  // Stepping from one child's subtree end to the next visits only direct children. An occurrence
  // below 1 counts as 1.
  for (Element c = parentElement + 1; c < subtreeEnd(parentElement); c = subtreeEnd(c))
    if (localName(c) == local && namespaceOf(c) == ns && ++seen == std::max(occurrence, 1)) return c;
  return kNone;
}

XmlAnswer::Element XmlAnswer::descendant(Element within, std::string_view ns, std::string_view local,
                                         int occurrence) const {
  if (within == kNone || !ok()) return kNone;
  int seen = 0;
  // Unlike `child`, every index inside the subtree is visited, so matches at any depth count in
  // document order.
  for (Element c = within + 1; c < subtreeEnd(within); ++c)
    if (localName(c) == local && namespaceOf(c) == ns && ++seen == std::max(occurrence, 1)) return c;
  return kNone;
}

std::string XmlAnswer::childText(Element parentElement, std::string_view ns, std::string_view local,
                                 int occurrence) const {
  const Element c = child(parentElement, ns, local, occurrence);
  return c == kNone ? std::string() : value(c);
}

std::string XmlAnswer::value(Element e) const {
  std::string out;
  // Only direct text nodes are joined; CDATA nodes have their own type and are left out.
  for (pugi::xml_node c = impl_->node(e).first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata) out += c.value();
  return out;
}

std::string XmlAnswer::innerMarkup(Element e) const {
  StringWriter w;
  // Each child is printed raw, with no indentation or line breaks added, so the markup stays close
  // to the answer's own.
  for (pugi::xml_node c = impl_->node(e).first_child(); c; c = c.next_sibling())
    c.print(w, "", pugi::format_raw);
  return w.out;
}

size_t XmlAnswer::tagBegin(Element e) const { return impl_->entries[size_t(e)].tagBegin; }

size_t XmlAnswer::tagEnd(Element e) const { return impl_->entries[size_t(e)].tagEnd; }

}  // namespace tq::efiling
