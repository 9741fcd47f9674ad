/*
 * Builds a modal window sized from the text's line count and the number of buttons, shows it, and
 * waits until it closes.
 */
#include "main/common/choice_message.h"

#include <string>
#include <vector>

#include "runtime/ui/window.h"

namespace tq {

int choiceMessage(std::string_view text, std::string_view title, std::string_view buttons, int defaultButton,
                  std::string_view icon) {
  using namespace rt::ui;
  std::vector<std::string> names;
  // Splits on bars: "Live|Test|Disable" gives three names; an empty string gives one blank button.
  for (size_t start = 0; start <= buttons.size();) {
    size_t bar = std::min(buttons.find('|', start), buttons.size());
    names.emplace_back(buttons.substr(start, bar - start));
    start = bar + 1;
  }
  std::string shown(text);
  for (char& c : shown)
    if (c == '|') c = '\n';
  int lines = 1;
  for (char c : shown) lines += c == '\n';
  // Each text line adds 9 to the height, so two lines give 24 + 18 + 22 = 64.
  int height = 24 + lines * 9 + 22;
  const int indent = icon.empty() ? 0 : 24;
  // Three buttons need 3 * 54 + 12 = 174, so the minimum width of 240 holds.
  int width = std::max(240 + indent, int(names.size()) * 54 + 12);
  Window w{std::string(title), ""};
  w.at({0, 0, width, height}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  if (!icon.empty()) w.add(Kind::Image, kChoiceIcon, std::string(icon), {8, 8, 16, 16});
  w.add(Kind::Text, 100, shown, {8 + indent, 8, width - 16 - indent, lines * 9 + 4}).flags(CF_READONLY);
  for (size_t i = 0; i < names.size(); ++i) {
    // Buttons sit 54 apart from the right edge; the last starts at width - 60.
    auto& b = w.add(Kind::Button, kChoiceFirstButton + int(i), names[i],
                    {width - 6 - int(names.size() - i) * 54, height - 20, 50, 14});
    if (int(i) + 1 == defaultButton) b.flags(CF_DEFAULT);
  }
  // Closing without pressing a button leaves this value, which is the last button's number.
  int chosen = int(names.size());
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control >= kChoiceFirstButton &&
        e.control < kChoiceFirstButton + int(names.size())) {
      chosen = e.control - kChoiceFirstButton + 1;
      // The loop keeps running until the window has closed and accept returns EVENT_NONE.
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  return chosen;
}

}  // namespace tq
