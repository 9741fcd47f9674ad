#pragma once
// The row checks of the change-of-particulars window (CH01-CH04, LL CH01,
// LL CH02): the company and its presenter, the director or secretary, and the
// LLP member. Each appends its lines to the list's problems text and makes
// the row not e-fileable for a problem that stops filing; a warning only adds
// its line. A person whose record cannot be read stops the row.
#include "main/officer_forms/appointment_list.h"

namespace tq::officer_forms {

class ChangeRowChecks : public AppointmentRowChecks {
 public:
  void companyAndPresenter(AppointmentListState& state) override;
  void officer(AppointmentListState& state) override;
  void llpMember(AppointmentListState& state) override;
};

// Appends a text that already ends its own lines (cut at the problems limit).
void appendLines(AppointmentListState& state, const std::string& text);

}  // namespace tq::officer_forms
