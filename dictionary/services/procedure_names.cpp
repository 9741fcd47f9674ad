#include "dictionary/services/procedure_names.h"

namespace tq {

namespace {

#define TQ_PROCEDURE_NAME_ENTRY(name) proc::name,
constexpr ProcedureName kNames[] = {TQ_PROCEDURE_NAMES(TQ_PROCEDURE_NAME_ENTRY)};
#undef TQ_PROCEDURE_NAME_ENTRY

using enum StandInKind;

// Names no area registers yet. A window's stand-in tells the user what would
// have opened; a routine's runs as a step of other work (after every save, on
// every synchronisation pass) and so does nothing at all.
constexpr StandIn kStandIns[] = {
    {proc::ShowHelp, Window, "The help"},
    {proc::AutoAcceptForm42, Window, "The window \"Auto-accept Form 42 entries\""},
    {proc::CHFilingHistory, Window, "The window \"Companies House Live Data Check - Filing History\""},
    {proc::CHLiveDataCheck, Window, "The window \"Companies House Live Data Check\""},
    {proc::CompanyAuthCode, Window, "The window \"Company Authentication Code\""},
    {proc::EmailDirectorsMembers, Window, "The window \"Email Directors & Members\""},
    {proc::ImportCHCompany, Window, "The window \"Import data from Companies House\""},
    {proc::Mailmerge, Window, "The window \"Mailmerge\""},
    {proc::Minute_list, Window, "The window \"Minutes and Resolutions\""},
    {proc::MoskinCompanyImport, Window, "The window \"Moskin - Company Import\""},
    {proc::PrintRegisters, Window, "The window \"Print Registers etc.\""},
    {proc::ScannedDocument, Window, "The scanned-document form"},
    {proc::ShowCHError, Window, "The text of the XML gateway error"},
    {proc::StandardMinList, Window, "The window \"List of Standard Minutes\""},
    {proc::SyncIn, Routine, {}},
    {proc::ValidateOtherDirectorships, Routine, {}},
    {proc::ViewTQLog, Window, "The communications log window"},
    {proc::otherfiles, Window, "The window \"Other Files for this Company\""},
    {proc::Cert_Font, Window, "The window \"Set Certificate Fonts\""},
    {proc::Efile_882, Window, "The window \"E-File Form 88(2)\""},
    {proc::Efile_363a, Window, "The e-filing window of the annual return 363a"},
    {proc::Efile_AR01, Window, "The window \"eFile Annual Return\""},
    {proc::Efile_SH01, Window, "The window \"Return of Allotment of Shares\""},
    {proc::Screen_123, Window, "The window \"Form 123\""},
    {proc::Screen_391, Window, "The window \"Form 391 Details\""},
    {proc::Screen_882, Window, "The window \"Form 88(2)\""},
    {proc::ProduceAnnualReturn, Window, "The printed annual return"},
    {proc::PRINT_TEST_FORM, Window, "The test page of the form margins"},
    {proc::F123, Window, "Form 123"},
    {proc::F190, Window, "Form 190"},
    {proc::F287, Window, "Form 287"},
    {proc::F318, Window, "Form 318"},
    {proc::F353, Window, "Form 353"},
    {proc::LLP190, Window, "The printed form of the location of an LLP's register of debenture holders"},
    {proc::LLP287, Window, "The printed form of the change of an LLP's registered office"},
    {proc::MARGINS, Window, "The window \"Form Margin Adjustment\""},
    {proc::FORM288A_REPORT, Window, "Form 288a"},
    {proc::FORM288B_REPORT, Window, "Form 288b"},
    {proc::PRINT_288C_FORM, Window, "Form 288c"},
    {proc::PRINT_288C_PERSON, Window, "Form 288c"},
    {proc::LLP288C_PERSON, Window, "Form LLP288c"},
    {proc::LLP288A_REPORT, Window, "Form LLP288a"},
    {proc::LLP288B_REPORT, Window, "Form LLP288b"},
    {proc::LLP288C_REPORT, Window, "Form LLP288c"},
    {proc::F225, Window, "Form 225"},
    {proc::LLP225, Window, "The printed form of the change of an LLP's accounting reference date"},
    {proc::UpdateShareTypeAllotment, Window, "The window \"Update Records...\" of an allotment line"},
};

}  // namespace

std::span<const ProcedureName> procedureNames() { return kNames; }

const ProcedureName* findProcedureName(std::string_view name) {
  for (const ProcedureName& n : kNames)
    if (n.view() == name) return &n;
  return nullptr;
}

std::span<const StandIn> standIns() { return kStandIns; }

const StandIn* findStandIn(std::string_view name) {
  for (const StandIn& s : kStandIns)
    if (s.name.view() == name) return &s;
  return nullptr;
}

}  // namespace tq
