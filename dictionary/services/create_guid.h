#pragma once
// CREATEGUID: a new GUID for the GUID fields of the tables.
#include "runtime/core/text_value.h"

namespace tq {

// A new GUID in upper case, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (38
// characters); 38 spaces when none can be made. Never fails.
rt::Text<38> CREATEGUID();

}  // namespace tq
