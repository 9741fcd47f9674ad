/*
 * Counts an owner's reminders through the alias of FILINGACTION. It positions on the owner's key
 * and counts rows until the owner field changes. Companies are compared on their shorter
 * registration field; persons, officers and members through a pointer to the matching
 * 250-character field. The count is published before the completion flag. startCheckFilingAction
 * runs the same count on its own thread, which opens the alias itself.
 */
#include "functions/filing_actions/CHECKFILINGACTION.h"

#include <optional>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/events/filingaction.h"
#include "runtime/core/text_value.h"
#include "runtime/core/thread.h"

namespace tq {

namespace {

int32_t countReminders(std::string_view type, std::string_view id) {
  // A pointer to a member lets one loop serve the three unique-reference owners.
  rt::Text<250> FILINGACTION_RECORD::*owner = nullptr;
  int key = 0;
  if (type == "COM") {
    ALIAS_FILINGACTION.clear();
    A_FIA.COMPANYREGNO = id;
    key = A_FIA.BYCOMPANYREGNO;
    // The registration number is a shorter field: compared on its own below.
    int32_t count = 0;
    // setAt positions on the first key of this owner, and the loop stops at the first row of
    // another registration number.
    if (ALIAS_FILINGACTION.setAt(key) != 0) return 0;
    rt::Text<20> wanted(id);
    while (ALIAS_FILINGACTION.next() == 0 && A_FIA.COMPANYREGNO == wanted) ++count;
    return count;
  }
  if (type == "PER") {
    owner = &FILINGACTION_RECORD::PERSONUNIQUEREF;
    key = A_FIA.BYPERSONUNIQUEREF;
  } else if (type == "DIR") {
    owner = &FILINGACTION_RECORD::DIRECTORUNIQUEREF;
    key = A_FIA.BYDIRECTORUNIQUEREF;
  } else if (type == "MEM") {
    owner = &FILINGACTION_RECORD::MEMBERUNIQUEREF;
    key = A_FIA.BYMEMBERUNIQUEREF;
  } else {
    return 0;
  }
  ALIAS_FILINGACTION.clear();
  A_FIA.*owner = id;
  // Comparing as a Text<250> puts the id in the same form as the stored field, so padding does not
  // break equality.
  rt::Text<250> wanted(id);
  int32_t count = 0;
  if (ALIAS_FILINGACTION.setAt(key) != 0) return 0;
  while (ALIAS_FILINGACTION.next() == 0 && A_FIA.*owner == wanted) ++count;
  return count;
}

}  // namespace

int32_t CHECKFILINGACTION(std::string_view type, std::string_view id, std::string_view openFiles) {
  GLO::CHECKFILINGACTIONCOUNT.store(0);
  std::optional<rt::TableUse> use;
  // A non-blank openFiles opens the alias for this call only; with it blank an unopened alias
  // yields 0.
  if (!rt::clip(openFiles).empty()) use.emplace(ALIAS_FILINGACTION);
  int32_t count = ALIAS_FILINGACTION.isOpen() ? countReminders(type, id) : 0;
  // The count first, the flag last: a poller that sees the flag reads the finished count.
  GLO::CHECKFILINGACTIONCOUNT.store(count);
  GLO::CHECKFILINGACTIONCOMPLETE.store(1);
  return count;
}

int startCheckFilingAction(std::string_view type, std::string_view id) {
  // The flag is lowered before the thread starts, so a poller cannot take an earlier check's
  // completion for this one.
  GLO::CHECKFILINGACTIONCOMPLETE.store(0);
  return rt::start([](const rt::ThreadParameters& p) { CHECKFILINGACTION(p.p1, p.p2, p.p3); }, type, id, "1", 50000);
}

}  // namespace tq
