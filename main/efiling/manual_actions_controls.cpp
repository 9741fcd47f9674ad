/*
 * Declares the controls of the reason and link windows against value structs, so each control
 * shows or edits a field of ReasonValues or LinkValues. declareLinkWindow builds its window from
 * an e-mail part and an instructions part.
 */
#include "main/efiling/manual_actions_controls.h"

#include <initializer_list>
#include <utility>

#include "runtime/ui/window.h"

namespace tq {

using namespace rt::ui;

// Only the box is editable, and what is typed there goes into v.typed.
void declareReasonWindow(Window& w, ReasonValues& v) {
  w.at({0, 0, 300, 200}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::String, REASON_TEXT1, v.first, {6, 6, 288, 36});
  w.add(Kind::String, REASON_TEXT2, v.second, {6, 44, 288, 24});
  w.add(Kind::Prompt, REASON_PROMPT, v.prompt, {6, 70, 288, 10});
  w.add(Kind::Text, REASON_BOX, "", {6, 82, 288, 60}).use(v.typed);
  w.add(Kind::String, REASON_TEXT3, v.last, {6, 146, 288, 24});
  w.add(Kind::Button, REASON_OK, "OK", {180, 178, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, REASON_CANCEL, "Cancel", {240, 178, 54, 14}).flags(CF_CANCEL);
}

namespace {

// All six e-mail fields are read-only, so the user can only view the e-mail here.
void declareEmail(Window& w, LinkValues& v) {
  w.add(Kind::Entry, LINK_FROM, "", {40, 6, 200, 11}).use(v.from).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_DATE, "", {280, 6, 70, 11}).use(v.dateText).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_TO, "", {40, 20, 200, 11}).use(v.to).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_TIME, "", {280, 20, 70, 11}).use(v.timeText).flags(CF_READONLY);
  w.add(Kind::Entry, LINK_SUBJECT, "", {40, 34, 310, 11}).use(v.subject).flags(CF_READONLY);
  w.add(Kind::Text, LINK_TEXT, "", {6, 50, 344, 80}).use(v.text).flags(CF_READONLY);
}

void declareInstructions(Window& w, LinkValues& v) {
  w.add(Kind::Prompt, LINK_PROMPT, "Select existing Instruction:", {6, 134, 200, 10});
  // The list takes its rows from v.list.rows and shows five columns in the order of the headings.
  auto& list = w.add(Kind::List, LINK_LIST, "", {6, 146, 344, 100}).rows(v.list.rows);
  for (auto [heading, width] : std::initializer_list<std::pair<const char*, int>>{
           {"Envelope No", 50}, {"Form No", 40}, {"Company", 120}, {"Filing Status", 80}, {"Instruction ID", 60}}) {
    Column c;
    c.heading = heading;
    c.width = width;
    list.column(c);
  }
  w.add(Kind::String, LINK_NOTE, "This procedure will allocate this \"Other Email\" to an existing eFiling instruction.",
        {6, 252, 344, 10});
}

}  // namespace

void declareLinkWindow(Window& w, LinkValues& v) {
  w.at({0, 0, 360, 300}).flags(WF_MODAL | WF_CENTRED);
  declareEmail(w, v);
  declareInstructions(w, v);
  // OK starts disabled, so the caller has to enable it once an instruction is selected.
  w.add(Kind::Button, LINK_OK, "OK", {240, 280, 54, 14}).flags(CF_DEFAULT | CF_DISABLED);
  w.add(Kind::Button, LINK_CANCEL, "Cancel", {300, 280, 54, 14}).flags(CF_CANCEL);
}

}  // namespace tq
