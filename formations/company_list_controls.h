#pragma once
// Control ids of the list of instructions "List of Previous e-Corpation
// Instructions".
#include <string>

namespace rt::ui {
class Window;
}

namespace tq::ecorp::list {

enum Control {
  INCLHIDDEN = 1, FIRMNAME, CUSTOMARTICLES, EXIT, HELPLINE,
  TEST_EMAIL, SEARCH_CH, SPARE_BUTTON, TASKPANEL,
  SHEET, TAB_FORMATIONS, FORMATIONS, FORMATIONS_COUNT_PROMPT, FORMATIONS_COUNT,
  COPY_ENTRY, NEW_FORMATION, EDIT_DETAILS, DELETE_FORMATION, PRINT_DETAILS,
  TAB_SEARCHES, SEARCHES, SEARCHES_COUNT_PROMPT, SEARCHES_COUNT, NEW_SEARCH, VIEW_ENTRY, DELETE_SEARCH,
};

struct ListTexts {
  std::string firmName;
  std::string customArticles;
  long long formationsCount = 0;
  long long searchesCount = 0;
  int includeHidden = 0;
};

// The formations list's header texts at opening, by column (1-based).
const char* formationHeading(int column);
const char* searchHeading(int column);

void declareWindow(rt::ui::Window& w, ListTexts& texts);

}  // namespace tq::ecorp::list
