#pragma once
// The LLP member form screens: Screen_LLP_Appoint ("Appointment Form (LL
// AP01-02)"), Screen_LLP_Resign ("Termination Form (LL TM01)") and
// Screen_LLP_Chnge ("Change of Details (LL CH01-02)"). Each lets the user
// choose between e-filing the form (the officer e-filing windows) and
// producing the printed form, for the member in the caller's COMPANY,
// MEMBERS and PERSON buffers; on closing after a form was produced it offers
// to remove the member's reminders for it. The change screen also takes
// what changed, when, and the previous name, and stores the previous name
// (or a corrected date of birth) when it closes after printing.
#include <cstdint>
#include <string>

namespace tq {

enum LlpScreen_CONTROL {
  LLS_SHEET = 1, LLS_TAB, LLS_HEADING, LLS_HEADING2, LLS_PROMPT, LLS_EFILE, LLS_PRODUCE, LLS_CLOSE,
  // The change screen.
  LLS_DATE_PROMPT, LLS_DATE, LLS_CALENDAR, LLS_ITEMS, LLS_COMPANY_GROUP, LLS_LOCATION, LLS_PLACEREG, LLS_REGNO,
  LLS_LEGALFORM, LLS_LAWGOV, LLS_NAME, LLS_SERVICE, LLS_RESIDENCE, LLS_STATUS, LLS_STATUS_NOTE, LLS_ADDRESS,
  LLS_PREVIOUS, LLS_OLD_TITLE_PROMPT, LLS_OLD_TITLE, LLS_OLD_FORENAME_PROMPT, LLS_OLD_FORENAME, LLS_OLD_NAME_PROMPT,
  LLS_OLD_NAME, LLS_OPTIONAL, LLS_NOTE,
};

uint8_t Screen_LLP_Appoint();
uint8_t Screen_LLP_Resign();
uint8_t Screen_LLP_Chnge(const std::string& linkIdentifier);

}  // namespace tq
