/*
 * Connects the Company List, the company form's rights checks and the desktop services to the
 * user-rights library and the desktop shell. It also registers two of the library's windows as
 * named procedures, so secured windows can call them by name.
 */
#include "main/frame/program_services.h"

#include "dictionary/services/procedures.h"
#include "functions/net/desktop_services.h"
#include "main/common/form_rights.h"
#include "main/company_list/company_list_window.h"
#include "runtime/rights/rights.h"

namespace tq {

namespace {

// The user-rights library's windows, called by name from the secured windows.
ProcedureRegistration secwinMessage(proc::ds_SecwinMessage, [](const rt::ThreadParameters&) { rt::ds_SecwinMessage(); });
ProcedureRegistration setAccess(proc::ds_SetAccess,
                                [](const rt::ThreadParameters& p) { rt::ds_SetAccess(p.p1, p.p2); });

// The Company List's rights are the rights the library grants under the key "Company List", with
// the rights list kCompanyListRights.
unsigned companyListRights() { return rt::ds_Allowed("Company List", kCompanyListRights); }

}  // namespace

void plugProgramServices() {
  colist::setRightsQuery(companyListRights);
  // The denial callback ignores the key it is given and shows the library's standard message.
  setRightsSource([](std::string_view key, std::string_view list) { return rt::ds_Allowed(key, list); },
                  [](std::string_view) { rt::ds_SecwinMessage(); });
  desktop::useShellServices();
}

}  // namespace tq
