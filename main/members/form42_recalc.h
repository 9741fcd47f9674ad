#pragma once
// Create_MovForm42Info: decides again, over many movements, whether Form 42
// applies (recalculation), or marks the applying movements of one share
// class after its type of securities changed (reclassification), with the
// "Processing Records" window. The movements are read first and written
// afterwards; a write that fails is counted and told at the end.
#include <cstdint>

namespace tq {

// `shareClass` 0 recalculates; `allClasses` 1 every class, 0 only
// `shareClass`; `person` 0 every member, else only that person's members.
// GLOBALRESPONSE: 1 when at least one movement was visited, else 2.
void Create_MovForm42Info(int32_t shareClass, uint8_t allClasses, int32_t person);

namespace members {

// True when person `personId` is an officer of company `companyId` on `date`
// (DIRECTORS open).
bool officerOn(int32_t companyId, int32_t personId, int32_t date);

struct Form42RunResult {
  long visited = 0, written = 0, failed = 0;
  int firstError = 0;
};
// The run without its window (MOVEMENTS, MEMBERS, SHARETYPES, DIRECTORS open).
Form42RunResult recalculateForm42(int32_t shareClass, uint8_t allClasses, int32_t person);

}  // namespace members
}  // namespace tq
