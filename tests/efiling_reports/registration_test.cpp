// Every e-filing print-out is known by the name its callers start it by.
#include <gtest/gtest.h>

#include "dictionary/services/procedures.h"

TEST(EfilingReportNames, EveryReportIsRegistered) {
  for (const char* name :
       {"EF_PRINT_EFLOG", "PRINT_EFLOG", "EF_PRINT_LOG_HEADER", "EF_PRINTEMAIL", "EF_PRINTEMAILSENT", "PRINT_EVENTSLOG",
        "PRINTEVENT_SINGLE", "PRINT_TAG_REQST", "EF882_SHOLDERS_REPORT", "EF882_SHARES_REPORT",
        "EF882_CURRENCIES_REPORT", "EF363A_SECS_REPORT", "EF363A_DIRECTORS_REPORT", "EF363A_SHOLDERS_REPORT",
        "EF363A_SHARES_REPORT", "EF363A_CURRENCIES_REPORT", "PRINT_CHDATA", "PRINT_CHFILINGS"})
    EXPECT_TRUE(tq::procedureRegistered(name)) << name;
}
