#pragma once
// BrowseSignificantHoldings: the window "Significant Shareholders" of the
// company in COID, on the company form's thread.
namespace tq {

void BrowseSignificantHoldings();

}  // namespace tq
