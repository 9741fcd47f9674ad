/*
 * Assembles the filing request of each officer form from hand-over values and the thread's
 * COMPANY, PRESENTERS, PERSON, DIRECTORS and MEMBERS buffers. Each form function builds
 * OfficerParticulars with named and the address and authentication helpers, choosing the personal
 * details by appointment type. It then passes them to officerRequest, which adds the form,
 * company, presenter, officer or member identity, form date, charges and log texts. Some callers
 * then set the designation or adjust the result, as form288bRequest does with a termination
 * request.
 */
#include "main/officer_forms/officer_request.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/filing/outcome_rules.h"
#include "main/officer_forms/body_rules.h"
#include "main/officer_forms/change_efile_rules.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {

using filing::OfficerParticulars;

// A date of 0 gives an empty text rather than a formatted zero.
std::string requestDateText(int32_t date) { return date == 0 ? std::string() : rt::format(date, "@d06"); }
// Any nonzero value becomes "1".
std::string flag(uint8_t on) { return on ? "1" : "0"; }

// The names and appointment every form names the officer by.
OfficerParticulars named(const filing::HandOver& h) {
  OfficerParticulars o;
  o.appointmentDate = h.appDate;
  o.appointmentType = h.appType;
  o.title = h.title;
  o.corporate = h.corpIndicator;
  o.corporateAuthSurname = h.corpSurname;
  o.corporateAuthForename = h.corpAuthForename;
  o.surname = h.surname;
  o.forenames = h.forenames;
  o.previousSurname = h.prevSurname;
  o.previousForenames = h.prevForenames;
  return o;
}

void takeResidentialAddress(OfficerParticulars& o, const filing::HandOver& h) {
  o.address1 = h.add1;
  o.address2 = h.add2;
  o.address3 = h.add3;
  o.town = h.town;
  o.county = h.county;
  o.country = h.country;
  o.postcode = h.postcode;
}

void authentication(OfficerParticulars& o, const filing::HandOver& h) {
  o.padCode1 = h.pai[0];
  o.padData1 = h.pad[0];
  o.padCode2 = h.pai[1];
  o.padData2 = h.pad[1];
  o.padCode3 = h.pai[2];
  o.padData3 = h.pad[2];
}

// The service address by the officer's (or member's) option: the person's
// own address, the registered office, or an address of the appointment's.
template <typename Record>
void takeServiceAddress(OfficerParticulars& o, const Record& a) {
  // Option 2 only puts the registered-office placeholder in the first line. Any option other than
  // 1 to 3 leaves the service address fields as they were.
  switch (a.SERVICEADDRESSOPTION) {
    case 1:
      o.serviceAddress1 = PER.ADDRESS1.view();
      o.serviceAddress2 = PER.ADDRESS2.view();
      o.serviceAddress3 = PER.ADDRESS3.view();
      o.serviceTown = PER.ADDRESSTOWN.view();
      o.serviceCounty = PER.ADDRESSCOUNTY.view();
      o.servicePostcode = PER.ADDRESSPOSTCODE.view();
      o.serviceCountryIso = PER.COUNTRYISO.view();
      o.serviceCountry = PER.ADDRESSCOUNTRY.view();
      break;
    case 2:
      o.serviceAddress1 = "<RegOffAddr>";
      break;
    case 3:
      o.serviceAddress1 = a.SERVICEADDRESS1.view();
      o.serviceAddress2 = a.SERVICEADDRESS2.view();
      o.serviceAddress3 = a.SERVICEADDRESS3.view();
      o.serviceTown = a.SERVICEADDRESSTOWN.view();
      o.serviceCounty = a.SERVICEADDRESSCOUNTY.view();
      o.servicePostcode = a.SERVICEADDRESSPOSTCODE.view();
      o.serviceCountryIso = a.SERVICEADDRESSCOUNTRYISO.view();
      o.serviceCountry = a.SERVICEADDRESSCOUNTRY.view();
      break;
    default:
      break;
  }
}

}  // namespace

int32_t formDateOf(Family family, const OfficerParticulars& o) {
  std::string text;
  switch (family) {
    case Family::Appointment:
    case Family::Form288a: text = o.appointmentDate.clip(); break;
    case Family::Termination:
    case Family::Form288b: text = o.terminationDate.clip(); break;
    case Family::Change:
    case Family::Form288c: text = o.changeDate.clip(); break;
  }
  // Empty or unreadable text gives 0 through value_or, so a form without its date is logged with
  // day 0.
  return rt::readDate(text, "@d06").value_or(0);
}

filing::FilingRequest officerRequest(Family family, std::string_view formCode, const filing::HandOver& h,
                                     OfficerParticulars particulars) {
  filing::FilingRequest r;
  r.form = filedForm(family, formCode);
  // The company id is the leading number of the clipped COID; non-numeric text gives 0.
  r.company.id = int32_t(std::strtol(rt::clip(h.coid).c_str(), nullptr, 10));
  r.company.number = h.conumber;
  r.company.name = h.coname;
  r.company.authenticationCode = h.cac;
  for (int i = 0; i < 5; ++i) r.company.office[i] = h.add[i];
  r.company.officeCountry = h.addCountry;
  r.presenter.account = h.ref;
  r.presenter.firmName = h.firmName;
  r.presenter.email = h.email;
  r.presenter.name = PRE.NAME.str();
  r.presenter.telephone = PRE.TELEPHONE.str();
  r.packageReference = GLO::XML_PACKAGEREF.str();
  // The forms before October 2009 name only directors and secretaries.
  if (h.directorId != 0 || preSeries(family)) r.directorId = h.directorId;
  else r.memberCompanyId = rt::cut(h.memcoid, 20);
  r.formDate = formDateOf(family, particulars);
  r.contactRef = h.contactRef;
  // The charges are the same four fixed amounts for every officer form.
  r.charges = {"1.00", "0.00", "0.18", "1.18"};
  // The authority title depends on whether the company type is LLP.
  r.log.authorityTitle = authorityTitle(family, r.form.code, COM.TYPECOMPANY.clip() == "LLP");
  r.log.waitText = filing::waitText(r.form.code);
  r.particulars = std::move(particulars);
  return r;
}

filing::FilingRequest appointmentRequest(const filing::HandOver& h, std::string_view formCode) {
  OfficerParticulars o = named(h);
  o.addressCountryIso = COM.COUNTRYISO.view();
  o.corporateEea = std::to_string(PER.CORPORATEEEA);
  o.corporatePlace = PER.CORPORATEPLACEOFREGISTRATION.view();
  o.corporateRegNo = PER.CORPORATEREGNO.view();
  o.corporateLaw = PER.CORPORATELAWGOVERNED.view();
  o.corporateLegalForm = PER.CORPORATELEGALFORM.view();
  const std::string type = rt::clip(h.appType);
  // Types 2 and 3 are member appointments and give only a date of birth. Type 0 gives date of
  // birth, nationality and occupation; any other type gives none.
  const bool member = type == "2" || type == "3";
  if (type == "0") {
    o.dateOfBirth = h.dob;
    o.nationality = h.nationality;
    o.occupation = h.occupation;
  } else if (member) {
    o.dateOfBirth = h.dob;
  }
  // A member whose service address option is 1 files the service-address placeholder and the
  // person's country instead of the residential address.
  if (member && MEM.SERVICEADDRESSOPTION == 1) {
    o.address1 = "<ServAddr>";
    o.country = PER.ADDRESSCOUNTRY.view();
  } else {
    takeResidentialAddress(o, h);
    o.countryIso = PER.COUNTRYISO.view();
  }
  authentication(o, h);
  // The service address follows the MEMBERS record for members and the DIRECTORS record otherwise.
  if (member) takeServiceAddress(o, MEM);
  else takeServiceAddress(o, DIR);
  filing::FilingRequest r = officerRequest(Family::Appointment, formCode, h, std::move(o));
  // The designation is set here because officerRequest does not fill it.
  r.designation = COM.EF_AUTHORISERDESIGNATION.str();
  return r;
}

filing::FilingRequest terminationRequest(const filing::HandOver& h, std::string_view formCode) {
  OfficerParticulars o = named(h);
  // Every type except 1 includes date of birth, nationality and occupation.
  if (rt::clip(h.appType) != "1") {
    o.dateOfBirth = h.dob;
    o.nationality = h.nationality;
    o.occupation = h.occupation;
  }
  takeResidentialAddress(o, h);
  o.terminationDate = h.termDate;
  filing::FilingRequest r = officerRequest(Family::Termination, formCode, h, std::move(o));
  r.designation = COM.EF_AUTHORISERDESIGNATION.str();
  return r;
}

filing::FilingRequest form288aRequest(const filing::HandOver& h, std::vector<EFILE_OTHERDIR_CSV_RECORD> others) {
  OfficerParticulars o = named(h);
  // The type is parsed as a number, so an empty or non-numeric type also counts as 0 and includes
  // the personal details.
  if (std::strtol(rt::clip(h.appType).c_str(), nullptr, 10) == 0) {
    o.dateOfBirth = h.dob;
    o.nationality = h.nationality;
    o.occupation = h.occupation;
  }
  takeResidentialAddress(o, h);
  authentication(o, h);
  o.otherDirectorships = std::move(others);
  filing::FilingRequest r = officerRequest(Family::Form288a, "288a", h, std::move(o));
  r.designation = COM.EF_AUTHORISERDESIGNATION.str();
  return r;
}

filing::FilingRequest form288bRequest(const filing::HandOver& h) {
  // Starts from the termination request and narrows it. terminationRequest keeps the personal
  // details for types other than 1; here they are cleared again unless the type is 0. Type 2 loses
  // them, while type 0 keeps them.
  filing::FilingRequest r = terminationRequest(h, "288b");
  OfficerParticulars o = r.officer();
  if (rt::clip(h.appType) != "0") o.dateOfBirth = o.nationality = o.occupation = "";
  r.form = filedForm(Family::Form288b, "288b");
  // The form date and authority title are worked out again for the 288b family, with the LLP flag
  // always false.
  r.formDate = formDateOf(Family::Form288b, o);
  r.log.authorityTitle = authorityTitle(Family::Form288b, "288b", false);
  r.particulars = std::move(o);
  return r;
}

filing::FilingRequest changeRequest(const filing::HandOver& h, const filing::ChangeValues& change, bool member,
                                    std::string_view formCode) {
  OfficerParticulars o = named(h);
  o.dateOfBirth = h.dob;
  o.nationality = h.nationality;
  o.occupation = h.occupation;
  // The option comes from MEMBERS for a member and from DIRECTORS otherwise. Option 1 files the
  // service-address placeholder instead of the residential address.
  const uint8_t option = member ? MEM.SERVICEADDRESSOPTION : DIR.SERVICEADDRESSOPTION;
  if (option == 1) {
    o.address1 = "<ServAddr>";
    o.country = PER.ADDRESSCOUNTRY.view();
  } else {
    takeResidentialAddress(o, h);
    o.addressCountryIso = PER.COUNTRYISO.view();
  }
  // Only a member's change of LLP status files the designated-member value and the authentication
  // codes.
  if (member && change.llpStatus) {
    o.changeLlpStatus = std::to_string(MEM.LLP_DESIGNATEDMEMBER);
    authentication(o, h);
  }
  o.terminationDate = h.termDate;
  o.nameChange = flag(change.name);
  o.addressChange = flag(change.address);
  o.changeServiceAddress = flag(change.serviceAddress);
  o.changeOccupation = flag(change.occupation);
  o.changeNationality = flag(change.nationality);
  o.changeCountryOfResidence = flag(change.countryOfResidence);
  o.corporateEea = std::to_string(PER.CORPORATEEEA);
  // Each corporate identification field is cut to 20 characters.
  o.changeEeaPlace = rt::cut(PER.CORPORATEPLACEOFREGISTRATION.str(), 20);
  o.changeEeaRegNo = rt::cut(PER.CORPORATEREGNO.str(), 20);
  o.changeEeaLaw = rt::cut(PER.CORPORATELAWGOVERNED.str(), 20);
  o.changeEeaLegalForm = rt::cut(PER.CORPORATELEGALFORM.str(), 20);
  o.previousTitle = change.oldTitle;
  o.previousForename = change.oldForename;
  o.previousName = change.oldName;
  // A change date of 0 leaves the text empty.
  o.changeDate = requestDateText(change.dateChange);
  if (member) takeServiceAddress(o, MEM);
  else takeServiceAddress(o, DIR);
  // Each identification flag is true when its change value is nonzero.
  o.identification.placeRegistered = change.eeaPlaceReg != 0;
  o.identification.registrationNumber = change.eeaRegNo != 0;
  o.identification.lawGoverned = change.eeaLawGov != 0;
  o.identification.legalForm = change.eeaLegalForm != 0;
  return officerRequest(Family::Change, formCode, h, std::move(o));
}

filing::FilingRequest form288cRequest(const filing::HandOver& h, const filing::ChangeValues& change, bool director,
                                      bool overriddenInList, std::vector<EFILE_OTHERDIR_CSV_RECORD> others) {
  OfficerParticulars o = named(h);
  o.dateOfBirth = h.dob;
  o.nationality = h.nationality;
  o.occupation = h.occupation;
  takeResidentialAddress(o, h);
  o.terminationDate = h.termDate;
  o.nameChange = flag(change.name);
  o.addressChange = flag(change.address);
  // Only a director reports a change of other directorships; other officers file "0".
  o.otherDirectorshipsChange = director ? flag(change.otherDirectorships) : "0";
  const int code = otherChangeCode(change.otherType);
  // The code is filed only when change.other is set, but the switch below chooses the text from
  // the code either way.
  o.otherChange = change.other ? std::to_string(code) : "0";
  switch (code) {
    case 1: o.otherChangeText = o.nationality.clip(); break;
    case 2:
      // When a person's list overrides the occupation, the occupation change is withdrawn and no
      // text is filed.
      if (overriddenInList) o.otherChange = "0";
      else o.otherChangeText = o.occupation.clip();
      break;
    case 3:
      if (change.newDob) {
        const std::string d = rt::format(change.newDob, "@d06");
        // Keeps characters 0–1, 3–4 and 6–9 of the formatted date and drops those at positions 2
        // and 5, so ten characters become eight. When newDob is 0, no text is set.
        o.otherChangeText = d.substr(0, 2) + d.substr(3, 2) + d.substr(6, 4);
      }
      break;
    // Code 4 files the caller's free text; any other code leaves the text empty.
    case 4: o.otherChangeText = change.otherText; break;
    default: break;
  }
  o.previousTitle = change.oldTitle;
  o.previousForename = change.oldForename;
  o.previousName = change.oldName;
  o.changeDate = requestDateText(change.dateChange);
  o.otherDirectorships = std::move(others);
  return officerRequest(Family::Form288c, "288c", h, std::move(o));
}

}  // namespace tq::officer_forms
