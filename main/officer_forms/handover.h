#pragma once
// The hand-over values of one officer filing, copied out of the process-wide
// variables in one step. A window started on a new thread takes its copy as it
// starts (takeOfficerHandOver), so a screen that is still open may start a
// second filing without changing the first; while a window files, the
// submission on its thread reads the window's copy (HandOverScope).
#include <array>
#include <cstdint>
#include <string>

#include "dictionary/services/procedure_names.h"
#include "main/officer_forms/change_handover.h"

namespace tq::officer_forms {

struct OfficerHandOver {
  std::string coid;            // COID
  int32_t dirid = 0;           // DIRID
  std::string memcoid;         // MEMCOID
  int32_t directorId = 0;      // F288_DIRECTORID
  std::string appType, appDate, termDate, title, forenames, surname, corpIndicator, corpSurname, corpAuthForename,
      prevSurname, prevForenames, dob, nationality, occupation, add1, add2, add3, town, county, country, postcode;
  std::array<std::string, 3> pai, pad;
  std::string conumber, coname, add[5], addCountry, cac, ref, firmName, email, contactRef;
};

// A copy of the process-wide values as they are now.
OfficerHandOver takeOfficerHandOver();

// The copy the calling thread works with: the one a HandOverScope set, else
// the process-wide values as they are now.
OfficerHandOver currentHandOver();

// Makes `values` the thread's copy for the scope's life.
class HandOverScope {
 public:
  explicit HandOverScope(const OfficerHandOver& values);
  ~HandOverScope();
  HandOverScope(const HandOverScope&) = delete;
  HandOverScope& operator=(const HandOverScope&) = delete;

 private:
  const OfficerHandOver* previous_;
};

// Starts `procedure` (registered by name) on a new thread with a stack of
// 25000 bytes; the started window reads the values copied here (officer and
// change values), never the process-wide ones that the caller may change meanwhile.
int startWithHandOver(ProcedureName procedure);
// The copy handed to the calling thread by startWithHandOver (else the
// process-wide values as they are now).
OfficerHandOver startedHandOver();
// The change values copied with it (else the process-wide values as they are now).
ChangeHandOver startedChange();
// Called by a started window with its third parameter: takes the copy made
// for it. False when the parameter names none.
bool adoptStartedHandOver(const std::string& p3);

}  // namespace tq::officer_forms
