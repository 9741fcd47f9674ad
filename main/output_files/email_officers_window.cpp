/*
 * Runs the "Email Directors & Members" dialog for the company in the COMPANY buffer. An
 * EmailOfficers value holds the window's state, and declareEmailOfficers binds its recipients and
 * To/Bcc choice to controls. The event loop in EmailDirectorsMembers passes each accepted control
 * to emailOfficersCommand. That function either adds officer addresses through the rules in
 * email_officers_rules or calls createEmail, which copies the list to the clipboard and opens a
 * mailto link when the link is short enough.
 */
#include "main/output_files/email_officers_window.h"

#include <set>
#include <string>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/net/desktop_services.h"
#include "main/common/ShellOpenFile.h"
#include "main/output_files/email_officers_rules.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::output_files {

namespace {

using namespace rt::ui;

// added persists across button presses, so a person met as both director and member is listed
// once; llp keeps the Directors and Secretaries buttons off.
struct EmailOfficers {
  std::string companyName, recipients, toBcc = "To";
  std::set<std::string> added;
  bool llp = false;
};

void declareEmailOfficers(Window& w, EmailOfficers& s) {
  w.at({0, 0, 300, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, EO_COMPANY_PROMPT, "Company:", {8, 6, 40, 10});
  w.add(Kind::String, EO_COMPANY, "", {50, 6, 240, 10}).use(s.companyName);
  w.add(Kind::Prompt, EO_STEP1, "Step 1", {8, 22, 30, 10});
  w.add(Kind::Prompt, EO_STEP1_TEXT, "Use the buttons to create a list of recipients for your email.", {40, 22, 250, 10});
  w.add(Kind::Button, EO_ADD_DIRECTORS, "Add Directors", {40, 34, 70, 14});
  w.add(Kind::Button, EO_ADD_SECRETARIES, "Add Secretaries", {114, 34, 70, 14});
  w.add(Kind::Button, EO_ADD_MEMBERS, "Add Members", {188, 34, 70, 14});
  w.add(Kind::Prompt, EO_STEP2, "Step 2", {8, 54, 30, 10});
  w.add(Kind::Prompt, EO_STEP2_TEXT, "Edit the list of recipients, adding or deleting individual email addresses.",
        {40, 54, 250, 10});
  w.add(Kind::Prompt, EO_RECIPIENTS_PROMPT, "Recipients:", {8, 66, 40, 10});
  w.add(Kind::Text, EO_RECIPIENTS, "", {50, 66, 240, 50}).use(s.recipients);
  w.add(Kind::Prompt, EO_STEP3, "Step 3", {8, 122, 30, 10});
  w.add(Kind::Prompt, EO_STEP3_TEXT, "Choose whether to use the TO: or BCC: fields to send your email.", {40, 122, 250, 10});
  // The option writes the chosen radio's value, "To" or "Bcc", into toBcc. createEmail compares
  // against "Bcc", so these strings must match.
  w.add(Kind::Option, EO_TOBCC, "", {40, 132, 250, 24}).use(s.toBcc);
  w.add(Kind::Radio, EO_TO, "To: (Recipient list visible to all recipients)", {44, 134, 240, 10}).parent(EO_TOBCC).value("To");
  w.add(Kind::Radio, EO_BCC, "Bcc: (Recipient list hidden from all recipients)", {44, 144, 240, 10}).parent(EO_TOBCC).value("Bcc");
  w.add(Kind::Prompt, EO_STEP4, "Step 4", {8, 160, 30, 10});
  w.add(Kind::Prompt, EO_STEP4_TEXT,
        "Click 'Create Email' to create a blank email to these recipients in your usual email software.", {40, 160, 250, 20});
  w.add(Kind::Prompt, EO_STEP4_NOTE,
        "Some software only allows a short list of recipients to be supplied automatically, so the list will also be "
        "copied to the Windows clipboard, so that you can manually paste it into a blank email.",
        {40, 180, 250, 30});
  w.add(Kind::Button, EO_CREATE, "Create Email", {40, 212, 70, 14});
  w.add(Kind::Button, EO_START_AGAIN, "Start Again", {170, 230, 60, 14});
  w.add(Kind::Button, EO_CLOSE, "Close", {234, 230, 60, 14}).flags(CF_CANCEL);
}

void createEmail(EmailOfficers& s) {
  s.recipients = rt::trimLeft(s.recipients);
  // The clipboard copy comes first, so the list is there to paste even when the link is refused or
  // too long.
  desktop::copyToClipboard(rt::clip(s.recipients));
  // The subject falls back from the correspondence name to the company name, as the Company field
  // does, and the body is the presenter's e-mail footer.
  std::string subject = rt::clip(COM.CORRESPADDRESS.view());
  if (subject.empty()) subject = COM.NAME.clip();
  std::string link, error;
  if (!mailtoLink(s.recipients, s.toBcc == "Bcc", subject, PRE.EMAIL_FOOTER.clip(), link, error)) {
    rt::message(error, "Send an email", rt::Icon::Exclamation);
    return;
  }
  // A link of up to 1875 characters, counted without the "mailto:" prefix, is opened through the
  // shell; a longer one only produces the message.
  if (link.size() <= kLongestLink) {
    ShellOpenFile(0, "mailto:" + link, 0);
    return;
  }
  rt::message("The list of recipients is too long to send to your mail software automatically,|and so has been copied "
              "to the Windows clipboard.||You should create a blank email in your usual email program, and then|PASTE "
              "(Ctrl-V) the list into the To:, Cc: or Bcc: fields manually.",
              "Send an email", rt::Icon::Information);
}

void emailOfficersCommand(EmailOfficers& s, Window& w, int control) {
  const int32_t company = COM.COMPANYID;
  switch (control) {
    case EO_ADD_DIRECTORS:
      addOfficerAddresses(Officers::Directors, company, TEMPDATE, s.added, s.recipients);
      // Each Add button is disabled once used, so a kind cannot be added twice; Start Again turns
      // the buttons back on.
      w.disable(EO_ADD_DIRECTORS);
      break;
    case EO_ADD_SECRETARIES:
      addOfficerAddresses(Officers::Secretaries, company, TEMPDATE, s.added, s.recipients);
      w.disable(EO_ADD_SECRETARIES);
      break;
    case EO_ADD_MEMBERS:
      addOfficerAddresses(Officers::Members, company, TEMPDATE, s.added, s.recipients);
      w.disable(EO_ADD_MEMBERS);
      break;
    case EO_CREATE: createEmail(s); break;
    case EO_START_AGAIN:
      // The question defaults to No, so pressing Enter keeps the list.
      if (rt::message("Are you sure you want to clear the list of recipients?", "Start Again", rt::Icon::Information,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
        break;
      s.recipients.clear();
      s.added.clear();
      s.toBcc = "To";
      w.enable(EO_ADD_MEMBERS);
      // For an LLP only Members comes back on, matching the state set when the window opened.
      w.enable(EO_ADD_DIRECTORS, !s.llp);
      w.enable(EO_ADD_SECRETARIES, !s.llp);
      break;
    case EO_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
    default: break;
  }
}

}  // namespace

void EmailDirectorsMembers() {
  EmailOfficers s;
  s.companyName = rt::clip(COM.CORRESPADDRESS.view());
  if (s.companyName.empty()) s.companyName = COM.NAME.clip();
  s.llp = COM.TYPECOMPANY.clip() == "LLP";
  Window w("Email Directors & Members", "EmailDirectorsMembers");
  declareEmailOfficers(w, s);
  w.open();
  w.enable(EO_ADD_DIRECTORS, !s.llp);
  w.enable(EO_ADD_SECRETARIES, !s.llp);
  for (;;) {
    // This is re-evaluated after every event, so Create Email is available only while the
    // recipients text holds something other than spaces.
    w.enable(EO_CREATE, !rt::clip(rt::trimLeft(s.recipients)).empty());
    w.display();
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED) emailOfficersCommand(s, w, e.control);
  }
}

namespace {
// Registers the window under proc::EmailDirectorsMembers; the thread parameters are ignored.
ProcedureRegistration registerEmail(proc::EmailDirectorsMembers, [](const rt::ThreadParameters&) { EmailDirectorsMembers(); });
}  // namespace

}  // namespace tq::output_files
