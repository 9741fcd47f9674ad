// Every office report is known by the name its callers start it by, so that
// the stand-ins give way.
#include <gtest/gtest.h>

#include "dictionary/services/procedures.h"

TEST(OfficeReportNames, EveryReportIsRegistered) {
  for (const char* name :
       {"PRINT_LIST_COMPANIES", "PRINTDORMANTCOMPANIES", "PRINTARCHIVEDCOMPANIES", "PRINT_COMPANIESBYCLIENTREF",
        "PRINT_COMPANIESBYACCDATE", "PRINT_COMPANIESBYARDATE", "PRINT_COMPANIESBYYEAREND", "SELECTIONSCREEN",
        "PRINT_COMPANIESBYNAME_SELECTED", "EXTRACTCOMPANYSORT", "EXTRACTFILINGACTIONSORT", "ACTIONREPORT",
        "REPORTFILINGACTION", "DATERANGE", "DATAUSAGEREPORT", "PRINTPROBLEMS", "PRINT_SCANNED_DOCS",
        "PRINT_REG_OFFICE_OPTIONS", "PRINT_REG_OFFICE_AT_PRESENTER", "PRINT_REG_OFF_AT_PR_SINGLE"})
    EXPECT_TRUE(tq::procedureRegistered(name)) << name;
}
