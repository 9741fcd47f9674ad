#pragma once
// The hand-over values of one filing, copied out of the process-wide
// variables in one step: the company, the presenter's account, the officer or
// member and the change values that the screen before a filing window set.
// A window started on a new thread takes its copy as it starts
// (startWithHandOver, adoptHandOver), so a screen that is still open may
// start a second filing without changing the first.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dictionary/services/procedure_names.h"

namespace tq::filing {

// The change values of one change of particulars (the change switches, the
// previous name, the date of change).
struct ChangeValues {
  int32_t personId = 0;  // GLO:PERSONID
  int32_t dateChange = 0, oldDob = 0, newDob = 0;
  uint8_t name = 0, address = 0, otherDirectorships = 0, other = 0, llpStatus = 0;
  std::string otherType, otherText;
  uint8_t serviceAddress = 0, occupation = 0, nationality = 0, countryOfResidence = 0;
  uint8_t eeaPlaceReg = 0, eeaRegNo = 0, eeaLawGov = 0, eeaLegalForm = 0;
  std::string oldTitle, oldForename, oldName, oldHonours;
};

struct HandOver {
  // The company: COID, EFILE_CONUMBER, EFILE_CONAME, EFILE_ADD1..5, EFILE_ADDCOUNTRY, EFILE_CAC.
  std::string coid, conumber, coname, add[5], addCountry, cac;
  // The presenter's account (EFILE_REF, EFILE_FIRMNAME, EFILE_EMAIL) and EFILE_CONTACT_REF.
  std::string ref, firmName, email, contactRef;
  // The officer or member: DIRID, MEMCOID, F288_DIRECTORID and the F288_ values, PAI, PAD.
  int32_t dirid = 0;
  std::string memcoid;
  int32_t directorId = 0;
  std::string appType, appDate, termDate, title, forenames, surname, corpIndicator, corpSurname, corpAuthForename,
      prevSurname, prevForenames, dob, nationality, occupation, add1, add2, add3, town, county, country, postcode;
  std::array<std::string, 3> pai, pad;
  ChangeValues change;
};

// A copy of the process-wide values as they are now.
HandOver takeHandOver();
ChangeValues takeChangeValues();

// Writes the change values back into the process-wide ones (for the printed
// forms and routines that read them by name).
void applyChange(const ChangeValues& values);

// The copy the calling thread works with: the one a HandOverScope set, else
// the process-wide values as they are now.
HandOver currentHandOver();
ChangeValues currentChange();

// Makes `values` the thread's copy for the scope's life.
class HandOverScope {
 public:
  explicit HandOverScope(const HandOver& values);
  ~HandOverScope();
  HandOverScope(const HandOverScope&) = delete;
  HandOverScope& operator=(const HandOverScope&) = delete;

 private:
  const HandOver* previous_;
};

// Keeps a copy of the values as they are now for a window about to start and
// gives the text that names it (the window's third parameter).
std::string handOverTicket();
// Starts `procedure` (registered by name) on a new thread with a stack of
// 25000 bytes and a copy of the values as they are now.
int startWithHandOver(ProcedureName procedure, std::string_view p1 = {}, std::string_view p2 = {});
// Called by a started window with its third parameter: the copy made for it,
// taken once; nothing when the parameter names none.
std::optional<HandOver> adoptHandOver(const std::string& p3);
// The copy adopted on the calling thread (else the process-wide values as they are now).
HandOver startedHandOver();

}  // namespace tq::filing
