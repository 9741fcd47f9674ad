#pragma once
#include <string>
// The searches of the meeting wizards: each reads one company's registers for
// COID, FROM_DATE and TO_DATE and its switch from the globals, and appends its
// paragraph to MINUTES_NARRATIVE. The first three leave the officers present
// (and the company secretary in MINUTES_WIZARD_SECRETARY); the headings come
// from the MINWIZ row in this thread's buffer (readTemplates).
namespace tq {

void Minutes_Wizard_FindSecretary();
void Minutes_Wizard_FindSecretaryWhoisaDirector();
void Minutes_Wizard_FindDirectorsNames();
void Minutes_Wizard_DirectorsAppointed();
void Minutes_Wizard_SortDirApp();
void Minutes_Wizard_Dividends();
void Minutes_Wizard_DirectorsLeft();
void Minutes_Wizard_SortDirLeft();
void Minutes_Wizard_Allotments();
void Minutes_Wizard_Transfers();

namespace minutes {
// Reads the first MINWIZ row into this thread's buffer (cleared when there is none).
void readTemplates();
// MINUTES_NARRATIVE without its trailing blanks, then `pieces`.
void appendNarrative(const std::string& pieces);
// The present list of the three officer searches, as a unit.
void findOfficersPresent();
}  // namespace minutes

}  // namespace tq
