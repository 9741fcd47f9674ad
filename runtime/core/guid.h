#pragma once
// New globally unique identifiers in their registry text form.
#include <string>

namespace rt {

// A new GUID as 38 characters: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper
// case. Never fails: when no GUID can be made the result is 38 spaces.
std::string createGuid();

}  // namespace rt
