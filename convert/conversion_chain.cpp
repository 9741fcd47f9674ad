/*
 * Holds the conversion steps as one ordered table and decides, from the folder's old data version,
 * which of them run. rowRuns applies a row's gate and lower bound. missingSteps lists the rows
 * that would run but have no function in this program, and runConversionChain calls the functions
 * of the rows that run, in table order. A row with gate -1 never runs, so its missing function is
 * never reported.
 */
#include "convert/conversion_chain.h"

#include "convert/body_text_repair.h"
#include "convert/conversion_step.h"
#include "convert/steps.h"

namespace tq::convert {

const std::vector<ChainRow>& conversionChain() {
  // Row 38 runs only for old versions from 1200000 up to just below 1202150; every other row has
  // no lower bound.
  static const std::vector<ChainRow> rows = {
      {1, 1302000, 0, "UpdatePersonRecords", UpdatePersonRecords},
      {2, 825704, 0, "ConvertEcorpationDirectorIds", ConvertEcorpationDirectorIds},
      {3, 903001, 0, "CheckMembers", CheckMembers},
      {4, 0, 0, "ConvertShareTypes", ConvertShareTypes},
      {5, 825704, 0, "ConvertDividendIds", ConvertDividendIds},
      {6, 825704, 0, "ConvertMinutes", ConvertMinutes},
      {7, 825704, 0, "ConvertStandardMinutes", ConvertStandardMinutes},
      {8, 825704, 0, "ConvertOtherDirectorships", ConvertOtherDirectorships},
      {9, 825704, 0, "ConvertDividendWaivers", ConvertDividendWaivers},
      {10, 825704, 0, "ConvertMembersWaiverPercent", ConvertMembersWaiverPercent},
      {11, 0, 0, "CorrectCompanyIds", CorrectCompanyIds},
      {12, 901103, 0, "ConvertQuarlowDescriptions", ConvertQuarlowDescriptions},
      {13, 900800, 0, "ConvertDirectors", ConvertDirectors},
      {14, 900800, 0, "ConvertMembers", ConvertMembers},
      {15, 900800, 0, "CleanUpOtherDirectorships", CleanUpOtherDirectorships},
      {16, 1501001, 0, "CheckShareTransactions", CheckShareTransactions},
      {17, 900800, 0, "ConvertDirectorsInterests", ConvertDirectorsInterests},
      {18, 900800, 0, "AddOwnSharesInterests", AddOwnSharesInterests},
      {19, 0, 0, "CheckPersonDetails", TidyPersonDetails},
      {20, 0, 0, "CheckDirectorDetails", CheckDirectorDetails},
      {21, 0, 0, "CheckMemberDetails", CheckMemberDetails},
      {22, 1501070, 0, "CheckFilingActionReminders", CheckFilingActionReminders},
      {23, 900800, 0, "MarkPossibleDuplicatePersons", MarkPossibleDuplicatePersons},
      {24, 900800, 0, "FindPairsOfTransfers", FindPairsOfTransfers},
      {25, 1201080, 0, "VerifyTransfers", VerifyTransfers},
      {26, 900800, 0, "CreateMovementForm42Data", CreateMovementForm42Data},
      {27, 902008, 0, "UpdateMovementForm42Data", UpdateMovementForm42Data},
      {28, 0, 0, "ConvertPresenters", ConvertPresenters},
      {29, 0, 0, "UpdateEfilingLogHeaders", UpdateEfilingLogHeaders},
      {30, 1402110, 0, "UpdateEfilingLogTransactions", UpdateEfilingLogTransactions},
      {31, 0, 0, "RepairEFLogBodyTexts", RepairEFLogBodyTexts},
      {32, 1202000, 0, "CheckPersonUniqueIDs", CheckPersonUniqueIDs},
      {33, 1202000, 0, "CheckDirectorUniqueIDs", CheckDirectorUniqueIDs},
      {34, 0, 0, "CheckMemberUniqueIDs", CheckMemberUniqueIDs},
      {35, -1, 0, "CheckEfilingLogTransactions", nullptr},
      {36, -1, 0, "CheckEfilingLogCompanyNames", nullptr},
      {37, 1202050, 0, "CreateFilingActions", CreateFilingActions},
      {38, 1202150, 1200000, "CheckFilingActionDates", CheckFilingActionDates},
      {39, 1401080, 0, "CheckFilingActionForms", CheckFilingActionForms},
      {40, 1302000, 0, "UpdateLocationOfRegisters", UpdateLocationOfRegisters},
      {41, 1402110, 0, "ProcessReportEventLog", ProcessReportEventLog},
  };
  return rows;
}

// Traced: with gate 825704 and lower bound 0, version 900800 is skipped and version 0 runs; with
// gate 0, every version at or above `from` runs.
bool rowRuns(const ChainRow& row, int32_t oldVersion) {
  if (row.gate < 0) return false;
  if (row.gate > 0 && oldVersion >= row.gate) return false;
  return oldVersion >= row.from;
}

std::vector<std::string> missingSteps(int32_t oldVersion) {
  std::vector<std::string> missing;
  for (const ChainRow& row : conversionChain())
    if (rowRuns(row, oldVersion) && !row.run) missing.push_back(row.name);
  return missing;
}

void runConversionChain() {
  for (const ChainRow& row : conversionChain()) {
    // SetNextIdentifiers runs just before row 2 whether or not that row runs, so it always comes
    // after row 1 and before any later step.
    if (row.number == 2) SetNextIdentifiers();
    // The version is read afresh for each row, and a row that runs but has no function is passed
    // over here; missingSteps is where such a folder is caught.
    if (rowRuns(row, OldDataVersion()) && row.run) row.run();
  }
}

}  // namespace tq::convert
