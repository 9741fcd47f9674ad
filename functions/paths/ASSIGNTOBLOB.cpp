/*
 * Puts text, clipped of trailing blanks, into a blob, and copies a blob's bytes back out.
 */
#include "functions/paths/ASSIGNTOBLOB.h"

namespace tq {

void ASSIGNTOBLOB(rt::Blob& blob, std::string_view string) { blob = rt::clip(string); }

void ASSIGNFROMBLOB(std::string& string, const rt::Blob& blob) { string = blob.bytes(); }

}  // namespace tq
