#pragma once
// AssignEFLTRAN_ParentIDs: the start-up repair of the e-filing log that
// detaches transactions whose instruction header no longer exists, under a
// "Processing Records" progress window that cannot be cancelled.
namespace tq {

void AssignEFLTRAN_ParentIDs();

}  // namespace tq
