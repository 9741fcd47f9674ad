/*
 * Classes each character of the address as digit (N), letter (A) or itself, finds a postcode shape
 * in those classes and cuts the matching text out of the address.
 */
#include "functions/address/EXTRACTPOSTCODE.h"

#include "runtime/core/text.h"

namespace tq {

std::string EXTRACTPOSTCODE(std::string& address) {
  // Longer shapes come first, since "LS11 4DY" also holds ANN NAA one place in and would give "S11
  // 4DY". The trailing blanks make a match end at blanks, as at the end of the text.
  static const char* const patterns[] = {"AANN NAA  ", "AANA NAA  ", "ANA NAA   ", "AAN NAA   ", "ANN NAA   ", "AN NAA    "};
  std::string text = rt::clip(address);
  std::string classes;
  for (char c : text) {
    if (c >= '0' && c <= '9') classes += 'N';
    else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) classes += 'A';
    else classes += c;
  }
  classes.resize(255, ' ');
  for (const char* pattern : patterns) {
    size_t at = classes.find(pattern);
    if (at == std::string::npos) continue;
    size_t length = rt::clip(pattern).size();
    std::string postcode = text.substr(at, length);
    std::string after = at + length < text.size() ? text.substr(at + length) : std::string();
    address = rt::trimLeft(text.substr(0, at) + after);
    return postcode;
  }
  return {};
}

}  // namespace tq
