/*
 * Opens a small modal window over the person already in the PERSON buffer, with four entries bound
 * straight to its previous title, surname, forenames and honours, so each edit lands in the buffer
 * as it is typed. The four values are copied before the window opens; "&Cancel" writes the copies
 * back, while "&OK" keeps the edits. The record is not written to the table here. GLOBALRESPONSE
 * is set to 2 on every exit, whichever button closed the window.
 */
#include "main/persons/previous_name.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/person/person.h"
#include "runtime/ui/window.h"

namespace tq {

namespace previousname {
enum : int { SHEET = 1, TAB, BOX, TEXT, TITLE_PROMPT, TITLE, SURNAME_PROMPT, SURNAME, FORENAMES_PROMPT, FORENAMES,
             HONOURS_PROMPT, HONOURS, OK, CANCEL };
}

namespace {

// The control reads the clipped text and writes straight into the field. Both lambdas capture
// `var` by reference, so the field must outlive the control.
template <size_t N>
void bindText(rt::ui::Control& c, rt::Text<N>& var) {
  c.use([&var] { return var.clip(); }, [&var](const std::string& v) { var = v; });
}

}  // namespace

void UpdatePreviousName() {
  using namespace rt::ui;
  using namespace previousname;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  rt::TableUse use(PERSON);
  // These are value copies taken before any binding, so they still hold the opening values when
  // Cancel needs them.
  const auto title = PER.PREVIOUS_TITLE, forename = PER.PREVIOUS_FORENAME, honours = PER.PREVIOUS_HONOURS;
  const auto surname = PER.PREVIOUS_NAME;
  Window w("Previous name", "UpdatePreviousName");
  w.at({0, 0, 240, 120}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 232, 94});
  w.add(Kind::Tab, TAB, "").parent(SHEET);
  w.add(Kind::Box, BOX, "", {8, 20, 224, 74}).parent(TAB);
  w.add(Kind::Text, TEXT,
        "Enter the previous name of this person, to be used when filing a Form 288c - Change in Particulars of "
        "Director/Secretary",
        {12, 22, 216, 20})
      .parent(TAB)
      .flags(CF_READONLY);
  const struct {
    int prompt;
    const char* text;
    int entry;
  } rows[] = {{TITLE_PROMPT, "Title:", TITLE}, {SURNAME_PROMPT, "Surname:", SURNAME},
              {FORENAMES_PROMPT, "Forenames:", FORENAMES}, {HONOURS_PROMPT, "Honours:", HONOURS}};
  // Each row sits 12 units below the one before it: the title row is at y=44 and the honours row
  // at y=80. A prompt and its entry share one row.
  for (int i = 0; i < 4; ++i) {
    w.add(Kind::Prompt, rows[i].prompt, rows[i].text, {12, 44 + 12 * i, 50, 10}).parent(TAB);
    w.add(Kind::Entry, rows[i].entry, "", {64, 44 + 12 * i, 160, 10}).parent(TAB);
  }
  bindText(w.control(TITLE), PER.PREVIOUS_TITLE);
  bindText(w.control(SURNAME), PER.PREVIOUS_NAME);
  bindText(w.control(FORENAMES), PER.PREVIOUS_FORENAME);
  bindText(w.control(HONOURS), PER.PREVIOUS_HONOURS);
  w.add(Kind::Button, OK, "&OK", {130, 102, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL, "&Cancel", {184, 102, 50, 14});
  w.open();
  w.select(TITLE);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE arrives only after the posted close has taken effect, so both buttons end the
    // loop here.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == CANCEL) {
      PER.PREVIOUS_TITLE = title;
      PER.PREVIOUS_NAME = surname;
      PER.PREVIOUS_FORENAME = forename;
      PER.PREVIOUS_HONOURS = honours;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == OK) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // Both OK and Cancel leave the same answer, so a caller cannot tell them apart by
  // GLOBALRESPONSE.
  GLOBALRESPONSE = 2;
}

}  // namespace tq
