#pragma once
// Control identifiers of "Company Password / Privacy Opions" and its closing rule.
namespace tq {

namespace pwopt {
enum ControlId : int { PASSWORD = 1, SYNC_GROUP, IMPORT, IMPORT_PROMPT, EXPORT, EXPORT_PROMPT, GUID, REMOVE_LINK, DONT_EXPORT, OK };
}

// Whether closing the window warns that a password-protected company takes
// part in synchronisation (COMPANY buffer and the practice switches).
bool passwordSyncWarningDue();

}  // namespace tq
