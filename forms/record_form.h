#pragma once
// What the forms program's record forms share: the request and response
// words, the standard questions and the save and delete loops around the
// catalogue's integrity routines.
#include <functional>
#include <string>

namespace tq::forms {

enum : int { REQUEST_INSERT = 1, REQUEST_CHANGE = 2, REQUEST_DELETE = 3, REQUEST_VIEW = 6 };
enum : int { RESPONSE_COMPLETED = 1, RESPONSE_CANCELLED = 2 };

// "Confirm Delete", then the delete until it succeeds or the user stops
// retrying; true when deleted.
bool confirmAndDelete(const std::function<unsigned char()>& riDelete);

// The outcome of writing a changed record.
enum class ChangeOutcome { Saved, Closed, StayOpen };
// Writes through `riUpdate` (result 0, 1 or 2); on a failure asks whether
// to try again (Yes again, No closes unsaved, Cancel stays); after a change
// by another station stays open showing it.
ChangeOutcome saveChange(const std::function<unsigned char()>& riUpdate);

// The insert's failure: "Creates Duplicate" for a duplicate key, else "Record
// Insert Error" with the storage error.
void insertFailed(int code, const std::string& errorText);

// "Update Cancelled": true when the user confirms the cancel.
bool confirmCancel();

// A window title for a request.
std::string requestTitle(int request, const std::string& plain);

}  // namespace tq::forms
