#pragma once
// Screen_DirChange ("Change of Details (CH01-04)"): what changed about one
// officer (the caller's DIRECTORS, PERSON and COMPANY rows) or about one
// person in all companies (GLO:PERSONID set). The new details already stand
// in the person's record; the screen records which items changed, the date
// of change and the previous name, then starts Efile_CH01 or produces the
// printed change forms. Called on the caller's thread; returns 1 when e-FILE
// or Produce Form was pressed, and then stores the previous name in the
// person's record and offers to remove the matching reminders.
#include <cstdint>
#include <string_view>

namespace tq {

enum ChangeScreen_CONTROL {
  CHS_PANEL = 1, CHS_HEADING, CHS_HEADING2, CHS_DATE_PROMPT, CHS_DATE, CHS_CALENDAR, CHS_ITEMS, CHS_COMPANY_GROUP,
  CHS_LOCATION, CHS_PLACEREG, CHS_REGNO, CHS_LEGALFORM, CHS_LAWGOV, CHS_NAME, CHS_OCCUPATION, CHS_SERVICE,
  CHS_NATIONALITY, CHS_RESIDENCE, CHS_RESIDENTIAL, CHS_RESIDENTIAL_NOTE, CHS_PREVIOUS, CHS_OLD_TITLE_PROMPT,
  CHS_OLD_TITLE, CHS_OLD_FORENAME_PROMPT, CHS_OLD_FORENAME, CHS_OLD_NAME_PROMPT, CHS_OLD_NAME,
  CHS_OLD_HONOURS_PROMPT, CHS_OLD_HONOURS, CHS_NOTE, CHS_EFILE, CHS_PRODUCE, CHS_CLOSE, CHS_OPTIONAL,
};

uint8_t Screen_DirChange(std::string_view linkId = {});

namespace officer_forms {
// The new details (NEW_ names and address) from the thread's PERSON row; with
// no change of name the present name becomes the old one.
void takeNewDetails();
// Stores OLD_ names as the person's previous name (a change of name) and the
// new date of birth (an other change of it) in the person's record.
void writePersonBack();
}  // namespace officer_forms

}  // namespace tq
