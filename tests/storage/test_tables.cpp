// Definitions of the small test tables.
#include "dictionary/tables/define_tables.h"

#include "test_tables.h"
