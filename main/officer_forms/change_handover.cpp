/*
 * Copies the process-wide change-of-particulars values into a ChangeHandOver in one step, and
 * writes such a copy back again. A ChangeScope makes one copy the current thread's own for its
 * lifetime, and currentChange returns that copy, or a fresh copy of the process-wide values when
 * no scope is active.
 */
#include "main/officer_forms/change_handover.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"

namespace tq::officer_forms {

namespace {
// Points at the innermost active scope's copy on this thread; null means no scope is active.
thread_local const ChangeHandOver* tChange = nullptr;
}

ChangeHandOver takeChangeHandOver() {
  ChangeHandOver c;
  c.personId = GLO::PERSONID;
  c.dateChange = DATE_CHANGE;
  c.oldDob = F288_CHANGE_OLD_DOB;
  c.newDob = F288_CHANGE_NEW_DOB;
  c.name = F288_CHANGE_NAME;
  c.address = F288_CHANGE_ADDRESS;
  c.otherDirectorships = F288_CHANGE_OTHERDIR;
  c.other = F288_CHANGE_OTHER;
  c.llpStatus = F288_CHANGE_LLP_STATUS;
  c.otherType = F288_CHANGE_OTHER_TYPE.str();
  c.otherText = F288_CHANGE_OTHERTEXT.str();
  c.serviceAddress = F288_09_CHANGE_SERVICE_ADDRESS;
  c.occupation = F288_09_CHANGE_OCCUPATION;
  c.nationality = F288_09_CHANGE_NATIONALITY;
  c.countryOfResidence = F288_09_CHANGE_COUNTRYOFRESIDENCE;
  c.eeaPlaceReg = F288_09_CHANGE_EEA_PLACEREG;
  c.eeaRegNo = F288_09_CHANGE_EEA_REGNO;
  c.eeaLawGov = F288_09_CHANGE_EEA_LAWGOV;
  c.eeaLegalForm = F288_09_CHANGE_EEA_LEGALFORM;
  c.oldTitle = OLD_TITLE.str();
  c.oldForename = OLD_FORENAME.str();
  c.oldName = OLD_NAME.str();
  c.oldHonours = OLD_HONOURS.str();
  return c;
}

// Returns a copy, so callers never hold the pointer past the scope.
ChangeHandOver currentChange() { return tChange ? *tChange : takeChangeHandOver(); }

// Scopes nest: each saves the previous pointer and restores it on destruction, so scopes must end
// in reverse order and `values` must outlive its scope.
ChangeScope::ChangeScope(const ChangeHandOver& values) : previous_(tChange) { tChange = &values; }
ChangeScope::~ChangeScope() { tChange = previous_; }

// The field-by-field inverse of takeChangeHandOver.
void applyChange(const ChangeHandOver& c) {
  GLO::PERSONID = c.personId;
  DATE_CHANGE = c.dateChange;
  F288_CHANGE_OLD_DOB = c.oldDob;
  F288_CHANGE_NEW_DOB = c.newDob;
  F288_CHANGE_NAME = c.name;
  F288_CHANGE_ADDRESS = c.address;
  F288_CHANGE_OTHERDIR = c.otherDirectorships;
  F288_CHANGE_OTHER = c.other;
  F288_CHANGE_LLP_STATUS = c.llpStatus;
  F288_CHANGE_OTHER_TYPE = c.otherType;
  F288_CHANGE_OTHERTEXT = c.otherText;
  F288_09_CHANGE_SERVICE_ADDRESS = c.serviceAddress;
  F288_09_CHANGE_OCCUPATION = c.occupation;
  F288_09_CHANGE_NATIONALITY = c.nationality;
  F288_09_CHANGE_COUNTRYOFRESIDENCE = c.countryOfResidence;
  F288_09_CHANGE_EEA_PLACEREG = c.eeaPlaceReg;
  F288_09_CHANGE_EEA_REGNO = c.eeaRegNo;
  F288_09_CHANGE_EEA_LAWGOV = c.eeaLawGov;
  F288_09_CHANGE_EEA_LEGALFORM = c.eeaLegalForm;
  OLD_TITLE = c.oldTitle;
  OLD_FORENAME = c.oldForename;
  OLD_NAME = c.oldName;
  OLD_HONOURS = c.oldHonours;
}

}  // namespace tq::officer_forms
