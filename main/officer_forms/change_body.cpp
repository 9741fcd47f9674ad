// OfficerChangeDetails of the 2009 change forms: the officer named by the
// particulars before the change, and in one Change element only what changed.
#include "main/officer_forms/body_rules.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {

using filing::FormSubmission;
using filing::isoDate;
using filing::OfficerParticulars;

bool set(const auto& field) { return field.clip() == "1"; }

void writePerson(FormSubmission& w, const OfficerParticulars& o, const std::string& type, int level) {
  const bool director = type == "0", member = type == "2" || type == "3";
  const bool nameChanged = set(o.nameChange), addressChanged = set(o.addressChange);
  const bool sameAsService = o.address1.clip() == "<ServAddr>";
  w.open("Person", level);
  const int in = level + 1;
  w.value("Title", nameChanged ? o.previousTitle.view() : o.title.view(), in);
  w.value("Surname", nameChanged ? o.previousName.view() : o.surname.view(), in);
  w.value("Forename", nameChanged ? o.previousForename.view() : o.forenames.view(), in);
  w.value("DOB", isoDate(o.dateOfBirth.view()), in);
  w.open("Change", in);
  const int ch = in + 1;
  if (nameChanged) {
    w.open("Name", ch);
    w.value("Title", o.title.view(), ch + 1);
    w.value("Surname", o.surname.view(), ch + 1);
    w.value("Forename", o.forenames.view(), ch + 1);
    w.close("Name", ch);
  }
  if (set(o.changeServiceAddress) || (sameAsService && addressChanged)) {
    w.open("ServiceAddress", ch);
    if (o.serviceAddress1.clip() == "<RegOffAddr>") w.value("SameAsRegisteredOffice", "true", ch + 1);
    else w.address("Address", serviceAddress(o), ch + 1);
    if (!addressChanged && director) w.value("ResidentialAddressUnchangedInd", "true", ch + 1);
    w.close("ServiceAddress", ch);
  }
  if (addressChanged && (director || member)) {
    w.open("ResidentialAddress", ch);
    if (sameAsService) {
      w.value("SameAsServiceAddress", "true", ch + 1);
    } else {
      // The residential address with the country code the change form keeps for it.
      filing::XmlAddress a = residentialAddress(o);
      a.foreign = o.addressCountryIso.clip() == "OTHER";
      a.country = a.foreign ? o.country.view() : o.addressCountryIso.view();
      w.address("Address", a, ch + 1);
    }
    w.close("ResidentialAddress", ch);
  }
  if (set(o.changeNationality) && director) w.value("Nationality", o.nationality.view(), ch, 50);
  if (set(o.changeCountryOfResidence) && (director || member))
    w.value("CountryOfResidence", sameAsService ? o.serviceCountry.view() : o.country.view(), ch, 50);
  if (set(o.changeOccupation) && director) w.value("Occupation", o.occupation.view(), ch, 50);
  if (!o.changeLlpStatus.blank() && member) {
    w.value("DesignatedInd", o.changeLlpStatus.clip() == "0" ? "false" : "true", ch);
    writeAuthentication(w, o, "Authentication", ch);
  }
  w.close("Change", in);
  w.close("Person", level);
}

void writeCorporate(FormSubmission& w, const OfficerParticulars& o, const std::string& type, int level) {
  const bool member = type == "2" || type == "3";
  const bool nameChanged = set(o.nameChange);
  w.open("Corporate", level);
  const int in = level + 1;
  w.value("CorporateName", nameChanged ? o.previousName.view() : o.surname.view(), in);
  w.open("Change", in);
  const int ch = in + 1;
  if (nameChanged) w.value("CorporateName", o.surname.view(), ch);
  if (set(o.addressChange)) w.address("Address", serviceAddress(o), ch);
  if (o.identification.any()) {
    w.open("CompanyIdentification", ch);
    if (set(o.corporateEea)) {
      w.open("EEA", ch + 1);
      w.value("PlaceRegistered", o.changeEeaPlace.view(), ch + 2, 50);
      w.value("RegistrationNumber", o.changeEeaRegNo.view(), ch + 2, 50);
      w.close("EEA", ch + 1);
    } else {
      w.open("NonEEA", ch + 1);
      w.value("PlaceRegistered", o.changeEeaPlace.view(), ch + 2, 50);
      w.value("RegistrationNumber", o.changeEeaRegNo.view(), ch + 2, 50);
      w.value("LawGoverned", o.changeEeaLaw.view(), ch + 2, 50);
      w.value("LegalForm", o.changeEeaLegalForm.view(), ch + 2, 50);
      w.close("NonEEA", ch + 1);
    }
    w.close("CompanyIdentification", ch);
    if (o.changeLlpStatus.clip() == "1" && member) {
      w.value("DesignatedInd", "true", ch);
      w.open("SupportingInformation", ch);
      w.value("Forename", o.corporateAuthForename.view(), ch + 1, 3);
      w.value("Surname", o.corporateAuthSurname.view(), ch + 1, 3);
      writeAuthentication(w, o, "Authentication", ch + 1);
      w.close("SupportingInformation", ch);
    }
  }
  w.close("Change", in);
  w.close("Corporate", level);
}

std::string changeOfficerElement(const std::string& type) {
  if (type == "0") return "Director";
  if (type == "1") return "Secretary";
  if (type == "2" || type == "3") return "Member";
  return {};
}

}  // namespace

void writeChange(FormSubmission& w, const filing::FilingRequest& r) {
  const OfficerParticulars& o = r.officer();
  w.value("DateOfChange", isoDate(o.changeDate.view()), 5);
  const std::string type = o.appointmentType.clip();
  const std::string officer = changeOfficerElement(type);
  if (officer.empty()) return;
  w.open(officer, 5);
  if (o.corporate.clip() == "0") writePerson(w, o, type, 6);
  else writeCorporate(w, o, type, 6);
  w.close(officer, 5);
}

}  // namespace tq::officer_forms
