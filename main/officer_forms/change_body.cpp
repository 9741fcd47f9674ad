// OfficerChangeDetails of the 2009 change forms: the officer named by the
// particulars before the change, and in one Change element only what changed.
#include "dictionary/tables/person/presenters.h"
#include "main/officer_forms/body_rules.h"
#include "main/officer_forms/body_writer.h"
#include "main/filing/handover.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {

bool set(const auto& field) { return field.clip() == "1"; }

void writePerson(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& r, const std::string& type, int level) {
  const bool director = type == "0", member = type == "2" || type == "3";
  const bool nameChanged = set(r.NAME_CHANGE), addressChanged = set(r.ADDRESS_CHANGE);
  const bool sameAsService = r.DIRECTOR_ADD1.clip() == "<ServAddr>";
  open(xml, "Person", level);
  const int in = level + 1;
  value(xml, "Title", nameChanged ? r.PREV_TITLE.view() : r.DIRECTOR_TITLE.view(), in);
  value(xml, "Surname", nameChanged ? r.PREV_SURNAME.view() : r.DIRECTOR_SURNAME.view(), in);
  value(xml, "Forename", nameChanged ? r.PREV_FORENAME.view() : r.DIRECTOR_FORENAMES.view(), in);
  value(xml, "DOB", isoDate(r.DIRECTOR_DOB.view()), in);
  open(xml, "Change", in);
  const int ch = in + 1;
  if (nameChanged) {
    open(xml, "Name", ch);
    value(xml, "Title", r.DIRECTOR_TITLE.view(), ch + 1);
    value(xml, "Surname", r.DIRECTOR_SURNAME.view(), ch + 1);
    value(xml, "Forename", r.DIRECTOR_FORENAMES.view(), ch + 1);
    close(xml, "Name", ch);
  }
  if (set(r.CHANGE_SERVICE_ADDRESS) || (sameAsService && addressChanged)) {
    open(xml, "ServiceAddress", ch);
    if (r.SERVICEADDRESS1.clip() == "<RegOffAddr>") {
      value(xml, "SameAsRegisteredOffice", "true", ch + 1);
    } else {
      open(xml, "Address", ch + 1);
      writeAddress(xml, serviceAddress(r), ch + 2);
      close(xml, "Address", ch + 1);
    }
    if (!addressChanged && director) value(xml, "ResidentialAddressUnchangedInd", "true", ch + 1);
    close(xml, "ServiceAddress", ch);
  }
  if (addressChanged && (director || member)) {
    open(xml, "ResidentialAddress", ch);
    if (sameAsService) {
      value(xml, "SameAsServiceAddress", "true", ch + 1);
    } else {
      AddressFields a = residentialAddress(r);
      a.countryIso = r.ADDCOUNTRYISO.view();
      open(xml, "Address", ch + 1);
      writeAddress(xml, a, ch + 2);
      close(xml, "Address", ch + 1);
    }
    close(xml, "ResidentialAddress", ch);
  }
  if (set(r.CHANGE_NATIONALITY) && director) value(xml, "Nationality", r.NATIONALITY.view(), ch, 50);
  if (set(r.CHANGE_COUNTRYOFRESIDENCE) && (director || member))
    value(xml, "CountryOfResidence", sameAsService ? r.SERVICEADDRESSCOUNTRY.view() : r.DIRECTOR_COUNTRY.view(), ch,
          50);
  if (set(r.CHANGE_OCCUPATION) && director) value(xml, "Occupation", r.OCCUPATION.view(), ch, 50);
  if (!r.CHANGE_LLP_STATUS.blank() && member) {
    value(xml, "DesignatedInd", r.CHANGE_LLP_STATUS.clip() == "0" ? "false" : "true", ch);
    writeAuthentication(xml, r, "Authentication", ch);
  }
  close(xml, "Change", in);
  close(xml, "Person", level);
}

void writeCorporate(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& r, const std::string& type,
                    const IdentificationChange& identification, int level) {
  const bool member = type == "2" || type == "3";
  const bool nameChanged = set(r.NAME_CHANGE);
  open(xml, "Corporate", level);
  const int in = level + 1;
  value(xml, "CorporateName", nameChanged ? r.PREV_SURNAME.view() : r.DIRECTOR_SURNAME.view(), in);
  open(xml, "Change", in);
  const int ch = in + 1;
  if (nameChanged) value(xml, "CorporateName", r.DIRECTOR_SURNAME.view(), ch);
  if (set(r.ADDRESS_CHANGE)) {
    open(xml, "Address", ch);
    writeAddress(xml, serviceAddress(r), ch + 1);
    close(xml, "Address", ch);
  }
  if (identification.any()) {
    open(xml, "CompanyIdentification", ch);
    if (set(r.CORPORATEEEA)) {
      open(xml, "EEA", ch + 1);
      value(xml, "PlaceRegistered", r.CHANGE_EEA_PLACEREG.view(), ch + 2, 50);
      value(xml, "RegistrationNumber", r.CHANGE_EEA_REGNO.view(), ch + 2, 50);
      close(xml, "EEA", ch + 1);
    } else {
      open(xml, "NonEEA", ch + 1);
      value(xml, "PlaceRegistered", r.CHANGE_EEA_PLACEREG.view(), ch + 2, 50);
      value(xml, "RegistrationNumber", r.CHANGE_EEA_REGNO.view(), ch + 2, 50);
      value(xml, "LawGoverned", r.CHANGE_EEA_LAWGOV.view(), ch + 2, 50);
      value(xml, "LegalForm", r.CHANGE_EEA_LEGALFORM.view(), ch + 2, 50);
      close(xml, "NonEEA", ch + 1);
    }
    close(xml, "CompanyIdentification", ch);
    if (r.CHANGE_LLP_STATUS.clip() == "1" && member) {
      value(xml, "DesignatedInd", "true", ch);
      open(xml, "SupportingInformation", ch);
      value(xml, "Forename", r.CORPORATE_AUTH_FORENAME.view(), ch + 1, 3);
      value(xml, "Surname", r.CORPORATE_AUTH_SURNAME.view(), ch + 1, 3);
      writeAuthentication(xml, r, "Authentication", ch + 1);
      close(xml, "SupportingInformation", ch);
    }
  }
  close(xml, "Change", in);
  close(xml, "Corporate", level);
}

std::string changeOfficerElement(const std::string& type) {
  if (type == "0") return "Director";
  if (type == "1") return "Secretary";
  if (type == "2" || type == "3") return "Member";
  return {};
}

}  // namespace

std::string changeBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                       const BodyContext& context, const IdentificationChange& identification, bool* cutOff) {
  row.COMPANYNUMBER = normalisedCompanyNumber(row.COMPANYNUMBER.view());
  XmlBuffer xml;
  writeFormHead(xml, row, "OfficerChangeDetails", submissionNumber, dateSigned, context);
  openFormElement(xml, "OfficerChangeDetails", "OfficerChangeDetails-v2-5.xsd", "/v2-1/schema/forms/");
  value(xml, "DateOfChange", isoDate(row.DATE_CHANGE.view()), 5);
  const std::string type = row.APPOINTMENT_TYPE.clip();
  const std::string officer = changeOfficerElement(type);
  if (!officer.empty()) {
    open(xml, officer, 5);
    if (row.CORPORATE_INDICATOR.clip() == "0") writePerson(xml, row, type, 6);
    else writeCorporate(xml, row, type, identification, 6);
    close(xml, officer, 5);
  }
  close(xml, "OfficerChangeDetails", 4);
  writeFormTail(xml);
  return finish(xml, cutOff);
}

}  // namespace tq::officer_forms

namespace tq {

std::string Body_CH01(int32_t submissionNumber, int32_t dateSigned) {
  const filing::ChangeValues change = filing::currentChange();
  officer_forms::IdentificationChange id;
  id.placeRegistered = change.eeaPlaceReg != 0;
  id.registrationNumber = change.eeaRegNo != 0;
  id.lawGoverned = change.eeaLawGov != 0;
  id.legalForm = change.eeaLegalForm != 0;
  return officer_forms::changeBody(EFILE, submissionNumber, dateSigned, officer_forms::threadBodyContext(), id);
}

}  // namespace tq
