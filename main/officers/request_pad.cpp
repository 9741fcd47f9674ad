/*
 * Opens a new e-mail in the workstation's mail program from a link built out of the address and
 * footer, after refusing any address that officers::plainMailAddress rejects. A small centred
 * window reading "Creating the email..." stays open while ShellOpenFile is handed the link. The
 * procedure is registered under proc::RequestPersonalAuthData and takes the address and footer
 * from thread parameters p1 and p2. GLOBALRESPONSE ends as 2 on both the refused path and the
 * opened path.
 */
#include "main/officers/request_pad.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "main/common/ShellOpenFile.h"
#include "main/officers/officer_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq {

void RequestPersonalAuthData(std::string_view emailAddress, std::string_view footer) {
  using namespace rt::ui;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  // The address goes into the link as it is: a second address, a "?" or an
  // "&" would add recipients or fields the user never sees.
  if (!officers::plainMailAddress(emailAddress)) {
    rt::message("The e-mail address \"" + rt::clip(emailAddress) +
                    "\" is not one plain e-mail address, so the request cannot be created.||Please correct the "
                    "e-mail address of this person first.",
                "Request PAD by email", rt::Icon::Exclamation, rt::BUTTON_OK);
    GLOBALRESPONSE = 2;
    return;
  }
  enum { kText = 1 };
  Window w("", "RequestPersonalAuthData");
  w.at({0, 0, 120, 30}).flags(WF_CENTRED);
  w.add(Kind::String, kText, "Creating the email...", {10, 10, 100, 10});
  w.open();
  ShellOpenFile(0, officers::padRequestLink(emailAddress, footer), 0);
  // The close is posted only after the shell call returns, so the loop below drains events until
  // the window has handled that close and accept gives EVENT_NONE.
  w.post(rt::EVENT_CLOSEWINDOW);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
  }
  GLOBALRESPONSE = 2;
}

namespace {
const ProcedureRegistration kRequestPadRegistration(proc::RequestPersonalAuthData, [](const rt::ThreadParameters& p) {
  RequestPersonalAuthData(p.p1, p.p2);
});
}  // namespace

}  // namespace tq
