#pragma once
// ASSIGNTOBLOB and ASSIGNFROMBLOB: text into and out of a blob field of a
// record buffer (writing the record is the caller's business).
#include <string>
#include <string_view>

#include "runtime/core/text_value.h"
#include "runtime/storage/memo.h"

namespace tq {

// The blob holds the text without its trailing blanks (nothing for a blank text).
void ASSIGNTOBLOB(rt::Blob& blob, std::string_view string);

// The blob's bytes into the variable (cut to its length); blank when the blob is empty.
void ASSIGNFROMBLOB(std::string& string, const rt::Blob& blob);
template <size_t N>
void ASSIGNFROMBLOB(rt::Text<N>& string, const rt::Blob& blob) {
  string = blob.view();
}

}  // namespace tq
