#pragma once
// PRINT_MINUTE: one minute or resolution (MIN:ID = TEMP_ID) as a PDF handed to
// the print options; the narrative is printed as rich text across pages.
namespace tq {

void PRINT_MINUTE();

}  // namespace tq
