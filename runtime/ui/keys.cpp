// Characters to the keys that type them, on a United Kingdom keyboard.
#include "runtime/ui/keys.h"

namespace rt::ui {

namespace {

constexpr int KEY_OEM_102 = 0xE2;  // the key left of Z: backslash and bar

// One row of the punctuation table: a character and its key code, with KEY_SHIFT already combined
// where the character needs it.
struct CharKey {
  char32_t c;
  int key;
};

// The punctuation of the United Kingdom layout.
constexpr CharKey kPunctuation[] = {
    {U'`', KEY_OEM_8},  {U'\u00AC', KEY_SHIFT | KEY_OEM_8},
    {U'!', KEY_SHIFT | (KEY_0 + 1)}, {U'"', KEY_SHIFT | (KEY_0 + 2)}, {U'\u00A3', KEY_SHIFT | (KEY_0 + 3)},
    {U'$', KEY_SHIFT | (KEY_0 + 4)}, {U'%', KEY_SHIFT | (KEY_0 + 5)}, {U'^', KEY_SHIFT | (KEY_0 + 6)},
    {U'&', KEY_SHIFT | (KEY_0 + 7)}, {U'*', KEY_SHIFT | (KEY_0 + 8)}, {U'(', KEY_SHIFT | (KEY_0 + 9)},
    {U')', KEY_SHIFT | KEY_0},
    {U'-', KEY_OEM_MINUS},  {U'_', KEY_SHIFT | KEY_OEM_MINUS},
    {U'=', KEY_OEM_PLUS},   {U'+', KEY_SHIFT | KEY_OEM_PLUS},
    {U'[', KEY_OEM_4},      {U'{', KEY_SHIFT | KEY_OEM_4},
    {U']', KEY_OEM_6},      {U'}', KEY_SHIFT | KEY_OEM_6},
    {U';', KEY_OEM_1},      {U':', KEY_SHIFT | KEY_OEM_1},
    {U'\'', KEY_OEM_3},     {U'@', KEY_SHIFT | KEY_OEM_3},
    {U'#', KEY_OEM_7},      {U'~', KEY_SHIFT | KEY_OEM_7},
    {U',', KEY_OEM_COMMA},  {U'<', KEY_SHIFT | KEY_OEM_COMMA},
    {U'.', KEY_OEM_PERIOD}, {U'>', KEY_SHIFT | KEY_OEM_PERIOD},
    {U'/', KEY_OEM_2},      {U'?', KEY_SHIFT | KEY_OEM_2},
    {U'\\', KEY_OEM_102},   {U'|', KEY_SHIFT | KEY_OEM_102},
};

}  // namespace

int keyOfCharacter(char32_t c) {
  // Lower-case letters count up from KEY_A: 'c' gives 65 + 2 = 67, and upper case adds KEY_SHIFT,
  // so 'C' gives 0x100 | 67 = 323.
  if (c >= U'a' && c <= U'z') return KEY_A + static_cast<int>(c - U'a');
  if (c >= U'A' && c <= U'Z') return KEY_SHIFT | (KEY_A + static_cast<int>(c - U'A'));
  // Digits need no Shift: '7' gives 48 + 7 = 55.
  if (c >= U'0' && c <= U'9') return KEY_0 + static_cast<int>(c - U'0');
  if (c == U' ') return KEY_SPACE;
  // Everything else is looked up linearly in the punctuation table; a character not in it returns
  // 0.
  for (const CharKey& k : kPunctuation)
    if (k.c == c) return k.key;
  return 0;
}

const std::vector<int>& characterKeys() {
  // Built once on the first call: the codes of characters 32 to 126 in order, then those of the
  // pound sign and the not sign, 97 entries in all.
  static const std::vector<int> keys = [] {
    std::vector<int> out;
    for (char32_t c = 32; c < 127; ++c) out.push_back(keyOfCharacter(c));
    out.push_back(keyOfCharacter(U'\u00A3'));
    out.push_back(keyOfCharacter(U'\u00AC'));
    return out;
  }();
  return keys;
}

}  // namespace rt::ui
