/*
 * Computes 100 scroll-thumb stops between a low and a high key value. setupStringStops builds the
 * sort alphabet from the list-type flags, fits both values to the key size, splits off their
 * common prefix and reads the next four characters of each as a number. nextStringStop then
 * returns one stop per call by interpolating between those numbers, so it must follow a set-up and
 * advances a counter each time. stringStops does this on a local state, while SETUPSTRINGSTOPS and
 * NEXTSTRINGSTOP share one static state.
 */
#include "forms/string_stops.h"

#include <algorithm>

namespace tq::forms {

namespace {

// The punctuation characters of flag 2 (the pound sign, outside the 7-bit
// codes the keys hold, is left out).
constexpr std::string_view kOverrideCharacters = "`!\"$%^&*()'-=_+][#;~@:/.,?\\| ";

// Only this many characters after the common prefix take part in the interpolation.
constexpr int kStopLength = 4;

std::string upperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

std::string clipped(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

// The four stop characters read as a number in base N+1: a character's digit
// is its place in the alphabet (1 to N), 0 when it is not there or lies past
// the string's end without trailing blanks.
int64_t valueOf(const std::string& stop, const std::string& alphabet) {
  const std::string used = clipped(stop);
  const int64_t base = int64_t(alphabet.size()) + 1;
  int64_t value = 0;
  // For example, with the 26 capitals (base 27), "BA" reads as digits 2, 1, 0, 0:
  // ((2*27+1)*27+0)*27+0 = 40095.
  for (size_t i = 0; i < kStopLength; ++i) {
    int64_t digit = 0;
    if (i < used.size()) {
      size_t at = alphabet.find(used[i]);
      if (at != std::string::npos) digit = int64_t(at) + 1;
    }
    value = value * base + digit;
  }
  return value;
}

}  // namespace

std::string sortAlphabet(int32_t listType) {
  std::string out;
  for (int code = 1; code < 128; ++code) {
    const char c = char(code);
    const bool digit = c >= '0' && c <= '9';
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (digit) {
      if (listType & STOPS_DIGITS) out += c;
    } else if ((listType & STOPS_PUNCTUATION) && kOverrideCharacters.find(c) != std::string_view::npos) {
      out += c;
    } else if ((listType & STOPS_LETTERS) && (upper || (lower && (listType & STOPS_CASE_SENSITIVE)))) {
      out += c;
    }
  }
  return out;
}

void setupStringStops(StringStopState& s, std::string_view low, std::string_view high, int32_t size,
                      int32_t listType) {
  // The size is bounded to 0..255. Each value is cut to it, and the low one is padded with blanks.
  size = std::clamp(size, 0, 255);
  s = StringStopState{};
  s.sortCharacters = sortAlphabet(listType);
  std::string lo(low.substr(0, size_t(std::min<size_t>(low.size(), size_t(size)))));
  std::string hi(high.substr(0, size_t(std::min<size_t>(high.size(), size_t(size)))));
  lo.resize(size_t(size), ' ');
  const std::string hiClipped = clipped(hi);
  // A high value shorter than the key is filled with the alphabet's last character, one more than
  // needed, so it sorts after every key with that start. For example, "SM" of size 4 with letters
  // becomes "SMZZZ".
  if (int32_t(hiClipped.size()) < size && !s.sortCharacters.empty())
    hi = hiClipped + std::string(size_t(size) - hiClipped.size() + 1, s.sortCharacters.back());
  hi.resize(std::max(hi.size(), size_t(size)), ' ');

  size_t root = 0;
  while (root < size_t(size) && lo[root] == hi[root]) ++root;
  s.stringRoot = lo.substr(0, root);
  s.lowString = lo.substr(root, kStopLength);
  s.highString = hi.substr(root, kStopLength);
  // Without case sensitivity the alphabet holds capitals only, and lower-case letters would read
  // as digit 0, so both strings are upper-cased first.
  if ((listType & STOPS_LETTERS) && !(listType & STOPS_CASE_SENSITIVE)) {
    s.lowString = upperAscii(s.lowString);
    s.highString = upperAscii(s.highString);
  }
  s.lowValue = valueOf(s.lowString, s.sortCharacters);
  s.highValue = valueOf(s.highString, s.sortCharacters);
  // The spread is split into 99 equal steps. Integer division drops the remainder, which the last
  // stop makes up because it returns the high string itself.
  s.stepValue = (s.highValue - s.lowValue) / 99;
  s.currentStep = 0;
}

std::string nextStringStop(StringStopState& s) {
  const int32_t step = s.currentStep++;
  std::string text;
  // Stop 0 is the clipped low string, and stop 99 and later the clipped high string. Between them
  // the number is written back from its lowest digit, and a 0 digit adds no character.
  if (step <= 0) {
    text = clipped(s.lowString);
  } else if (step >= 99) {
    text = clipped(s.highString);
  } else {
    const int64_t base = int64_t(s.sortCharacters.size()) + 1;
    int64_t n = s.lowValue + s.stepValue * step;
    for (int i = 0; i < kStopLength; ++i) {
      const int64_t digit = n % base;
      n /= base;
      if (digit > 0) text.insert(text.begin(), s.sortCharacters[size_t(digit - 1)]);
      if (text.size() > kStopLength) text.resize(kStopLength);
    }
  }
  // Every stop starts with the common prefix.
  return s.stringRoot + text;
}

std::array<std::string, 100> stringStops(std::string_view low, std::string_view high, int32_t size,
                                         int32_t listType) {
  StringStopState state;
  setupStringStops(state, low, high, size, listType);
  std::array<std::string, 100> out;
  for (auto& stop : out) stop = nextStringStop(state);
  return out;
}

namespace {
// One state shared by the two design-name routines. Each SETUPSTRINGSTOPS replaces it and restarts
// the count.
StringStopState& programState() {
  static StringStopState state;
  return state;
}
}  // namespace

void SETUPSTRINGSTOPS(std::string_view low, std::string_view high, int32_t size, int32_t listType) {
  setupStringStops(programState(), low, high, size, listType);
}

std::string NEXTSTRINGSTOP() { return nextStringStop(programState()); }

}  // namespace tq::forms
