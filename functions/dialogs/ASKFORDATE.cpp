/*
 * Shows a modal window with a read-only prompt, a date entry bound to a local date and a calendar
 * button, and returns the date held when OK is pressed. The calendar button passes that same local
 * date to CALPOP and then redisplays the entry, so a date picked there is in the field before OK
 * is pressed.
 */
#include "functions/dialogs/ASKFORDATE.h"

#include "functions/dialogs/CALPOP.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

int32_t ASKFORDATE(std::string_view message, int32_t defaultDate) {
  using namespace rt::ui;
  constexpr std::string_view kPicture = "@d06";
  // The prompt loses its trailing blanks and is cut to at most 1000 characters.
  std::string text = rt::cut(rt::clip(message), 1000);
  int32_t date = defaultDate, result = 0;
  Window w("Enter Date", "AskForDate");
  w.at({0, 0, 200, 90}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Text, ASKFORDATE_MESSAGE, text, {6, 6, 188, 40}).flags(CF_READONLY).use(text);
  rt::ui::bindPicture(w.add(Kind::Entry, ASKFORDATE_DATE, "", {6, 50, 60, 12}), date, std::string(kPicture));
  w.add(Kind::Button, ASKFORDATE_CALENDAR, "", {70, 49, 14, 14}).picture("cal.ico");
  w.add(Kind::Button, ASKFORDATE_OK, "OK", {144, 70, 50, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) w.select(ASKFORDATE_DATE);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // CALPOP changes date in place only on its own Select; the redisplay then shows the new value
    // in the entry.
    if (e.control == ASKFORDATE_CALENDAR) {
      CALPOP(date);
      w.display(ASKFORDATE_DATE);
      w.select(ASKFORDATE_DATE);
    } else if (e.control == ASKFORDATE_OK) {
      result = date;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  return result;
}

}  // namespace tq
