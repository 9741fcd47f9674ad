/*
 * Lays out the modal Request Authority window and binds its fields to an AuthorityRequest, so the
 * window edits the request's strings in place; the handlers react to the control ids declared
 * here.
 */
#include "main/efiling/request_authority_controls.h"

#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

void declareNote(Window& w, AuthorityRequest& r) {
  // The note is read-only, and for the first filing of a multi-filing it is given its own colour.
  auto& n = w.add(Kind::Text, REQAUTH_NOTE, "", {70, 6, 344, 40}).use(r.note).flags(CF_READONLY);
  if (r.firstOfMulti) n.colours(0x0000C0);
  w.add(Kind::Image, REQAUTH_PICTURE, "consentry_200.gif", {6, 6, 60, 40});
}

void declareMessage(Window& w, AuthorityRequest& r) {
  w.add(Kind::Prompt, REQAUTH_SUBJECT_PROMPT, "Subject:", {6, 52, 60, 10});
  w.add(Kind::Entry, REQAUTH_SUBJECT, "", {70, 52, 344, 10}).use(r.subject);
  w.add(Kind::Prompt, REQAUTH_ATTACH_PROMPT, "Attachment:", {6, 66, 60, 10});
  // The attachment path is shown read-only; the View PDF button beside it opens that file.
  w.add(Kind::Entry, REQAUTH_ATTACH, "", {70, 66, 290, 10}).use(r.attachment).flags(CF_READONLY);
  w.add(Kind::Button, REQAUTH_VIEWPDF, "View PDF", {364, 65, 50, 12});
  w.add(Kind::Prompt, REQAUTH_TO_PROMPT, "To:", {6, 80, 60, 10});
  w.add(Kind::Entry, REQAUTH_TO, "", {70, 80, 344, 10}).use(r.to);
  w.add(Kind::Prompt, REQAUTH_MESSAGE_PROMPT, "Message:", {6, 94, 60, 10});
  w.add(Kind::Text, REQAUTH_MESSAGE, "", {70, 94, 344, 210}).use(r.text);
}

void declareAuthorityRequestButtons(Window& w) {
  // Send is the window's default button and Cancel its cancel button.
  w.add(Kind::Button, REQAUTH_SEND, "&Send", {300, 310, 55, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, REQAUTH_CANCEL, "&Cancel", {360, 310, 55, 14}).flags(CF_CANCEL);
}

}  // namespace

void declareWindow(Window& w, AuthorityRequest& r) {
  w.at({0, 0, 420, 330}).flags(WF_MODAL | WF_CENTRED);
  declareNote(w, r);
  declareMessage(w, r);
  declareAuthorityRequestButtons(w);
}

}  // namespace tq
