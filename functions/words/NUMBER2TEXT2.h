#pragma once
// NUMBER2TEXT2: the whole-number part of an amount in English words, as the
// share documents state numbers of shares.
#include <cstdint>
#include <string>

#include "runtime/core/decimal.h"

namespace tq {

// "One Million Two Hundred Thirty Four Thousand Five Hundred Sixty Seven "
// (one trailing blank); empty for amounts below 1. Pence are not written and
// no currency is named; `dollarsFlag` changes nothing. More than 21 whole
// digits give "Too Many Digits (n) The limit is Decimal(23,2).".
std::string NUMBER2TEXT2(const rt::Decimal& amount, uint8_t dollarsFlag = 1);

}  // namespace tq
