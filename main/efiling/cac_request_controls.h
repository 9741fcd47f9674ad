#pragma once
// The window "Request Company Authentication Codes (CAC's)": its controls,
// the values they show, and the declaration.
#include <string>
#include <vector>

namespace rt::ui {
class Window;
}

namespace tq {

enum SendCACEmail_CONTROL {
  CAC_PRESENTER_GROUP = 1, CAC_PRESENTER_PROMPT, CAC_PRESENTER, CAC_COMPANIES_GROUP, CAC_LIST, CAC_COUNT_PROMPT,
  CAC_COUNT, CAC_NOTE, CAC_AGAIN_CHECK, CAC_CLOSE, CAC_COPY, CAC_SEND
};

struct CacValues {
  std::vector<std::string> presenters;  // the names to choose from
  std::string chosen, list, count = "0";
  int again = 0;
};

void declareWindow(rt::ui::Window& w, CacValues& v);

}  // namespace tq
