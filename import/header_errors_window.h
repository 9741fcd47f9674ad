#pragma once
// The window "CSV File Errors": the header errors of one import file.
#include <string>

namespace imp {

enum HeaderErrorsControl { HE_SHEET = 1, HE_TAB, HE_PROMPT, HE_TEXT, HE_OK };

// `kind` is "Company" or "Person"; returns when the user closes the window.
void ShowHeaderErrors(const std::string& kind, const std::string& errors);

}  // namespace imp
