#pragma once
// The meeting wizards: "Directors Minutes Wizard" (Minutes_Wizard) and "AGM
// Minutes Wizard" (Minutes_Wizard_AGM) draft the body of a minute into
// MINUTES_NARRATIVE from the registers and the MINWIZ template texts, and set
// MINUTES_WIZARD_FLAG (1 directors, 2 AGM) on "Create Minute".
namespace tq {

void Minutes_Wizard();
void Minutes_Wizard_AGM();

namespace minutes {
// The bodies "Create Minute" builds, from the globals as the window left them.
void buildDirectorsMinute();
void buildAgmMinute();
// The period defaults of an opening wizard: From 0 -> 1 January 1900; To 0 or
// 31 December 2099 -> today.
void defaultPeriod();

enum WizardControl {
  WZ_SHEET = 1, WZ_CRITERIA, WZ_EXPLANATION, WZ_PERIOD_GROUP, WZ_FROM_PROMPT, WZ_FROM, WZ_FROM_CAL, WZ_TO_PROMPT,
  WZ_TO, WZ_TO_CAL, WZ_NOTE, WZ_PROXIES_PROMPT, WZ_PROXIES, WZ_PROPOSED, WZ_PROPOSED_GROUP, WZ_PROPOSED_TEXT,
  WZ_EVENTS_GROUP, WZ_RESIGNATIONS, WZ_APPOINTMENTS, WZ_ALLOTMENTS, WZ_TRANSFERS, WZ_DIVIDENDS, WZ_ACCOUNTS,
  WZ_SELECT_ALL, WZ_SELECT_NONE, WZ_CREATE, WZ_CANCEL, WZ_EXPLAIN_FIRST,
};
}  // namespace minutes

}  // namespace tq
