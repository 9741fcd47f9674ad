#pragma once
// The "Don't show again" marks of information messages, kept in tessalon.ini,
// section "DontShowAgain": one entry per message, named by its title or, when
// the title is blank, by the first 20 characters of its text.
#include <string>
#include <string_view>

namespace tq {

std::string dontShowAgainEntry(std::string_view message, std::string_view title);
// True when the entry holds 1 (a missing entry or a failed read counts as 0).
bool dontShowAgain(const std::string& entry);
void setDontShowAgain(const std::string& entry, bool on);

}  // namespace tq
