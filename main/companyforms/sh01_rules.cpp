/*
 * Finds the default SH01 period from the company's movements, latest first.
 */
#include "main/companyforms/sh01_rules.h"

#include "runtime/core/text.h"

namespace tq::companyforms {

Period defaultAllotmentPeriod(const std::vector<MovementFact>& latestFirst) {
  Period p;
  for (const auto& m : latestFirst) {
    // With To at day 100, a movement dated 69 ends the scan, while 70 may still become From.
    if (p.to != 0 && m.date < p.to - 30) break;
    if (rt::clip(m.type) != "Allotment" || m.shares <= 0) continue;
    if (p.to == 0) p.to = m.date;
    if (m.date >= p.to - 30 && (p.from == 0 || m.date < p.from)) p.from = m.date;
  }
  return p;
}

}  // namespace tq::companyforms
