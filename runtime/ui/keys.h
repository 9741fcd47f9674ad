#pragma once
// Key codes of alert keys: the key's virtual-key number (0..255) with the
// modifier flags over it, so Ctrl+Alt+F8 is KEY_CTRL | KEY_ALT | KEY_F8 (1655)
// and Ctrl+' is KEY_CTRL | KEY_OEM_3 (704). A key that types a character
// (no Ctrl or Alt held) comes with that character as the event's text, which
// is what a list's locator reads.
#include <vector>

namespace rt::ui {

enum KeyCode : int {
  // Modifier flags.
  KEY_SHIFT = 0x100,
  KEY_CTRL = 0x200,
  KEY_ALT = 0x400,
  // Virtual-key numbers.
  KEY_MOUSERIGHT = 2,  // a right click on a list that alerts it (after the row under the pointer is selected)
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 13,
  KEY_ESC = 27,
  KEY_SPACE = 32,
  KEY_PAGEUP = 33,
  KEY_PAGEDOWN = 34,
  KEY_END = 35,
  KEY_HOME = 36,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_INSERT = 45,
  KEY_DELETE = 46,
  KEY_0 = 48,  // digits 48..57, letters 65..90 ('A'..'Z')
  KEY_A = 65,
  KEY_APPS = 93,  // the context-menu key
  KEY_NUMPAD0 = 96,
  KEY_F1 = 112,  // F1..F12 are 112..123
  KEY_F8 = 119,
  KEY_OEM_1 = 0xBA,  // ;
  KEY_OEM_PLUS = 0xBB,
  KEY_OEM_COMMA = 0xBC,
  KEY_OEM_MINUS = 0xBD,
  KEY_OEM_PERIOD = 0xBE,
  KEY_OEM_2 = 0xBF,  // /
  KEY_OEM_3 = 0xC0,  // ' on a United Kingdom keyboard
  KEY_OEM_4 = 0xDB,  // [
  KEY_OEM_5 = 0xDC,  // backslash
  KEY_OEM_6 = 0xDD,  // ]
  KEY_OEM_7 = 0xDE,  // # on a United Kingdom keyboard
  KEY_OEM_8 = 0xDF,  // `
};

// The key that types `c` on a United Kingdom keyboard (with KEY_SHIFT where
// the character needs it); 0 for a character no single key types.
int keyOfCharacter(char32_t c);

// Every key code that types a printable character (with and without Shift):
// what a list alerts to be told of locator typing.
const std::vector<int>& characterKeys();

}  // namespace rt::ui
