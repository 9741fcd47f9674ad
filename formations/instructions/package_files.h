#pragma once
// The instruction package that the agent reads by column position: the
// company row (ef_comp.exp), one row per proposed officer, subscriber or
// member (ef_pers.exp, none for a quick entry) and the costs row
// (ef_costs.exp). ef_od.exp is only ever emptied.
#include <array>
#include <cstdint>
#include <string>

#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efprice.h"
#include "formations/instructions/instruction_charges.h"

namespace tq::ef {

struct PackageContext {
  std::string account;               // the firm's account number with the agent
  int32_t number = 0;                // the instruction number just given
  std::string version;               // "Ver." and the version number
  std::string replyEmail;
  bool previouslyInstructed = false;  // the instruction had been submitted when the form opened
};

// The three files' contents, lines ending CR LF.
struct Package {
  std::string company, persons, costs;
};

// Builds the package of the instruction `o` (its charges and numbers already
// stored), reading its EFDIRECTORS rows on the calling thread (rows whose
// company name equals the instruction's exactly, in key order). False with
// `error` when the officers could not be read.
bool buildPackage(const ECORPATION_RECORD& o, const EFPRICE_RECORD& m, const Charges& c,
                  const std::array<int16_t, 10>& extras, const PackageContext& ctx, Package& p, std::string& error);

// Writes the three files (FIL:EF_COMP, FIL:EF_PERS, FIL:EF_COSTS), each under
// a work name renamed into place, readable by the user only, and reads each
// back. False with `error` naming the file when one could not be written.
bool writePackage(const Package& p, std::string& error);

// Empties the package files (and ef_od.exp when `otherDirectorships`).
bool emptyPackage(bool otherDirectorships, std::string& error);

// The special instructions on one line: CR as ">", LF as "<", spaces kept.
std::string oneLineInstructions(std::string_view memo);

// A birth date as dd/mm/yyyy.
std::string birthDateText(int32_t date);

}  // namespace tq::ef
