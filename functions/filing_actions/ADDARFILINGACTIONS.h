#pragma once
// ADDARFILINGACTIONS: keeps the annual-return reminders in step with each
// company's next made-up date and removes reminders whose company has gone.
// The calling thread has EF_LOG_HEADER open (for the authority check).
namespace tq {

void ADDARFILINGACTIONS();

}  // namespace tq
