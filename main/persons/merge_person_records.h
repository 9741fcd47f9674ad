#pragma once
// MergePersonRecords: the window "Merge Person Records" that merges the
// person `remove` (highlighted in the people list) into a person chosen to
// keep. Answers GLOBALRESPONSE 2 always; a completed merge sets
// GLO:MERGEPERSONFLAG.
#include <cstdint>

namespace tq {
void MergePersonRecords(int32_t remove);
enum MergePersonControl : int {
  MERGE_HEADING_DELETE = 1, MERGE_HEADING_KEEP, MERGE_PROMPT,   // MERGE_PROMPT + i: label of pair i
  MERGE_DELETE = MERGE_PROMPT + 14,                               // MERGE_DELETE + i: value to delete
  MERGE_KEEP = MERGE_DELETE + 14,                                 // MERGE_KEEP + i: value to keep
  MERGE_NARRATIVE = MERGE_KEEP + 14, MERGE_NOTE, MERGE_BUTTON, MERGE_CANCEL, MERGE_SELECT, MERGE_PRINT,
};
}  // namespace tq
