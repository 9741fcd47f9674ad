#pragma once
// XML as text: every document sent to Companies House is written element by
// element into a text of fixed capacity. Used by the GovTalk envelope, the
// status requests, the form bodies of the officer, company and annual-return
// forms and the company-data requests. Answers are read through the one
// parser of xml_answer.h.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// A growing XML text with a capacity in characters. What would go beyond the
// capacity is left off and `cutOff` is raised: a text that was cut must never
// be sent (the caller reports the failure instead).
struct XmlBuffer {
  static constexpr size_t kStandard = 500000;  // envelopes, requests, most form bodies
  static constexpr size_t kLarge = 2500000;    // larger form bodies, company-data requests

  explicit XmlBuffer(size_t capacity = kStandard) : capacity(capacity) {}
  std::string text;
  size_t capacity;
  bool cutOff = false;

  // Removes trailing blanks, then appends as much of `piece` as fits.
  void append(std::string_view piece);
};

// Appends one element, indented by two blanks per level and ended by CR LF:
// "<name>value</name>", the value escaped (see escapeXmlValue) and cut to
// `maximumLength` escaped characters (9999 with `noLimit`) without leaving
// half an entity. An empty value writes nothing, except for SubmissionNumber
// (in any letter case), which becomes the placeholder "<name />". With
// `tagOnly` only "<name>" is written (opening, closing, empty or declaration
// tag, attributes included).
void WriteXMLElement(XmlBuffer& xml, int32_t maximumLength, uint8_t noLimit, std::string_view value,
                     std::string_view elementName, uint8_t tagOnly, uint8_t indentationLevel);

// The value of a text as an element's content: plain characters 32..125 are
// kept; the five markup characters become entities; every other character is
// replaced by its readable ASCII form (the pound sign by "GBP", the euro sign
// by "EUR", accented letters by their base letter) or by a blank.
std::string escapeXmlValue(std::string_view value);

// The value of the `occurrence`-th `elementName`, optionally inside the
// `parentOccurrence`-th `parentName`, itself optionally inside the
// `enclosingOccurrence`-th `enclosingName`, and beginning before `stopText`,
// read from the text parsed as XML (efiling::XmlAnswer): elements by the name
// as written (a prefixed one is not found), letter case ignored. At most 500
// characters, entities decoded (markup escaped again with `leaveEntities`),
// trailing blanks removed; an element holding elements gives its markup.
// Empty when not found, and for a text that is not well-formed XML, whose
// comments, CDATA and processing instructions never yield a value either.
// Sets GLO:PARSERESPONSEPOSITION.
std::string GetXMLElementValue(std::string_view xml, std::string_view elementName, std::string_view parentName,
                               std::string_view enclosingName, std::string_view stopText, int32_t occurrence,
                               int32_t parentOccurrence = 1, int32_t enclosingOccurrence = 1,
                               int32_t startPosition = 0, uint8_t leaveEntities = 0);

// Escapes &, <, >, %, apostrophe and double quote; other characters stay.
std::string XMLEscape(std::string_view text);

// The MD5 digest of the text (trailing blanks removed, as Windows-1252 bytes)
// as 32 lower-case hexadecimal digits.
std::string GetMD5(std::string_view text);

// Appends "tttt=value" CR LF: the tag as four digits, the value cleaned for
// the e-mail filing channel (currency signs spelled out, other symbols made
// blanks) and cut to `maximumLength` (9999 with `noLimit`).
void WriteTaggedLine(std::string& text, int32_t tag, int32_t maximumLength, uint8_t noLimit,
                     std::string_view value);

// The stored form body with its first "<SubmissionNumber />" filled with the
// envelope number as six digits; unchanged when it has no placeholder.
std::string FillSubmissionNumber(std::string_view body, int32_t number);

// The envelope number as the gateway expects it: six digits, leading zeros.
std::string envelopeText(int32_t number);

}  // namespace tq
