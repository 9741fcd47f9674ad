/*
 * Turns one X-macro list, TQ_PROCEDURE_NAMES, into one typed constant per procedure.
 * procedure_names.cpp expands the same list again into the array behind procedureNames() and
 * findProcedureName(), so the constants and the array always hold the same names in the same
 * order. A ProcedureName wraps only a string_view of its stringized identifier, which makes the
 * constants compile-time values. callProcedure and startProcedure turn them into a registry lookup
 * through the conversion to std::string_view. A name must appear only once in the list, because a
 * repeat defines the same constant twice and does not compile.
 */
#pragma once
// The name of every procedure that is called or started by name, one
// constant each: tq::proc::UpdateCompany. callProcedure and startProcedure
// take only a ProcedureName, so a caller cannot mistype a name; a test checks
// that an area of the programs registers every name here.
//
// Adding a call by name: add the name to TQ_PROCEDURE_NAMES and register the
// procedure in the area that holds it.
#include <span>
#include <string_view>

namespace tq {

// A procedure's name as a distinct type. It holds the text and nothing else, so a copy is cheap;
// callProcedure and operator== below take it by value.
class ProcedureName {
 public:
  // explicit stops a bare string from becoming a ProcedureName where a function asks for one. So
  // callProcedure("UpdateCompany") does not compile, and callers must use proc::UpdateCompany. The
  // view must outlive the object, which holds for the string literals the constants are built
  // from.
  constexpr explicit ProcedureName(std::string_view name) : name_(name) {}
  // The bare text, which findProcedureName compares with a name read from a record.
  constexpr std::string_view view() const { return name_; }
  // Implicit, so a ProcedureName can go wherever a std::string_view is taken. This is how
  // procedures.cpp passes the name to its registry lookup, with no call to view().
  constexpr operator std::string_view() const { return name_; }
  // Two names are equal when their texts match character for character. Case counts, so
  // proc::UpdateCompany and proc::updatecompany, which are both in the list, are not equal.
  friend constexpr bool operator==(ProcedureName a, ProcedureName b) { return a.name_ == b.name_; }

 private:
  // For the constants, this points at the literal that #name makes below, which lasts for the
  // whole program; no text is copied.
  std::string_view name_;
};

// clang-format off
#define TQ_PROCEDURE_NAMES(X) \
  X(ACTIONREPORT) X(About_Tessaly) X(BrowseData_Version) X(ActionFilters) X(ActionListExport) \
  X(AddRecentCompany) X(ArchiveScans) X(AutoAcceptForm42) X(AutoCheckForUpdates) X(AutoShareCertScreen) \
  X(BrowseCurrencies) X(BrowseDoctype) X(BrowseFilingAction) X(BrowsePerson) X(BrowseSignificantHoldings) \
  X(CHDataCheckAll) X(CHData_XML) X(CHData_XML_pre2009) X(CHFilingHistory) X(CHLiveDataCheck) \
  X(CheckForUpdates) X(CheckNetTransfers) X(CleanRecentCompanies) X(CompanyAuthCode) X(CompanyPasswordOptions) \
  X(Company_List) X(ContactInformation) X(CountCompanyList) X(CrossCheckDirInt) X(DATAUSAGEREPORT) \
  X(DateCriteria) X(Dividends_prev_saved) X(DuplicatePersonRecords) X(EF_ViewEFLog) X(EmailDirectorsMembers) \
  X(Events_log) X(FORM42COMBINEDREPORT) X(FORM_AD01) X(FORM_AD02) X(FORM_LLAD01) X(FORM_LLAD02) \
  X(ImportCHCompany) X(LoadDateCriteria) X(LocationOfRegisters) X(Mailmerge) X(Minute_list) \
  X(MinutesWizardText) X(MoskinCompanyImport) X(Multi287) X(PRINTALLDIRECTORS) X(PRINTALLMEMBERS) \
  X(PRINTARCHIVEDCOMPANIES) X(PRINTDORMANTCOMPANIES) X(PRINT_COMPANIESBYACCDATE) X(PRINT_COMPANIESBYARDATE) \
  X(PRINT_COMPANIESBYCLIENTREF) X(PRINT_COMPANIESBYNAME_SELECTED) X(PRINT_COMPANIESBYYEAREND) \
  X(PRINT_DIRECTORS_LABELS) X(PRINT_DIRECTOR_ADDRESS_SHEETS) X(PRINT_LIST_COMPANIES) X(PRINT_MEMBERS_LABELS) \
  X(PRINT_MEMBER_ADDRESSES) X(PRINT_MEMBER_ADDRESSSHEETS) X(PRINT_OTHER_DIRECTORSHPS) \
  X(PRINT_REG_OFFICE_AT_PRESENTER) X(PRINT_REG_OFF_AT_PR_SINGLE) X(PRINT_SCANNED_DOCS) \
  X(PRINT_SHARECERTLOG_COMPANY) X(PreferencesWindow) X(PresenterList) X(PrintRegisters) X(REPORTMENU) \
  X(Reorganisation_Wizard) X(ScannedDocument) X(SelectYearEnd) X(SendCACEmail) X(SendEfileEmail) X(ShowCHError) \
  X(ShowHelpContents) X(ShowServiceMessages) X(StandardMinList) X(StatFormsSelect_Company) X(SyncIn) X(SyncNow) \
  X(TradeClassifications) X(UpdateCertlog) X(UpdateCompany) X(UpdateDebenture) X(UpdateDirectors) \
  X(UpdateEvent) X(UpdateMembers) X(UpdateMortgage) X(UpdatePerson) X(UpdatePresenter) X(UpdateShareTypes) \
  X(VIEWLOG) X(ValidateOtherDirectorships) X(ViewTQLog) X(ds_SecwinMessage) X(ds_SetAccess) X(email_tpsfiles) \
  X(otherfiles) X(Create_MovForm42Info) X(PRINTAGEEXCEPTION) X(PRINTEVENT_SINGLE) X(PRINTMERGENARRATIVE) \
  X(PRINT_EVENTSLOG) X(PersonsMailmergeExport) X(REPORTFILINGACTION) X(REPORTPERSON) X(REPORTPERSONDETAIL) \
  X(SelectPerson) X(ShowHelp) X(UpdateOtherDirectorships) X(Screen_DirChange) X(Screen_288c) \
  X(RequestPersonalAuthData) X(PRINT_REGISTER_COVER) X(PRINT_REGISTER_CONTENTS) X(PRINT_REGISTER_DIVIDER_1) \
  X(PRINT_REGISTER_DIVIDER_2) X(PRINT_REGISTER_DIVIDER_3) X(PRINT_REGISTER_DIVIDER_4) \
  X(PRINT_REGISTER_DIVIDER_5) X(PRINT_REGISTER_DIVIDER_6) X(PRINT_REGISTER_DIVIDER_7) \
  X(PRINT_REGISTER_DIVIDER_8) X(PRINT_REGISTER_DIVIDER_9) X(PRINT_REGISTER_DIVIDER_10) \
  X(PRINT_REGISTER_DIVIDER_11) X(PRINT_REGISTER_DIVIDER_12) X(PRINT_REGISTER_D_12_NOENTRIES) \
  X(PRINT_COMPANY_INFO) X(PRINT_SHARE_TYPES) X(PRINT_DIRECTOR_CHANGES) X(PRINTREGDIRECTORS) \
  X(PRINT_DIR_INT_BALS) X(PRINT_LIST_ALLOTMNTS) X(PRINT_SHAREHOLDER_BALANCES) X(PRINT_MEMBERLIST_NOHOLDINGS) \
  X(PRINT_REG_MEMBERS) X(PRINT_DIVI_HISTORY_COMPANY_2) X(PRINT_REG_MORTG) X(PRINT_REG_DEB) \
  X(PRINT_REGISTER_MINUTES) X(POPULATESIGNIFICANTHOLDINGS) X(PRINT_SIGNIFICANTMEMBERS) X(PRINT_CERTIFICATE) \
  X(PRINT_CERT_AUTO) X(PROCESSDIVIDENDS) X(PRINT_DIVIDEND_WARRANTS) X(PRINT_DIVIDEND_WARRANTS_SMALL) \
  X(PRINT_DIVIDEND_WARRANTS_COMPOSITE) X(PRINT_DIVIDEND_LIST) X(PRINT_DEEDSOFWAIVER) \
  X(PRINT_DIVI_HISTORY_COMPANY) X(PRINT_DIVI_HISTORY_SHARETYPE) X(DIVI_DATES) X(DATERANGE_FORM42) \
  X(PRINTREORGANISATIONWIZARD) X(UpdateMovements) X(SelectMember) X(ChangeMemberFolio) \
  X(Find_next_share_number) X(Find_next_reference_number) X(CheckDirIntOwnShares) X(STOCK_TRANSFER) \
  X(Auto_print_cert_transferandAllot_window) X(ReportSelect_Mem) X(UpdateDividends) X(UpdateDivi_Waivers) \
  X(Insert_default_waivers) X(DividendsMailmergeExport) X(Dividend_Warrant_Margins) \
  X(Small_Dividend_Warrant_Margins) X(Annual_Dividend_Warrants) X(PrintshareCert) X(Cert_Font) X(ChooseBorder) \
  X(Screen_DirAppoint) X(Screen_DirTerminate) X(Efile_AP01) X(Efile_TM01) X(Efile_AP01_submit) \
  X(Efile_TM01_submit) X(ViewProblems) X(ReportSelect_Dir) X(RequestAuthority) X(ClientAuthorityNotAvailable) \
  X(FORM_AP01) X(FORM_AP02) X(FORM_AP03) X(FORM_AP04) X(FORM_LLAP01) X(FORM_LLAP02) X(FORM_TM01) X(FORM_TM02) \
  X(FORM_LLTM01) X(ArchiveEfilingLog) X(EfileServerSendReceive) X(EfilingLogReport) X(EF_PRINTEMAILSENT) \
  X(LinkToInstruction) X(ResendAuthorityRequest) X(UpdateEFLog_Header) X(UpdateEF_Log_Trans) X(ViewSRLog) \
  X(INCLUDEPRESENTERDETAILS) X(FORM_CH01) X(FORM_CH03) X(FORM_LLCH01) X(FORM_AD03) X(FORM_AD04) X(FORM_AA01) \
  X(FORM_AR01_PART1) X(FORM_AR01_PART2_SEC) X(FORM_AR01_PART2_DIR) X(FORM_AR01_PART3) X(Screen_288a) \
  X(Screen_288b) X(UpdateServiceAddress) X(UpdateDirInterest) X(Convert_DirInt) X(Create_DirInt) \
  X(PRINT_REG_DIR_SINGLE) X(PRINT_SINGLE_DIR_INT) X(PRINT_SINGLE_REG_MEMB) X(PRINTOTHERDIRLOG) X(Efile_AD01) \
  X(Efile_287) X(Efile_AA01) X(Efile_123) X(Efile_190) X(Efile_353) X(Efile_AD02) X(Efile_AD03) X(Efile_AD04) \
  X(Efile_882) X(Efile_363a) X(Efile_AR01) X(Efile_SH01) X(Efile_CH01) X(Screen_AA01) X(Screen_123) \
  X(Screen_391) X(Screen_882) X(SelectTransfer) X(ProduceAnnualReturn) X(PRINT_TEST_FORM) X(F123) X(F190) \
  X(F287) X(F318) X(F353) X(LLP190) X(LLP287) X(FORM_LLAA01) X(FORM_LLAD03) X(FORM_LLAD04) X(FORM_LLCH02) \
  X(MARGINS) X(Screen_LLP_Appoint) X(Screen_LLP_Resign) X(Screen_LLP_Chnge) X(Efile_CH01_submit) \
  X(Produce_CH0x_PDF) X(FORM_CH02) X(FORM_CH04) X(Efile_288a) X(Efile_288b) X(Efile_288c) X(Efile_288a_submit) \
  X(Efile_288b_submit) X(Efile_288c_submit) X(Produce_288c_PDF) X(FORM288A_REPORT) X(FORM288B_REPORT) \
  X(PRINT_288C_FORM) X(PRINT_288C_PERSON) X(LLP288C_PERSON) X(Screen_LLP288a) X(Screen_LLP288b) \
  X(LLP288A_REPORT) X(LLP288B_REPORT) X(LLP288C_REPORT) X(Screen_LLP288c) X(FORM_AR01_PART3_VR) \
  X(FORM_AR01_PART3X) X(FORM_SH01_PART1) X(FORM_SH01_PART2) X(FORM_SH01_PART3) X(FORM_AR01_PART4_FRONTPAGE) \
  X(FORM_AR01_PART4_PRIVATE) X(FORM_AR01_PART4_TRADEDPLC) X(FORM_AR01_PART5) X(FORM_LLAR01_PART1) \
  X(FORM_LLAR01_PART2_1) X(FORM_LLAR01_PART2_2) X(FORM_LLAR01_PART3) X(EXTRACT_363) \
  X(EXTRACT_363_MEMBERSWITHCHANGES) X(EXTRACT_363_CHANGES) X(F190_WINDOW) X(F325) X(PRINT_363) \
  X(PRINT_363_CHANGES) X(F391) X(F225) X(PRINT_SCH_TO_88_2_PDF) X(F88_2_PDF) X(LLP225) X(F363A_1_LLP_PDF) \
  X(F363A_2_LLP_PDF) X(F363A_MEMBERS_LLP_PDF) X(AnnualReturnInformation) X(BulkShareholderExport) \
  X(Merge363aParts) X(FindDirectorsandSec) X(FindLLPMembers) X(FindContinuedDirectors) X(FindShareNumbers) \
  X(extract_ef363a_sharetypes) X(Extract_ef363a_currencies) X(Extract_ef363a_members) \
  X(Extract_ef363a_movements) X(UnfiledOfficerChanges) X(Efile_363a_Submit) X(Efile363aDataPDF) X(F363A_1_PDF) \
  X(F363A_2_PDF) X(F363A_3_PDF) X(F363A_4_PDF) X(F363A_DIRCONT_PDF) X(F363A_SECRETARIESCONT_PDF) \
  X(F363A_1_NEW_PDF) X(F363A_2_NEW_PDF) X(F363A_3_NEW_PDF) X(F363A_4_NEW_PDF) X(F363A_DIRCONT_NEW_PDF) \
  X(F363A_SECRETARIESCONT_NEW_PDF) X(F363A_ISSUEDSHARES_PDF) X(UpdateMinutes) X(UpdateStdmin) X(PRINT_MINUTE) \
  X(Minutes_Wizard) X(Minutes_Wizard_AGM) X(stdminute_get) X(GetDirector_member_details) \
  X(ImportShareTransactions) X(ImportShareTransactionsFormat) X(SelectTradeClassification) \
  X(UpdateShareTypeAllotment) X(updatecompany) X(updatecompany_old) X(InstructionReport) X(Efile882DataPDF)
// clang-format on

namespace proc {
// Each X(NAME) becomes inline constexpr ProcedureName NAME{"NAME"}. Stringizing makes the text
// exactly equal to the identifier: X(Efile_AR01) gives proc::Efile_AR01 with the text
// "Efile_AR01". inline lets every file that includes this header share one definition of each
// constant.
#define TQ_PROCEDURE_NAME_CONSTANT(name) inline constexpr ProcedureName name{#name};
// Expands the whole list here, inside proc. procedure_names.cpp expands the same list into its
// array.
TQ_PROCEDURE_NAMES(TQ_PROCEDURE_NAME_CONSTANT)
#undef TQ_PROCEDURE_NAME_CONSTANT
}  // namespace proc

// Every name above.
std::span<const ProcedureName> procedureNames();
// The constant named `name` (names read from records), or nullptr.
const ProcedureName* findProcedureName(std::string_view name);

}  // namespace tq
