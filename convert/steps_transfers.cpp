// FindPairsOfTransfers: the two halves of each transfer of every company are
// linked by the same rule as the data exchange's pairing of an imported
// company (functions/movements/transfer_pairs.h).
#include <vector>

#include "convert/conversion_step.h"
#include "convert/steps.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "functions/movements/transfer_pairs.h"

namespace tq::convert {

void FindPairsOfTransfers() {
  StepSpec spec{"Finding pairs of Transfers", 900800, &MOVEMENTS, MOV.COMPANYTRANSFERKEY, Basis::Records};
  if (OldDataVersion() >= spec.gate) return;
  useTable(MEMBERS);
  // The pairs are found in one walk and written after it, so that the writes
  // never move the walk's position.
  transfers::Pairer pairer;
  std::vector<transfers::Pair> pairs;
  runStep(spec, [&] {
    if (auto pair = pairer.take(transfers::halfFromBuffer())) pairs.push_back(*pair);
    return Outcome::Keep;
  });
  for (const transfers::Pair& p : pairs)
    for (const transfers::Link& link : {p.current, p.remembered})
      if (int rc = transfers::writeLink(link); rc != 0)
        throw ConversionFailure("An error was experienced when making changes to the MOVEMENTS file.  Error: " +
                                MOVEMENTS.errorText());
}

}  // namespace tq::convert
