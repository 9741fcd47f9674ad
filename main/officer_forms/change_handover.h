#pragma once
// The change hand-over values of one change of particulars (the change
// switches, the previous name, the date of change), copied out of the
// process-wide variables in one step. The change e-filing window takes its
// copy as it opens, so the screen that started it may clear or change them
// meanwhile; the submission and the body on the window's thread read the
// window's copy (ChangeScope).
#include <cstdint>
#include <string>

namespace tq::officer_forms {

struct ChangeHandOver {
  int32_t personId = 0;  // GLO:PERSONID
  int32_t dateChange = 0, oldDob = 0, newDob = 0;
  uint8_t name = 0, address = 0, otherDirectorships = 0, other = 0, llpStatus = 0;
  std::string otherType, otherText;
  uint8_t serviceAddress = 0, occupation = 0, nationality = 0, countryOfResidence = 0;
  uint8_t eeaPlaceReg = 0, eeaRegNo = 0, eeaLawGov = 0, eeaLegalForm = 0;
  std::string oldTitle, oldForename, oldName, oldHonours;
};

// A copy of the process-wide values as they are now.
ChangeHandOver takeChangeHandOver();
// The copy a ChangeScope set on this thread, else the process-wide values.
ChangeHandOver currentChange();

// Makes `values` the thread's copy for the scope's life.
class ChangeScope {
 public:
  explicit ChangeScope(const ChangeHandOver& values);
  ~ChangeScope();
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;

 private:
  const ChangeHandOver* previous_;
};

// Writes the copy back into the process-wide change values (for the printed
// forms and routines that read them by name).
void applyChange(const ChangeHandOver& values);

}  // namespace tq::officer_forms
