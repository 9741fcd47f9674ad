#pragma once
// The filing of an LLP member from the member form: the reminders of the
// member's appointment, change of particulars and termination, the change of
// service address carried into the person's other LLP memberships, the
// hand-over values of the form screens and the opening of those screens.
// Everything works on the calling thread's buffers: MEMBERS holds the member,
// PERSON its person and COMPANY its company; MEMBERS, ALIAS_MEMBERS, COMPANY,
// PERSON and FILINGACTION are open.
#include <cstdint>
#include <string>

#include "dictionary/tables/member/members.h"

namespace tq::members {

// What the routines remember while the member form is open.
struct LlpFiling {
  MEMBERS_RECORD opening{};  // the member as the form opened it
  std::string link;          // of the last change carried into other memberships
  // The answers of the screens opened from this form, by family: a produced
  // form spares its question when the form closes.
  uint8_t appointmentProduced = 0, changeProduced = 0, terminationProduced = 0;
};

// The reminders; each returns false when none was added (one exists, or the
// add failed and was told).
bool CreateFilingActionLLP_Appoint();
bool CreateFilingActionLLP_Resign();
bool CreateFilingActionLLP_Change();

// The person's other LLP memberships outside hidden companies (`others`) and
// those whose service address differs (`needing`). Applying, each needing one
// takes the member's service address with a reminder linked to the member's
// own, all in one transaction (`ok` false when it failed: told, nothing
// written).
struct LlpReflect {
  int others = 0, needing = 0;
  bool ok = true;
};
LlpReflect ReflectServiceAddressLLP(bool countOnly, LlpFiling& f);

// The date of change, the other memberships and the change reminders.
void LLPChangeOfServiceAddress(LlpFiling& f);

// The hand-over values of the screens, and the filed dates the screens reported.
void SetLLPFormGlobals(const LlpFiling& f);

enum class LlpScreen { Appointment, Termination, Change, Change2009, ChangePre2009 };
// Opens the screen of the family (the series by the member's date) on this
// thread, keeps its answer and reads the member again. `changing` writes the
// member first.
void OpenLLPScreen(LlpScreen screen, LlpFiling& f, bool changing);

// Writes the member in the buffer over its stored row (a report or form
// about to read it from the file sees what the form shows).
void writeMemberAsItStands();

// The steps of a close after a completed save of an LLP member: the reminders
// due and the questions that offer to produce the forms.
void llpCloseSteps(LlpFiling& f, bool wasNew);

}  // namespace tq::members
