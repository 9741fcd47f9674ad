#pragma once
// UpdateSearch: the company-search order form, on the list's thread with the
// order in the ALIAS_ECORPATION buffer and the request in GLOBALREQUEST
// (1 new search, 2 view an earlier order, 3 delete it). GLOBALRESPONSE is 1
// after a deletion and 2 otherwise.
namespace tq::ecorp {

void UpdateSearch();

}  // namespace tq::ecorp
