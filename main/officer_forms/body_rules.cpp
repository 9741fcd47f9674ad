/*
 * Writes the XML bodies of the officer appointment, resignation and change forms, for both the CH
 * and the 288 families. filedForm maps each family to its form identifier, series, schema and
 * writer. The *Body functions copy the request with that form and pass it to filing::formBody. The
 * writers emit elements through FormSubmission at fixed nesting levels starting at 5. They share
 * writeAppointee for the appointee's details and serviceAddress and residentialAddress for the
 * addresses.
 */
#include "main/officer_forms/body_rules.h"

#include "runtime/core/text.h"

namespace tq::officer_forms {

using filing::FormSubmission;
using filing::isoDate;
using filing::OfficerParticulars;

namespace {

// The appointment type codes are "0" for director, "1" for secretary, and "2" or "3" for member.
// Any other code gives an empty name, and the writers then omit the officer element.
std::string officerElement(std::string_view type) {
  const std::string t = rt::clip(type);
  if (t == "0") return "Director";
  if (t == "1") return "Secretary";
  if (t == "2" || t == "3") return "Member";
  return {};
}

// A member gets DesignatedInd first, which is "true" for type "3". A corporate value of "1"
// selects the Corporate branch.
void writeAppointee(FormSubmission& w, const OfficerParticulars& o, int level) {
  const std::string type = o.appointmentType.clip();
  const bool director = type == "0", member = type == "2" || type == "3";
  if (member) w.value("DesignatedInd", type == "3" ? "true" : "false", level);
  if (o.corporate.clip() != "1") {
    w.open("Person", level);
    const int in = level + 1;
    w.value("Title", o.title.view(), in);
    w.value("Forename", o.forenames.view(), in);
    w.value("Surname", o.surname.view(), in);
    w.open("ServiceAddress", in);
    // "<RegOffAddr>" in the first service line means the same address as the registered office.
    // "<ServAddr>" in the first residential line means the same as the service address, and also
    // makes CountryOfResidence come from the service country.
    if (o.serviceAddress1.clip() == "<RegOffAddr>") w.value("SameAsRegisteredOffice", "true", in + 1);
    else w.address("Address", serviceAddress(o), in + 1);
    w.close("ServiceAddress", in);
    const bool sameAsService = o.address1.clip() == "<ServAddr>";
    // A secretary gets only names, the service address and previous names. DOB and the residential
    // address are written for directors and members, and nationality and occupation only for
    // directors.
    if (director || member) w.value("DOB", isoDate(o.dateOfBirth.view()), in);
    if (director) {
      w.value("Nationality", o.nationality.view(), in);
      w.value("Occupation", o.occupation.view(), in);
    }
    if (director || member) {
      std::string country;
      if (sameAsService)
        country = o.serviceCountryIso.clip() == "OTHER" ? o.serviceCountry.str() : o.serviceCountryIso.str();
      else
        country = o.countryIso.clip() == "OTHER" ? o.country.str() : o.countryIso.str();
      w.value("CountryOfResidence", country, in, 50);
    }
    // PreviousNames is written when either previous name is non-blank.
    if (!o.previousForenames.blank() || !o.previousSurname.blank()) {
      w.open("PreviousNames", in);
      w.value("Forename", o.previousForenames.view(), in + 1);
      w.value("Surname", o.previousSurname.view(), in + 1);
      w.close("PreviousNames", in);
    }
    if (director || member) {
      w.open("ResidentialAddress", in);
      if (sameAsService) w.value("SameAsServiceAddress", "true", in + 1);
      else w.address("Address", residentialAddress(o), in + 1);
      w.close("ResidentialAddress", in);
    }
    w.close("Person", level);
  } else {
    w.open("Corporate", level);
    const int in = level + 1;
    w.value("Forename", o.corporateAuthForename.view(), in);
    w.value("Surname", o.corporateAuthSurname.view(), in);
    w.value("CorporateName", o.surname.view(), in);
    w.address("Address", serviceAddress(o), in);
    w.open("CompanyIdentification", in);
    // A corporate EEA value of "1" writes only the place and number. The NonEEA branch also writes
    // the governing law and legal form.
    if (o.corporateEea.clip() == "1") {
      w.open("EEA", in + 1);
      w.value("PlaceRegistered", o.corporatePlace.view(), in + 2, 50);
      w.value("RegistrationNumber", o.corporateRegNo.view(), in + 2, 50);
      w.close("EEA", in + 1);
    } else {
      w.open("NonEEA", in + 1);
      w.value("PlaceRegistered", o.corporatePlace.view(), in + 2, 50);
      w.value("RegistrationNumber", o.corporateRegNo.view(), in + 2, 50);
      w.value("LawGoverned", o.corporateLaw.view(), in + 2, 50);
      w.value("LegalForm", o.corporateLegalForm.view(), in + 2, 50);
      w.close("NonEEA", in + 1);
    }
    w.close("CompanyIdentification", in);
    w.close("Corporate", level);
  }
}

// The document of `r` as the form of `family`.
std::string bodyAs(Family family, const filing::FilingRequest& r, int32_t n, int32_t d, bool* cutOff) {
  // Works on a copy, so the caller's request keeps its own form.
  filing::FilingRequest as = r;
  as.form = filedForm(family, r.form.code);
  return filing::formBody(as, n, d, cutOff);
}

}  // namespace

// A country ISO code of "OTHER" marks the address as foreign: the free-text country replaces the
// code, and the final field is set.
filing::XmlAddress serviceAddress(const OfficerParticulars& o) {
  const bool foreign = o.serviceCountryIso.clip() == "OTHER";
  return {o.serviceAddress1.view(), o.serviceAddress2.view(), o.serviceAddress3.view(), o.serviceTown.view(),
          o.serviceCounty.view(),   foreign ? o.serviceCountry.view() : o.serviceCountryIso.view(),
          o.servicePostcode.view(), foreign};
}

filing::XmlAddress residentialAddress(const OfficerParticulars& o) {
  const bool foreign = o.countryIso.clip() == "OTHER";
  return {o.address1.view(), o.address2.view(), o.address3.view(), o.town.view(), o.county.view(),
          foreign ? o.country.view() : o.countryIso.view(), o.postcode.view(), foreign};
}

// All three Authentication containers are always written, one for each code and data pair, even
// when a code maps to an empty attribute.
void writeAuthentication(FormSubmission& w, const OfficerParticulars& o, std::string_view container, int level) {
  const std::string_view codes[3] = {o.padCode1.view(), o.padCode2.view(), o.padCode3.view()};
  const std::string_view data[3] = {o.padData1.view(), o.padData2.view(), o.padData3.view()};
  for (int i = 0; i < 3; ++i) {
    w.open(container, level);
    w.value("PersonalAttribute", personalAttribute(codes[i]), level + 1);
    w.value("PersonalData", data[i], level + 1, 3);
    w.close(container, level);
  }
}

// Codes "2" and "4" give an empty attribute. Any code not listed, including a blank one, gives
// "DAD".
std::string personalAttribute(std::string_view code) {
  const std::string c = rt::clip(code);
  if (c == "1") return "BIRTOWN";
  if (c == "2" || c == "4") return {};
  if (c == "3") return "TEL";
  if (c == "5") return "NATINS";
  if (c == "6") return "PASSNO";
  if (c == "7") return "MUM";
  if (c == "8") return "EYE";
  return "DAD";
}

// preSeries chooses the first or second series. Each 288 family shares its identifier with its CH
// counterpart, and only 288a and 288c set keeps to kKeepsOtherDirectorships.
filing::FilingForm filedForm(Family family, std::string_view code) {
  using filing::Series;
  filing::FilingForm f;
  f.code = rt::clip(code);
  const bool first = preSeries(family);
  f.series = first ? Series::First : Series::Second;
  switch (family) {
    case Family::Appointment:
    case Family::Form288a: f.identifier = "OfficerAppointment"; break;
    case Family::Termination:
    case Family::Form288b: f.identifier = "OfficerResignation"; break;
    case Family::Change:
    case Family::Form288c: f.identifier = "OfficerChangeDetails"; break;
  }
  f.element = f.identifier;
  f.schema = filing::formSchema(f.series, f.identifier);
  switch (family) {
    case Family::Appointment: f.write = writeAppointment; break;
    case Family::Termination: f.write = writeTermination; break;
    case Family::Change: f.write = writeChange; break;
    // The comma joins the two assignments into one statement.
    case Family::Form288a: f.write = write288a, f.keeps = filing::kKeepsOtherDirectorships; break;
    case Family::Form288b: f.write = write288b; break;
    case Family::Form288c: f.write = write288c, f.keeps = filing::kKeepsOtherDirectorships; break;
  }
  return f;
}

// The date and authentication are written even for an unknown appointment type; only the officer
// element is then left out.
void writeAppointment(FormSubmission& w, const filing::FilingRequest& r) {
  const OfficerParticulars& o = r.officer();
  w.value("AppointmentDate", isoDate(o.appointmentDate.view()), 5);
  writeAuthentication(w, o, "Authentication", 5);
  const std::string officer = officerElement(o.appointmentType.view());
  if (officer.empty()) return;
  w.open(officer, 5);
  writeAppointee(w, o, 6);
  w.close(officer, 5);
}

void writeTermination(FormSubmission& w, const filing::FilingRequest& r) {
  const OfficerParticulars& o = r.officer();
  w.value("ResignationDate", isoDate(o.terminationDate.view()), 5);
  const std::string officer = officerElement(o.appointmentType.view());
  if (!officer.empty()) writeOfficerResigning(w, o, officer);
}

// A person gets title, surname, forename and DOB. A corporate officer gets only CorporateName,
// with no Corporate wrapper.
void writeOfficerResigning(FormSubmission& w, const OfficerParticulars& o, const std::string& officer) {
  w.open(officer, 5);
  if (o.corporate.clip() != "1") {
    w.open("Person", 6);
    w.value("Title", o.title.view(), 7);
    w.value("Surname", o.surname.view(), 7);
    w.value("Forename", o.forenames.view(), 7);
    w.value("DOB", isoDate(o.dateOfBirth.view()), 7);
    w.close("Person", 6);
  } else {
    w.value("CorporateName", o.surname.view(), 6);
  }
  w.close(officer, 5);
}

// Each of these six functions only chooses the family and passes n, d and cutOff through
// unchanged.
std::string appointmentBody(const filing::FilingRequest& r, int32_t n, int32_t d, bool* cutOff) {
  return bodyAs(Family::Appointment, r, n, d, cutOff);
}
std::string terminationBody(const filing::FilingRequest& r, int32_t n, int32_t d, bool* cutOff) {
  return bodyAs(Family::Termination, r, n, d, cutOff);
}
std::string changeBody(const filing::FilingRequest& r, int32_t n, int32_t d, bool* cutOff) {
  return bodyAs(Family::Change, r, n, d, cutOff);
}
std::string form288aBody(const filing::FilingRequest& r, int32_t n, int32_t d, bool* cutOff) {
  return bodyAs(Family::Form288a, r, n, d, cutOff);
}
std::string form288bBody(const filing::FilingRequest& r, int32_t n, int32_t d, bool* cutOff) {
  return bodyAs(Family::Form288b, r, n, d, cutOff);
}
std::string form288cBody(const filing::FilingRequest& r, int32_t n, int32_t d, bool* cutOff) {
  return bodyAs(Family::Form288c, r, n, d, cutOff);
}

}  // namespace tq::officer_forms
