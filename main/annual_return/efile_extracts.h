#pragma once
// The share-capital work files of an e-filed annual return, for COID at
// ARDATE (transfers from MOVEMENTS_FROM): the classes (EFILE_363A_SCAP1_CSV),
// the currency totals (SCAP2), the shareholders (SCAP3) and the transfers
// away in the period (SCAP4), with their totals in the EF363 globals. The
// shareholders and transfers of a traded PLC with a return from 1 October
// 2008 need SHAREMEMHOLDING filled for the period by the caller (held open
// around the call). Each runs on the calling thread, empties its file first
// and moves the thread's MOVEMENTS, MEMBERS, PERSON and SHARETYPES buffers.
namespace tq {

void extract_ef363a_sharetypes();
void Extract_ef363a_currencies();
void Extract_ef363a_members();
void Extract_ef363a_movements();

}  // namespace tq
