// The appointment's own particulars on the officer form: the service address
// shown and its option, the occupation override, the personal authentication
// data, the corporate layout, and the person of the appointment.
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/address/CONCATADDRESS.h"
#include "main/common/kept_record.h"
#include "main/officers/officer_rules.h"
#include "main/officers/request_pad.h"
#include "main/officers/service_address_window.h"
#include "main/officers/update_directors_controls.h"
#include "main/officers/update_directors_state.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::officers {

namespace {

// True only for the exact role text "Company Secretary"; any other text counts as not a secretary
// and keeps the occupation override available.
bool isSecretary() { return DIR.DIRECTORFLAG == "Company Secretary"; }

}  // namespace

// Builds the shown address from the option: 1 joins the person's own address with its country, 2
// is a fixed phrase, 3 joins the appointment's own service lines. Any other value leaves the
// previous text in place. The explanation button shows only for option 2, the edit button only for
// option 3.
void DirectorsForm::showServiceAddress() {
  switch (DIR.SERVICEADDRESSOPTION) {
    case 1:
      serviceAddress = CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                     PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view(),
                                     PER.ADDRESSCOUNTRY.view());
      break;
    case 2: serviceAddress = "The Company's Registered Office"; break;
    case 3: serviceAddress = joinedServiceAddress(DIR); break;
    default: break;
  }
  w.hide(UD_EXPLANATION, DIR.SERVICEADDRESSOPTION != 2);
  w.hide(UD_EDIT_ADDRESS, DIR.SERVICEADDRESSOPTION != 3);
}

// A corporate person (indicator exactly 1) gets no option control, a "Registered Office:" prompt
// and option 1 written into the appointment. everyPass treats any non-zero indicator as corporate,
// so a value of 2 gets the corporate prompts but keeps the option control.
void DirectorsForm::setServiceAddressOption() {
  const bool corporate = PER.CORPORATE_INDICATOR == 1;
  w.hide(UD_SERVICE_OPTION, corporate);
  w.setText(UD_SERVICE_PROMPT, corporate ? "Registered Office:" : "Service Address:");
  if (corporate) DIR.SERVICEADDRESSOPTION = 1;
}

// With the default flag set, copies the person's authentication fields 1, 3 and 5 to 9 over the
// appointment's and locks their edits; with it clear, the appointment's values stay and the edits
// open. Fields 2 and 4 are never copied.
void DirectorsForm::applyDefaultPad() {
  const bool useDefault = DIR.USEDEFAULTPAD != 0;
  if (useDefault) {
    DIR.PAD_1 = PER.PAD_1;
    DIR.PAD_3 = PER.PAD_3;
    DIR.PAD_5 = PER.PAD_5;
    DIR.PAD_6 = PER.PAD_6;
    DIR.PAD_7 = PER.PAD_7;
    DIR.PAD_8 = PER.PAD_8;
    DIR.PAD_9 = PER.PAD_9;
  }
  for (int id : {UD_PAD_1, UD_PAD_3, UD_PAD_5, UD_PAD_6, UD_PAD_7, UD_PAD_8, UD_PAD_9}) w.enable(id, !useDefault);
}

// After every event but the timer: authentication data, the corporate
// layout, the override and the tabs of a director.
void DirectorsForm::everyPass() {
  // Cleared on every pass, as before the window opens, so checkPad never sees values in fields 2
  // and 4.
  DIR.PAD_2.clear();
  DIR.PAD_4.clear();
  const PadCheck pad = checkPad(DIR);
  padMessage = pad.message;
  for (int i = 0; i < 3; ++i) {
    PAI[i] = pad.pai[i];
    PAD[i] = pad.pad[i];
  }
  w.enable(UD_TAB_PAD, pad.tabEnabled);
  const bool corporate = PER.CORPORATE_INDICATOR != 0;
  w.setText(UD_SURNAME_PROMPT, corporate ? "Company Name:" : "Surname:");
  const std::pair<int, const char*> prompts[] = {
      {UD_TITLE_PROMPT, "Title:"}, {UD_FORENAMES_PROMPT, "Forenames:"}, {UD_HONOURS_PROMPT, "Honours:"},
      {UD_DOB_PROMPT, "Date of Birth:"}, {UD_NATIONALITY_PROMPT, "Nationality:"},
      {UD_OCCUPATION_PROMPT, "Default Occupation:"}};
  for (const auto& [id, text] : prompts) {
    w.setText(id, corporate ? "" : text);
    // Relies on each field's control id being its prompt's id plus one; renumbering the controls
    // would hide the wrong ones.
    w.hide(id + 1, corporate);  // each field follows its prompt
  }
  // Corporate people and secretaries have no override: the tick is forced off, and an unticked
  // override loses its text here after every accepted event.
  if (corporate || isSecretary()) overrideTick = 0;
  if (!overrideTick) DIR.OVERRIDEOCCUPATION.clear();
  w.hide(UD_OVERRIDE_GROUP, corporate || isSecretary());
  w.hide(UD_OVERRIDE_TICK, corporate || isSecretary());
  w.hide(UD_OVERRIDE, corporate || isSecretary() || !overrideTick);
  setServiceAddressOption();
  // Other directorships need the role "Director" on a form not opened to insert. The interest tab
  // also needs a share company: a type text containing "Guarantee" or "without" (case-sensitive)
  // disables it, so "Limited by Guarantee" loses the tab.
  const bool director = DIR.DIRECTORFLAG == "Director" && openingRequest != 1;
  w.enable(UD_TAB_OTHERDIRS, director);
  const std::string type = COM.TYPECOMPANY.clip();
  const bool noShares = type.find("Guarantee") != std::string::npos || type.find("without") != std::string::npos;
  w.enable(UD_TAB_INTEREST, director && !noShares);
  w.hide(UD_PERSON_DETAILS, drillDown);
}

void DirectorsForm::roleAccepted() {
  if (isSecretary()) {
    DIR.OVERRIDEOCCUPATION.clear();
    overrideTick = 0;
  }
  refresh(false);
}

// An override equal to the default occupation after clip, ignoring case, is refused: "director"
// against "DIRECTOR" shows the message, clears the text and unticks. A blank override is left
// alone.
void DirectorsForm::overrideAccepted() {
  if (!DIR.OVERRIDEOCCUPATION.blank() &&
      rt::upper(DIR.OVERRIDEOCCUPATION.clip()) == rt::upper(PER.BUSINESS_OCCUPATION.clip())) {
    rt::message("The business occupation you have entered as an override|is the same as the default, and will "
                "therefore not be used.",
                "Business Occupation", rt::Icon::Information, rt::BUTTON_OK);
    DIR.OVERRIDEOCCUPATION.clear();
    overrideTick = 0;
  }
}

// Acts only when an existing appointment moves from option 2 or 3, as it was when the window
// opened, to 1 while the person's six home lines join to empty text; the country is not tested. On
// Yes the chosen address is written to the person record at once, outside the form's save.
void DirectorsForm::serviceOptionAccepted() {
  const std::string home = CONCATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                         PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(), PER.ADDRESSPOSTCODE.view());
  if (changing() && DIR.SERVICEADDRESSOPTION == 1 && (openingOption == 2 || openingOption == 3) && home.empty()) {
    const bool office = openingOption == 2;
    const std::string text =
        std::string("You have changed the Service Address option from \"") + (office ? "Registered Office" : "Other") +
        "\" to \"Residential Address\" but this person does not have a Residential Address.||Do you want to make this "
        "person's \"Residential Address\" the same as the " +
        (office ? "Registered Office Address?" : "\"Other\" Service Address?");
    if (rt::message(text, "Service Address", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) ==
        rt::BUTTON_YES) {
      if (office) {
        PER.ADDRESS1 = COM.ADD1, PER.ADDRESS2 = COM.ADD2, PER.ADDRESS3.clear();
        PER.ADDRESSTOWN = COM.ADD3, PER.ADDRESSCOUNTY = COM.ADD4;
        PER.ADDRESSPOSTCODE = rt::cut(COM.ADD5.clip(), 15);
        PER.ADDRESSCOUNTRY = COM.ADD_COUNTRY, PER.COUNTRYISO = COM.COUNTRYISO;
      } else {
        PER.ADDRESS1 = DIR.SERVICEADDRESS1, PER.ADDRESS2 = DIR.SERVICEADDRESS2, PER.ADDRESS3 = DIR.SERVICEADDRESS3;
        PER.ADDRESSTOWN = DIR.SERVICEADDRESSTOWN, PER.ADDRESSCOUNTY = DIR.SERVICEADDRESSCOUNTY;
        PER.ADDRESSPOSTCODE = DIR.SERVICEADDRESSPOSTCODE, PER.ADDRESSCOUNTRY = DIR.SERVICEADDRESSCOUNTRY;
        PER.COUNTRYISO = DIR.SERVICEADDRESSCOUNTRYISO;
      }
      // The edited buffer is kept, the row re-read by id, then the edits put back and written. A
      // row that is not found is not written and shows no message; the buffer keeps the copied
      // address either way.
      const PERSON_RECORD now = PER;
      PERSON.clear();
      PER.PERSONID = now.PERSONID;
      const bool found = PERSON.get(PER.BYPERSONID) == rt::kNoError;
      PER = now;
      if (found && PERSON.put() != rt::kNoError)
        rt::message("The person's Residential Address could not be written: " + rt::clip(PERSON.errorText()),
                    "Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
    }
  }
  // Runs on every path, No included, so the shown text follows the new option.
  showServiceAddress();
}

void DirectorsForm::editAddress() {
  UpdateServiceAddress();
  GLOBALREQUEST = 0;
  refresh(false);
  showServiceAddress();
}

void DirectorsForm::explainOffice() {
  const std::string role = DIR.DIRECTORFLAG.clip();
  rt::message("This " + role + " is using the Company's Registered Office|as the \"Service Address\".  If the "
              "Registered Office address|changes, you will not need to file a Change of Address form for|this " +
                  role + ".||The Registered Office is currently:|" +
                  CONCATADDRESS(COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(), COM.ADD4.view(), COM.ADD5.view()),
              "Use Registered Office as Service Address", rt::Icon::Information, rt::BUTTON_OK);
}

void DirectorsForm::requestPad() {
  RequestPersonalAuthData(PER.EMAIL.view(), PRE.EMAIL_FOOTER.view());
  refresh(false);
}

// True when a non-zero person id reads into PER. Otherwise PER is cleared, the id zeroed,
// selection offered, details disabled and personMissing set; save stops while that flag stands,
// and only selectPerson clears it.
bool DirectorsForm::checkPersonExists() {
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (DIR.PERSONID != 0 && PERSON.get(PER.BYPERSONID) == rt::kNoError) return true;
  PERSON.clear();
  DIR.PERSONID = 0;
  w.unhide(UD_SELECT_PERSON);
  w.disable(UD_PERSON_DETAILS);
  rt::message("The \"Person\" that this entry refers to is missing.  Please select a new Person.",
              "Missing Information", rt::Icon::Hand, rt::BUTTON_OK);
  personMissing = true;
  return false;
}

void DirectorsForm::selectPerson() {
  int answer = 0;
  {
    // The appointment and company buffers are kept across the selection procedure, called with
    // request 4; a response of 1 means PER holds the chosen person.
    KeptRecord<DIRECTORS_RECORD> appointment(DIRECTORS, DIR);
    KeptRecord<COMPANY_RECORD> company(COMPANY, COM);
    GLOBALREQUEST = 4;
    callProcedure(proc::SelectPerson, "0", "0", "1");
    answer = GLOBALRESPONSE;
    GLOBALREQUEST = 0;
  }
  if (answer != 1) return;
  DIR.PERSONID = PER.PERSONID;
  DIR.FILEDAS = PER.FILEDAS;
  personMissing = false;
  w.enable(UD_PERSON_DETAILS);
  heading = directorHeading(COM.NAME.view(), PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
  refresh(true);
}

// After the person's form, opened with request 2 and this appointment's id, the person is re-read
// for the filed-as name, the change date taken from the hand-over whatever its value, the
// change-filed date only when non-zero, and the default authentication data re-applied from the
// person's possibly changed values.
void DirectorsForm::personDetails() {
  {
    // The person's save rewrites the person's other appointments on this thread.
    KeptRecord<DIRECTORS_RECORD> appointment(DIRECTORS, DIR);
    KeptRecord<COMPANY_RECORD> company(COMPANY, COM);
    GLOBALREQUEST = 2;
    callProcedure(proc::UpdatePerson, "1", std::to_string(DIR.DIRECTORID));
    GLOBALREQUEST = 0;
  }
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (PERSON.get(PER.BYPERSONID) == rt::kNoError) DIR.FILEDAS = PER.FILEDAS;
  DIR.DATE_CHANGED = DATE_CHANGE;
  if (F288C_DATEFILED != 0) DIR.DATE_CHANGE_FILED = F288C_DATEFILED;
  applyDefaultPad();
  refresh(false);
  setServiceAddressOption();
  showServiceAddress();
}

}  // namespace tq::officers
