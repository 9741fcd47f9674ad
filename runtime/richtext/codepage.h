#pragma once
// Windows-1252, the code page of the RTF the minutes are stored in: the
// runtime's one table (rt::fromWindows1252, rt::toWindows1252).
#include "runtime/core/windows1252.h"
