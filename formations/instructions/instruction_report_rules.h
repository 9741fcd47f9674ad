#pragma once
// The texts the instruction report works out for each printed row.
#include <cstdint>
#include <string>

#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"

namespace tq::ef {

std::string sealLine(const ECORPATION_RECORD& o);
std::string memArtsLine(const ECORPATION_RECORD& o);
// The agent's reference: the account, "/" and the number; blank when not numbered.
std::string agentReference(const std::string& account, int32_t id);
// "YES" or "NO".
std::string mark(int flag);
// An address block: the non-blank lines, one a line (CR LF between).
std::string addressBlock(std::initializer_list<std::string> lines);
std::string registeredOfficeBlock(const ECORPATION_RECORD& o);
std::string residentialBlock(const EFDIRECTORS_RECORD& d);
std::string serviceBlock(const EFDIRECTORS_RECORD& d);
// The separator between officer blocks.
std::string separatorLine();

}  // namespace tq::ef
