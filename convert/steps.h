#pragma once
// The conversion steps built in this program, each a ConversionStep (see
// conversion_step.h) over one table, called by the chain in its fixed order.
namespace tq::convert {

void UpdatePersonRecords();
void CheckMembers();
void ConvertShareTypes();
void CorrectCompanyIds();
void CheckShareTransactions();
void TidyPersonDetails();  // "Checking Person details": reserved fields, references, filed-as names
void CheckDirectorDetails();
void CheckMemberDetails();
void CheckFilingActionReminders();
void VerifyTransfers();
void ConvertPresenters();
void UpdateEfilingLogHeaders();
void UpdateEfilingLogTransactions();
void CheckPersonUniqueIDs();
void CheckDirectorUniqueIDs();
void CheckMemberUniqueIDs();
void CheckFilingActionForms();
void ProcessReportEventLog();
void CreateFilingActions();
void CheckFilingActionDates();
void UpdateLocationOfRegisters();
void FindPairsOfTransfers();
void ConvertQuarlowDescriptions();
void CreateMovementForm42Data();
void UpdateMovementForm42Data();
// Sets the next formation officer and dividend identifiers (before row 2).
void SetNextIdentifiers();
void ConvertEcorpationDirectorIds();
void ConvertDividendIds();
void ConvertMinutes();
void ConvertStandardMinutes();
void ConvertOtherDirectorships();
void ConvertDividendWaivers();
void ConvertMembersWaiverPercent();
void ConvertDirectors();
void ConvertMembers();
void CleanUpOtherDirectorships();
void ConvertDirectorsInterests();
void AddOwnSharesInterests();
void MarkPossibleDuplicatePersons();  // "Checking Person details" of folders before 9.00.800

}  // namespace tq::convert
