#pragma once
// query: one company's details, its directors and secretaries in office at a
// query date, and each director's interest in the company's shares at four
// dates, into company.csv, directors.csv and secretaries.csv.
namespace exports {

// The whole run from the command line; the exit code.
int QueryCompanyOfficers();

}  // namespace exports
