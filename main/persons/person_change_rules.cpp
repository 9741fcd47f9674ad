/*
 * Holds rules for saving a changed person that depend only on record values. notifiableChange
 * compares the upper-cased, clipped fields to decide whether to ask for a date of change.
 * planReminders then compares exactly and fills one filing-action record plus the switches that
 * appointmentConcerned reads for each appointment. currentOn filters those appointments by the
 * date of change. The form number depends first on that date and then on the role and the
 * corporate indicator.
 */
#include "main/persons/person_change_rules.h"

#include <cstdio>

#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::persons {

namespace {

// Both sides are clipped and upper-cased, so "smith " and "SMITH" count as equal.
template <size_t N>
bool reminderFieldDiffers(const rt::Text<N>& a, const rt::Text<N>& b) {
  return rt::upper(a.clip()) != rt::upper(b.clip());
}

std::string residentialAddress(const PERSON_RECORD& p) {
  return CONCATADDRESS(p.ADDRESS1.view(), p.ADDRESS2.view(), p.ADDRESS3.view(), p.ADDRESSTOWN.view(),
                       p.ADDRESSCOUNTY.view(), p.ADDRESSPOSTCODE.view());
}

}  // namespace

// The arguments are day, month and year.
int32_t firstDayOf2009Forms() { return rt::makeDate(1, 10, 2009); }

std::string changeFormNumber(int32_t dateOfChange, std::string_view role, int corporateIndicator) {
  // The date is checked before anything else, so a date before 1 October 2009 gives "288c" for any
  // role, even one with no later form.
  if (dateOfChange < firstDayOf2009Forms()) return "288c";
  const std::string r = rt::clip(role);
  // From 1 October 2009, an indicator other than 0 or 1 gives an empty number.
  if (corporateIndicator != 0 && corporateIndicator != 1) return "";
  if (r == "Director") return corporateIndicator ? "CH02" : "CH01";
  if (r == "Company Secretary") return corporateIndicator ? "CH04" : "CH03";
  return "";
}

std::string llpChangeFormNumber(int32_t dateOfChange, int corporateIndicator) {
  if (dateOfChange < firstDayOf2009Forms()) return "LLP288c";
  // Unlike changeFormNumber, any non-zero indicator here gives "LL CH02".
  return corporateIndicator ? "LL CH02" : "LL CH01";
}

bool nameChangedUpper(const PERSON_RECORD& n, const PERSON_RECORD& o) {
  return reminderFieldDiffers(n.SURNAME, o.SURNAME) || reminderFieldDiffers(n.FORENAMES, o.FORENAMES) ||
         reminderFieldDiffers(n.TITLE, o.TITLE) || reminderFieldDiffers(n.HONOURS, o.HONOURS);
}

bool notifiableChange(const PERSON_RECORD& n, const PERSON_RECORD& o) {
  return nameChangedUpper(n, o) || reminderFieldDiffers(n.BUSINESS_OCCUPATION, o.BUSINESS_OCCUPATION) ||
         reminderFieldDiffers(n.NATIONAILTY, o.NATIONAILTY) || reminderFieldDiffers(n.ADDRESS1, o.ADDRESS1) ||
         reminderFieldDiffers(n.ADDRESS2, o.ADDRESS2) || reminderFieldDiffers(n.ADDRESS3, o.ADDRESS3) ||
         reminderFieldDiffers(n.ADDRESSTOWN, o.ADDRESSTOWN) || reminderFieldDiffers(n.ADDRESSCOUNTY, o.ADDRESSCOUNTY) ||
         reminderFieldDiffers(n.ADDRESSPOSTCODE, o.ADDRESSPOSTCODE) ||
         reminderFieldDiffers(n.ADDRESSCOUNTRY, o.ADDRESSCOUNTRY) ||
         reminderFieldDiffers(n.COMPANY_PERSON_SURNAME, o.COMPANY_PERSON_SURNAME) ||
         reminderFieldDiffers(n.COMPANY_PERSON_FORENAMES, o.COMPANY_PERSON_FORENAMES);
}

std::string dateOfChangePrompt(bool dobChanged) {
  return std::string("Changes have been made to one or more fields of information that may require notification to "
                     "Companies House") +
         (dobChanged ? " (other than Date of Birth)" : "") +
         ".\r\n\r\nPlease enter the Date of Change for the purposes of filing at Companies House. If you leave the "
         "date blank, nothing will be filed.";
}

uint8_t duplicateMarkOnSave(uint8_t mark, bool excluded) {
  // Marks 1 and 3 carry the duplicate flag, and the exclusion tick only chooses between the pair.
  const bool marked = mark == 1 || mark == 3;
  if (excluded) return marked ? 3 : 2;
  return marked ? 1 : 0;
}

std::string dmy(int32_t date) {
  // Zero gives blank. For example, 5 March 2021 gives "05/03/2021".
  if (date == 0) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return text;
}

std::string uniqueRefSource(const PERSON_RECORD& p) {
  // With no date of birth, the third field is empty, so two bars appear side by side.
  return p.SURNAME.clip() + "|" + p.FORENAMES.clip() + "|" + dmy(p.DATE_BIRTH) + "|" + p.ADDRESSPOSTCODE.clip() +
         "|" + std::to_string(p.PERSONID);
}

ReminderPlan planReminders(const PERSON_RECORD& n, const PERSON_RECORD& o) {
  ReminderPlan plan;
  FILINGACTION_RECORD& f = plan.change;
  // Every branch below calls found, so any is true exactly when some reminder field was set.
  auto found = [&plan] { plan.any = true; };
  // This is an exact comparison, so a change of case alone counts here even though
  // notifiableChange ignores it. The old title is cut to 20 characters.
  if (!(n.SURNAME == o.SURNAME) || !(n.FORENAMES == o.FORENAMES) ||
      !(n.TITLE == o.TITLE) || !(n.HONOURS == o.HONOURS)) {
    found();
    f.FORM288C_NAMECHANGE = 1;
    f.FORM288C_NAMECHANGE_OLDTITLE = rt::cut(o.TITLE.str(), 20);
    f.FORM288C_NAMECHANGE_OLDFORENAME = o.FORENAMES;
    f.FORM288C_NAMECHANGE_OLDSURNAME = o.SURNAME;
    f.FORM288C_NAMECHANGE_OLDHONOURS = o.HONOURS;
    plan.everyAppointment = plan.llp = true;
  }
  // The address lines are joined and compared by COMPAREADDRESSES, while the country is compared
  // on its own. An address change reaches secretaries only for corporate indicator 1.
  const bool addressDiffers = !COMPAREADDRESSES(residentialAddress(n), residentialAddress(o));
  if (addressDiffers || !(n.ADDRESSCOUNTRY == o.ADDRESSCOUNTRY)) {
    found();
    f.FORM288C_ADDRESSCHANGE = 1;
    plan.addressChanged = true;
    plan.llp = true;
    if (n.CORPORATE_INDICATOR == 1) plan.everyAppointment = true;
  }
  // Country of residence is flagged only for indicator 0.
  if (!(n.ADDRESSCOUNTRY == o.ADDRESSCOUNTRY) && n.CORPORATE_INDICATOR == 0) {
    found();
    f.FORMCH_09_CHANGE_COUNTRYOFRESIDENCE = 1;
    plan.llp = true;
  }
  if (!(n.NATIONAILTY == o.NATIONAILTY) && n.CORPORATE_INDICATOR == 0) {
    found();
    // The type and text of the "other change" are single fields. When nationality, occupation and
    // date of birth all change, each later branch overwrites the one before, so the date of birth
    // is what is kept.
    f.FORM288C_OTHERCHANGETYPE = "Nationality";
    f.FORM288C_OTHERCHANGE_OTHERTEXT = "Change Nationality to " + n.NATIONAILTY.clip();
    f.FORMCH_09_CHANGE_NATIONALITY = 1;
  }
  if (!(n.BUSINESS_OCCUPATION == o.BUSINESS_OCCUPATION)) {
    found();
    f.FORM288C_OTHERCHANGETYPE = "Occupation";
    f.FORM288C_OTHERCHANGE_OTHERTEXT = "Change Occupation to " + n.BUSINESS_OCCUPATION.clip();
    f.FORMCH_09_CHANGE_OCCUPATION = 1;
  }
  // A date of birth cleared to 0 sets no reminder.
  if (n.DATE_BIRTH != o.DATE_BIRTH && n.DATE_BIRTH != 0) {
    found();
    f.FORM288C_OTHERCHANGETYPE = "Date of Birth";
    f.FORM288C_OTHERCHANGE_OLDDOB = o.DATE_BIRTH;
    f.FORM288C_OTHERCHANGE_OTHERTEXT = "Change Date of Birth to " + dmy(n.DATE_BIRTH);
  }
  // Each differing corporate field sets its own byte and, like a name change, concerns every
  // appointment and LLP membership.
  if (n.CORPORATE_INDICATOR != 0) {
    auto corporate = [&](bool differs, uint8_t& byte) {
      if (!differs) return;
      found();
      byte = 1;
      plan.everyAppointment = plan.llp = true;
    };
    corporate(!(n.CORPORATEPLACEOFREGISTRATION == o.CORPORATEPLACEOFREGISTRATION), f.FORMCH_09_CHANGE_EEA_PLACEREG);
    corporate(!(n.CORPORATEREGNO == o.CORPORATEREGNO), f.FORMCH_09_CHANGE_EEA_REGNO);
    corporate(!(n.CORPORATELAWGOVERNED == o.CORPORATELAWGOVERNED), f.FORMCH_09_CHANGE_EEA_LAWGOV);
    corporate(!(n.CORPORATELEGALFORM == o.CORPORATELEGALFORM), f.FORMCH_09_CHANGE_EEA_LEGALFORM);
  }
  return plan;
}

bool appointmentConcerned(const ReminderPlan& plan, std::string_view role, int serviceAddressOption) {
  // Any role other than "Company Secretary" is always concerned. A secretary is concerned when
  // everyAppointment is set, or when the address changed and the service-address option is 1.
  return rt::clip(role) != "Company Secretary" || plan.everyAppointment ||
         (plan.addressChanged && serviceAddressOption == 1);
}

bool currentOn(int32_t date, int32_t appointed, int32_t left) {
  // A left date of 0 means still appointed. Someone appointed on 1 January who left on 1 March is
  // not current on 1 March.
  return appointed <= date && (left == 0 || left > date);
}

}  // namespace tq::persons
