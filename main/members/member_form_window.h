#pragma once
// UpdateMembers: the member form "Update Member", one member of one company.
// GLOBALREQUEST 1 insert (the person is chosen first, the folio proposed), 2
// change, 3 delete (no window), 6 view; GLOBALRESPONSE 1 saved or deleted,
// else 2. The MEMBERS buffer holds the member (for an insert: cleared, with
// MEM:COMPANYID set), PERSON its person, COMPANY its company; COID the company.
namespace tq {

void UpdateMembers();

}  // namespace tq
