/*
 * Copies the current officer, person, company and presenter buffers into OfficerValues strings
 * shaped for the officer forms. It also builds the texts used for appointment events and
 * descriptions. fillAppointment is the base step: it resets every value, then fills the company,
 * addresses, dates, names and presenter. fillCorporateAppointment calls it and then replaces the
 * personal fields with corporate ones. The buffers must already hold one officer's records, as
 * lookUpOfficerRecords leaves them.
 */
#include "reports/forms2009/officer_values.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "reports/forms2009/form_rules.h"
#include "reports/line_break.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

namespace {

// Holds the officer row's service address option and its own service address lines, copied from
// MEM or DIR.
struct ServiceSource {
  uint8_t option;
  std::string a1, a2, a3, town, county, postcode, country;
};

// Every officer other than an LLP member is read from DIR, secretaries included.
ServiceSource serviceOf(Officer officer) {
  if (officer == Officer::LlpMember)
    return {MEM.SERVICEADDRESSOPTION,     MEM.SERVICEADDRESS1.clip(),        MEM.SERVICEADDRESS2.clip(),
            MEM.SERVICEADDRESS3.clip(),   MEM.SERVICEADDRESSTOWN.clip(),     MEM.SERVICEADDRESSCOUNTY.clip(),
            MEM.SERVICEADDRESSPOSTCODE.clip(), MEM.SERVICEADDRESSCOUNTRY.clip()};
  return {DIR.SERVICEADDRESSOPTION,     DIR.SERVICEADDRESS1.clip(),        DIR.SERVICEADDRESS2.clip(),
          DIR.SERVICEADDRESS3.clip(),   DIR.SERVICEADDRESSTOWN.clip(),     DIR.SERVICEADDRESSCOUNTY.clip(),
          DIR.SERVICEADDRESSPOSTCODE.clip(), DIR.SERVICEADDRESSCOUNTRY.clip()};
}

std::string officerPerson() {
  return descriptionPerson(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view(), PER.HONOURS.view());
}

int32_t appointmentDate(Officer officer) {
  return officer == Officer::LlpMember ? MEM.DATE_ENTERED : DIR.DATE_APPOINTED;
}

}  // namespace

// Each officer kind maps to a pair of form names, with the corporate flag choosing which one.
std::string appointmentFormName(Officer officer, bool corporate) {
  switch (officer) {
    case Officer::Director: return corporate ? "Form AP02" : "Form AP01";
    case Officer::Secretary: return corporate ? "Form AP04" : "Form AP03";
    case Officer::LlpMember: return corporate ? "Form LL AP02" : "Form LL AP01";
  }
  return {};
}

// The service address is always the person's own address here, whatever the option. The
// residential address, date of birth and personal details are blanked, and the identification line
// is rebuilt with the corporate form name.
void fillCorporateAppointment(Officer officer, OfficerValues& v) {
  fillAppointment(officer, v);
  v.srv1 = PER.ADDRESS1.clip();
  v.srv2 = PER.ADDRESS2.clip();
  v.srv3 = PER.ADDRESS3.clip();
  v.srvTown = PER.ADDRESSTOWN.clip();
  v.srvCounty = PER.ADDRESSCOUNTY.clip();
  v.srvPostcode = PER.ADDRESSPOSTCODE.clip();
  v.srvCountry = PER.ADDRESSCOUNTRY.clip();
  v.srvPcode = boxText(v.srvPostcode, 8);
  v.res1 = v.res2 = v.res3 = v.resTown = v.resCounty = v.resCountry = v.resPostcode = "";
  v.resPcode = std::string(8, ' ');
  v.dob = std::string(8, ' ');
  v.nationality = v.occupation = v.previousName = v.countryOfResidence = "";
  // A CORPORATEEEA of 1 fills the EEA pair, and any other value fills the non-EEA pair. The unused
  // pair stays empty from the reset inside fillAppointment.
  if (PER.CORPORATEEEA == 1) {
    v.eeaPlace = PER.CORPORATEPLACEOFREGISTRATION.clip();
    v.eeaRegNo = PER.CORPORATEREGNO.clip();
  } else {
    v.nonEeaPlace = PER.CORPORATEPLACEOFREGISTRATION.clip();
    v.nonEeaRegNo = PER.CORPORATEREGNO.clip();
  }
  v.legalForm = PER.CORPORATELEGALFORM.clip();
  v.lawGoverned = PER.CORPORATELAWGOVERNED.clip();
  v.identification = identificationLine(appointmentFormName(officer, true) + " for ", officerPerson(),
                                        fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()),
                                        COM.REGNO.view());
}

void fillAppointment(Officer officer, OfficerValues& v) {
  // The reset is needed because the branches below fill only some fields. Without it, values from
  // an earlier record would print on the next one.
  v = OfficerValues{};
  v.companyNumber = boxText(COM.REGNO.clip(), 8);
  v.presenterPcode = boxText(PRE.POSTCODE.clip(), 8);
  const ServiceSource s = serviceOf(officer);
  // Option 1 uses the person's address, option 2 only the registered office words, and option 3
  // the officer row's service address. Any other option leaves the service lines empty, and
  // srvPcode is then eight blanked boxes.
  if (s.option == 1) {
    v.srv1 = PER.ADDRESS1.clip();
    v.srv2 = PER.ADDRESS2.clip();
    v.srv3 = PER.ADDRESS3.clip();
    v.srvTown = PER.ADDRESSTOWN.clip();
    v.srvCounty = PER.ADDRESSCOUNTY.clip();
    v.srvPostcode = PER.ADDRESSPOSTCODE.clip();
    v.srvCountry = PER.ADDRESSCOUNTRY.clip();
  } else if (s.option == 2) {
    v.srv1 = officer == Officer::LlpMember ? "The LLP's Registered Office" : "The Company's Registered Office";
  } else if (s.option == 3) {
    v.srv1 = s.a1;
    v.srv2 = s.a2;
    v.srv3 = s.a3;
    v.srvTown = s.town;
    v.srvCounty = s.county;
    v.srvPostcode = s.postcode;
    v.srvCountry = s.country;
  }
  v.srvPcode = boxText(v.srvPostcode, 8);
  // Secretaries get no residential address, date of birth or country of residence.
  if (officer != Officer::Secretary) {
    // With option 1 the residential block holds only the same-as-service words. Options 2 and 3,
    // and any other option, print the person's address in full.
    if (s.option == 1) {
      v.res1 = "Same as service address";
    } else {
      v.res1 = PER.ADDRESS1.clip();
      v.res2 = PER.ADDRESS2.clip();
      v.res3 = PER.ADDRESS3.clip();
      v.resTown = PER.ADDRESSTOWN.clip();
      v.resCounty = PER.ADDRESSCOUNTY.clip();
      v.resPostcode = PER.ADDRESSPOSTCODE.clip();
      v.resCountry = PER.ADDRESSCOUNTRY.clip();
    }
    v.resPcode = boxText(v.resPostcode, 8);
    v.dob = dateBoxes(PER.DATE_BIRTH);
    v.countryOfResidence = PER.ADDRESSCOUNTRY.clip();
  }
  v.date = dateBoxes(appointmentDate(officer));
  // A blank correspondence name is written back into the company buffer, so every later read of
  // CORRESPADDRESS in this run sees the company name.
  if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
  v.fullName = rt::clip(COM.CORRESPADDRESS.view());
  v.title = PER.TITLE.clip();
  v.forenames = PER.FORENAMES.clip();
  v.surname = PER.SURNAME.clip();
  // The four previous-name parts are joined and then cut with rt::sub at 255.
  v.previousName = rt::sub(joinWords({PER.PREVIOUS_TITLE.view(), PER.PREVIOUS_FORENAME.view(),
                                      PER.PREVIOUS_NAME.view(), PER.PREVIOUS_HONOURS.view()}),
                           1, 255);
  // Only directors get nationality and occupation.
  if (officer == Officer::Director) {
    v.nationality = PER.NATIONAILTY.clip();
    v.occupation = ACTUALOCCUPATION();
  }
  if (officer == Officer::LlpMember) {
    // Exactly one of the two designated boxes gets "1", chosen by whether LLP_DESIGNATEDMEMBER is
    // 1.
    v.designatedYes = MEM.LLP_DESIGNATEDMEMBER == 1 ? "1" : "0";
    v.designatedNo = MEM.LLP_DESIGNATEDMEMBER == 1 ? "0" : "1";
  }
  v.preName = PRE.NAME.clip();
  v.preAdd1 = PRE.ADD1.clip();
  v.preAdd2 = PRE.ADD2.clip();
  v.preAdd3 = PRE.ADD3.clip();
  v.preCountry = PRE.COUNTRY.clip();
  v.preTelephone = PRE.TELEPHONE.clip();
  v.preDxNumber = PRE.DX_NUMBER.clip();
  v.preDxExchange = PRE.DX_EXCHANGE.clip();
  v.version = GLO::VERSION.clip();
  v.identification =
      identificationLine(appointmentFormName(officer) + " for ", officerPerson(), fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()),
                         COM.REGNO.view());
}

// For LLP members both wordings use DATE_ENTERED: corporate members read "Appointed on" and
// individuals "Entered on".
std::string appointmentLongDescription(Officer officer, bool corporate) {
  const std::string lead = appointmentFormName(officer, corporate) + " for " + officerPerson() + " of " + COM.NAME.clip() + ":" + kCrlf;
  if (officer == Officer::LlpMember)
    return lead + (corporate ? "Appointed on " : "Entered on ") + ddmmyyyy(MEM.DATE_ENTERED);
  return lead + "Appointed on " + ddmmyyyy(DIR.DATE_APPOINTED);
}

std::string appointmentEventDescription(Officer officer, bool corporate) {
  const std::string sn = shortName(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
  const std::string form = appointmentFormName(officer, corporate) + " " + GLO::PRINTORPDF.clip();
  if (officer == Officer::LlpMember) return form + " - Appointment of Member - " + sn;
  return form + " - Appointment of " + DIR.DIRECTORFLAG.clip() + " - " + sn;
}

// The user name runs straight into the form name. Each address line then follows on its own line,
// blank ones included, followed by the postcode and the country.
std::string appointmentEventNote(Officer officer, bool corporate) {
  const std::string sn = shortName(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
  std::string note = USERLOGNAME.clip() + appointmentFormName(officer, corporate) + " " + GLO::PRINTORPDF.clip();
  note += officer == Officer::LlpMember ? std::string(corporate ? " - Appointment of Member" : " - Appointment of Member ")
                                        : " - Appointment of " + DIR.DIRECTORFLAG.clip();
  note += kCrlf + sn + kCrlf;
  for (const auto* f : {&PER.ADDRESS1, &PER.ADDRESS2, &PER.ADDRESS3, &PER.ADDRESSTOWN, &PER.ADDRESSCOUNTY})
    note += f->clip() + kCrlf;
  note += PER.ADDRESSPOSTCODE.clip() + kCrlf;
  note += PER.ADDRESSCOUNTRY.clip() + kCrlf;
  return note;
}

}  // namespace tq::forms2009
