#pragma once
// ImportShareTransactions: the window "Import Share Transactions", called by
// the share class form on its own thread for the class in the SHARETYPES
// buffer of the company in COMPANY and COID. ImportShareTransactionsFormat:
// the description of the file's columns.
namespace tq {

void ImportShareTransactions();
void ImportShareTransactionsFormat();

}  // namespace tq
