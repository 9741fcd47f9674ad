#pragma once
// The password a protected company asks before its record leaves the data
// folder unprotected: the question, the note of the password window and the
// check of what was entered.
#include <string>
#include <string_view>

namespace tq::exchange {

// The question (title "Warning", Yes and No, No the default).
extern const char* const kProtectedQuestion;
extern const char* const kIncorrectPassword;       // "The password entered was incorrect."
extern const char* const kIncorrectPasswordTitle;  // "Incorrect Password"

// The note above the entry field; the sentence on the master password only
// when one is set.
std::string passwordNote(std::string_view masterPassword);

// Accepts an entry that is not blank and equals the company's password or the
// master password (compared as digests). The entry is wiped either way.
bool passwordAccepted(std::string& entered, std::string_view companyPassword, std::string_view masterPassword);

}  // namespace tq::exchange
