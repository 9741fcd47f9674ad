#pragma once
// Editing a document at positions (see document.h): what the rich-text
// control does for typing, pasting, deleting and formatting a selection.
#include <functional>
#include <string_view>

#include "runtime/richtext/document.h"

namespace rt::richtext {

// The first `length` positions of the document (the rest cut off).
Document frontPart(const Document& doc, size_t length);

// Inserts plain text (CR LF or LF start new paragraphs) at `pos`, in the
// character format found there; returns the position after the inserted text.
size_t insertText(Document& doc, size_t pos, std::string_view utf8);
// The same in the character format given.
size_t insertText(Document& doc, size_t pos, std::string_view utf8, const CharFormat& format);
// Removes the positions from `from` up to `to` (paragraph ends join paragraphs).
void removeRange(Document& doc, size_t from, size_t to);

// The character format at a position (that of the character before it).
CharFormat formatAt(const Document& doc, size_t pos);
// Changes the character format of the text from `from` up to `to`.
void formatRange(Document& doc, size_t from, size_t to, const std::function<void(CharFormat&)>& change);
// Changes the paragraph format of every paragraph the range touches.
void formatParagraphs(Document& doc, size_t from, size_t to, const std::function<void(ParaFormat&)>& change);
// The paragraph that holds a position.
size_t paragraphAt(const Document& doc, size_t pos);

}  // namespace rt::richtext
