// The member tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/importsharetx.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/reorganisation.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeallotmentbreakdown.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypecapitalmember.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"

namespace tq::tables {

// Appends the member tables to out without clearing it, so existing entries stay and a second call
// would add duplicates. The 18 base tables from the included headers plus 5 aliases give 23
// entries, in the order pushed here. The third TQ_ENTRY argument is nullptr for a base table and
// the base table's name for an alias.
void addMemberTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(MEMBERS, MEMBERS_RECORD, nullptr));
  // The alias reuses MEMBERS_RECORD and names its base with the string "MEMBERS", which must match
  // the table name declared in members.h. Renaming either one means updating both.
  out.push_back(TQ_ENTRY(ALIAS_MEMBERS, MEMBERS_RECORD, "MEMBERS"));
  out.push_back(TQ_ENTRY(SHARETYPES, SHARETYPES_RECORD, nullptr));
  // The first of three aliases over SHARETYPES, each given SHARETYPES_RECORD and the base name as
  // a string, and each pushed after its base table.
  out.push_back(TQ_ENTRY(ALIAS_1_SHARETYPE, SHARETYPES_RECORD, "SHARETYPES"));
  out.push_back(TQ_ENTRY(ALIAS_2_SHARETYPE, SHARETYPES_RECORD, "SHARETYPES"));
  out.push_back(TQ_ENTRY(ALIAS_3_SHARETYPE, SHARETYPES_RECORD, "SHARETYPES"));
  out.push_back(TQ_ENTRY(MOVEMENTS, MOVEMENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_MOVEMENTS, MOVEMENTS_RECORD, "MOVEMENTS"));
  out.push_back(TQ_ENTRY(CERTLOG, CERTLOG_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIVIDENDS, DIVIDENDS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIVI_WAIVERS, DIVI_WAIVERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DEBENTURES, DEBENTURES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MORTGAGES, MORTGAGES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CURRENCY, CURRENCY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHAREMEMHOLDING, SHAREMEMHOLDING_RECORD, nullptr));
  out.push_back(TQ_ENTRY(REORGANISATION, REORGANISATION_RECORD, nullptr));
  // IMPORTSHARETX is declared with rt::StorageKind::Memory, yet it is registered exactly like the
  // file-backed tables.
  out.push_back(TQ_ENTRY(IMPORTSHARETX, IMPORTSHARETX_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPECAPITAL, SHARETYPECAPITAL_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPEALLOTMENTS, SHARETYPEALLOTMENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPECAPITALMEMBER, SHARETYPECAPITALMEMBER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPEALLOTMENTBREAKDOWN, SHARETYPEALLOTMENTBREAKDOWN_RECORD, nullptr));
  out.push_back(TQ_ENTRY(STC_CURRENCIES, STC_CURRENCIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPEISSUED, SHARETYPEISSUED_RECORD, nullptr));
}

}  // namespace tq::tables
