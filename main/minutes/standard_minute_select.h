#pragma once
// stdminute_get: "Select Standard Minute" hands back in MIN_NARRATIVE the
// chosen standard minute as rich text, headed by the company's name and number
// between the markers "[START]" and "[END]" and, on request, by the officers
// present as at TO_DATE; enter_date: the small window "Enter Date" for TO_DATE.
namespace tq {

void stdminute_get();
void enter_date();

namespace minutes {
enum SelectStandardControl {
  SS_LIST_PROMPT = 1, SS_LIST, SS_PREVIEW, SS_PRESENT_PROMPT, SS_PRESENT, SS_CHANGE_DATE, SS_INSERT_PRESENT,
  SS_AS_AT_PROMPT, SS_AS_AT, SS_IMPORT, SS_CANCEL, SS_HANDBACK, ED_PROMPT, ED_DATE, ED_OK,
};
}  // namespace minutes

}  // namespace tq
