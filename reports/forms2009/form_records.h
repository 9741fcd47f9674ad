#pragma once
// The related records of a printed form and what every form does with them:
// the company, person and presenter looked up (a missing one leaves a clear
// buffer), the presenter block blanked when it is not to be printed, the
// logo chosen, and the event row of the officer forms.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::forms2009 {

// Reads COMPANY by its identifier, PERSON by its identifier and PRESENTERS by
// COM:PRESENTER_ID; each buffer is cleared when its record is missing.
void lookUpCompany(int32_t companyId);
void lookUpPerson(int32_t personId);
void lookUpPresenter();

// The logo of the form ("logo.gif", or the presenter's logo file), then the
// presenter block blanked in the buffer unless PRESENTER_FLAG is 1.
std::string logoAndPresenterRule(uint8_t presenterFlag);
// The presenter block blanked in the buffer unless `presenterFlag` is 1.
void presenterRule(uint8_t presenterFlag);

// Adds an EVENTS row (a plain add): id from GETNEXTEVENTID, company, date,
// user line, description and note; false when the add failed.
bool addFormEvent(int32_t companyId, int32_t date, std::string_view description, std::string_view note);

// An event row a form adds once it has printed, and adding them in turn.
struct FormEvent {
  int32_t companyId = 0, date = 0;
  std::string description, note;
};
void addFormEvents(const std::vector<FormEvent>& events);

}  // namespace tq::forms2009
