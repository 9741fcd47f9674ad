#pragma once
// UpdateShareTypes: the share class form "Update the ShareTypes File", on the
// caller's thread, over the SHARETYPES and COMPANY buffers, with the request
// in GLOBALREQUEST (1 insert, 2 change, 3 delete) and the answer in
// GLOBALRESPONSE (1 completed, 2 cancelled).
#include <string>

namespace rt {
struct Event;
}

namespace tq {

void UpdateShareTypes();

namespace share_capital {
struct ShareClassForm;
// The statement of capital and the transactions list (share_class_capital.cpp).
void workOutCapital(ShareClassForm& f);
void loadTransactions(ShareClassForm& f);
void capitalEvent(ShareClassForm& f, int control);
// A key on the transactions list: Delete, Ctrl+Enter, the menu, or a typed
// letter stepping through the types.
void transactionKey(ShareClassForm& f, int key, const std::string& typed);
// The list's selection and scroll events; true when taken.
bool transactionListEvent(ShareClassForm& f, const rt::Event& e);
void enableCapitalControls(ShareClassForm& f);
}  // namespace share_capital

}  // namespace tq
