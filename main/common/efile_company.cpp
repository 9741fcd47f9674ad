/*
 * Copies COMPANY buffer fields into the e-filing hand-over globals; the company must already be
 * read.
 */
#include "main/common/efile_company.h"

#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"

namespace tq {

void setEfileCompanyGlobals(std::string_view name) {
  EFILE_CAC = COM.EF_TAG.view();
  EFILE_TAGACCEPTED = COM.EF_TAG_ACCEPTED;
  EFILE_CONUMBER = COM.REGNO.view();
  EFILE_CONAME = name;
  EFILE_ADD1 = COM.ADD1.view();
  EFILE_ADD2 = COM.ADD2.view();
  EFILE_ADD3 = COM.ADD3.view();
  EFILE_ADD4 = COM.ADD4.view();
  EFILE_ADD5 = COM.ADD5.view();
  EFILE_ADDCOUNTRY = COM.ADD_COUNTRY.view();
}

}  // namespace tq
