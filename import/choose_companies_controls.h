#pragma once
// The window "Import All Companies": a first tab that explains the import
// and offers a backup, and a second that loads the import files of a folder,
// lists their companies and persons, and starts the import.
#include <cstdint>
#include <string>

namespace rt::ui {
class Window;
}

namespace imp {

enum ChooseCompaniesControl {
  CC_WIZARD = 1,
  CC_TAB_INTRO,
  CC_TAB_IMPORT,
  CC_INSTRUCTIONS,  // the first of the instruction lines; the others follow it
  CC_FILE_LAYOUTS = 40,
  CC_EXAMPLE_COMPANIES,
  CC_EXAMPLE_PERSONS,
  CC_NEXT,
  CC_CANCEL,
  CC_SOURCE_GROUP,
  CC_SOURCE_PROMPT,
  CC_SOURCE,
  CC_SELECT_FOLDER,
  CC_LISTS,
  CC_TAB_COMPANIES,
  CC_TAB_PERSONS,
  CC_COMPANIES,
  CC_NEW_GROUP,
  CC_NEW_AVAILABLE_PROMPT,
  CC_NEW_AVAILABLE,
  CC_NEW_TAGGED_PROMPT,
  CC_NEW_TAGGED,
  CC_EXISTING_GROUP,
  CC_EXISTING_AVAILABLE_PROMPT,
  CC_EXISTING_AVAILABLE,
  CC_EXISTING_TAGGED_PROMPT,
  CC_EXISTING_TAGGED,
  CC_EXCLUDED_GROUP,
  CC_EXCLUDED_PROMPT,
  CC_EXCLUDED,
  CC_ACTIONS_GROUP,
  CC_TICK_ALL,
  CC_TICK_NEW,
  CC_TICK_EXISTING,
  CC_UNTICK_ALL,
  CC_STATISTICS,
  CC_OPTIONS_GROUP,
  CC_IMPORT_DIRECTORS,
  CC_IMPORT_MEMBERS,
  CC_IMPORT_LLP_MEMBERS,
  CC_IMPORT_BALANCES,
  CC_BALANCE_DATE,
  CC_CALENDAR,
  CC_PERSONS,
  CC_PERSONS_COUNT_PROMPT,
  CC_PERSONS_COUNT,
  CC_GREY_NOTE,
  CC_IMPORT,
  CC_CLOSE,
};

// The values the controls show and edit.
struct ChooseCompaniesValues {
  std::string source;
  int newAvailable = 0, newTagged = 0, existingAvailable = 0, existingTagged = 0, excluded = 0, personsCount = 0;
  int importDirectors = 1, importMembers = 1, importLlpMembers = 1, importBalances = 0;
  int32_t balanceDate = 0;
};

void declareChooseCompaniesWindow(rt::ui::Window& w, ChooseCompaniesValues& v);

}  // namespace imp
