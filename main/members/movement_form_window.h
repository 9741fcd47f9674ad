#pragma once
// UpdateMovements: the share transaction form "Share Transaction", one share
// movement of the member in the MEMBERS buffer (person in PERSON, company in
// COMPANY). GLOBALREQUEST 1 insert (the movement is added at once under the
// next identifier and removed again when cancelled), 2 change, 3 delete
// (no window), 6 view; GLOBALRESPONSE 1 saved or deleted, else 2. A transfer
// keeps its other side in the other member's folio, written together with it.
namespace tq {

void UpdateMovements();

}  // namespace tq
