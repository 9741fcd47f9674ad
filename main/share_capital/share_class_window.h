#pragma once
// UpdateShareTypes: the share class form "Update the ShareTypes File", on the
// caller's thread, over the SHARETYPES and COMPANY buffers, with the request
// in GLOBALREQUEST (1 insert, 2 change, 3 delete) and the answer in
// GLOBALRESPONSE (1 completed, 2 cancelled).
namespace tq {

void UpdateShareTypes();

namespace share_capital {
struct ShareClassForm;
// The statement of capital and the transactions list (share_class_capital.cpp).
void workOutCapital(ShareClassForm& f);
void loadTransactions(ShareClassForm& f);
void capitalEvent(ShareClassForm& f, int control);
void transactionKey(ShareClassForm& f, int key);
void enableCapitalControls(ShareClassForm& f);
}  // namespace share_capital

}  // namespace tq
