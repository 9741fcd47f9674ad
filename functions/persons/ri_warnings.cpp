/*
 * Builds four referential-integrity warning messages, each naming the error code and file label it
 * is given and shown with an exclamation icon. framingWarning prints the operation in lower case
 * inside the sentence and as given at its end, so "Delete" reads "frame the delete transaction on
 * Person. Delete transaction cancelled."
 */
#include "functions/persons/ri_warnings.h"

#include <string>

#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq::ri {

void framingWarning(int error, std::string_view operation, std::string_view label) {
  rt::message("Error: (" + std::to_string(error) + ") attempting to frame the " + rt::lower(operation) +
                  " transaction on " + std::string(label) + ".  " + std::string(operation) + " transaction cancelled.",
              "Transaction Framing Error", rt::Icon::Exclamation);
}

// This warning takes no error code: it is used when a child row exists, not when a read fails.
void restrictWarning(std::string_view childLabel) {
  rt::message("This record is referenced from the file " + std::string(childLabel) +
                  ".  This record cannot be deleted while these references exist.",
              "Referential Integrity Delete Error", rt::Icon::Exclamation);
}

void retrievalWarning(int error, std::string_view label) {
  rt::message("Error: (" + std::to_string(error) + ") attempting to access a record from the " + std::string(label) +
                  " file.  Returning to previous window.",
              "Record Retrieval Error", rt::Icon::Exclamation);
}

void deleteWarning(int error, std::string_view label) {
  rt::message("An error (" + std::to_string(error) + ") was experienced when attempting to delete a record from the file " +
                  std::string(label) + ".",
              "Delete Operation Error", rt::Icon::Exclamation);
}

}  // namespace tq::ri
