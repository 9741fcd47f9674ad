#pragma once
// Starting a statutory form on a thread of its own. Only one statutory form
// window is open at a time: GLO:STATFORMTHREADRUNNING is taken with one
// test-and-set before a form starts and given back on every way the form
// ends. A form window started here works on its own copy of the hand-over
// values, taken as it is started, never on the process-wide ones that the
// caller may change meanwhile.
#include <string>
#include <string_view>

#include "dictionary/services/procedure_names.h"
#include "main/companyforms/form_rules.h"

namespace tq::companyforms {

// Takes the statutory-form flag; false when a form holds it already.
bool takeStatutoryForm();
// Gives the flag back when the scope ends, however it ends.
class StatutoryFormScope {
 public:
  StatutoryFormScope() = default;
  ~StatutoryFormScope();
  StatutoryFormScope(const StatutoryFormScope&) = delete;
  StatutoryFormScope& operator=(const StatutoryFormScope&) = delete;
};

// Starts `procedure` on a new thread with `p1`, `p2`, `p3`; the flag (taken
// by the caller) is given back when the procedure returns. The thread number.
int startStatutoryForm(ProcedureName procedure, std::string_view p1 = {}, std::string_view p2 = {},
                       std::string_view p3 = {});

// Starts the e-filing window of `form` with `mode` and a copy of the hand-over
// values, which the window adopts (filing::adoptHandOver).
int startFormWindow(Form form, std::string_view mode);

}  // namespace tq::companyforms
