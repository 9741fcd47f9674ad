#pragma once
// The registered office reports: the companies of the Company List's
// selection whose registered office, or register of members, is at their
// presenter's address (with the options window), and the companies whose
// registered office is at one presenter (COID), in letter groups.
#include <string>

#include "reports/office/reg_office_rules.h"

namespace tq {

void PRINT_REG_OFFICE_AT_PRESENTER();
void PRINT_REG_OFF_AT_PR_SINGLE();

namespace office {
// The presenter report after its options window.
void printRegOfficeAtPresenter(const RegOfficeOptions& options, const std::string& title);
}  // namespace office

}  // namespace tq
