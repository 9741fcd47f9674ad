/*
 * Gives a new COMPANY identifier: the last row's identifier plus one, with the caller's buffer and
 * position kept.
 */
#include "functions/identifiers/GETNEXTCOMPANYID.h"

#include "dictionary/tables/company.h"
#include "functions/identifiers/next_identifier.h"

namespace tq {

int32_t GETNEXTCOMPANYID() { return ids::nextAfterLastRow(COMPANY, COM, &COMPANY_RECORD::COMPANYID); }

}  // namespace tq
