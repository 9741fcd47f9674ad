// The pre-2009 bodies (Forms 288a, 288b, 288c) in the first version of the
// registrar's form schemas: the whole company number, the signatory's
// capacity in Authority (both written by the form writer), the address as names.
#include "main/filing/form_submission.h"
#include "main/officer_forms/body_rules.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {

using filing::FormSubmission;
using filing::isoDate;
using filing::OfficerParticulars;

// The officer's address with the country as a name.
void writeNamedAddress(FormSubmission& w, const OfficerParticulars& o, int level) {
  // Seven address parts in fixed order, the three address lines, town, county, country, then
  // postcode, all under one Address element at the given level.
  w.address("Address",
            {o.address1.view(), o.address2.view(), o.address3.view(), o.town.view(), o.county.view(),
             o.country.view(), o.postcode.view()},
            level);
}

// Each row is copied so its number can be replaced by the normalised form, which leaves the
// caller's rows unchanged. Every row becomes one element holding CompanyNumber then CompanyName
// one level deeper. An empty vector writes nothing, not even an empty element.
void writeOtherDirectorships(FormSubmission& w, std::string_view element,
                             const std::vector<EFILE_OTHERDIR_CSV_RECORD>& rows, int level) {
  for (const auto& o : rows) {
    EFILE_OTHERDIR_CSV_RECORD filed = o;
    filed.COMPANYNUMBER = filing::normalisedCompanyNumber(o.COMPANYNUMBER.view());
    w.open(element, level);
    w.value("CompanyNumber", filed.COMPANYNUMBER.view(), level + 1, 8);
    w.value("CompanyName", filed.COMPANYNAME.view(), level + 1, 160);
    w.close(element, level);
  }
}

// strtol stops at the first non-digit, so blank or non-numeric text also reads as zero: "0", ""
// and "x" give true, "1" gives false.
bool numericZero(std::string_view text) { return std::strtol(rt::clip(text).c_str(), nullptr, 10) == 0; }

}  // namespace

// Elements follow the form's order: appointment date, signature block, then the officer block with
// address, person or corporate details and, for directors only, the other directorships.
void write288a(FormSubmission& w, const filing::FilingRequest& r) {
  const OfficerParticulars& o = r.officer();
  w.value("AppointmentDate", isoDate(o.appointmentDate.view()), 5);
  w.open("Signature", 5);
  writeAuthentication(w, o, "PersonDetails", 6);
  w.close("Signature", 5);
  // Only appointmentType "0" is a director; any other value is written as a secretary.
  const bool director = o.appointmentType.clip() == "0";
  const std::string officer = director ? "Director" : "Secretary";
  w.open(officer, 5);
  writeNamedAddress(w, o, 6);
  // Only the text "1" marks a corporate officer; anything else is written as a person.
  if (o.corporate.clip() != "1") {
    w.open("Person", 6);
    w.value("Title", o.title.view(), 7);
    w.value("Surname", o.surname.view(), 7);
    w.value("Forename", o.forenames.view(), 7);
    // Date of birth, nationality and occupation are given for directors only.
    if (director) {
      w.value("DOB", isoDate(o.dateOfBirth.view()), 7);
      w.value("Nationality", o.nationality.view(), 7);
      w.value("Occupation", o.occupation.view(), 7);
    }
    // The previous-name block appears when either previous name part is not blank.
    if (!o.previousForenames.blank() || !o.previousSurname.blank()) {
      w.open("PreviousName", 7);
      w.value("Forename", o.previousForenames.view(), 8);
      w.value("Surname", o.previousSurname.view(), 8);
      w.close("PreviousName", 7);
    }
    w.close("Person", 6);
  } else {
    w.open("Corporate", 6);
    w.value("Forename", o.corporateAuthForename.view(), 7);
    w.value("Surname", o.corporateAuthSurname.view(), 7);
    // A corporate officer's name is held in the surname field.
    w.value("CorporateName", o.surname.view(), 7);
    w.close("Corporate", 6);
  }
  if (director) writeOtherDirectorships(w, "OtherDirectorships", o.otherDirectorships, 6);
  w.close(officer, 5);
}

void write288b(FormSubmission& w, const filing::FilingRequest& r) {
  const OfficerParticulars& o = r.officer();
  w.value("ResignationDate", isoDate(o.terminationDate.view()), 5);
  // Unlike write288a, the director test here is numeric, so a blank appointmentType is written as
  // a Director.
  writeOfficerResigning(w, o, numericZero(o.appointmentType.view()) ? "Director" : "Secretary");
}

void write288c(FormSubmission& w, const filing::FilingRequest& r) {
  const OfficerParticulars& o = r.officer();
  w.value("DateOfChange", isoDate(o.changeDate.view()), 5);
  const std::string type = o.appointmentType.clip();
  // An unknown type gives no officer block, but the other-change and other-directorship parts
  // below can still be written.
  const std::string officer = type == "0" ? "Director" : type == "1" ? "Secretary" : type == "4" ? "DirSec" : "";
  const bool nameChanged = o.nameChange.clip() == "1", addressChanged = o.addressChange.clip() == "1";
  if (!officer.empty()) {
    w.open(officer, 5);
    if (numericZero(o.corporate.view())) {
      w.open("Person", 6);
      // When the name changed, the person is identified by the previous name and the new name goes
      // under Change/Name.
      w.value("Title", nameChanged ? o.previousTitle.view() : o.title.view(), 7);
      w.value("Surname", nameChanged ? o.previousName.view() : o.surname.view(), 7);
      w.value("Forename", nameChanged ? o.previousForename.view() : o.forenames.view(), 7);
      w.value("DOB", isoDate(o.dateOfBirth.view()), 7);
      if (nameChanged || addressChanged) {
        w.open("Change", 7);
        if (nameChanged) {
          w.open("Name", 8);
          w.value("Title", o.title.view(), 9);
          w.value("Surname", o.surname.view(), 9);
          w.value("Forename", o.forenames.view(), 9);
          w.close("Name", 8);
        }
        if (addressChanged) writeNamedAddress(w, o, 8);
        w.close("Change", 7);
      }
      w.close("Person", 6);
    } else {
      w.open("Corporate", 6);
      w.value("CorporateName", nameChanged ? o.previousName.view() : o.surname.view(), 7);
      if (nameChanged || addressChanged) {
        w.open("Change", 7);
        if (nameChanged) w.value("CorporateName", o.surname.view(), 8);
        if (addressChanged) writeNamedAddress(w, o, 8);
        w.close("Change", 7);
      }
      w.close("Corporate", 6);
    }
    w.close(officer, 5);
  }
  const std::string kind = o.otherChange.clip();
  // Nationality, occupation and date-of-birth changes are written for every type except a
  // secretary ("1"); an "other" change (kind "4") is written for every type.
  if (((kind == "1" || kind == "2" || kind == "3") && type != "1") || kind == "4") {
    const std::string text = o.otherChangeText.clip();
    std::string item, v = text;
    if (kind == "1") item = "NAT";
    else if (kind == "2") item = "OCC";
    else if (kind == "4") item = "OTHER";
    else {
      item = "DOB";
      // Padding to eight characters keeps the substrings inside the text. DDMMYYYY becomes
      // YYYY-MM-DD, and anything past the eighth character is ignored.
      const std::string t = text + std::string(8 > text.size() ? 8 - text.size() : 0, ' ');
      v = t.substr(4, 4) + "-" + t.substr(2, 2) + "-" + t.substr(0, 2);
    }
    w.open("OtherChange", 5);
    w.value("Item", item, 6);
    w.value("Value", v, 6, 64);
    w.close("OtherChange", 5);
  }
  // Other directorships are written only when their change box was set, and at the body's top
  // level rather than inside the officer element.
  if (o.otherDirectorshipsChange.clip() == "1") writeOtherDirectorships(w, "OtherDirectorShips", o.otherDirectorships, 5);
}

}  // namespace tq::officer_forms
