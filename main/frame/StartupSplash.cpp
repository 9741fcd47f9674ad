/*
 * Runs on its own thread, started when the frame first opens. In direct mode it looks up the
 * person or company the command line names and halts with a message when none is found. Otherwise
 * it clears COID (setting it to the company id for a company), sets GLOBALREQUEST to 2 and calls
 * the update form, then returns without a splash. Outside direct mode it shows a borderless
 * centred splash picture until its first timer tick or accepted click. It then starts the next
 * list window, unless a closedown arrived meanwhile.
 */
#include "main/frame/StartupSplash.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "main/frame/frame_run.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Shows the message and halts the program; it never returns.
[[noreturn]] void notFound(const std::string& text, const char* title) {
  rt::message(text, title, rt::Icon::Exclamation);
  rt::halt(title);
}

// Finds the company of a direct-mode key; false when there is none.
bool findCompany(const DirectKey& key) {
  COMPANY.clear();
  // A name is tried on the exact name key first. After that it scans every company, comparing
  // case-insensitively and clipped against the value's first 160 characters.
  if (key.key == "CONAME") {
    COM.NAME = key.value;
    if (COMPANY.get(COMPANY_RECORD::NAMEKEY) == 0) return true;
    std::string wanted = rt::lower(rt::clip(rt::cut(key.value, 160)));
    if (COMPANY.set() != 0) return false;
    while (COMPANY.next() == 0)
      if (rt::lower(rt::clip(COM.CORRESPADDRESS.view())) == wanted) return true;
    return false;
  }
  if (key.key == "GUID") {
    COM.GUID_3RDPARTY = key.value;
    return COMPANY.get(COMPANY_RECORD::GUID_3RDPARTYKEY) == 0;
  }
  // TQGUID is the only key left here, since PERGUID is handled as a person before this is called.
  COM.TQ_GUID = key.value;
  return COMPANY.get(COMPANY_RECORD::BYTQ_GUID) == 0;
}

}  // namespace

void StartupSplash() {
  VERSION_FOOTER = "Program " + GLO::VERSION.clip() + " (build " + VERNO.clip() + ")";
  bool closeDown = false;
  {
    rt::TableUse company(COMPANY), person(PERSON);
    DirectKey key = directModeKey();
    if (key.active()) {
      COID = "";
      if (key.forPerson()) {
        PERSON.clear();
        PER.UNIQUEREF = key.value;
        if (PERSON.get(PERSON_RECORD::BYUNIQUEREF) != 0)
          notFound("The company secretarial record for this person was not found.", "Person Not Found");
        GLOBALREQUEST = 2;
        callProcedure(proc::UpdatePerson);
      } else {
        if (!findCompany(key))
          notFound(key.key == "CONAME" ? "The company secretarial record for " + key.value + " was not found."
                                       : std::string("The company secretarial record was not found."),
                   "Company Not Found");
        COID = std::to_string(COM.COMPANYID);
        GLOBALREQUEST = 2;
        callProcedure(proc::UpdateCompany);
      }
      return;
    }
    using namespace rt::ui;
    Window w("", "");
    w.at({0, 0, 240, 140}).flags(WF_NO_TITLE | WF_CENTRED).timer(300);
    w.add(Kind::Image, kSplashPicture, rt::joinPath(rt::programFolder(), "splash.gif"), {0, 0, 240, 140});
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == rt::EVENT_TIMER || e.code == rt::EVENT_ACCEPTED) w.post(rt::EVENT_CLOSEWINDOW);
      if (e.code == rt::EVENT_CLOSEDOWN) closeDown = true;
    }
  }
  // A closedown during the splash starts nothing more. Server mode opens the e-filing log, and
  // normal mode the Company List.
  if (closeDown) return;
  if (rt::commandSwitch("/SERVERMODE")) startProcedure(proc::EF_ViewEFLog, "0", "0", {}, 50000);
  else if (!directModeKey().active()) startProcedure(proc::Company_List, {}, {}, {}, 50000);
}

}  // namespace tq
