#pragma once
// ADDARFILINGACTIONS: keeps the annual-return reminders in step with each
// company's next made-up date and removes reminders whose company has gone.
// The calling thread has EF_LOG_HEADER open (for the authority check).
namespace tq {

namespace colist {
struct Companies;
}

void ADDARFILINGACTIONS();
// The same over the companies already read (the Company List's recount reads
// them once for its counts and the reminders).
void ADDARFILINGACTIONS(const colist::Companies& companies);

}  // namespace tq
