/*
 * Copies the clipped text and replaces each lone CR or lone LF with CR LF, under a size limit.
 */
#include "functions/paths/FIXCRLF.h"

#include "runtime/core/text_value.h"

namespace tq {

std::string FIXCRLF(std::string_view inString) {
  constexpr size_t kLimit = 2500000;
  std::string in = rt::clip(inString), out;
  out.reserve(in.size() + in.size() / 16);
  char previous = ' ';
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    bool next = i + 1 < in.size();
    std::string_view piece(&in[i], 1);
    // For example, "a\nb" becomes "a\r\nb", while "a\r\nb" passes as it is: its CR is followed by
    // LF, and its LF follows a CR.
    if ((c == '\r' && (!next || in[i + 1] != '\n')) || (c == '\n' && previous != '\r')) piece = "\r\n";
    // A piece that would pass the limit is left off whole, and copying stops there.
    if (out.size() + piece.size() > kLimit) break;
    out.append(piece);
    previous = c;
  }
  return out;
}

}  // namespace tq
