#pragma once
// The company form's task panel "Actions": sixteen tasks, most of which
// press a hidden button of the form; the others are handled by the form.
#include "kit/task_panel.h"

namespace tq::coform {

struct CompanyForm;

class CompanyTaskPanel : public POTaskPanelClass {
 public:
  explicit CompanyTaskPanel(CompanyForm& form) : form_(form) {}
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int kind, std::int32_t value) override;

 private:
  CompanyForm& form_;
};

}  // namespace tq::coform
