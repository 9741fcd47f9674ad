/*
 * Lists the tables whose older record layouts convert can still open. For each table name it gives
 * pairs of field names, and pairs of a field with the value text that field takes. registerAll
 * hands them all to rt::registerLayoutUpgrade. registerLayoutUpgrades runs registerAll once per
 * process and then switches the upgrade on.
 */
#include "convert/layout_registrations.h"

#include <mutex>
#include <string>

#include "runtime/storage/layout_upgrade.h"

namespace tq::convert {

namespace {

// The 40 fields of the movement file in their registration order: the alias
// finds each under its own name.
const char* const kMovementFields[] = {
    "MovementID", "MatchingMovementID", "Membe_Companyrid", "Other_Memberid", "Companyid", "Sharetypeid", "Date",
    "Type", "Subscriber", "Allot_transfer_Number", "NoShares", "Distinctive_Numbers_From", "Distinctive_Numbers_To",
    "Nominal_Value", "Payable_per_share", "Payable_Total", "Date_Paid", "Paid_ref", "Amount_credited", "Comments",
    "D_1", "D_2", "S_1", "S_2", "N_1", "N_2", "Form42Applies", "Form42Schedule", "F42_TotalMarketValueWhenAcquired",
    "F42_NatureOfReduction", "F42_PAYE_Operated", "F42_TotalMarketValueIgnoringReduction",
    "F42_RestrictionElections", "F42_ActualMarketValue", "F42_ersNIC_Paid_Agreement", "F42_ersNIC_Paid_Election",
    "F42_DateNIC_Paid", "F42_DateNIC_PaidByEmployee", "Form42ConversionFlag", "Unregistered"};

void registerAll() {
  using rt::LayoutUpgrade;
  // ALIAS_MOVEMENTS gets the same new-field values as MOVEMENTS. Each of the 40 movement fields is
  // paired with its own name, so every field keeps its name in the alias.
  LayoutUpgrade alias{"ALIAS_MOVEMENTS", {}, {{"MovementID", "AUTONUMBER"}, {"Form42ConversionFlag", "O"}}};
  for (const char* f : kMovementFields) alias.olderNames.push_back({f, f});
  rt::registerLayoutUpgrade(alias);
  // Each entry gives the table name, then its pairs of field names, then its new fields with their
  // value texts; an empty first list means no pair of names is registered for that table.
  const LayoutUpgrade upgrades[] = {
      {"COMPANY", {}, {{"EF_AuthoriserDesignation", "Secretary"}}},
      {"DIRECTORS", {{"FiledAs", "FilesAs"}}, {{"RequiresConversion", "1"}, {"ServiceAddressOption", "1"}}},
      {"DIVI_WAIVERS", {}, {{"WaiverType", "P"}}},
      {"EF_ARCHIVE_HEADER", {}, {{"EF_Log_HeaderID", "AUTONUMBER"}, {"EfileMethod", "Email"}}},
      {"EF_ARCHIVE_TRANS", {}, {{"EF_Log_TransID", "AUTONUMBER"}}},
      {"EF_LOG_HEADER", {}, {{"EF_Log_HeaderID", "AUTONUMBER"}, {"EfileMethod", "Email"}}},
      {"EF_LOG_TRANS", {}, {{"EF_Log_TransID", "AUTONUMBER"}}},
      {"EFDIRECTORS",
       {{"Address1", "Add1"}, {"Address2", "Add2"}, {"AddressTown", "Add3"}, {"AddressCounty", "Add4"},
        {"AddressPostcode", "Add5"}, {"AddressCountry", "ADD_Country"}},
       {}},
      {"EVENTS", {}, {{"EventID", "AUTONUMBER"}}},
      {"MEMBERS", {},
       {{"ServiceAddressOption", "1"}, {"WaiverType", "P"}, {"RequiresConversion", "1"}, {"UseDefaultPAD", "1"}}},
      {"MINWIZ", {{"ApproveAcc_D_3", "ApproveAcc_D_2"}, {"ApproveAcc_D_3", "ApproveAcc_D_3"}},
       {{"Action1", "365"}, {"Action2", "30"}, {"Action3", "365"}, {"Action4", "30"}}},
      {"MOVEMENTS", {}, {{"MovementID", "AUTONUMBER"}, {"Form42ConversionFlag", "O"}}},
      {"PERSON", {{"FiledAs", "SurnameForename"}, {"Previous_Title", "Title"}, {"Previous_Honours", "Honours"}},
       {{"CorporateEEA", "1"}}},
      {"PRESENTERS", {{"CSQ_EmailAddress", "CHEF_SMTP_FromEmail"}},
       {{"UseDefaultAuthEmailBody", "1"}, {"AskForAuthority", "1"}, {"UseConsentry", "1"}}},
      {"REGISTERS", {}, {{"SAIL_NeedsConverting", "1"}}},
      {"SHARETYPES", {{"Rights", "Type"}}, {{"Form42Restricted", "Unrestricted"}, {"RoundingPlaces", "6"}}},
      {"SUBSCRIPTION", {},
       {{"Default_CreateEvents", "1"}, {"Default_SaveReports", "1"}, {"EnableExportToOZL", "1"},
        {"AppDateCriticalPeriod", "24"}}},
  };
  for (const auto& u : upgrades) rt::registerLayoutUpgrade(u);
}

}  // namespace

void registerLayoutUpgrades() {
  // std::call_once makes the registration happen once, even when several threads call this at the
  // same time; every call, the first and later ones, still switches the upgrade on.
  static std::once_flag once;
  std::call_once(once, registerAll);
  rt::enableLayoutUpgrade(true);
}

}  // namespace tq::convert
