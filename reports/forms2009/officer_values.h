#pragma once
// The values of the officer forms, filled from the thread's record buffers
// (DIRECTORS or MEMBERS, PERSON, COMPANY, PRESENTERS): the boxed company
// number, dates and postcodes, names, the service and residential addresses
// by the service-address option, the presenter block and the texts handed
// over (long description, identification line).
#include <cstdint>
#include <string>

namespace tq::forms2009 {

enum class Officer { Director, Secretary, LlpMember };

struct OfficerValues {
  std::string companyNumber = std::string(8, ' ');
  std::string fullName;  // the company's name in full
  std::string date = std::string(8, ' ');
  std::string dob = std::string(8, ' ');
  std::string title, forenames, surname, previousName, countryOfResidence, nationality, occupation;
  std::string srv1, srv2, srv3, srvTown, srvCounty, srvCountry, srvPostcode;
  std::string srvPcode = std::string(8, ' ');
  std::string res1, res2, res3, resTown, resCounty, resCountry, resPostcode;
  std::string resPcode = std::string(8, ' ');
  std::string designatedYes = "0", designatedNo = "0";
  std::string preName, preAdd1, preAdd2, preAdd3, preCountry, preTelephone, preDxNumber, preDxExchange;
  std::string presenterPcode = std::string(8, ' ');
  std::string logo, version, identification, empty = "0";
  // Corporate officers: the body's registration, in the EEA or outside it.
  std::string eeaPlace, eeaRegNo, nonEeaPlace, nonEeaRegNo, legalForm, lawGoverned;
};

// Fills `v` from the buffers for an appointment form (the officer row is
// DIRECTORS, or MEMBERS for an LLP member). Also sets COM:CORRESPADDRESS to
// COM:NAME in memory when it is blank.
void fillAppointment(Officer officer, OfficerValues& v);

// Fills `v` for a corporate appointment: the body's name (surname) and its
// registered or principal address in the service-address fields, and its
// register in the EEA or the non-EEA section by PER:CORPORATEEEA.
void fillCorporateAppointment(Officer officer, OfficerValues& v);

// The form's name as the texts give it: "Form AP01", "Form AP03", "Form LL AP01".
std::string appointmentFormName(Officer officer, bool corporate = false);

// PDF_LONGDESCRIPTION and the event texts of an appointment form.
std::string appointmentLongDescription(Officer officer, bool corporate = false);
std::string appointmentEventDescription(Officer officer, bool corporate = false);
std::string appointmentEventNote(Officer officer, bool corporate = false);

}  // namespace tq::forms2009
