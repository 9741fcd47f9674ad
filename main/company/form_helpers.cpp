// The company form's small routines: hand-over globals, the presenter and its
// office, the country fields and the company-type rules.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"
#include "main/common/efile_company.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

// COID holds the company id as text, for example 42 becomes "42", before the e-filing globals are
// set from the full name.
void setEFileGlobals() {
  COID = std::to_string(COM.COMPANYID);
  setEfileCompanyGlobals(fullName());
}

void setHandOverGlobals() {
  COID = std::to_string(COM.COMPANYID);
  COMP_NAME = COM.NAME;
  COMP_REG_NO = COM.REGNO;
  // The registration number is clipped first, so "123  " gives "Company Reg. No. 123".
  COMP_NUMBER = "Company Reg. No. " + COM.REGNO.clip();
  ARLONGCONAME = fullName();
}

void readPresenter() {
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  // An unknown presenter id leaves the PRE buffer cleared rather than holding whatever record was
  // read last.
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

void setPresenterGlobals() {
  EFILE_PIN = PRE.DESCRIPTION;
  EFILE_REF = PRE.EFILE_ACCOUNT;
  EFILE_EMAIL = PRE.EFILE_EMAIL;
  EFILE_FIRMNAME = PRE.NAME;
  // A blank logo file defaults to "logo.gif".
  LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.str();
  PRESENTER_EMAILFOOTER = PRE.EMAIL_FOOTER;
}

void copyPresenterOffice(CompanyForm& f) {
  EFILE_PIN = PRE.DESCRIPTION;
  bool atPresenter = COM.REG_OFFICE_FLAG == 1;
  // With request 6 the enabled state is left as it is; otherwise the address fields are disabled
  // while the office is at the presenter.
  if (f.window && f.request != 6)
    for (int c : {ADD1, ADD2, ADD3, ADD4, ADD5, ADD_COUNTRY, COUNTRYISO}) f.window->enable(c, !atPresenter);
  if (!atPresenter) return;
  // The presenter's first address line is split into the company's first two lines, so every later
  // presenter line moves down one: PRE.ADD2 becomes COM.ADD3.
  OfficeLines lines = splitPresenterLine(PRE.ADD1.view());
  COM.ADD1 = lines.add1;
  COM.ADD2 = lines.add2;
  COM.ADD3 = PRE.ADD2;
  COM.ADD4 = PRE.ADD3;
  COM.ADD5 = PRE.POSTCODE;
  COM.ADD_COUNTRY = PRE.COUNTRY;
  COM.COUNTRYISO = PRE.COUNTRYISO;
}

void defaultCountry(CompanyForm& f, const std::string& code) {
  // Untouched since the form opened: the default is part of what it opened.
  const bool untouched = COM.COUNTRYISO == f.snapshot.COUNTRYISO && COM.ADD_COUNTRY == f.snapshot.ADD_COUNTRY;
  COM.COUNTRYISO = code;
  setCountryFields(f);
  if (!untouched) return;
  f.snapshot.COUNTRYISO = COM.COUNTRYISO;
  f.snapshot.ADD_COUNTRY = COM.ADD_COUNTRY;
}

void setCountryFields(CompanyForm& f) {
  bool nonUk = rt::upper(COM.COUNTRYISO.clip()) == "NON-UK";
  // For any code other than NON-UK (in any case), the country name is looked up from the code;
  // NON-UK keeps the name typed by the user.
  if (!nonUk) COM.ADD_COUNTRY = LOOKUPUK_COUNTRYISO(COM.COUNTRYISO.clip());
  if (!f.window) return;
  f.window->readOnly(ADD_COUNTRY, !nonUk || f.request == 6);
}

void applyCompanyTypeRules(CompanyForm& f) {
  // Nothing is applied while the form is opened with request 1, or when it has no window.
  if (f.openingRequest == 1 || !f.window) return;
  rt::ui::Window& w = *f.window;
  TypeRules r = typeRules(COM.TYPECOMPANY.view());
  w.enable(SHARETYPESTAB, r.shareTypesTab);
  w.enable(DIVIBUTTON, r.dividendsButton);
  w.enable(DIRECTORSTAB, r.directorsTab);
  w.enable(CERTTAB, r.certificatesTab);
  w.enable(SIGHOLDINGSBUTTON, r.significantHoldings);
  w.enable(SHAREREORGBUTTON, r.shareReorganisation);
  w.enable(EF_AUTHGROUP);
  w.enable(EFILINGLOGBUTTON);
  // The members list is marked stale because the enabled tabs depend on the company type.
  f.members.stale = true;
}

}  // namespace tq::coform
