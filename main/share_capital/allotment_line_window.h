#pragma once
// UpdateShareTypeAllotment: "Update Records...", the details of non-cash
// consideration of the allotment line in the SHARETYPEALLOTMENTS buffer,
// called on the return-of-allotments window's thread with the request in
// GLOBALREQUEST (2 change, 6 view; inserts and deletes are refused). Answers
// in GLOBALRESPONSE: 1 when saved or left unchanged, 2 when cancelled.
namespace tq {

void UpdateShareTypeAllotment();

}  // namespace tq
