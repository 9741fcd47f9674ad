#pragma once
// SyncNow: one synchronisation run, the incoming pass then the outgoing pass
// as switched on. A run asked for while another is in progress is dropped;
// the application frame (thread 1) is told when a run starts and ends.
namespace tq {

void SyncNow();

}  // namespace tq
