/*
 * Rewrites declared captions into two forms: the toolkit's form, where a single "&" before a
 * non-blank marks the mnemonic and every literal ampersand becomes "&&", and the plain text a user
 * reads, with the mark dropped. Both walk the caption once and use marksMnemonic to tell a mark
 * from a literal.
 */
#include "runtime/ui/caption.h"

namespace rt::ui {

namespace {

// Whether the "&" at `i` marks a mnemonic: a character other than a blank or
// another "&" follows it.
bool marksMnemonic(std::string_view caption, std::size_t i) {
  if (i + 1 >= caption.size()) return false;
  char next = caption[i + 1];
  return next != '&' && next != ' ' && next != '\t' && next != '\r' && next != '\n';
}

}  // namespace

std::string toolkitCaption(std::string_view caption) {
  std::string out;
  out.reserve(caption.size() + 4);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (marksMnemonic(caption, i)) {
      out += '&';
    } else {
      out += "&&";
      // A literal "&&" is taken as one ampersand, so "A && B" stays "A && B" here and becomes "A &
      // B" in plainCaption.
      if (i + 1 < caption.size() && caption[i + 1] == '&') ++i;
    }
  }
  return out;
}

std::string plainCaption(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (!marksMnemonic(caption, i)) {
      out += '&';
      if (i + 1 < caption.size() && caption[i + 1] == '&') ++i;
    }
  }
  return out;
}

}  // namespace rt::ui
