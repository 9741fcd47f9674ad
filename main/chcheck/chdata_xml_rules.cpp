/*
 * Decides, without touching the screen, which buttons of a highlighted officer or holding are
 * enabled, the icon and caption of its entry group, and where a typed refresh date is handled.
 */
#include "main/chcheck/chdata_xml_rules.h"

#include "main/chcheck/chcheck_rules.h"

namespace tq::chcheck {

// Open needs only the officer to exist in own data. Without Allow Updates nothing else is enabled.
// Resign and Delete are enabled for an officer found only in own data, Import for one found only
// at Companies House, and Update for one on both sides whose grade is not a match.
OfficerButtons officerButtons(uint8_t existsInOwn, uint8_t existsInCh, uint8_t matched, bool allowUpdates) {
  OfficerButtons b;
  b.open = existsInOwn == 1;
  if (!allowUpdates) return b;
  b.resign = b.remove = existsInOwn == 1 && existsInCh == 0;
  b.import = existsInOwn == 0 && existsInCh == 1;
  b.update = existsInOwn == 1 && existsInCh == 1 && matched != kMatches;
  return b;
}

HoldingButtons holdingButtons(uint8_t existsInOwn, uint8_t memberExistsInOwn, uint8_t existsInCh, uint8_t matched,
                              bool allowUpdates) {
  HoldingButtons b;
  // A holding counts as own when either the holding itself or its member exists in own data.
  const bool own = existsInOwn == 1 || memberExistsInOwn == 1;
  b.open = own;
  if (!allowUpdates) return b;
  b.import = !own && existsInCh == 1;
  b.update = own && existsInCh == 1 && matched != kMatches;
  return b;
}

// Any grade other than a match or advisory is shown as differs.
EntryView officerEntry(uint8_t matched) {
  switch (matched) {
    case kMatches: return {"F_accept_grn.ico", "Data Matches"};
    case kAdvisory: return {"f_bluebulb.ico", gradeText(kAdvisory)};
    default: return {"F_reject.ico", gradeText(kDiffers)};
  }
}

// Every holding grade other than a match gets the advisory bulb, because holding differences are
// non-critical.
EntryView holdingEntry(uint8_t matched) {
  if (matched == kMatches) return {"F_accept_grn.ico", "Data Matches"};
  return {"f_bluebulb.ico",
          "Own data does not match Companies House. Non-critical as Companies House data replaced on next Annual "
          "Return"};
}

RefreshStep refreshStep(int32_t date, Rules windowRules) {
  // A zero or negative date means none was typed. A date whose rulesOf differs from this window's
  // rules belongs to the other window.
  if (date <= 0) return RefreshStep::AskDate;
  return rulesOf(date) == windowRules ? RefreshStep::Here : RefreshStep::OtherWindow;
}

}  // namespace tq::chcheck
