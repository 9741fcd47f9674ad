#pragma once
// The register entries printed on demand from the officer and member forms:
// one officer's entry in the register of directors and secretaries (DIRID),
// the schedule of that director's interests in shares, and one member's
// entry in the register of members (MEMCOID). Each refuses a record still
// being added (INSERTMODE 1) with "Save Record First".
namespace tq {

void PRINT_REG_DIR_SINGLE();
void PRINT_SINGLE_DIR_INT();
void PRINT_SINGLE_REG_MEMB();

}  // namespace tq
