/*
 * Starts a form window's procedure on a new thread. The single global STATFORMTHREADRUNNING flag,
 * set by takeStatutoryForm and cleared by StatutoryFormScope, lets only one statutory form run at
 * a time.
 */
#include "main/companyforms/form_start.h"

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "main/filing/handover.h"
#include "runtime/core/thread.h"

namespace tq::companyforms {

// exchange returns the previous value, so when two callers race only one sees 0 and gets true.
bool takeStatutoryForm() { return GLO::STATFORMTHREADRUNNING.exchange(1) == 0; }

StatutoryFormScope::~StatutoryFormScope() { GLO::STATFORMTHREADRUNNING = 0; }

int startStatutoryForm(ProcedureName procedure, std::string_view p1, std::string_view p2, std::string_view p3) {
  return rt::start(
      [procedure](const rt::ThreadParameters& p) {
        // startStatutoryForm never sets the flag; this scope only clears it once the procedure
        // returns.
        StatutoryFormScope scope;
        callProcedure(procedure, p.p1, p.p2, p.p3);
      },
      p1, p2, p3, 25000);
}

int startFormWindow(Form form, std::string_view mode) {
  return startStatutoryForm(ProcedureName(traits(form).procedure), mode, "", filing::handOverTicket());
}

}  // namespace tq::companyforms
