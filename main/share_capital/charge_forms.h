#pragma once
// UpdateMortgage and UpdateDebenture: the record forms of the registers of
// charges ("Update the Mortgages File") and of debentures ("Update the
// Debentures File"), on the company form's thread, with the request in
// GLOBALREQUEST (1 insert, 2 change, 3 delete, 6 view) and the answer in
// GLOBALRESPONSE.
namespace tq {

void UpdateMortgage();
void UpdateDebenture();

}  // namespace tq
