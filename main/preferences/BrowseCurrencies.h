#pragma once
// The practice's currency codes: the list "Browse the Currency File"
// (BrowseCurrencies) and the form of one currency (UpdateCurrency, which
// takes its request from GLOBALREQUEST and the thread's CURRENCY buffer).
namespace tq {

void BrowseCurrencies();
void UpdateCurrency();

}  // namespace tq
