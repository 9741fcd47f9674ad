#pragma once
// The standard warnings of the cascade delete of a person: a transaction that
// cannot begin, a delete refused by a child row, a failed read or delete.
#include <string_view>

namespace tq::ri {

// "Transaction Framing Error" for the operation ("Delete") on a table.
void framingWarning(int error, std::string_view operation, std::string_view label);
// "Referential Integrity Delete Error" naming the child table ("Directors").
void restrictWarning(std::string_view childLabel);
// "Record Retrieval Error" naming the table.
void retrievalWarning(int error, std::string_view label);
// "Delete Operation Error" naming the table.
void deleteWarning(int error, std::string_view label);

}  // namespace tq::ri
