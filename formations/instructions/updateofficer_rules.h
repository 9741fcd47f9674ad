#pragma once
// The rules of the proposed officer and member form that need no window: the
// person-or-corporate layout, the EEA rule, the roles, the subscriber shares
// and the storage of a row with its other directorships.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/tables/formation/efdirectors.h"

namespace tq::ef {

// Clears what does not belong to a corporate body or a person; returns
// whether the service address is asked for.
bool applyPersonOrCorporate(EFDIRECTORS_RECORD& d);
// A corporate body within the EEA has no governing law or legal form.
void applyEea(EFDIRECTORS_RECORD& d);
// A non-director is no chairman; a non-member has no shares or joint member.
void applyRoles(EFDIRECTORS_RECORD& d);

struct SharesState {
  bool aShown = false, bShown = false, okEnabled = true;
  std::string aPrompt, message;
};
// Clears the counts the company has no use for and says whether the row may be saved.
SharesState applyShares(EFDIRECTORS_RECORD& d, bool guarantee, bool abShares);

// The countries of the country table in display order: code and name.
std::vector<std::pair<std::string, std::string>> countryList();
// The name of the country with this code; blank when there is none.
std::string countryName(const std::string& code);

// The country names follow the codes (a code "OTHER" keeps the name typed),
// then the service address follows its option: cleared for a row that is
// neither director nor secretary, or is a corporate body, and for the options
// 1 and 2; option 3 with no country takes "GBR", "United Kingdom".
void applyAddresses(EFDIRECTORS_RECORD& d);

// The question asked before saving a member's shares; blank when none.
std::string sharesQuestion(const EFDIRECTORS_RECORD& d);

// Adds `d` as a new row with the next identifier (the highest plus one),
// taken in the adding transaction and taken again on a clash. 0 when it
// could not be added (`error` says why).
int32_t addNewOfficer(EFDIRECTORS_RECORD& d, std::string& error);

// Removes the row with this identifier and its other directorships in one
// transaction. False with `error` on failure (nothing removed).
bool removeOfficer(int32_t id, std::string& error);

// Writes the thread's EFD buffer over the stored row unless another station
// changed it since it was read: 0 written, 1 error, 2 changed by another
// station (the buffer then holds the stored row). A row this form created
// (`fresh`) is written over without that test.
int updateOfficer(std::string& error, bool fresh = false);

}  // namespace tq::ef
