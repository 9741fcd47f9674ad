#pragma once
// Screen_DirAppoint ("Appointment Form (AP01-04)") and Screen_DirTerminate
// ("Termination of Appointment (TM01-02)"): the choice between e-filing a
// form and producing the printed form, for the officer in the caller's
// DIRECTORS, PERSON and COMPANY buffers. Called on the caller's thread; each
// returns 1 when the user started the e-filing window or the printed form,
// and then offers to remove the filing-action reminders of its family.
// Called by name, each answers the same in GLOBALRESPONSE (1 produced, 2 not).
#include <cstdint>

namespace tq {

enum OfficerScreen_CONTROL {
  OSCR_SHEET = 1, OSCR_TAB, OSCR_PANEL, OSCR_HEADING, OSCR_HEADING2, OSCR_PROMPT, OSCR_EFILE, OSCR_PRODUCE, OSCR_CLOSE,
  OSCR_OPTIONS, OSCR_GROUP, OSCR_DORMANT,
};

uint8_t Screen_DirAppoint();
uint8_t Screen_DirTerminate();
// The pre-2009 screens of the same design: "Form 288a" (with the options of
// the other directorships listed), "Form 288b", and the LLP members' "Form
// LLP288a" and "Form LLP288b" (printed form only, for the caller's MEMBERS row).
uint8_t Screen_288a();
uint8_t Screen_288b();
uint8_t Screen_LLP288a();
uint8_t Screen_LLP288b();

}  // namespace tq
