#pragma once
// The rules of the formation instruction form that need no window: the
// counts of the instruction's officers, which steps may be entered, the
// status lines, the contact details an extra needs and the submit button.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efprice.h"

namespace tq::ef {

struct OfficerCounts {
  int directors = 0, secretaries = 0, members = 0, chairmen = 0;
  int32_t shares = 0, sharesB = 0;
  int officers = 0;         // directors or secretaries
  int rows = 0;             // every row
  int authenticated = 0;    // sum of EFD:PAD_ERROR
  bool readFailed = false;
};

// The EFDIRECTORS rows whose company name equals `name` without regard to
// case, by surname and forenames; `failed` when they could not be read whole.
std::vector<EFDIRECTORS_RECORD> instructionOfficers(const std::string& name, bool& failed);

// The counts over those rows.
OfficerCounts countOfficers(const std::vector<EFDIRECTORS_RECORD>& rows);
OfficerCounts countOfficers(const std::string& name);

// True when the practice supplies authentication data and it is not complete
// for every officer (for a client subscriber: every row).
bool authenticationIncomplete(const OfficerCounts& c, bool padSupply, int16_t subscriberType);

struct StepInput {
  const ECORPATION_RECORD* o = nullptr;
  const ARTICLES_RECORD* articles = nullptr;
  OfficerCounts counts;
  int32_t today = 0;
  bool guarantee = false;        // the articles or the own-articles box say guarantee
  bool rtm = false;              // the articles need a property address
  bool nameChangedUnsaved = false;
  bool nameTaken = false;        // another instruction has the first-choice name
  bool contactNeeded = false;    // an extra ordered needs contact details
  std::string contactName, contactTel, contactEmail, replyEmail;
};

struct StepState {
  bool tab2 = false, tab3 = false, extras = false, next1 = false, next2 = false, submit = false;
  int totSec2 = 0;
  std::string promptName, nominal, padMessage;
};

StepState stepState(const StepInput& in);

// The extras ordered that need contact details.
bool contactNeeded(const EFPRICE_RECORD& m, const std::array<int16_t, 10>& extras);

// True when an instruction other than the one named `own` (blank for a new
// one) already has `name` as its first-choice name.
bool nameTaken(const std::string& name, const std::string& own);

// The row (1-based) the officer list's highlight moves to when `typed` is
// typed on it: the next surname starting with it after the highlighted row
// when that row starts with it too, else the first; 0 when none does.
int locateSurname(const std::vector<std::string>& surnames, int highlighted, const std::string& typed);

// The message when the first-choice name is already taken.
std::string nameTakenMessage(const std::string& name);

}  // namespace tq::ef
