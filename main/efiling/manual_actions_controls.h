#pragma once
// The windows of the manual actions on an instruction: the reason dialogs
// ("Mark Instruction as Accepted", "Authorise Instruction") and "Link to
// another instruction": their controls, the values they show, and their
// declarations.
#include <cstdint>
#include <string>
#include <vector>

#include "main/common/window_list.h"

namespace rt::ui {
class Window;
}

namespace tq {

enum ManualReason_CONTROL { REASON_TEXT1 = 1, REASON_TEXT2, REASON_PROMPT, REASON_BOX, REASON_TEXT3, REASON_OK, REASON_CANCEL };
enum LinkToInstruction_CONTROL {
  LINK_FROM = 1, LINK_DATE, LINK_TO, LINK_TIME, LINK_SUBJECT, LINK_TEXT, LINK_PROMPT, LINK_LIST, LINK_NOTE, LINK_OK,
  LINK_CANCEL
};

// A reason dialog's texts and what is typed.
struct ReasonValues {
  std::string first, second, prompt, last, required, typed;
};

// The e-mail to link and the instructions it may be linked to.
struct LinkValues {
  std::string from, to, subject, dateText, timeText, text;
  common::WindowList list;  // the instructions, a page at a time
};

void declareReasonWindow(rt::ui::Window& w, ReasonValues& v);
void declareLinkWindow(rt::ui::Window& w, LinkValues& v);

}  // namespace tq
