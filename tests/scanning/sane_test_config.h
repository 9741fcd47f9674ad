#pragma once
// Points SANE at a private configuration that enables only its "test"
// backend (two virtual scanners with a flatbed and a sheet feeder), before
// the first scan of the test program.
#include <string>

// The configuration folder; made on first call.
const std::string& saneTestConfig();
