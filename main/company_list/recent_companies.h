#pragma once
// The recently viewed companies: GLO:RECENTCOMPANYQ (most recent first) and
// its copy in tessalon.ini, section "Recent Companies", entries "01" to "10".
// Each holds the queue's lock while it works, as the recount thread cleans
// the queue while the list's thread shows it.
namespace tq {

// Empties the queue, reads the ten entries (blank ones are passed over) and cleans it.
void LoadRecentCompanies();
// Drops every name that is no longer exactly the name of a company (found by
// ALIAS_COMPANY's name key; the caller has COMPANY open), then keeps the first ten.
void CleanRecentCompanies();
// Puts the company in the thread's COMPANY buffer at the top (its name,
// clipped), dropping the row that held the same name; the company form calls
// it by name each time it ends, unless it was opened to delete.
void AddRecentCompany();
// Writes the ten entries empty, then the first ten names.
void SaveRecentCompanies();

}  // namespace tq
