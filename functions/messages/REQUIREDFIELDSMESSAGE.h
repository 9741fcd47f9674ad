#pragma once
// REQUIREDFIELDSMESSAGE: the message shown when a record cannot be saved
// because compulsory fields are empty.
namespace tq {

void REQUIREDFIELDSMESSAGE();

}  // namespace tq
