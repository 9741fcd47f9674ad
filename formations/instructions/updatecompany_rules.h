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
#include "runtime/ui/types.h"

namespace tq::ef {

struct OfficerCounts {
  int directors = 0, secretaries = 0, members = 0, chairmen = 0;
  int32_t shares = 0, sharesB = 0;
  int officers = 0;         // directors or secretaries
  int soleDirectors = 0;    // directors who are not secretaries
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

// The officers list's rows: the authentication data still needed (when the
// practice supplies it), surname, forenames, the four roles and the shares.
std::vector<rt::ui::Row> officerListRows(const std::vector<EFDIRECTORS_RECORD>& rows, bool padSupply,
                                         int16_t subscriberType);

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
  // An instruction of the earlier generation (before October 2009): its steps
  // also need the authorised share capital, at least as many shares
  // authorised as subscribed, and a director who is not the secretary.
  bool earlier = false;
  bool abShares = false;         // the articles in use have "A" and "B" shares
};

struct StepState {
  bool tab2 = false, tab3 = false, extras = false, next1 = false, next2 = false, submit = false;
  int totSec2 = 0;
  std::string promptName, nominal, padMessage;
};

StepState stepState(const StepInput& in);

// The earlier generation's sole-director rule: true (the instruction is not
// complete) while no director is other than a secretary and the secretaries,
// the agent counted, are no more than the directors.
bool soleDirectorMissing(const OfficerCounts& c, int totSec2);

// The agent's office (ecorp.ini, section "Brackwater", "Office 1" to "Office
// 5") as the registered office while the agent is the secretary; once it is
// not, an office that still holds that address is cleared. True while the
// office is the agent's and may not be changed.
bool agentOfficeRule(ECORPATION_RECORD& o);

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
