#pragma once
// BrowsePersonMergeLog: the read-only window "Person Merge Log" over the
// rows the data conversion wrote when it joined older records to persons.
namespace tq {
void BrowsePersonMergeLog();
enum MergeLogControl : int { ML_SHEET = 1, ML_TAB_ADDED, ML_TAB_SURNAME, ML_TAB_ADDRESS, ML_TAB_POSTCODE, ML_LIST, ML_CLOSE };
}  // namespace tq
