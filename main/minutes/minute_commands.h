#pragma once
// The task panel of the minute editor and its eight commands: the two meeting
// wizards, the plain heading, the registered office, a person, the standard
// minutes and printing.
#include <memory>

#include "dictionary/tables/events/minutes.h"

namespace rt::ui {
class Window;
}
namespace rt::richtext {
class RTFControlClass;
}

namespace tq {
class POTaskPanelClass;

namespace minutes {

struct EditorState {
  int opening = 0;  // the request the form opened with
  int request = 0;  // the current request
  MINUTES_RECORD copy;
  rt::richtext::RTFControlClass* rtf = nullptr;
  // Rich text longer than the memo holds, kept whole until the user shortens
  // it; Save refuses while it is there.
  std::string overflow;
  std::shared_ptr<POTaskPanelClass> panel;
};

// The hidden buttons the tasks stand for.
void declareCommandButtons(rt::ui::Window& w);
// Builds the task panel (the "Wizards" group left out for an LLP).
void buildTaskPanel(rt::ui::Window& w, EditorState& s);
// The narrative as the editor shows it, and its setter that keeps an overlong text aside.
std::string narrativeShown(const EditorState& s);
void setNarrative(EditorState& s, const std::string& rtf);
// Runs the command of a hidden button; false for any other control.
bool runCommand(rt::ui::Window& w, EditorState& s, int control);

}  // namespace minutes
}  // namespace tq
