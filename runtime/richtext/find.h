#pragma once
// Finding and replacing text in a document (see document.h for positions):
// what the find and the find-and-replace dialogs of the rich-text control do.
// A match never spans a paragraph end.
#include <cstddef>
#include <optional>
#include <string_view>

#include "runtime/richtext/document.h"

namespace rt::richtext {

struct FindOptions {
  bool matchCase = false;
  bool wholeWord = false;  // the match neither starts nor ends inside a word
};

struct Match {
  size_t from = 0, to = 0;
  bool operator==(const Match&) const = default;
};

// The first match at or after `from`; when there is none up to the end, the
// first from the start of the document (`wrap`). Nothing for an empty text.
std::optional<Match> findNext(const Document& doc, std::string_view utf8, size_t from, const FindOptions& options,
                              bool wrap = true);
// True when the positions from `from` up to `to` hold the text, as findNext would match it.
bool matchesAt(const Document& doc, std::string_view utf8, size_t from, size_t to, const FindOptions& options);
// Replaces the positions from `from` up to `to` with plain text in the
// character format of the first replaced character; returns the position
// after the new text.
size_t replaceRange(Document& doc, size_t from, size_t to, std::string_view utf8);
// Replaces every match of the whole document; returns how many.
size_t replaceAll(Document& doc, std::string_view find, std::string_view with, const FindOptions& options);

}  // namespace rt::richtext
