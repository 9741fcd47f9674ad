#pragma once
// LocationOfRegisters: the window "Location of Registers" of the company in
// COID and the COMPANY buffer. On closing it adds the filing-action reminders
// the stored record calls for and offers to produce each form.
#include <string>

namespace tq {

void LocationOfRegisters();

namespace share_capital {
// Adds one reminder for form `formNo` of the company in the COMPANY buffer
// (FILINGACTION open); 0 when stored, else the storage failure code.
int addRegisterReminder(const std::string& formNo);
}  // namespace share_capital

}  // namespace tq
