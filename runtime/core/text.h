#pragma once
// The string helpers of the application runtime. All text is UTF-8; lengths
// and positions count characters, not bytes (a byte that is not valid UTF-8
// counts as one character). Fixed-length text values are in
// runtime/core/text_value.h, which most code needs alone.
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/core/text_value.h"

namespace rt {

// s without its leading spaces.
std::string trimLeft(std::string_view s);

// The part of s that starts at character start (1-based) and is len
// characters long; parts outside s are left off (never padded). A start
// below 1 counts the characters before the first one as missing.
std::string sub(std::string_view s, long start, long len);

// Upper / lower case of ASCII letters and of the accented Latin letters of
// U+00C0..U+00FE; other characters are kept.
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// 1-based character position of needle in hay, or 0 when absent. The search
// starts at character `start` and tries every `step`-th position from there
// (step 1 tries each position; a step equal to the needle length finds
// needle only at multiples of its length). An empty needle or step < 1
// gives 0.
size_t instring(std::string_view needle, std::string_view hay, long step = 1, long start = 1);

// Justification in a field of len characters (len < 0: the length of s).
// left: leading spaces removed, padded on the right; right: trailing spaces
// removed, padded on the left; centre: both removed, centred (an odd spare
// space goes to the right). Text longer than the field is cut on the right.
std::string left(std::string_view s, long len = -1);
std::string right(std::string_view s, long len = -1);
std::string centre(std::string_view s, long len = -1);

// s repeated to fill exactly len characters (len < 0: 255); empty s gives
// len spaces.
std::string all(std::string_view s, long len = -1);

// True when s is a number: optional surrounding spaces, an optional leading
// '+' or '-', digits with at most one decimal point and at least one digit.
bool isNumeric(std::string_view s);

// Case-insensitive comparison that ignores trailing spaces: <0, 0 or >0.
int compareNoCase(std::string_view a, std::string_view b);
inline bool equalNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) == 0; }

}  // namespace rt
