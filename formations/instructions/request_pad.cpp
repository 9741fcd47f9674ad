/*
 * Builds the e-mail that asks a director or secretary for personal authentication data, and runs
 * the window that sends it. padRequestText and padRequestSubject turn a PadRequest into the
 * prefilled message and subject. RequestPAD shows them, with an empty To box, in editable fields.
 * On Send it copies the edited values into the MM mail fields before calling handOffMail. Both
 * builders cut their result to the same lengths that Send applies, 9999 and 253, so an unedited
 * text goes out whole.
 */
#include "formations/instructions/request_pad.h"

#include "dictionary/globals/mm.h"
#include "formations/instructions/mail_handoff.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::ef {

std::string padRequestText(const PadRequest& r) {
  std::string t;
  // Each piece is added to the clipped text so far, so blanks at the end of one piece never reach
  // the next. The space that ends the paragraph begun above is dropped, and the single leading
  // space of " as evidence" joins the two.
  auto add = [&t](const std::string& piece) { t = rt::clip(t) + piece; };
  const std::string two = "\r\n\r\n";
  add("\r\nFOR THE ATTENTION OF " + rt::upper(rt::clip(r.name)));
  add(two + "Re: Incorporation of " + rt::clip(r.company) + " LIMITED");
  // The reference is added only when it is not blank, in the text as in the subject.
  if (!rt::clip(r.ourRef).empty()) add(" (Our ref. " + rt::clip(r.ourRef) + ")");
  add(two + "We are in the process of incorporating your new company and in order that we may file the new directors "
            "and secretary information at Companies House, electronically, please would you provide the following ");
  add(" as evidence of your consent to act as a " + rt::clip(r.role) + ".");
  add(two + "Please provide THREE of the following items of personal information:");
  add(two + "The first 3 letters of the name of the town in which you were born");
  add("\r\nThe last 3 digits of your telephone number");
  add("\r\nThe last 3 characters of your National Insurance Number");
  add("\r\nThe last 3 digits of your Passport Number");
  add("\r\nThe first 3 letters of your mother's maiden name");
  add("\r\nThe first 3 letters of your eye colour");
  add("\r\nThe first 3 letters of your father's first forename");
  add(two + "Your prompt response would be appreciated in order to avoid delay in incorporating the company.");
  add(two + rt::clip(r.firmName));
  return rt::cut(t, 9999);
}

std::string padRequestSubject(const PadRequest& r) {
  std::string s = "Request for Personal Authentication Data re: " + rt::clip(r.name) + ", " + rt::clip(r.company) +
                  " LIMITED";
  if (!rt::clip(r.ourRef).empty()) s += " (Our ref. " + rt::clip(r.ourRef) + ")";
  return rt::cut(s, 253);
}

void RequestPAD(const PadRequest& r) {
  using namespace rt::ui;
  // subject and text are the editable copies the entries are bound to; what is sent is whatever
  // they hold when Send is pressed.
  std::string to, subject = padRequestSubject(r), text = padRequestText(r);
  Window w("Send Email Request for Personal Authentication Data", "RequestPAD");
  w.at({0, 0, 320, 230}).icon("F_email.ico");
  w.add(Kind::Prompt, RP_LINE,
        "This screen will allow you to send an email request for information to the Director/Secretary:",
        {8, 6, 300, 10});
  // Prompt ids are RP_TO plus 100 or 200, so they do not clash with the entry's own id.
  w.add(Kind::Prompt, RP_TO + 100, "To:", {8, 20, 40, 10});
  w.add(Kind::Entry, RP_TO, "", {50, 20, 180, 11}).use(to);
  w.add(Kind::Prompt, RP_TO + 200, "(Email Address)", {234, 20, 70, 10});
  w.add(Kind::Prompt, RP_SUBJECT + 100, "Subject:", {8, 34, 40, 10});
  w.add(Kind::Entry, RP_SUBJECT, "", {50, 34, 260, 11}).use(subject);
  w.add(Kind::Prompt, RP_MESSAGE + 100, "Message:", {8, 48, 40, 10});
  w.add(Kind::Text, RP_MESSAGE, "", {50, 48, 260, 150}).use(text);
  w.add(Kind::Button, RP_SEND, "Send", {200, 206, 50, 14}).tip("Send above email message");
  w.add(Kind::Button, RP_EXIT, "Exit", {256, 206, 50, 14}).tip("Exit without sending message");
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == RP_SEND) {
      // FROM and DATE are emptied so that no values left in them go out with this message.
      MM::FROM = "";
      MM::DATE = "";
      MM::TOADDRESS = rt::cut(to, 253);
      MM::SUBJECT = rt::cut(subject, 253);
      MM::MESSAGETEXT = rt::cut(text, 9999);
      handOffMail({});
      // After the handoff the window closes. Exit closes it without touching the MM fields.
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    if (e.control == RP_EXIT) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

}  // namespace tq::ef
