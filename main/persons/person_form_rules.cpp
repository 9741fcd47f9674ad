/*
 * Rules over a PERSON_RECORD that the person form applies: which authentication items count and
 * the advice they produce, the heading and filing name built from the name fields, the prompts and
 * fields of the individual or corporate layout, the required entries, and country lookups. The two
 * country functions overwrite the shared COUNTRIES buffer COU; every other function reads or
 * changes only the record and strings it is given.
 */
#include "main/persons/person_form_rules.h"

#include "dictionary/tables/settings/countries.h"
#include "runtime/core/text.h"

namespace tq::persons {

const std::array<const char*, 7>& padLabels() {
  static const std::array<const char*, 7> labels = {
      "1. First three letters of the town where you were born:",
      "2. Last three digits of your telephone number:",
      "3. Last three characters of your National Insurance Number:",
      "4. Last three digits of your Passport Number:",
      "5. First three letters of your Mother's Maiden name:",
      "6. First three letters of your eye colour:",
      "7. First three letters of your Father's first forename:"};
  return labels;
}

std::array<rt::Text<3>*, 7> padItems(PERSON_RECORD& p) {
  return {&p.PAD_1, &p.PAD_3, &p.PAD_5, &p.PAD_6, &p.PAD_7, &p.PAD_8, &p.PAD_9};
}

void clearUnusedPad(PERSON_RECORD& p) {
  p.PAD_2.clear();
  p.PAD_4.clear();
}

std::string padMessage(const PERSON_RECORD& p) {
  // padItems needs a non-const record, so the const argument is copied to walk its items.
  PERSON_RECORD copy = p;
  int filled = 0;
  bool short_ = false;
  for (rt::Text<3>* item : padItems(copy)) {
    if (item->blank()) continue;
    ++filled;
    // A non-blank item counts as filled; a filled item under three characters after clipping, such
    // as "AB", sets the short flag, which only decides the message once exactly three are filled.
    if (rt::charLength(item->clip()) < 3) short_ = true;
  }
  // The checks run in this order, so four filled items give the too-many line even when some are
  // short, and two give the insufficient line.
  if (filled >= 4) return "* Too many Personal Authentication Data items - only 3 required *";
  if (filled < 3) return "* Insufficient Personal Authentication Data items - 3 required *";
  if (short_) return "* All completed Personal Authentication Data fields must have 3 characters *";
  return "";
}

std::string heading(const PERSON_RECORD& p) {
  // Taking view() and trimming the left skips leading blanks, so the initial is the first real
  // character; empty forenames give no initial.
  const std::string forenames = rt::trimLeft(p.FORENAMES.view());
  return rt::trimLeft(p.TITLE.clip() + " " + forenames.substr(0, forenames.empty() ? 0 : 1) + " " +
                      p.SURNAME.clip() + " " + p.HONOURS.clip());
}

void followFilingName(PERSON_RECORD& p, std::string& lastSurname, std::string& lastForenames) {
  // Only a change to either name rewrites FILEDAS, so a hand-edited filing name survives events
  // where both names are unchanged; surname "Smith" with forenames "Ann" gives "Smith Ann".
  if (p.SURNAME.clip() == lastSurname && p.FORENAMES.clip() == lastForenames) return;
  lastSurname = p.SURNAME.clip();
  lastForenames = p.FORENAMES.clip();
  p.FILEDAS = lastSurname + " " + lastForenames;
}

CorporateLayout corporateLayout(const PERSON_RECORD& p) {
  if (p.CORPORATE_INDICATOR != 0) return {true, "Company Name:", "Registered Office:"};
  return {false, "Surname:", "Residential Address:"};
}

void clearForLayout(PERSON_RECORD& p) {
  if (p.CORPORATE_INDICATOR != 0) {
    p.FORENAMES.clear();
    p.TITLE.clear();
    p.HONOURS.clear();
    p.BUSINESS_OCCUPATION.clear();
    p.NATIONAILTY.clear();
    p.NI_NUMBER.clear();
    p.DATE_BIRTH = 0;
  } else {
    p.COMPANY_PERSON_SURNAME.clear();
    p.COMPANY_PERSON_FORENAMES.clear();
    p.CORPORATEPLACEOFREGISTRATION.clear();
    p.CORPORATEREGNO.clear();
    p.CORPORATELAWGOVERNED.clear();
    p.CORPORATELEGALFORM.clear();
  }
}

RequiredEntries requiredEntries(const PERSON_RECORD& p) {
  RequiredEntries r;
  const bool eea = p.CORPORATE_INDICATOR != 0 && p.CORPORATEEEA != 0;
  r.place = r.regno = eea;
  r.country = p.COUNTRYISO == "OTHER";
  return r;
}

bool requiredMissing(const PERSON_RECORD& p) {
  const RequiredEntries r = requiredEntries(p);
  return p.SURNAME.blank() || (r.place && p.CORPORATEPLACEOFREGISTRATION.blank()) ||
         (r.regno && p.CORPORATEREGNO.blank()) || (r.country && p.ADDRESSCOUNTRY.blank());
}

std::vector<std::string> countryCodes() {
  std::vector<std::string> codes;
  COUNTRIES.clear();
  if (COUNTRIES.set(COU.BYDISPLAYORDER) == rt::kNoError)
    while (COUNTRIES.next() == rt::kNoError) codes.push_back(COU.CODE.clip());
  return codes;
}

std::string countryName(const std::string& code) {
  COUNTRIES.clear();
  COU.CODE = code;
  if (COUNTRIES.get(COU.BYCODE) != rt::kNoError) return "";
  // A code that no country row has gives "" rather than the name left in COU.
  return COU.NAME.clip();
}

}  // namespace tq::persons
