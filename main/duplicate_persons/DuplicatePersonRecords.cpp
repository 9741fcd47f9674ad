/*
 * Shows a modal notice about person records that share a name, and stores in tessalon.ini when the
 * notice should next appear. One lambda stacks the window's texts, and four radio buttons set
 * `option`. After the window closes, duplicatePersonsEntry turns that option and today's date into
 * the stored entry.
 */
#include "main/duplicate_persons/DuplicatePersonRecords.h"

#include "dictionary/services/procedures.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/picture.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
enum { TEXT1 = 1, TEXT2, TEXT3, TEXT4, TEXT5, TEXT6, TEXT7, OPTIONS, CHOICE1, CHOICE2, CHOICE3, CHOICE4, OK };
}

// days is indexed by option, so options 2, 3 and 4 add 1, 3 and 7 days. Option 1, or any value out
// of range, gives "When necessary". For example, option 3 on the 10th asks makeDate for the 13th
// of the same month and year.
std::string duplicatePersonsEntry(int option, int32_t today) {
  static const int days[] = {0, 0, 1, 3, 7};
  if (option < 2 || option > 4) return "When necessary";
  int32_t until = rt::makeDate(rt::dayOf(today) + days[option], rt::monthOf(today), rt::yearOf(today));
  return "Not until " + rt::format(until, "@d06");
}

void DuplicatePersonRecords() {
  using namespace rt::ui;
  int option = 1;
  Window w("Duplicate Person Records", "DuplicatePersonRecords");
  w.at({0, 0, 300, 230}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  int y = 6;
  // Each text goes below the last, with y moved on by its height plus 4. A first text at 6 with
  // height 10 puts the next at 20.
  auto text = [&](int id, const char* s, int h) {
    w.add(Kind::Text, id, s, {8, y, 284, h}).flags(CF_READONLY);
    y += h + 4;
  };
  text(TEXT1, "There are one or more \"Person\" records with identical names.", 10);
  text(TEXT2,
       "These may have arisen because the upgrade process from an earlier version was unable to determine whether "
       "they were really the same person, as some important information (e.g. address) was different or duplicate "
       "entries may have been created in error.",
       30);
  text(TEXT3,
       "These are indicated with an exclamation mark in the following screen.  Please review the list that will "
       "appear after clicking OK, and either:",
       20);
  text(TEXT4, "1)  Merge any two entries that refer to the same person, or", 10);
  text(TEXT5, "2)  Indicate that these entries are actually two different people.", 10);
  text(TEXT6, "This does not need to be done immediately, but should be addressed as soon as possible.", 10);
  text(TEXT7,
       "This message will appear every time you start the program if any action is still needed, subject to "
       "options below.",
       20);
  // The option group writes the chosen radio's value, "1" to "4", into option. It starts at 1, so
  // the recommended choice is preselected.
  w.add(Kind::Option, OPTIONS, "Options", {8, y, 284, 56}).use(option);
  const char* choices[] = {"Display this screen each time this program starts (recommended)",
                           "Do not display this screen again until tomorrow",
                           "Do not display this screen again for 3 days",
                           "Do not display this screen again for 7 days"};
  for (int i = 0; i < 4; ++i)
    w.add(Kind::Radio, CHOICE1 + i, choices[i], {16, y + 10 + 11 * i, 270, 10})
        .parent(OPTIONS)
        .value(std::to_string(i + 1));
  // The button sits 62 below the group's top, just under its 56-unit height.
  w.add(Kind::Button, OK, "OK", {240, y + 62, 50, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == OK) w.post(rt::EVENT_CLOSEWINDOW);
  }
  // Written however the window closed.
  rt::putIni("Duplicate Persons", "Display Screen on Startup", duplicatePersonsEntry(option, rt::today()),
             "tessalon.ini");
}

// The thread parameters are ignored.
static ProcedureRegistration registerDuplicatePersonRecords(proc::DuplicatePersonRecords, [](const rt::ThreadParameters&) {
  DuplicatePersonRecords();
});

}  // namespace tq
