#pragma once
// SelectTransfer: the window "List of Transfers" of the company in COID,
// started on a thread of its own by the select-form window; it prints the
// stock transfer form of the transfer picked.
namespace tq {

void SelectTransfer();

}  // namespace tq
