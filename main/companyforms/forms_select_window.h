#pragma once
// StatFormsSelect_Company, the window "Select Form" (heading "Company
// Statutory Forms"): the statutory forms that suit the current company, by
// series and kind, with for the highlighted form e-filing, the printed form,
// or why e-filing is not available. Opened with a form number it shows that
// form alone. When it closes it offers to remove the company's reminders of
// every form family started from it. One selection window at a time.
#include <string>

namespace tq {

enum StatFormsSelect_CONTROL {
  SFS_HEADING = 1, SFS_LIST, SFS_SERIES, SFS_PRE, SFS_POST, SFS_EFILE, SFS_INFO, SFS_PRODUCE, SFS_CLOSE,
};

void StatFormsSelect_Company(const std::string& formNumber);

}  // namespace tq
