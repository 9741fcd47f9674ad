#pragma once
// The one way to tell or ask the user something: a message box with a text,
// a title, an icon and buttons. "|" in the text is a line break. The screen
// side plugs in a presenter; without one (tests, window-less programs) the
// headless presenter answers from a script and records what was shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class Icon { None, Information, Exclamation, Question, Hand, Asterisk };

// Buttons of a message box; combine with |.
enum Button : unsigned {
  BUTTON_OK = 1,
  BUTTON_YES = 2,
  BUTTON_NO = 4,
  BUTTON_ABORT = 8,
  BUTTON_RETRY = 16,
  BUTTON_IGNORE = 32,
  BUTTON_CANCEL = 64,
  BUTTON_HELP = 128,
};

struct MessageBox {
  std::string text;   // as given, "|" still in it
  std::string title;
  Icon icon = Icon::None;
  unsigned buttons = BUTTON_OK;
  unsigned defaultButton = 0;
  // Buttons with their own captions ("Edit|&Ignore"): when set, they are
  // offered instead of `buttons`, and the answer and `defaultButton` are
  // button numbers (1 for the first).
  std::vector<std::string> captions;
};

// Shows a message and returns the button the user pressed. Blocks the calling
// thread until answered. Safe to call from any thread.
unsigned message(std::string_view text, std::string_view title = {}, Icon icon = Icon::None,
                 unsigned buttons = BUTTON_OK, unsigned defaultButton = 0);

// Shows a message whose buttons carry their own captions, separated by "|"
// ("Live|Test|Disable"; "&" marks a button's access key), and returns the
// number of the button pressed (1 for the first); closing the box counts as
// the last button.
unsigned message(std::string_view text, std::string_view title, Icon icon, std::string_view captions,
                 unsigned defaultButton = 1);

// The captions of a caption text, "&" kept.
std::vector<std::string> splitCaptions(std::string_view captions);

// What shows message boxes: the Qt backend or the headless one.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual unsigned present(const MessageBox& box) = 0;
};

// Installs the presenter for the whole process; nullptr goes back to headless.
void setMessagePresenter(std::shared_ptr<MessagePresenter> presenter);

// The headless presenter: answers from a queue of scripted buttons (when the
// queue is empty, the default button, else the first button offered) and
// keeps every box shown, for tests to read.
namespace headless {
void scriptAnswer(unsigned button);
std::vector<MessageBox> shownMessages();
void clearMessages();
}  // namespace headless

}  // namespace rt
