/*
 * Each word carries its own leading blank, so callers can join words directly.
 */
#include "functions/words/GETONES.h"

namespace tq {

std::string GETONES(uint8_t ones) {
  static const char* const words[] = {"", " One", " Two", " Three", " Four", " Five", " Six", " Seven", " Eight", " Nine"};
  return ones >= 1 && ones <= 9 ? words[ones] : "";
}

}  // namespace tq
