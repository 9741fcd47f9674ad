#pragma once
// The e-filing windows of the company forms, one frame for all: the window
// lists the problems that stop filing (rebuilt after every event; filing
// stays disabled while there is one), takes the next instruction number,
// writes the work row, asks the presenter's PIN, makes the printed form's
// PDF when the client's authority is awaited, and hands over to the form's
// submission; it closes after every filing attempt. Forms AD03 and AD04
// given the mode "1" produce the printed form instead.
#include <string>

#include "main/companyforms/efile_form_controls.h"
#include "main/companyforms/form_rules.h"

namespace tq {

void Efile_AD01();
void Efile_287();
void Efile_AA01();
void Efile_123();
void Efile_190();
void Efile_353();
void Efile_AD02();
void Efile_AD03(const std::string& mode);
void Efile_AD04(const std::string& mode);

namespace companyforms {
// The window of `form` over the hand-over `h` on the calling thread.
void runFormWindow(Form form, const std::string& mode, const filing::HandOver& h);
}  // namespace companyforms

}  // namespace tq
