#pragma once
// NUMBER_TO_TEXT: spells NUMBER_TO_CONVERT into NUMBER_IN_WORDS: numbers up to
// one hundred as words, larger ones character by character.
namespace tq {

// " Forty two point Seven Five" for 42.75; " One Five Zero" for 150.
void NUMBER_TO_TEXT();

}  // namespace tq
