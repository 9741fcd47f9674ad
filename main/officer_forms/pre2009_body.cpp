// The pre-2009 bodies (Forms 288a, 288b, 288c) in the first version of the
// registrar's form schemas: the whole company number, the signatory's
// capacity in Authority, the address as names.
#include "dictionary/globals/glo.h"
#include "dictionary/tables/efiling_work/efile_otherdir_csv.h"
#include "functions/efiling/gateway_settings.h"
#include "main/officer_forms/body_rules.h"
#include "main/officer_forms/body_writer.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::officer_forms {

namespace {

constexpr std::string_view kPath = "/v1-0/schema/forms/";
const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

void writeHead(XmlBuffer& xml, EFILE_COMPANY_CSV_RECORD& row, std::string_view documentType,
               int32_t submissionNumber, int32_t dateSigned, const BodyContext& context) {
  row.COMPANYNUMBER = normalisedCompanyNumber(row.COMPANYNUMBER.view());
  const std::string base = efiling::formsNamespace();
  const std::string header = base + "/Header";
  open(xml,
       "FormSubmission xmlns=\"" + xmlAttribute(header) + "\" xmlns:bs=\"" + xmlAttribute(base) + "\" xmlns:xsi=\"" +
           kXsi + "\" xsi:schemaLocation=\"" + xmlAttribute(header) + " " +
           xmlAttribute(schemaAddress(kPath, "FormSubmission-v1-1.xsd")) + "\"",
       2);
  open(xml, "FormHeader", 3);
  value(xml, "CompanyNumber", row.COMPANYNUMBER.view(), 4);
  value(xml, "CompanyName", row.COMPANYNAME.view(), 4);
  value(xml, "CompanyAuthenticationCode", row.CACNO.view(), 4);
  value(xml, "PackageReference", context.packageReference, 4);
  value(xml, "FormIdentifier", documentType, 4);
  value(xml, "SubmissionNumber", submissionNumber == 0 ? std::string() : envelopeText(submissionNumber), 4);
  value(xml, "ContactName", context.presenterName, 4);
  value(xml, "ContactNumber", rt::clip(context.presenterTelephone).empty() ? "None" : context.presenterTelephone,
        4);
  close(xml, "FormHeader", 3);
  open(xml, "Authority", 3);
  value(xml, "Designation", designationCode(row.AUTHORISERDESIGNATION.view()), 4);
  value(xml, "DateSigned", isoDate(dateSigned), 4);
  close(xml, "Authority", 3);
  open(xml, "Form", 3);
  openFormElement(xml, documentType, std::string(documentType) + "-v1-1.xsd", kPath);
}

void writeTail(XmlBuffer& xml, std::string_view documentType) {
  close(xml, documentType, 4);
  writeFormTail(xml);
}

// The officer's address with the country as a name.
void writeNamedAddress(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& r, int level) {
  open(xml, "Address", level);
  value(xml, "Premise", r.DIRECTOR_ADD1.view(), level + 1, 50);
  value(xml, "Street", r.DIRECTOR_ADD2.view(), level + 1, 50);
  value(xml, "Thoroughfare", r.DIRECTOR_ADD3.view(), level + 1, 50);
  value(xml, "PostTown", r.DIRECTOR_TOWN.view(), level + 1, 50);
  value(xml, "County", r.DIRECTOR_COUNTY.view(), level + 1, 50);
  value(xml, "Country", r.DIRECTOR_COUNTRY.view(), level + 1, 50);
  value(xml, "Postcode", r.DIRECTOR_POSTCODE.view(), level + 1, 8);
  close(xml, "Address", level);
}

void writeOtherDirectorships(XmlBuffer& xml, std::string_view element,
                             std::vector<EFILE_OTHERDIR_CSV_RECORD>& rows, int level) {
  for (auto& o : rows) {
    o.COMPANYNUMBER = normalisedCompanyNumber(o.COMPANYNUMBER.view());
    open(xml, element, level);
    value(xml, "CompanyNumber", o.COMPANYNUMBER.view(), level + 1, 8);
    value(xml, "CompanyName", o.COMPANYNAME.view(), level + 1, 160);
    close(xml, element, level);
  }
}

bool numericZero(std::string_view text) { return std::strtol(rt::clip(text).c_str(), nullptr, 10) == 0; }

}  // namespace

std::string form288aBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> others,
                         int32_t submissionNumber, int32_t dateSigned, const BodyContext& context, bool* cutOff) {
  XmlBuffer xml;
  writeHead(xml, row, "OfficerAppointment", submissionNumber, dateSigned, context);
  value(xml, "AppointmentDate", isoDate(row.APPOINTMENT_DATE.view()), 5);
  open(xml, "Signature", 5);
  writeAuthentication(xml, row, "PersonDetails", 6);
  close(xml, "Signature", 5);
  const bool director = row.APPOINTMENT_TYPE.clip() == "0";
  const std::string officer = director ? "Director" : "Secretary";
  open(xml, officer, 5);
  writeNamedAddress(xml, row, 6);
  if (row.CORPORATE_INDICATOR.clip() != "1") {
    open(xml, "Person", 6);
    value(xml, "Title", row.DIRECTOR_TITLE.view(), 7);
    value(xml, "Surname", row.DIRECTOR_SURNAME.view(), 7);
    value(xml, "Forename", row.DIRECTOR_FORENAMES.view(), 7);
    if (director) {
      value(xml, "DOB", isoDate(row.DIRECTOR_DOB.view()), 7);
      value(xml, "Nationality", row.NATIONALITY.view(), 7);
      value(xml, "Occupation", row.OCCUPATION.view(), 7);
    }
    if (!row.PREVIOUS_FORENAMES.blank() || !row.PREVIOUS_SURNAME.blank()) {
      open(xml, "PreviousName", 7);
      value(xml, "Forename", row.PREVIOUS_FORENAMES.view(), 8);
      value(xml, "Surname", row.PREVIOUS_SURNAME.view(), 8);
      close(xml, "PreviousName", 7);
    }
    close(xml, "Person", 6);
  } else {
    open(xml, "Corporate", 6);
    value(xml, "Forename", row.CORPORATE_AUTH_FORENAME.view(), 7);
    value(xml, "Surname", row.CORPORATE_AUTH_SURNAME.view(), 7);
    value(xml, "CorporateName", row.DIRECTOR_SURNAME.view(), 7);
    close(xml, "Corporate", 6);
  }
  if (director) writeOtherDirectorships(xml, "OtherDirectorships", others, 6);
  close(xml, officer, 5);
  writeTail(xml, "OfficerAppointment");
  return finish(xml, cutOff);
}

std::string form288bBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                         const BodyContext& context, bool* cutOff) {
  XmlBuffer xml;
  writeHead(xml, row, "OfficerResignation", submissionNumber, dateSigned, context);
  value(xml, "ResignationDate", isoDate(row.DATE_TERMINATION.view()), 5);
  const std::string officer = numericZero(row.APPOINTMENT_TYPE.view()) ? "Director" : "Secretary";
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
  writeTail(xml, "OfficerResignation");
  return finish(xml, cutOff);
}

std::string form288cBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> others,
                         int32_t submissionNumber, int32_t dateSigned, const BodyContext& context, bool* cutOff) {
  XmlBuffer xml;
  writeHead(xml, row, "OfficerChangeDetails", submissionNumber, dateSigned, context);
  value(xml, "DateOfChange", isoDate(row.DATE_CHANGE.view()), 5);
  const std::string type = row.APPOINTMENT_TYPE.clip();
  const std::string officer = type == "0" ? "Director" : type == "1" ? "Secretary" : type == "4" ? "DirSec" : "";
  const bool nameChanged = row.NAME_CHANGE.clip() == "1", addressChanged = row.ADDRESS_CHANGE.clip() == "1";
  if (!officer.empty()) {
    open(xml, officer, 5);
    if (numericZero(row.CORPORATE_INDICATOR.view())) {
      open(xml, "Person", 6);
      value(xml, "Title", nameChanged ? row.PREV_TITLE.view() : row.DIRECTOR_TITLE.view(), 7);
      value(xml, "Surname", nameChanged ? row.PREV_SURNAME.view() : row.DIRECTOR_SURNAME.view(), 7);
      value(xml, "Forename", nameChanged ? row.PREV_FORENAME.view() : row.DIRECTOR_FORENAMES.view(), 7);
      value(xml, "DOB", isoDate(row.DIRECTOR_DOB.view()), 7);
      if (nameChanged || addressChanged) {
        open(xml, "Change", 7);
        if (nameChanged) {
          open(xml, "Name", 8);
          value(xml, "Title", row.DIRECTOR_TITLE.view(), 9);
          value(xml, "Surname", row.DIRECTOR_SURNAME.view(), 9);
          value(xml, "Forename", row.DIRECTOR_FORENAMES.view(), 9);
          close(xml, "Name", 8);
        }
        if (addressChanged) writeNamedAddress(xml, row, 8);
        close(xml, "Change", 7);
      }
      close(xml, "Person", 6);
    } else {
      open(xml, "Corporate", 6);
      value(xml, "CorporateName", nameChanged ? row.PREV_SURNAME.view() : row.DIRECTOR_SURNAME.view(), 7);
      if (nameChanged || addressChanged) {
        open(xml, "Change", 7);
        if (nameChanged) value(xml, "CorporateName", row.DIRECTOR_SURNAME.view(), 8);
        if (addressChanged) writeNamedAddress(xml, row, 8);
        close(xml, "Change", 7);
      }
      close(xml, "Corporate", 6);
    }
    close(xml, officer, 5);
  }
  const std::string kind = row.OTHER_CHANGE.clip();
  if (((kind == "1" || kind == "2" || kind == "3") && type != "1") || kind == "4") {
    const std::string text = row.OTHER_CHANGE_TEXT.clip();
    std::string item, v = text;
    if (kind == "1") item = "NAT";
    else if (kind == "2") item = "OCC";
    else if (kind == "4") item = "OTHER";
    else {
      item = "DOB";
      const std::string t = text + std::string(8 > text.size() ? 8 - text.size() : 0, ' ');
      v = t.substr(4, 4) + "-" + t.substr(2, 2) + "-" + t.substr(0, 2);
    }
    open(xml, "OtherChange", 5);
    value(xml, "Item", item, 6);
    value(xml, "Value", v, 6, 64);
    close(xml, "OtherChange", 5);
  }
  if (row.OTHER_DIRECTORSHIPS_CHANGE.clip() == "1") writeOtherDirectorships(xml, "OtherDirectorShips", others, 5);
  writeTail(xml, "OfficerChangeDetails");
  return finish(xml, cutOff);
}

std::vector<EFILE_OTHERDIR_CSV_RECORD> otherDirectorshipRows() {
  std::vector<EFILE_OTHERDIR_CSV_RECORD> rows;
  rt::TableUse use(EFILE_OTHERDIR_CSV);
  if (!EFILE_OTHERDIR_CSV.isOpen()) return rows;
  EFILE_OTHERDIR_CSV.clear();
  if (EFILE_OTHERDIR_CSV.set() != 0) return rows;
  while (EFILE_OTHERDIR_CSV.next() == 0) rows.push_back(EFOD);
  return rows;
}

}  // namespace tq::officer_forms

namespace tq {

std::string Body_288a(int32_t submissionNumber, int32_t dateSigned) {
  return officer_forms::form288aBody(EFILE, officer_forms::otherDirectorshipRows(), submissionNumber, dateSigned,
                                     officer_forms::threadBodyContext());
}

std::string Body_288b(int32_t submissionNumber, int32_t dateSigned) {
  return officer_forms::form288bBody(EFILE, submissionNumber, dateSigned, officer_forms::threadBodyContext());
}

std::string Body_288c(int32_t submissionNumber, int32_t dateSigned) {
  return officer_forms::form288cBody(EFILE, officer_forms::otherDirectorshipRows(), submissionNumber, dateSigned,
                                     officer_forms::threadBodyContext());
}

}  // namespace tq
