#pragma once
// UpdateCompany: the company form "Combined Register". The caller sets
// GLOBALREQUEST (1 insert, 2 change, 3 delete, 6 view) and, except for an
// insert, puts the company in the thread's COMPANY buffer; on return
// GLOBALRESPONSE is 1 when the request was completed and 2 otherwise, and the
// buffer holds the record as the form left it.
namespace tq {

void UpdateCompany();

}  // namespace tq
