#pragma once
// Reorganisation_Wizard: the "Share Reorganisation Wizard" of the company in
// COID and the COMPANY buffer, on the company form's thread.
namespace tq {

void Reorganisation_Wizard();

}  // namespace tq
