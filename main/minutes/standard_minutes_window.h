#pragma once
// The practice's library of standard minutes: the list "List of Standard
// Minutes" (StandardMinList) and the form "UpdateStdmin" in which one is added,
// changed or deleted (request in GLOBALREQUEST, answer in GLOBALRESPONSE).
namespace tq {

void StandardMinList();
void UpdateStdmin();

namespace minutes {
enum StandardListControl { SL_LIST = 1, SL_NEW, SL_OPEN, SL_DELETE, SL_CLOSE };
}  // namespace minutes

}  // namespace tq
