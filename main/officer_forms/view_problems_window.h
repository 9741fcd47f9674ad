#pragma once
// ViewProblems: the window "Problems" that shows the problems text of a form
// about to be e-filed; Print prints it (PRINTPROBLEMS) and puts it on the
// clipboard. Runs on its caller's thread; GLOBALRESPONSE 1 after Close, 2
// after Close under the select request or any other way of closing.
#include <string>
#include <string_view>

namespace tq {

enum ViewProblems_CONTROL { PROBLEMS_TEXT = 1, PROBLEMS_PRINT, PROBLEMS_CLOSE };

void ViewProblems(std::string_view problems);

namespace officer_forms {
// The window's copy of the text: cut at 10000 characters, padded with blanks to 10000.
std::string problemsCopy(std::string_view problems);
}  // namespace officer_forms

}  // namespace tq
