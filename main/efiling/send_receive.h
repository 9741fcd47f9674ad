#pragma once
// EfileServerSendReceive: one pass of everything the practice's e-filing has
// waiting: each XML presenter account's mailbox and submission statuses, every
// "Not Submitted" instruction (posted to the gateway or e-mailed), then the
// queued e-mails to clients. One pass per process at a time; between
// workstations sharing the data folder a lock file keeps two passes apart, so
// no instruction is posted twice.
#include <string_view>

namespace tq {

// `mode` "ShowErrors": a failed pass ends with a message.
void EfileServerSendReceive(std::string_view mode = {});

namespace efiling {

// The lock file in the data folder that one workstation holds while its pass runs.
std::string sendReceiveLockPath();

}  // namespace efiling

}  // namespace tq
