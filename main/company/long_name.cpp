// LongCompanyName: the window "Long Company Name".
#include <atomic>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/company/satellites.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
// Identifiers of controls the procedure never addresses.
int longNameAutoId() {
  // The counter is static and atomic, so every call gives a new id from 5001 upward, clear of the
  // ids 1 to 4 below.
  static std::atomic<int> next{5000};
  return ++next;
}
}

namespace longname {
enum : int { EXPLAIN = 1, NAME, LONGNAME, OK };
}

void LongCompanyName() {
  using namespace rt::ui;
  using namespace longname;
  rt::TableUse use(COMPANY);
  {
    Window w("Long Company Name");
    // Key 13, the Enter key, is an alert key for the window, and also for the multi-line text
    // below.
    w.at({0, 0, 300, 120}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).alertKey(13);
    w.add(Kind::String, EXPLAIN,
          "If the name of this company is greater than 50 characters then enter an abbreviated name for use\r\non "
          "reports etc. and the full name to be used on official forms.",
          {6, 4, 288, 20});
    w.add(Kind::Prompt, longNameAutoId(), "Abbreviated Name:", {6, 30, 70, 10});
    w.add(Kind::Entry, NAME, "", {80, 30, 200, 11})
        .use([] { return COM.NAME.clip(); }, [](const std::string& v) { COM.NAME = v; });
    w.add(Kind::Prompt, longNameAutoId(), "Full (long) Name:", {6, 46, 70, 10});
    w.add(Kind::Text, LONGNAME, "", {80, 46, 200, 40})
        .tip("Used for long company name")
        .alertKey(13)
        .use([] { return COM.CORRESPADDRESS.str(); }, [](const std::string& v) { COM.CORRESPADDRESS = v; });
    w.add(Kind::Button, OK, "OK", {240, 96, 40, 14}).flags(CF_DEFAULT);
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // OK and Enter both close the window; there is no cancel, so whatever was typed is kept.
      if ((e.code == rt::EVENT_ACCEPTED && e.control == OK) || (e.code == rt::EVENT_ALERTKEY && e.param == 13))
        w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // A blank abbreviated name is filled from the long name, cut to 50 characters; for example, a
  // 70-character long name gives its first 50.
  if (COM.NAME.blank() && !rt::clip(COM.CORRESPADDRESS.view()).empty())
    COM.NAME = rt::cut(std::string(COM.CORRESPADDRESS.view()), 50);
}

namespace {
// Registered by name so it can be called as a procedure.
ProcedureRegistration longNameRegistration("LongCompanyName", [](const rt::ThreadParameters&) { LongCompanyName(); });
}

}  // namespace tq
