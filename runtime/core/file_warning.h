#pragma once
// The standard warning window for file errors.
#include <string_view>

namespace rt {

// Tells the user about a failed file operation: the error number, the error
// text and the table, in one message box titled "File Error" with an OK button.
void fileWarning(long errorNumber, std::string_view errorText, std::string_view tableName);

}  // namespace rt
