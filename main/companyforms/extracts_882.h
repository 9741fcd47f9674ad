#pragma once
// The extracts of the return of allotments (Form 88(2)) for COID: the
// allotments of the chosen class (SHARETYPEID_88_2) dated FROM_DATE to
// TO_DATE, not subscribers' shares, grouped per currency (EFILE_363A_SCAP2_CSV),
// per class and member (SCAP3) and per class (SCAP1), and one row per
// movement (SCAP4), with their totals in the EF363 globals. Each runs on the
// calling thread and empties its own file first (all but the movements).
namespace tq {

void Extract_ef882_currencies();
void Extract_ef882_members();
void Extract_ef882_sharetypes();
void Extract_ef882_movements();

}  // namespace tq
