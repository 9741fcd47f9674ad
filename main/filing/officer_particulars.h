#pragma once
// The particulars an officer form files (appointment, termination, change of
// particulars; both series, the LLP member forms too): the officer or member
// as the form names them, each value held as the form's own text (dates as
// dd/mm/yyyy, switches as "0"/"1") and cut to the width the work record keeps
// it in, so that the body and the kept record always say the same.
#include <vector>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/efiling_work/efile_otherdir_csv.h"

namespace tq::filing {

// Each particular and the field of the work record (EFILE_COMPANY_CSV) that keeps it.
#define TQ_OFFICER_PARTICULARS(X)                                         \
  X(appointmentType, APPOINTMENT_TYPE) /* "0" director, "1" secretary,   \
     "2" member, "3" designated member, "4" director and secretary */    \
  X(appointmentDate, APPOINTMENT_DATE)                                    \
  X(terminationDate, DATE_TERMINATION)                                    \
  X(changeDate, DATE_CHANGE)                                              \
  X(corporate, CORPORATE_INDICATOR) /* "1" a corporate body */            \
  X(title, DIRECTOR_TITLE)                                                \
  X(forenames, DIRECTOR_FORENAMES)                                        \
  X(surname, DIRECTOR_SURNAME) /* a corporate body's name */              \
  X(corporateAuthForename, CORPORATE_AUTH_FORENAME)                       \
  X(corporateAuthSurname, CORPORATE_AUTH_SURNAME)                         \
  X(dateOfBirth, DIRECTOR_DOB)                                            \
  X(nationality, NATIONALITY)                                             \
  X(occupation, OCCUPATION)                                               \
  X(previousForenames, PREVIOUS_FORENAMES)                                \
  X(previousSurname, PREVIOUS_SURNAME)                                    \
  X(address1, DIRECTOR_ADD1) /* "<ServAddr>": the service address */     \
  X(address2, DIRECTOR_ADD2)                                              \
  X(address3, DIRECTOR_ADD3)                                              \
  X(town, DIRECTOR_TOWN)                                                  \
  X(county, DIRECTOR_COUNTY)                                              \
  X(country, DIRECTOR_COUNTRY)                                            \
  X(postcode, DIRECTOR_POSTCODE)                                          \
  X(countryIso, DIRECTOR_COUNTRYISO)                                      \
  X(addressCountryIso, ADDCOUNTRYISO) /* the change forms' residential    \
     country code */                                                      \
  X(serviceAddress1, SERVICEADDRESS1) /* "<RegOffAddr>": the registered   \
     office */                                                            \
  X(serviceAddress2, SERVICEADDRESS2)                                     \
  X(serviceAddress3, SERVICEADDRESS3)                                     \
  X(serviceTown, SERVICEADDRESSTOWN)                                      \
  X(serviceCounty, SERVICEADDRESSCOUNTY)                                  \
  X(servicePostcode, SERVICEADDRESSPOSTCODE)                              \
  X(serviceCountryIso, SERVICEADDRESSCOUNTRYISO)                          \
  X(serviceCountry, SERVICEADDRESSCOUNTRY)                                \
  X(corporateEea, CORPORATEEEA)                                           \
  X(corporatePlace, CORPORATEPLACEOFREGISTRATION)                         \
  X(corporateRegNo, CORPORATEREGNO)                                       \
  X(corporateLaw, CORPORATELAWGOVERNED)                                   \
  X(corporateLegalForm, CORPORATELEGALFORM)                               \
  X(padCode1, PAD_CODE1)                                                  \
  X(padData1, PAD_DATA1)                                                  \
  X(padCode2, PAD_CODE2)                                                  \
  X(padData2, PAD_DATA2)                                                  \
  X(padCode3, PAD_CODE3)                                                  \
  X(padData3, PAD_DATA3)                                                  \
  X(nameChange, NAME_CHANGE)                                              \
  X(addressChange, ADDRESS_CHANGE)                                        \
  X(otherDirectorshipsChange, OTHER_DIRECTORSHIPS_CHANGE)                 \
  X(otherChange, OTHER_CHANGE) /* Form 288c: 1 nationality, 2 occupation, \
     3 date of birth, 4 other */                                          \
  X(otherChangeText, OTHER_CHANGE_TEXT)                                   \
  X(previousTitle, PREV_TITLE)                                            \
  X(previousForename, PREV_FORENAME)                                      \
  X(previousName, PREV_SURNAME)                                           \
  X(changeServiceAddress, CHANGE_SERVICE_ADDRESS)                         \
  X(changeOccupation, CHANGE_OCCUPATION)                                  \
  X(changeNationality, CHANGE_NATIONALITY)                                \
  X(changeCountryOfResidence, CHANGE_COUNTRYOFRESIDENCE)                  \
  X(changeEeaPlace, CHANGE_EEA_PLACEREG)                                  \
  X(changeEeaRegNo, CHANGE_EEA_REGNO)                                     \
  X(changeEeaLaw, CHANGE_EEA_LAWGOV)                                      \
  X(changeEeaLegalForm, CHANGE_EEA_LEGALFORM)                             \
  X(changeLlpStatus, CHANGE_LLP_STATUS)

// Which of a corporate officer's identification changed (the 2009 change forms).
struct IdentificationChange {
  bool placeRegistered = false, registrationNumber = false, lawGoverned = false, legalForm = false;
  bool any() const { return placeRegistered || registrationNumber || lawGoverned || legalForm; }
};

struct OfficerParticulars {
#define TQ_OFFICER_PARTICULAR(name, field) decltype(EFILE_COMPANY_CSV_RECORD::field) name{};
  TQ_OFFICER_PARTICULARS(TQ_OFFICER_PARTICULAR)
#undef TQ_OFFICER_PARTICULAR
  IdentificationChange identification;
  // Forms 288a and 288c: the officer's other directorships, in the order filed.
  std::vector<EFILE_OTHERDIR_CSV_RECORD> otherDirectorships;
};

}  // namespace tq::filing
