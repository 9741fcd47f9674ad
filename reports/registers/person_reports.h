#pragma once
// The reports about persons kept once across all companies: one person's
// details with their appointments, outside directorships and memberships;
// the list of all persons (or the possible duplicates) with ticks for
// director, secretary and member; and the account of a merge of two persons.
#include <string_view>

namespace tq {

// `personId`: the person's identifier in digits.
void REPORTPERSONDETAIL(std::string_view personId);
void REPORTPERSON();
// `narrative`: the merge window's account (its first 100000 characters print).
void PRINTMERGENARRATIVE(std::string_view narrative);

}  // namespace tq
