// CompanyPasswordOptions: the window "Company Password / Privacy Opions".
#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/common/form_rights.h"
#include "main/company/password_options.h"
#include "main/company/satellites.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
// Identifiers of controls the procedure never addresses.
int passwordAutoId() {
  // Counting up from 5000 gives 5001 first, clear of the pwopt identifiers 1 to 10; the counter is
  // never reset, so each build of the window takes new numbers, and being atomic no two calls get
  // the same one.
  static std::atomic<int> next{5000};
  return ++next;
}
}  // namespace

// A direction counts only when its practice switch is exactly 1 and the company's NOSYNC flag is 0
// (its Enable radio). Example: password set, ENABLESYNCOUT 1, NOSYNCOUT 0 gives true even with
// import off; a blank password always gives false.
bool passwordSyncWarningDue() {
  bool out = GLO::ENABLESYNCOUT == 1 && COM.NOSYNCOUT == 0;
  bool in = GLO::ENABLESYNCIN == 1 && COM.NOSYNCIN == 0;
  return !COM.PASSWORD.blank() && (out || in);
}

void CompanyPasswordOptions() {
  using namespace rt::ui;
  using namespace pwopt;
  // Bit 1 of the returned rights grants access; without it no window opens and no warning follows.
  if (!(askRights("Company Password", "Access") & 1)) {
    showAccessRestricted("Company Password");
    return;
  }
  rt::TableUse use(COMPANY);
  {
    // The inner scope ends the window before the closing warning, which reads what the window left
    // in the COMPANY buffer.
    Window w("Company Password / Privacy Opions");
    w.at({0, 0, 300, 220}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).alertKey(1655);
    w.add(Kind::Image, passwordAutoId(), "padlock.ico", {6, 6, 24, 24});
    w.add(Kind::Group, passwordAutoId(), "Company Password", {36, 4, 258, 50});
    w.add(Kind::String, passwordAutoId(),
          "You may set a password for this company.  You will be required to enter the password to view the Combined "
          "Register for this company.",
          {42, 14, 246, 20});
    w.add(Kind::Prompt, passwordAutoId(), "Password:", {42, 38, 40, 10});
    w.add(Kind::Entry, PASSWORD, "", {86, 38, 100, 11})
        .flags(CF_PASSWORD)
        .tip("Enter Password")
        .use([] { return COM.PASSWORD.clip(); }, [](const std::string& v) { COM.PASSWORD = v; });
    w.add(Kind::Group, SYNC_GROUP, "Synchronisation with Other Compatible Software", {36, 58, 258, 92});
    // Each option's radios carry "0" for Enable and "1" for Disable, written straight into the
    // NOSYNC byte by reference; text that atoi cannot read becomes 0, that is Enable.
    auto option = [&](int id, int promptId, const char* prompt, const char* tip, int y, uint8_t& field) {
      w.add(Kind::Prompt, promptId, prompt, {42, y, 40, 10});
      w.add(Kind::Option, id, "", {86, y - 2, 120, 14}).tip(tip).use(
          [&field] { return std::to_string(field); }, [&field](const std::string& v) { field = uint8_t(std::atoi(v.c_str())); });
      w.add(Kind::Radio, passwordAutoId(), "Enable", {88, y, 50, 10}).parent(id).value("0");
      w.add(Kind::Radio, passwordAutoId(), "Disable", {140, y, 50, 10}).parent(id).value("1");
    };
    option(IMPORT, IMPORT_PROMPT, "Import:", "don't accept sync data from 3rd-party software", 70, COM.NOSYNCIN);
    option(EXPORT, EXPORT_PROMPT, "Export:", "don't supply sync data to 3rd-party software", 86, COM.NOSYNCOUT);
    w.add(Kind::Prompt, passwordAutoId(), "3rd Party GUID:", {42, 104, 50, 10});
    w.add(Kind::Entry, GUID, "", {96, 104, 190, 11})
        .tip("GUIDs usually 32 ASCII chars + 4 hyphens = 36 chars")
        .use([] { return COM.GUID_3RDPARTY.clip(); }, [](const std::string& v) { COM.GUID_3RDPARTY = v; });
    w.add(Kind::Button, REMOVE_LINK, "Remove 3rd Party Link", {96, 120, 100, 14});
    w.add(Kind::Group, passwordAutoId(), "Export to Ostrel Plus", {36, 154, 258, 26});
    w.add(Kind::Check, DONT_EXPORT, "Don't export this company to AML", {42, 164, 200, 10}).use(
        [] { return std::to_string(COM.DONTEXPORTTOOZL); },
        [](const std::string& v) { COM.DONTEXPORTTOOZL = uint8_t(std::atoi(v.c_str())); });
    w.add(Kind::Button, OK, "OK", {250, 196, 40, 14}).flags(CF_DEFAULT).tip("Accept Entry");
    w.open();
    bool in = GLO::ENABLESYNCIN, out = GLO::ENABLESYNCOUT;
    // Every control of the sync group starts disabled and each practice switch that is on (any
    // nonzero value here) reopens its part; Remove link stays off while no GUID is stored.
    for (int c : {SYNC_GROUP, IMPORT, IMPORT_PROMPT, EXPORT, EXPORT_PROMPT, GUID, REMOVE_LINK}) w.disable(c);
    if (in || out) {
      w.enable(SYNC_GROUP);
      w.enable(GUID);
      w.enable(REMOVE_LINK, !COM.GUID_3RDPARTY.blank());
    }
    if (in) {
      w.enable(IMPORT);
      w.enable(IMPORT_PROMPT);
    }
    if (out) {
      w.enable(EXPORT);
      w.enable(EXPORT_PROMPT);
    }
    // accept returns EVENT_NONE once the window has closed, so OK only posts the close and the
    // loop ends on a later pass.
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // The alert key declared on the window opens the access rights for this window; being no
      // acceptance, the event then goes round the loop again.
      if (e.code == rt::EVENT_ALERTKEY && e.param == 1655) callProcedure(proc::ds_SetAccess, "Company Password", "Access");
      if (e.code != rt::EVENT_ACCEPTED) continue;
      if (e.control == OK) w.post(rt::EVENT_CLOSEWINDOW);
      if (e.control == REMOVE_LINK &&
          rt::message("Are you sure you really wish to remove this company's link|with the 3rd party software?||NB. "
                      "You may also need to take action in the 3rd party software.",
                      "Remove 3rd Party Link", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_NO) == rt::BUTTON_YES) {
        // Only Yes clears the link (No is the default answer); the button is disabled since
        // nothing is left to remove, and the window is displayed again to show the emptied GUID.
        COM.GUID_3RDPARTY.clear();
        w.disable(REMOVE_LINK);
        w.display();
      }
    }
  }
  if (passwordSyncWarningDue())
    rt::message("You have set a password for this company, but have enabled synchronisation.  This means that the "
                "company may be visible in another program (export), or the data may be updated by the other "
                "software (import) without having to enter the password.",
                "Warning", rt::Icon::Exclamation);
}

namespace {
// Registration lets the procedure be called by name; the thread parameters are ignored.
ProcedureRegistration passwordOptionsRegistration(proc::CompanyPasswordOptions,
                                                  [](const rt::ThreadParameters&) { CompanyPasswordOptions(); });
}

}  // namespace tq
