#pragma once
// The working state of the earlier instruction form "updatecompany_old",
// shared by its files: updatecompany_old_window.cpp opens it and runs its
// event loop, updatecompany_old_refresh.cpp brings the window in line with
// the record after every event.
#include <string>
#include <vector>

#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/efprice.h"
#include "formations/instructions/instruction_lists.h"
#include "formations/instructions/sensitive_words.h"
#include "formations/instructions/updatecompany_old_controls.h"
#include "formations/instructions/updatecompany_old_rules.h"
#include "formations/instructions/updatecompany_rules.h"
#include "runtime/ui/window.h"

namespace tq::ef::old {

struct EarlierForm {
  rt::ui::Window w{"Update Records...", "updatecompany_old"};
  UpdateCompanyOldValues v;
  EFPRICE_RECORD matrix{};
  ARTICLES_RECORD articles{};
  std::string articlesFor = "-", endingsFor = "-";  // what the articles and endings were last read for
  OfficerCounts counts;
  std::vector<ListEntry> articleEntries, objectEntries;
  std::string parameters;  // the firm account's parameters: the subscriber types offered
  SensitiveWordsCache first, second;
  EarlierCharges charges;
  bool chargesLocked = false;  // a submitted instruction's charges group, disabled once
  bool contactShown = false;

  // The refresh after every event (updatecompany_old_refresh.cpp).
  void refresh();
  void readArticles(bool own);
  void articlesChoice();
  void shareCapital(bool guarantee, bool abShares);
  void subscriberTypes();
  void loadOfficers();
  StepState steps(bool guarantee, bool abShares);
  void showCounts(const StepState& s);
  void showCharges(bool guarantee);
  void showContact(bool needed);
};

}  // namespace tq::ef::old
