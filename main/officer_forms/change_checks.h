#pragma once
// The row checks of the change-of-particulars window (CH01-CH04, LL CH01,
// LL CH02): the company and its presenter, the director or secretary, and the
// LLP member. Each appends its lines to the list's problems text and makes
// the row not e-fileable for a problem that stops filing; a warning only adds
// its line. A person whose record cannot be read stops the row.
#include <string_view>

#include "main/officer_forms/appointment_list.h"

namespace tq::officer_forms {

class ChangeRowChecks : public AppointmentRowChecks {
 public:
  // `form288c`: the checks of the pre-2009 Form 288c window (a registered
  // office of three lines, the officer's name, address line and a director's
  // particulars only).
  explicit ChangeRowChecks(bool form288c = false) : form288c_(form288c) {}
  void companyAndPresenter(AppointmentListState& state) override;
  void officer(AppointmentListState& state) override;
  void llpMember(AppointmentListState& state) override;

 private:
  bool form288c_;
};

// "Company X Registered Office Address must have at least 3 lines, including
// line 1." when line 1 is blank or fewer than three lines are filled; empty otherwise.
std::string registeredOfficeProblem(std::string_view companyName, const std::string (&lines)[5]);

// Appends a text that already ends its own lines (cut at the problems limit).
void appendLines(AppointmentListState& state, const std::string& text);

}  // namespace tq::officer_forms
