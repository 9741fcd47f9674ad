#pragma once
// The steps that the annual return's window and drivers share: reading the
// company and its presenter, the presenter globals of the printed forms, the
// presenter contact box, the register locations, the company's long name,
// joining part files and moving the company's return dates on.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tq::annual_return {

// COID as a number.
int32_t currentCompanyId();
// Reads the company `id` into COMPANY (cleared when missing) and its presenter
// into PRESENTERS (cleared when missing). False when the company is missing.
bool readCompanyAndPresenter(int32_t id);
// EFILE_REF, EFILE_EMAIL, EFILE_FIRMNAME, EFILE_PIN, GLO:PRESENTERID, LOGOFILE
// and PRESENTER_EMAILFOOTER from the PRESENTERS buffer.
void setPresenterGlobals();
// EFILE_CAC, EFILE_TAGACCEPTED, EFILE_CONUMBER, EFILE_CONAME and the
// registered office EFILE_ADD1-5, EFILE_ADDCOUNTRY from the COMPANY buffer,
// which the work record of a return is written from.
void setCompanyGlobals();
// ARCONTACT1 to ARCONTACT3, ARTEL, ARDX and ARDXEXCH from the PRESENTERS buffer.
void fillPresenterContact();
// ROM1-5, ROD1-5, ACCOUNTSDISPENSE and AGMDISPENSE from the company's
// REGISTERS record (blank when it has none); leaves the record in REG.
void readRegisterLocations(int32_t companyId);
// The company's long name when it has one, else COM:NAME.
std::string fullCompanyName();

// Joins the existing `files` in order into `output`. With `stopAtFailure` the
// first part that cannot be read or joined ends the join and nothing is
// written; else such a part is left out. The document information is
// `title` (and `subject` when given); author and creator GLO:PRODUCTNAME.
// True when `output` was written.
bool joinParts(const std::vector<std::string>& files, const std::string& output, bool stopAtFailure,
               const std::string& title, const std::string& subject);

// Moves the company's annual-return dates on after a return made up to
// `returnDate` (re-reading the company COID first) and tells the user: the
// new dates, or the file-error warning when the record could not be saved.
// True when saved.
bool moveCompanyDates(int32_t returnDate, int32_t nextReturnDate, bool fullListOnPaper);

// What tests replace: the print options of a finished set or print-out.
struct Hooks {
  std::function<void(int32_t companyId, uint8_t defaultNoSave)> printOptions;
};
Hooks& hooks();

}  // namespace tq::annual_return
