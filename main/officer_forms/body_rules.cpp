#include "main/officer_forms/body_rules.h"

#include "main/officer_forms/body_writer.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/xml_text.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {

constexpr int kLevelForm = 2;
const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

}  // namespace

std::string xmlAttribute(std::string_view v) {
  std::string out;
  for (char c : v) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

void value(XmlBuffer& xml, std::string_view name, std::string_view v, int level, int32_t limit) {
  WriteXMLElement(xml, limit, limit == 0 ? 1 : 0, v, name, 0, uint8_t(level));
}
void open(XmlBuffer& xml, std::string_view tag, int level) { WriteXMLElement(xml, 0, 1, "", tag, 1, uint8_t(level)); }
void close(XmlBuffer& xml, std::string_view name, int level) {
  WriteXMLElement(xml, 0, 1, "", "/" + std::string(name), 1, uint8_t(level));
}

std::string schemaAddress(std::string_view path, std::string_view file) {
  return efiling::schemaBase() + std::string(path) + std::string(file);
}
std::string schemaAddress(std::string_view file) { return schemaAddress("/v2-1/schema/forms/", file); }

void openFormElement(XmlBuffer& xml, std::string_view name, std::string_view schemaFile, std::string_view path) {
  const std::string base = efiling::formsNamespace();
  open(xml,
       std::string(name) + " xmlns=\"" + xmlAttribute(base) + "\" xmlns:xsi=\"" + kXsi + "\" xsi:schemaLocation=\"" +
           xmlAttribute(base) + " " + xmlAttribute(schemaAddress(path, schemaFile)) + "\"",
       4);
}

void writeAddress(XmlBuffer& xml, const AddressFields& a, int level) {
  value(xml, "Premise", a.premise, level, 50);
  value(xml, "Street", a.street, level, 50);
  value(xml, "Thoroughfare", a.thoroughfare, level, 50);
  value(xml, "PostTown", a.town, level, 50);
  value(xml, "County", a.county, level, 50);
  if (rt::clip(a.countryIso) == "OTHER") value(xml, "OtherForeignCountry", a.country, level, 50);
  else value(xml, "Country", a.countryIso, level, 50);
  value(xml, "Postcode", a.postcode, level, 8);
}

AddressFields serviceAddress(const EFILE_COMPANY_CSV_RECORD& r) {
  return {r.SERVICEADDRESS1.view(),  r.SERVICEADDRESS2.view(),         r.SERVICEADDRESS3.view(),
          r.SERVICEADDRESSTOWN.view(), r.SERVICEADDRESSCOUNTY.view(), r.SERVICEADDRESSCOUNTRYISO.view(),
          r.SERVICEADDRESSCOUNTRY.view(), r.SERVICEADDRESSPOSTCODE.view()};
}
AddressFields residentialAddress(const EFILE_COMPANY_CSV_RECORD& r) {
  return {r.DIRECTOR_ADD1.view(), r.DIRECTOR_ADD2.view(),       r.DIRECTOR_ADD3.view(),
          r.DIRECTOR_TOWN.view(), r.DIRECTOR_COUNTY.view(),     r.DIRECTOR_COUNTRYISO.view(),
          r.DIRECTOR_COUNTRY.view(), r.DIRECTOR_POSTCODE.view()};
}

void writeAuthentication(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, std::string_view container,
                         int level) {
  const std::string_view codes[3] = {row.PAD_CODE1.view(), row.PAD_CODE2.view(), row.PAD_CODE3.view()};
  const std::string_view data[3] = {row.PAD_DATA1.view(), row.PAD_DATA2.view(), row.PAD_DATA3.view()};
  for (int i = 0; i < 3; ++i) {
    open(xml, container, level);
    value(xml, "PersonalAttribute", personalAttribute(codes[i]), level + 1);
    value(xml, "PersonalData", data[i], level + 1, 3);
    close(xml, container, level);
  }
}

namespace {

std::string officerElement(std::string_view type) {
  std::string t = rt::clip(type);
  if (t == "0") return "Director";
  if (t == "1") return "Secretary";
  if (t == "2" || t == "3") return "Member";
  return {};
}

void writeAppointee(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& r, int level) {
  const std::string type = r.APPOINTMENT_TYPE.clip();
  const bool director = type == "0", member = type == "2" || type == "3";
  if (member) value(xml, "DesignatedInd", type == "3" ? "true" : "false", level);
  if (r.CORPORATE_INDICATOR.clip() != "1") {
    open(xml, "Person", level);
    const int in = level + 1;
    value(xml, "Title", r.DIRECTOR_TITLE.view(), in);
    value(xml, "Forename", r.DIRECTOR_FORENAMES.view(), in);
    value(xml, "Surname", r.DIRECTOR_SURNAME.view(), in);
    open(xml, "ServiceAddress", in);
    if (r.SERVICEADDRESS1.clip() == "<RegOffAddr>") {
      value(xml, "SameAsRegisteredOffice", "true", in + 1);
    } else {
      open(xml, "Address", in + 1);
      writeAddress(xml, serviceAddress(r), in + 2);
      close(xml, "Address", in + 1);
    }
    close(xml, "ServiceAddress", in);
    const bool sameAsService = r.DIRECTOR_ADD1.clip() == "<ServAddr>";
    if (director || member) value(xml, "DOB", isoDate(r.DIRECTOR_DOB.view()), in);
    if (director) {
      value(xml, "Nationality", r.NATIONALITY.view(), in);
      value(xml, "Occupation", r.OCCUPATION.view(), in);
    }
    if (director || member) {
      std::string country;
      if (sameAsService)
        country = r.SERVICEADDRESSCOUNTRYISO.clip() == "OTHER" ? r.SERVICEADDRESSCOUNTRY.str()
                                                                : r.SERVICEADDRESSCOUNTRYISO.str();
      else
        country = r.DIRECTOR_COUNTRYISO.clip() == "OTHER" ? r.DIRECTOR_COUNTRY.str() : r.DIRECTOR_COUNTRYISO.str();
      value(xml, "CountryOfResidence", country, in, 50);
    }
    if (!r.PREVIOUS_FORENAMES.blank() || !r.PREVIOUS_SURNAME.blank()) {
      open(xml, "PreviousNames", in);
      value(xml, "Forename", r.PREVIOUS_FORENAMES.view(), in + 1);
      value(xml, "Surname", r.PREVIOUS_SURNAME.view(), in + 1);
      close(xml, "PreviousNames", in);
    }
    if (director || member) {
      open(xml, "ResidentialAddress", in);
      if (sameAsService) {
        value(xml, "SameAsServiceAddress", "true", in + 1);
      } else {
        open(xml, "Address", in + 1);
        writeAddress(xml, residentialAddress(r), in + 2);
        close(xml, "Address", in + 1);
      }
      close(xml, "ResidentialAddress", in);
    }
    close(xml, "Person", level);
  } else {
    open(xml, "Corporate", level);
    const int in = level + 1;
    value(xml, "Forename", r.CORPORATE_AUTH_FORENAME.view(), in);
    value(xml, "Surname", r.CORPORATE_AUTH_SURNAME.view(), in);
    value(xml, "CorporateName", r.DIRECTOR_SURNAME.view(), in);
    open(xml, "Address", in);
    writeAddress(xml, serviceAddress(r), in + 1);
    close(xml, "Address", in);
    open(xml, "CompanyIdentification", in);
    if (r.CORPORATEEEA.clip() == "1") {
      open(xml, "EEA", in + 1);
      value(xml, "PlaceRegistered", r.CORPORATEPLACEOFREGISTRATION.view(), in + 2, 50);
      value(xml, "RegistrationNumber", r.CORPORATEREGNO.view(), in + 2, 50);
      close(xml, "EEA", in + 1);
    } else {
      open(xml, "NonEEA", in + 1);
      value(xml, "PlaceRegistered", r.CORPORATEPLACEOFREGISTRATION.view(), in + 2, 50);
      value(xml, "RegistrationNumber", r.CORPORATEREGNO.view(), in + 2, 50);
      value(xml, "LawGoverned", r.CORPORATELAWGOVERNED.view(), in + 2, 50);
      value(xml, "LegalForm", r.CORPORATELEGALFORM.view(), in + 2, 50);
      close(xml, "NonEEA", in + 1);
    }
    close(xml, "CompanyIdentification", in);
    close(xml, "Corporate", level);
  }
}

}  // namespace

std::string finish(XmlBuffer& xml, bool* cutOff) {
  if (cutOff) *cutOff = xml.cutOff;
  return xml.text;
}

std::string personalAttribute(std::string_view code) {
  std::string c = rt::clip(code);
  if (c == "1") return "BIRTOWN";
  if (c == "2" || c == "4") return {};
  if (c == "3") return "TEL";
  if (c == "5") return "NATINS";
  if (c == "6") return "PASSNO";
  if (c == "7") return "MUM";
  if (c == "8") return "EYE";
  return "DAD";
}

void writeFormHead(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, std::string_view formIdentifier,
                   int32_t submissionNumber, int32_t dateSigned, const BodyContext& context) {
  const std::string base = efiling::formsNamespace();
  const std::string header = base + "/Header";
  open(xml,
       "FormSubmission xmlns=\"" + xmlAttribute(header) + "\" xmlns:bs=\"" + xmlAttribute(base) + "\" xmlns:xsi=\"" + kXsi +
           "\" xsi:schemaLocation=\"" + xmlAttribute(header) + " " + xmlAttribute(schemaAddress("FormSubmission-v2-5.xsd")) + "\"",
       kLevelForm);
  open(xml, "FormHeader", 3);
  std::string digits, prefix;
  FORMATREGNOFOREFILING(row.COMPANYNUMBER.view(), digits, prefix);
  value(xml, "CompanyNumber", digits, 4);
  value(xml, "CompanyType", prefix, 4);
  value(xml, "CompanyName", row.COMPANYNAME.view(), 4);
  value(xml, "CompanyAuthenticationCode", row.CACNO.view(), 4);
  value(xml, "PackageReference", context.packageReference, 4);
  value(xml, "FormIdentifier", formIdentifier, 4);
  value(xml, "SubmissionNumber", submissionNumber == 0 ? std::string() : envelopeText(submissionNumber), 4);
  value(xml, "ContactName", context.presenterName, 4);
  value(xml, "ContactNumber", rt::clip(context.presenterTelephone).empty() ? "None" : context.presenterTelephone,
        4);
  close(xml, "FormHeader", 3);
  value(xml, "DateSigned", isoDate(dateSigned), 3);
  open(xml, "Form", 3);
}

void writeFormTail(XmlBuffer& xml) {
  close(xml, "Form", 3);
  close(xml, "FormSubmission", kLevelForm);
}

std::string appointmentBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                            const BodyContext& context, bool* cutOff) {
  row.COMPANYNUMBER = normalisedCompanyNumber(row.COMPANYNUMBER.view());
  XmlBuffer xml;
  writeFormHead(xml, row, "OfficerAppointment", submissionNumber, dateSigned, context);
  openFormElement(xml, "OfficerAppointment", "OfficerAppointment-v2-5.xsd", "/v2-1/schema/forms/");
  value(xml, "AppointmentDate", isoDate(row.APPOINTMENT_DATE.view()), 5);
  writeAuthentication(xml, row, "Authentication", 5);
  const std::string officer = officerElement(row.APPOINTMENT_TYPE.view());
  if (!officer.empty()) {
    open(xml, officer, 5);
    writeAppointee(xml, row, 6);
    close(xml, officer, 5);
  }
  close(xml, "OfficerAppointment", 4);
  writeFormTail(xml);
  return finish(xml, cutOff);
}

std::string terminationBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                            const BodyContext& context, bool* cutOff) {
  row.COMPANYNUMBER = normalisedCompanyNumber(row.COMPANYNUMBER.view());
  XmlBuffer xml;
  writeFormHead(xml, row, "OfficerResignation", submissionNumber, dateSigned, context);
  openFormElement(xml, "OfficerResignation", "OfficerResignation-v2-5.xsd", "/v2-1/schema/forms/");
  value(xml, "ResignationDate", isoDate(row.DATE_TERMINATION.view()), 5);
  const std::string officer = officerElement(row.APPOINTMENT_TYPE.view());
  if (!officer.empty()) {
    open(xml, officer, 5);
    if (row.CORPORATE_INDICATOR.clip() != "1") {
      open(xml, "Person", 6);
      value(xml, "Title", row.DIRECTOR_TITLE.view(), 7);
      value(xml, "Surname", row.DIRECTOR_SURNAME.view(), 7);
      value(xml, "Forename", row.DIRECTOR_FORENAMES.view(), 7);
      value(xml, "DOB", isoDate(row.DIRECTOR_DOB.view()), 7);
      close(xml, "Person", 6);
    } else {
      value(xml, "CorporateName", row.DIRECTOR_SURNAME.view(), 6);
    }
    close(xml, officer, 5);
  }
  close(xml, "OfficerResignation", 4);
  writeFormTail(xml);
  return finish(xml, cutOff);
}

BodyContext threadBodyContext() {
  return {PRE.NAME.str(), PRE.TELEPHONE.str(), GLO::XML_PACKAGEREF.str()};
}

}  // namespace tq::officer_forms

namespace tq {

std::string Body_AP01(int32_t submissionNumber, int32_t dateSigned) {
  return officer_forms::appointmentBody(EFILE, submissionNumber, dateSigned, officer_forms::threadBodyContext());
}

std::string Body_TM01(int32_t submissionNumber, int32_t dateSigned) {
  return officer_forms::terminationBody(EFILE, submissionNumber, dateSigned, officer_forms::threadBodyContext());
}

}  // namespace tq
