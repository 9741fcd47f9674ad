#pragma once
// Captions of buttons, boxes, tabs and menus as windows declare them: "&"
// before a letter or digit marks that character as the mnemonic (Alt+it);
// "&&", and "&" before a blank or at the end, are an ampersand shown as it is
// ("Allow sending & receiving", "Mem. && Arts.").
#include <string>
#include <string_view>

namespace rt::ui {

// The caption in the widget toolkit's own form: one "&" before the mnemonic,
// every ampersand shown written as "&&".
std::string toolkitCaption(std::string_view caption);

// The caption as the user reads it, without the mnemonic mark (labels that
// take no mnemonic, comparisons of menu titles).
std::string plainCaption(std::string_view caption);

}  // namespace rt::ui
