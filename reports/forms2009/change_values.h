#pragma once
// The hand-over of the officer change forms (what changed, the name before
// and after, the new address lines), copied once when a form starts, and the
// values, reason and texts those forms fill from it and the record buffers.
#include <cstdint>
#include <string>

#include "reports/forms2009/officer_values.h"

namespace tq::forms2009 {

struct ChangeHandover {
  int32_t dateChange = 0;
  std::string oldTitle, oldForename, oldName, oldHonours;
  std::string newTitle, newForename, newName, newHonours;
  std::string newAdd12, newAdd3, newAdd4, newAdd5, newAddCountry;
  bool name = false, address = false, serviceAddress = false, countryOfResidence = false, nationality = false,
       occupation = false, llpStatus = false, other = false;
  // The registration changes of a corporate officer (each set only when exactly 1).
  bool placeOfRegistration = false, registrationNumber = false, legalForm = false, governingLaw = false;
  std::string otherType, otherText;
  int32_t newDob = 0;
  // The caller's globals, as they stand now.
  static ChangeHandover fromGlobals();
};

struct ChangeValues : OfficerValues {
  std::string dateChange = std::string(8, ' ');
  std::string newTitle, newForename, newSurname, newCountryOfResidence, newNationality, newOccupation;
  std::string noResAddressChange = "0", designatedStatus = "0", nonDesignatedStatus = "0";
  std::string oldTitle, oldForename, oldName;
  std::string reason, otherPart;
};

// Fills the sections of a change form by its flags (blank where a flag is not set).
void fillChange(Officer officer, const ChangeHandover& h, ChangeValues& v);

// The other-change part of the reason (CH01, CH03); `appointmentType` is
// EFILE:APPOINTMENT_TYPE ("1" a secretary).
std::string otherChangePart(const ChangeHandover& h, std::string_view appointmentType);
// "Change of Name", "Change of Address", "Change of Name, Address", then the other part.
std::string changeReason(const ChangeHandover& h, std::string_view otherPart);

// Fills the sections of a corporate officer's change form: the new name and
// registered or principal office from PERSON by the flags, and the register
// details in the EEA or the non-EEA section by PER:CORPORATEEEA.
void fillCorporateChange(Officer officer, const ChangeHandover& h, ChangeValues& v);

// "CH01", "CH03", "LL CH01"; corporate: "CH02", "CH04", "LL CH02".
std::string changeFormCode(Officer officer, bool corporate = false);
std::string changeLongDescription(Officer officer, const ChangeHandover& h, const ChangeValues& v,
                                  bool corporate = false);
std::string changeEventDescription(Officer officer, const ChangeHandover& h, const ChangeValues& v,
                                   bool corporate = false);
std::string changeEventNote(Officer officer, const ChangeHandover& h, const ChangeValues& v, bool corporate = false);

}  // namespace tq::forms2009
