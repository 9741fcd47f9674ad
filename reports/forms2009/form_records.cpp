/*
 * Loads and adjusts the record buffers that a form prints from, and logs the form. The lookups
 * fill COMPANY, PERSON and PRESENTERS; lookUpPresenter takes its key from the COMPANY buffer, so
 * it must follow lookUpCompany. presenterRule blanks the presenter's contact fields when they are
 * not to be printed. addFormEvent appends one EVENTS row and reports a failed add to the user.
 */
#include "reports/forms2009/form_records.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/identifiers/GETNEXTEVENTID.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

void lookUpCompany(int32_t companyId) {
  COMPANY.clear();
  COM.COMPANYID = companyId;
  // Clearing again after a failed get removes the key and any partial fields, so the caller sees
  // an empty record rather than the one it asked for.
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) COMPANY.clear();
}

void lookUpPerson(int32_t personId) {
  PERSON.clear();
  PER.PERSONID = personId;
  if (PERSON.get(PERSON_RECORD::BYPERSONID) != 0) PERSON.clear();
}

void lookUpPresenter() {
  const int32_t id = COM.PRESENTER_ID;
  PRESENTERS.clear();
  // The id is read before the buffer is cleared. An id of 0 means no presenter, and the buffer
  // stays empty without a read.
  if (id == 0) return;
  PRE.ID = id;
  if (PRESENTERS.get(PRESENTERS_RECORD::IDKEY) != 0) PRESENTERS.clear();
}

std::string logoAndPresenterRule(uint8_t presenterFlag) {
  std::string logo = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();
  // The chosen name is stored in LOGOFILE before any presenter fields are blanked.
  LOGOFILE = logo;
  presenterRule(presenterFlag);
  return logo;
}

void presenterRule(uint8_t presenterFlag) {
  // Only the name, address, country, telephone, fax, email and DX fields are blanked; TRADE and
  // LOGOFILE keep their values.
  if (presenterFlag != 1) {
    PRE.NAME = "";
    PRE.ADD1 = "";
    PRE.ADD2 = "";
    PRE.ADD3 = "";
    PRE.POSTCODE = "";
    PRE.COUNTRY = "";
    PRE.COUNTRYISO = "";
    PRE.TELEPHONE = "";
    PRE.FAX = "";
    PRE.EMAIL = "";
    PRE.DX_NUMBER = "";
    PRE.DX_EXCHANGE = "";
  }
}

bool addFormEvent(int32_t companyId, int32_t date, std::string_view description, std::string_view note) {
  EVENTS.clear();
  EVE.EVENTID = GETNEXTEVENTID();
  EVE.COMPANYID = companyId;
  EVE.DATE = date;
  EVE.USER = USERLOGNAME2.clip();
  EVE.DESCRIPTION = std::string(description);
  EVE.NOTE = std::string(note);
  if (EVENTS.add() == 0) return true;
  rt::message("The events log entry for this form could not be added: " + EVENTS.errorText(), "Events Log",
              rt::Icon::Exclamation);
  return false;
}

void addFormEvents(const std::vector<FormEvent>& events) {
  // Return values are not checked, so every event is attempted and each failed add shows its own
  // message.
  for (const FormEvent& e : events) addFormEvent(e.companyId, e.date, e.description, e.note);
}

}  // namespace tq::forms2009
