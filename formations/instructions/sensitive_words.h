#pragma once
// The sensitive words of a proposed company name: whole words or phrases of
// SENSNAME found in the name, as the name checks and the charges use them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tq::ef {

struct SensitiveWords {
  bool found = false;      // the name holds at least one sensitive word
  std::string words;       // the words found, upper case, key order, ", " between, cut to the capacity
  bool readFailed = false; // SENSNAME could not be read whole: the result is not to be relied on
  std::string error;       // what went wrong when readFailed
};

// The words of `list` (in key order) that stand in `name` as whole words or
// phrases: delimited by single spaces or the ends of the name, case ignored.
// The list of words found is cut to `capacity` characters.
SensitiveWords matchSensitiveWords(std::string_view name, const std::vector<std::string>& list, size_t capacity);

// The same against the SENSNAME table, opened and closed on the calling
// thread. A blank name reads nothing. A missing file finds nothing; any other
// failure to read sets readFailed.
SensitiveWords find_sensitive_words(std::string_view name, size_t capacity);

// Keeps the result per name: SENSNAME is read again only when the name changes
// (or after a failed read).
class SensitiveWordsCache {
 public:
  const SensitiveWords& lookup(std::string_view name, size_t capacity);
  void forget() { valid_ = false; }

 private:
  bool valid_ = false;
  std::string name_;
  size_t capacity_ = 0;
  SensitiveWords result_;
};

}  // namespace tq::ef
