#pragma once
// UpdateEFLog_Header: the form "Efiling Instruction" of one e-filing log
// header (GLOBALREQUEST 2 change, 3 delete), where only the "Resolved" and
// "Hidden" marks and the notes can be changed; it checks the client's
// Consentry PDF and re-sends the authority request (ResendAuthorityRequest).
namespace tq {

void UpdateEFLog_Header();
void ResendAuthorityRequest();

}  // namespace tq
