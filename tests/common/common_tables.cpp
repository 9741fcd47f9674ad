// Definitions of the shared components' test tables.
#include "dictionary/tables/define_tables.h"

#include "common_tables.h"
