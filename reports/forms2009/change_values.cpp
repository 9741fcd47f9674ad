/*
 * Turns the change-of-particulars hand-over into the values, reason and log texts of the officer
 * change forms. fromGlobals copies the caller's globals once. fillChange and fillCorporateChange
 * start from the appointment values that fillAppointment fills, then blank or replace sections by
 * the hand-over flags, reading the PER, DIR, MEM and COM buffers, so those records must already
 * hold the officer and the company. otherChangePart and changeReason build the reason text; the
 * description and note functions then combine it with the user and print-or-PDF globals.
 */
#include "reports/forms2009/change_values.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "reports/forms2009/form_rules.h"
#include "reports/line_break.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

namespace {

// Each part is clipped and joined with single spaces, so blank parts leave extra spaces: "Mr",
// blank, "Jones", blank gives "Mr  Jones ".
std::string spaced(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  return rt::clip(a) + " " + rt::clip(b) + " " + rt::clip(c) + " " + rt::clip(d);
}

std::string formerName(const ChangeHandover& h) { return spaced(h.oldTitle, h.oldForename, h.oldName, h.oldHonours); }
std::string newName(const ChangeHandover& h) { return spaced(h.newTitle, h.newForename, h.newName, h.newHonours); }

std::string changedNameLines(const ChangeHandover& h) {
  if (!h.name) return {};
  // Returns empty when the flag is unset, so callers can join every change-line piece
  // unconditionally.
  return "Name changed from " + formerName(h) + kCrlf + "to " + newName(h) + kCrlf;
}

std::string otherChangeLines(const ChangeHandover& h) {
  if (!h.other) return {};
  return "Other Change:" + rt::clip(h.otherType) + kCrlf + rt::clip(h.otherText) + kCrlf;
}

std::string changedAddressLines(const ChangeHandover& h) {
  if (!h.address) return {};
  // Each address line is followed by CRLF, blank lines included.
  std::string s = std::string("Change of address to:") + kCrlf;
  for (const std::string* l : {&h.newAdd12, &h.newAdd3, &h.newAdd4, &h.newAdd5, &h.newAddCountry})
    s += rt::clip(*l) + kCrlf;
  return s;
}

// Reads the MEM buffer as it currently stands.
std::string designated() { return MEM.LLP_DESIGNATEDMEMBER == 1 ? "Designated " : ""; }

// The LLP forms as their texts name them.
std::string llCode(bool corporate) { return corporate ? "LLCH02" : "LLCH01"; }

}  // namespace

ChangeHandover ChangeHandover::fromGlobals() {
  ChangeHandover h;
  h.dateChange = DATE_CHANGE;
  h.oldTitle = OLD_TITLE.clip();
  h.oldForename = OLD_FORENAME.clip();
  h.oldName = OLD_NAME.clip();
  h.oldHonours = OLD_HONOURS.clip();
  h.newTitle = NEW_TITLE.clip();
  h.newForename = NEW_FORENAME.clip();
  h.newName = NEW_NAME.clip();
  h.newHonours = NEW_HONOURS.clip();
  h.newAdd12 = NEW_ADD1_2.clip();
  h.newAdd3 = NEW_ADD3.clip();
  h.newAdd4 = NEW_ADD4.clip();
  h.newAdd5 = NEW_ADD5.clip();
  h.newAddCountry = NEW_ADD_COUNTRY.clip();
  h.name = F288_CHANGE_NAME != 0;
  h.address = F288_CHANGE_ADDRESS != 0;
  h.serviceAddress = F288_09_CHANGE_SERVICE_ADDRESS != 0;
  h.countryOfResidence = F288_09_CHANGE_COUNTRYOFRESIDENCE != 0;
  h.nationality = F288_09_CHANGE_NATIONALITY != 0;
  h.occupation = F288_09_CHANGE_OCCUPATION != 0;
  h.llpStatus = F288_CHANGE_LLP_STATUS != 0;
  h.other = F288_CHANGE_OTHER != 0;
  h.otherType = F288_CHANGE_OTHER_TYPE.clip();
  h.otherText = F288_CHANGE_OTHERTEXT.clip();
  h.newDob = F288_CHANGE_NEW_DOB;
  h.placeOfRegistration = F288_09_CHANGE_EEA_PLACEREG == 1;
  h.registrationNumber = F288_09_CHANGE_EEA_REGNO == 1;
  h.legalForm = F288_09_CHANGE_EEA_LEGALFORM == 1;
  h.governingLaw = F288_09_CHANGE_EEA_LAWGOV == 1;
  return h;
}

std::string changeFormCode(Officer officer, bool corporate) {
  switch (officer) {
    case Officer::Director: return corporate ? "CH02" : "CH01";
    case Officer::Secretary: return corporate ? "CH04" : "CH03";
    case Officer::LlpMember: return corporate ? "LL CH02" : "LL CH01";
  }
  // Reached only for a value outside the three enumerators, giving an empty code.
  return {};
}

void fillChange(Officer officer, const ChangeHandover& h, ChangeValues& v) {
  const bool llp = officer == Officer::LlpMember;
  // Start from the appointment's values, then keep only what the flags ask for.
  OfficerValues base;
  fillAppointment(officer, base);
  // Copies only the OfficerValues part of v; the change fields are set below.
  static_cast<OfficerValues&>(v) = base;
  const uint8_t option = llp ? MEM.SERVICEADDRESSOPTION : DIR.SERVICEADDRESSOPTION;
  // The service address is kept when it changed, or when the residential address changed and the
  // option is 1. With only the address flag set and option 2, it is blanked.
  if (!(h.serviceAddress || (h.address && option == 1))) {
    v.srv1 = v.srv2 = v.srv3 = v.srvTown = v.srvCounty = v.srvCountry = v.srvPostcode = "";
    // Blanked postcode boxes are eight spaces rather than empty, keeping the box width.
    v.srvPcode = std::string(8, ' ');
  }
  // Secretaries never show a residential address; other officers show it only when it changed.
  if (officer == Officer::Secretary || !h.address) {
    v.res1 = v.res2 = v.res3 = v.resTown = v.resCounty = v.resCountry = v.resPostcode = "";
    v.resPcode = std::string(8, ' ');
  }
  // "1" marks an unchanged residential address for directors and members; secretaries always get
  // "0".
  v.noResAddressChange = officer != Officer::Secretary && !h.address ? "1" : "0";
  if (officer == Officer::Secretary) v.dob = std::string(8, ' ');
  v.dateChange = dateBoxes(h.dateChange);
  v.newTitle = v.newForename = v.newSurname = "";
  // The new name comes from the PER buffer, not from the hand-over's new-name fields.
  if (h.name) {
    v.newTitle = PER.TITLE.clip();
    v.newForename = PER.FORENAMES.clip();
    v.newSurname = PER.SURNAME.clip();
  }
  // Country of residence applies to directors and members; nationality and occupation apply to
  // directors only.
  v.newCountryOfResidence = officer != Officer::Secretary && h.countryOfResidence ? PER.ADDRESSCOUNTRY.clip() : "";
  v.newNationality = officer == Officer::Director && h.nationality ? PER.NATIONAILTY.clip() : "";
  v.newOccupation = officer == Officer::Director && h.occupation ? ACTUALOCCUPATION() : "";
  v.designatedStatus = v.nonDesignatedStatus = "0";
  // Both status boxes stay "0" unless this is an LLP member with the status flag set. In that case
  // exactly one of them is "1", according to MEM's designated flag.
  if (llp && h.llpStatus) {
    v.designatedStatus = MEM.LLP_DESIGNATEDMEMBER == 1 ? "1" : "0";
    v.nonDesignatedStatus = MEM.LLP_DESIGNATEDMEMBER == 1 ? "0" : "1";
  }
  v.oldTitle = h.oldTitle;
  v.oldForename = h.oldForename;
  v.oldName = h.oldName;
  // Names the officer by the former name and uses the individual form's code.
  v.identification = identificationLine("Form " + changeFormCode(officer) + " for ", rt::left(formerName(h)),
                                        fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()),
                                        COM.REGNO.view());
}

void fillCorporateChange(Officer officer, const ChangeHandover& h, ChangeValues& v) {
  const bool llp = officer == Officer::LlpMember;
  OfficerValues base;
  fillAppointment(officer, base);
  static_cast<OfficerValues&>(v) = base;
  // Both addresses are cleared. Only the registered or principal office, held in the residential
  // fields, is refilled from PER, and only when the address flag is set.
  v.srv1 = v.srv2 = v.srv3 = v.srvTown = v.srvCounty = v.srvCountry = v.srvPostcode = "";
  v.srvPcode = std::string(8, ' ');
  v.res1 = v.res2 = v.res3 = v.resTown = v.resCounty = v.resCountry = v.resPostcode = "";
  v.resPcode = std::string(8, ' ');
  if (h.address) {
    v.res1 = PER.ADDRESS1.clip();
    v.res2 = PER.ADDRESS2.clip();
    v.res3 = PER.ADDRESS3.clip();
    v.resTown = PER.ADDRESSTOWN.clip();
    v.resCounty = PER.ADDRESSCOUNTY.clip();
    v.resCountry = PER.ADDRESSCOUNTRY.clip();
    v.resPostcode = PER.ADDRESSPOSTCODE.clip();
    v.resPcode = boxText(v.resPostcode, 8);
  }
  v.dob = std::string(8, ' ');
  // Fields that belong only to individuals are blanked.
  v.nationality = v.occupation = v.previousName = v.countryOfResidence = "";
  v.dateChange = dateBoxes(h.dateChange);
  v.newTitle = v.newForename = v.newCountryOfResidence = v.newNationality = v.newOccupation = "";
  // For a corporate officer only the surname field carries the new name.
  v.newSurname = h.name ? PER.SURNAME.clip() : "";
  v.eeaPlace = v.eeaRegNo = v.nonEeaPlace = v.nonEeaRegNo = v.legalForm = v.lawGoverned = "";
  // The place and number serve whichever section applies; legal form and
  // governing law exist only outside the EEA.
  const std::string place = h.placeOfRegistration ? PER.CORPORATEPLACEOFREGISTRATION.clip() : "";
  const std::string number = h.registrationNumber ? PER.CORPORATEREGNO.clip() : "";
  // A CORPORATEEEA value of 1 sends the place and number to the EEA section. Any other value sends
  // them to the non-EEA section, which also takes the legal form and governing law.
  if (PER.CORPORATEEEA == 1) {
    v.eeaPlace = place;
    v.eeaRegNo = number;
  } else {
    v.nonEeaPlace = place;
    v.nonEeaRegNo = number;
    v.legalForm = h.legalForm ? PER.CORPORATELEGALFORM.clip() : "";
    v.lawGoverned = h.governingLaw ? PER.CORPORATELAWGOVERNED.clip() : "";
  }
  v.noResAddressChange = "0";
  v.designatedStatus = v.nonDesignatedStatus = "0";
  if (llp && h.llpStatus) {
    v.designatedStatus = MEM.LLP_DESIGNATEDMEMBER == 1 ? "1" : "0";
    v.nonDesignatedStatus = MEM.LLP_DESIGNATEDMEMBER == 1 ? "0" : "1";
  }
  v.oldTitle = h.oldTitle;
  v.oldForename = h.oldForename;
  v.oldName = h.oldName;
  // The LLP form names the member by the four parts of the old name, the
  // company forms by the body's old name alone.
  v.identification = identificationLine("Form " + changeFormCode(officer, true) + " for ",
                                        llp ? rt::left(formerName(h)) : rt::clip(h.oldName),
                                        fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()),
                                        COM.REGNO.view());
}

std::string otherChangePart(const ChangeHandover& h, std::string_view appointmentType) {
  if (!h.other) return {};
  const std::string type = rt::clip(h.otherType);
  // For appointment type "1", only an "Other" type gives text. For other types, the named changes
  // read current values from PER, the occupation function or the hand-over's new date of birth,
  // and any other type gives "Other:" with its text.
  if (rt::clip(appointmentType) == "1") return type == "Other" ? "Other: " + rt::clip(h.otherText) : std::string();
  if (type == "Nationality") return "Nationality to " + PER.NATIONAILTY.clip();
  if (type == "Occupation") return "Occupation to " + rt::clip(ACTUALOCCUPATION());
  if (type == "Date of Birth") return "Date of Birth to " + ddmmyyyy(h.newDob);
  return "Other: " + rt::clip(h.otherText);
}

std::string changeReason(const ChangeHandover& h, std::string_view otherPart) {
  std::string r = h.name ? "Change of Name" : "";
  // Name and address give "Change of Name, Address"; address alone gives "Change of Address".
  if (h.address) r = (r.empty() ? std::string("Change of") : r + ",") + " Address";
  std::string part = rt::clip(otherPart);
  // The other part alone, for example "Nationality to X", gives "Change Nationality to X". With a
  // name change it gives "Change of Name, Nationality to X".
  if (!part.empty()) r = (r.empty() ? std::string("Change ") : r + ", ") + part;
  // Cut to at most 100 characters.
  return rt::sub(r, 1, 100);
}

std::string changeLongDescription(Officer officer, const ChangeHandover& h, const ChangeValues& v, bool corporate) {
  // The user log name is prefixed with no separator.
  const std::string u = USERLOGNAME.clip();
  // The LLP text uses the LLP code, the reason and the member's designation. The company forms
  // name the DIR flag text and add a line for the other part.
  if (officer == Officer::LlpMember)
    return u + "Forms " + llCode(corporate) + " (" + rt::clip(v.reason) + ") of " + designated() + "Member - " + formerName(h) + kCrlf +
           changedNameLines(h) + changedAddressLines(h);
  std::string s = u + "Forms " + changeFormCode(officer, corporate) + " for " + DIR.DIRECTORFLAG.clip() + " - " + formerName(h) +
                  kCrlf + changedNameLines(h);
  if (!rt::clip(v.otherPart).empty()) s += rt::clip(v.otherPart) + kCrlf;
  return s + changedAddressLines(h);
}

std::string changeEventDescription(Officer officer, const ChangeHandover& h, const ChangeValues& v,
                                   bool corporate) {
  const std::string p = GLO::PRINTORPDF.clip();
  if (officer == Officer::LlpMember)
    return rt::sub("Form " + llCode(corporate) + " " + p + " - Change of Particulars (" + rt::clip(v.reason) + ") of " + designated() +
                       "Member - " + formerName(h),
                   1, 200);
  // Cut to at most 200 characters, as in the LLP branch.
  return rt::sub("Form " + changeFormCode(officer, corporate) + " " + p + " - Change of Particulars of " +
                     DIR.DIRECTORFLAG.clip() + " - " + formerName(h),
                 1, 200);
}

// The values are not read. The note is the head, the former name, then the name, other and address
// lines, each present only when its flag is set.
std::string changeEventNote(Officer officer, const ChangeHandover& h, const ChangeValues&, bool corporate) {
  const std::string u = USERLOGNAME.clip(), p = GLO::PRINTORPDF.clip();
  std::string head = officer == Officer::LlpMember
                         ? u + "Form " + llCode(corporate) + " " + p + " - Change of Particulars of " + designated() + "Member"
                         : u + "Form " + changeFormCode(officer, corporate) + " " + p + " - Change of Particulars of " +
                               DIR.DIRECTORFLAG.clip();
  return head + kCrlf + formerName(h) + kCrlf + changedNameLines(h) + otherChangeLines(h) + changedAddressLines(h);
}

}  // namespace tq::forms2009
