// UpdateLocationOfRegisters: the older addresses of the registers move into
// the single inspection location.
#include <string>

#include "convert/conversion_step.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"

namespace tq::convert {

namespace {

// Copies one old register address into the single inspection address and sets that register's
// flag, but only when its first line isn't blank; the country is left undefined. Each later call
// overwrites the address set by an earlier one.
template <typename A, typename B, typename C, typename D, typename E>
bool moveAddress(const A& add1, const B& add2, const C& town, const D& county, const E& postcode, uint8_t& flag) {
  if (rt::clip(add1.str()).empty()) return false;
  REG.SAIL_ADD1 = add1.str();
  REG.SAIL_ADD2 = add2.str();
  REG.SAIL_TOWN = town.str();
  REG.SAIL_COUNTY = county.str();
  REG.SAIL_POSTCODE = postcode.str();
  REG.SAIL_COUNTRYISO = "UNDEF";
  REG.SAIL_COUNTRY = "";
  flag = 1;
  return true;
}

}  // namespace

void UpdateLocationOfRegisters() {
  StepSpec spec{"Updating location of registers...", 1302000, &REGISTERS};
  if (OldDataVersion() >= spec.gate) return;
  useTable(COMPANY);
  runStep(spec, [] {
    if (REG.SAIL_NEEDSCONVERTING == 0) return Outcome::Keep;
    COMPANY.clear();
    COM.COMPANYID = REG.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    // Moves run in this order: interests (PLC companies only), directors' service contracts,
    // debentures, members. The last non-blank one holds the address, while every non-blank one
    // raises its flag. Example: debenture and member addresses both filled leave the member
    // address, with SAIL_REGDEB and SAIL_REGMEM both set.
    if (rt::clip(COM.TYPECOMPANY.str()) == "PLC")
      moveAddress(REG.DIRINT_ADD1, REG.DIRINT_ADD2, REG.DIRINT_TOWN, REG.DIRINT_COUNTY, REG.DIRINT_POSTCODE,
                  REG.SAIL_INTERESTPLC);
    moveAddress(REG.DIRSERVCONT_ADD1, REG.DIRSERVCONT_ADD2, REG.DIRSERVCONT_TOWN, REG.DIRSERVCONT_COUNTY,
                REG.DIRSERVCONT_POSTCODE, REG.SAIL_DIRSERV);
    moveAddress(REG.DEB_ADD1, REG.DEB_ADD2, REG.DEB_TOWN, REG.DEB_COUNTY, REG.DEB_POSTCODE, REG.SAIL_REGDEB);
    moveAddress(REG.MEMBER_ADD1, REG.MEMBER_ADD2, REG.MEMBER_TOWN, REG.MEMBER_COUNTY, REG.MEMBER_POSTCODE,
                REG.SAIL_REGMEM);
    // Cleared so the test at the top keeps this record untouched on a later pass.
    REG.SAIL_NEEDSCONVERTING = 0;
    return Outcome::Write;
  });
}

}  // namespace tq::convert
