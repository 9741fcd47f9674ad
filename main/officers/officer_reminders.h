#pragma once
// The filing-action reminders of an appointment and the opening of its form
// screens. They work on the calling thread's buffers: DIRECTORS holds the
// appointment, PERSON its person and COMPANY its company; DIRECTORS,
// ALIAS_DIRECTORS, ALIAS_COMPANY, COMPANY and FILINGACTION are open.
#include <cstdint>
#include <string>

#include "dictionary/tables/person/directors.h"
#include "functions/filing_actions/next_filing_action_id.h"

namespace tq::officers {

// What the reminders compare against and remember while the form is open.
struct OfficerReminders {
  DIRECTORS_RECORD opening{};   // the appointment as the form opened it
  bool openedToInsert = false;  // the form was opened for a new appointment
  bool openedToChange = false;  // the form was opened to change a saved one
  // The results of the screens opened while the form is open, by family: a
  // set flag spares that family's question when the form closes.
  uint8_t appointmentScreen = 0, changeScreen = 0, terminationScreen = 0;
};

// The next reminder number.
using tq::GetNextFilingActionID;

// Fills the hand-over values of the form screens from the buffers and raises
// the change flags of an occupation or service address that differs from
// the opening copy (never lowers them).
void SetOfficerFormGlobals(const OfficerReminders& r);

// The reminder of the appointment, unless the officer was named at
// incorporation or one with its form number exists already. False when none
// was added.
bool CreateFilingAction_Appointment();
// The reminder of the end of the appointment, unless one exists.
bool CreateFilingAction_Termination();
// A change reminder of this appointment alone (each call adds one).
bool CreateFilingAction_SingleChange();
// Asks the date of change and adds the change reminder; a changed service
// address may be carried into the person's other current appointments.
void CreateFilingAction_ChangeOfParticulars(OfficerReminders& r);

// The person's other current appointments outside hidden companies
// (`others`) and those whose service address differs (`differing`). In
// update mode each differing one takes this appointment's service address
// and a reminder linked to this appointment's own by `link`, all in one
// transaction; `ok` false when it failed (told; nothing written).
struct ReflectResult {
  int others = 0, differing = 0;
  bool ok = true;
  std::string link;
};
ReflectResult ReflectServiceAddressChange(bool countOnly);

// The six screens, by family and series.
enum class OfficerScreen { F288a, AP, F288b, TM, F288c, CH };
// Sets the hand-over, writes the appointment first when the form changes a
// saved one, opens the screen on this thread, keeps its answer in its
// family's flag and reads the appointment again (the screen may have filed).
void OpenOfficerFormScreen(OfficerScreen screen, OfficerReminders& r);

// The steps of a close after a completed save: the reminders due and the
// questions that offer to produce the forms.
void officerCloseSteps(OfficerReminders& r);

// The ditto copy of the appointment form: the last appointment saved in this
// run, shared by every thread under a lock.
DIRECTORS_RECORD officerDitto();
void keepOfficerDitto(const DIRECTORS_RECORD& d);

}  // namespace tq::officers
