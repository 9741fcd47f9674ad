#pragma once
// The program's command line and the runtime's lookup of key=value arguments
// and /switches in it. Keys and switches are matched without regard to case.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Keeps the program's arguments; called once at start (tests may call it again).
// argv[0] is the program file as it was started.
void setCommandLine(int argc, const char* const* argv);
void setCommandLine(std::vector<std::string> arguments);

// Splits one command-line text into arguments: blanks separate arguments,
// a double quote starts or ends a quoted stretch whose blanks are kept, and
// the quotes themselves are dropped. A backslash is an ordinary character, so
// "C:\Temp\" ends its quoted stretch at the closing quote.
std::vector<std::string> splitCommandLine(std::string_view line);

// The text after "KEY=" of the first argument whose key is `key` (a trailing
// "=" on `key` is allowed), or blank when no argument has that key.
std::string commandValue(std::string_view key);

// True when an argument equals `name` (such as "/SERVERMODE"), ignoring case.
bool commandSwitch(std::string_view name);

// Argument n as given (0 is the program file); blank past the last one.
std::string commandArgument(size_t n);
size_t commandArgumentCount();

}  // namespace rt
