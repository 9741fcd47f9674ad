#pragma once
// The About window (version, folders, the state of the two synchronisation
// links, and buttons for the conversion history, remote assistance, the
// supplier's web site and a support e-mail) and the contact window.
#include <atomic>

#include "main/about/about_controls.h"
#include "main/about/about_rules.h"

namespace tq {

// The thread of the open About window, 0 when none.
inline std::atomic<int> ABOUT_THREAD{0};

void About_Tessaly();
void ContactInformation();

}  // namespace tq
