#pragma once
// String stops for the scroll thumb of a list sorted on a text key: the range
// between the first and the last key value divided into 99 equal steps. The
// four characters after the two values' common prefix are read as the digits
// of a number in the base of a sort alphabet; the stops are spread evenly
// between the two numbers and written back as text after the prefix.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms {

// List-type flags of the sort alphabet.
enum : int32_t {
  STOPS_LETTERS = 1,
  STOPS_PUNCTUATION = 2,
  STOPS_DIGITS = 4,
  STOPS_CASE_SENSITIVE = 8,
};

// The state one set-up prepares and the 100 calls that follow consume.
struct StringStopState {
  std::string sortCharacters;  // the alphabet, N characters
  std::string stringRoot;      // the common prefix of the two values
  std::string lowString, highString;  // the four characters after the prefix
  int64_t lowValue = 0, highValue = 0, stepValue = 0;
  int32_t currentStep = 0;
};

// The sort alphabet of a list type: in character-code order, digits (flag 4),
// the punctuation characters (flag 2), letters A to Z (flag 1) and, with
// flag 8, a to z as well.
std::string sortAlphabet(int32_t listType);

// Prepares `state` for the values `low` and `high` of a key field of `size`
// significant characters (at most 255).
void setupStringStops(StringStopState& state, std::string_view low, std::string_view high, int32_t size,
                      int32_t listType = STOPS_LETTERS);
// The next stop (0 to 99) of `state`.
std::string nextStringStop(StringStopState& state);

// All 100 stops of a set-up.
std::array<std::string, 100> stringStops(std::string_view low, std::string_view high, int32_t size,
                                         int32_t listType = STOPS_LETTERS);

// The program-wide state and its two routines under their design names.
void SETUPSTRINGSTOPS(std::string_view low, std::string_view high, int32_t size, int32_t listType = STOPS_LETTERS);
std::string NEXTSTRINGSTOP();

}  // namespace tq::forms
