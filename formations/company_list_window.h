#pragma once
// CompanyList: the list of instructions "List of Previous e-Corpation
// Instructions". One per process: a second start brings the open one
// forward. Runs the firm set-up each time it opens and closes again when the
// firm's name or account number is still missing.
namespace tq::ecorp {

void CompanyList();

}  // namespace tq::ecorp
