#pragma once
// ReceiveEfileEmails: empties a presenter's mailbox once per send and receive
// cycle. Each message is classified (client reply to a Consentry request,
// Companies House answer, or other), its effects are written to the e-filing
// log in one transaction, and only then is it deleted from the server; a
// message whose writes failed stays there for the next cycle. Acknowledgements
// to clients are only queued. 1 when the mailbox was read to its end, or
// when no incoming server is set and nothing is tried.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/efiling_log/ef_log_header.h"

namespace tq {

uint8_t ReceiveEfileEmails(std::string_view presenterId, std::string_view user, std::string_view password,
                           std::string_view server, int32_t port, uint8_t ssl);

namespace efiling {

// Releases an instruction for filing once authorised: "Not Submitted", the
// next envelope number, and its stored form body made the finished submission
// (GovTalk envelope, or the e-mail filing header and trailer); the presenter
// in the thread's buffer. The new gateway transaction identifier, blank for
// e-mail. False when no envelope number could be taken.
bool releaseInstruction(EF_LOG_HEADER_RECORD& h, std::string& transactionId);

// Applies one raw message to the log; true when its rows were committed.
bool applyReceivedMessage(std::string_view raw);

// Makes every following write of applyReceivedMessage fail (a storage fault),
// for the tests of what stays on the server.
void failReceivedMessageWrites(bool fail);

}  // namespace efiling

}  // namespace tq
