#pragma once
// An answer of Companies House parsed once: every reader of the gateway's
// and the data services' answers works on this one parse. The text is read
// as XML and nothing else: no document type declaration, no entity beyond
// the five of XML and character references, one root element with nothing
// but comments and processing instructions around it. Comments, CDATA
// sections and processing instructions never yield a value. An answer that
// fails any of this is not read at all: `ok()` is false and `problem()`
// says why in a sentence fit for the user and the log.
//
// Elements are numbered in document order (0 is the root); the elements
// inside element e are e+1 up to `subtreeEnd(e)`.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tq::efiling {

class XmlAnswer {
 public:
  using Element = int32_t;
  static constexpr Element kNone = -1;
  // Deeper nesting than any answer of the registry has is refused.
  static constexpr int kMaximumDepth = 256;

  explicit XmlAnswer(std::string_view text);
  ~XmlAnswer();
  XmlAnswer(const XmlAnswer&) = delete;
  XmlAnswer& operator=(const XmlAnswer&) = delete;

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }
  const std::string& text() const { return text_; }

  Element root() const { return ok() ? 0 : kNone; }
  int32_t size() const;
  // The name as written (with its prefix), the name without prefix, and the
  // namespace the element is in (blank when none).
  std::string_view name(Element e) const;
  std::string_view localName(Element e) const;
  const std::string& namespaceOf(Element e) const;
  Element parent(Element e) const;
  Element subtreeEnd(Element e) const;
  bool hasChildElements(Element e) const;

  // The `occurrence`-th child of `parent` with this local name in this
  // namespace (names compared exactly, as XML does).
  Element child(Element parent, std::string_view ns, std::string_view local, int occurrence = 1) const;
  // The `occurrence`-th element inside `within` (at any depth, in document
  // order) with this local name in this namespace.
  Element descendant(Element within, std::string_view ns, std::string_view local, int occurrence = 1) const;
  // Its text, or blank when there is no such child.
  std::string childText(Element parent, std::string_view ns, std::string_view local, int occurrence = 1) const;

  // The character data of the element itself (its child elements left
  // out), entities decoded; comments and CDATA give nothing.
  std::string value(Element e) const;
  // The markup of what the element holds, as text.
  std::string innerMarkup(Element e) const;

  // 0-based positions in the text: of the "<" of the start tag, and just
  // past its ">".
  size_t tagBegin(Element e) const;
  size_t tagEnd(Element e) const;

 private:
  struct Impl;
  std::string text_;
  std::string problem_;
  std::unique_ptr<Impl> impl_;
};

// The value of the `occurrence`-th `elementName`, optionally inside the
// `parentOccurrence`-th `parentName`, itself optionally inside the
// `enclosingOccurrence`-th `enclosingName`, beginning before `stopText`, as
// GetXMLElementValue of xml_text.h gives it, read from an answer parsed once.
std::string GetXMLElementValue(const XmlAnswer& answer, std::string_view elementName, std::string_view parentName,
                               std::string_view enclosingName, std::string_view stopText, int32_t occurrence,
                               int32_t parentOccurrence = 1, int32_t enclosingOccurrence = 1,
                               int32_t startPosition = 0, uint8_t leaveEntities = 0);

}  // namespace tq::efiling
