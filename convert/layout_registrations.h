#pragma once
// The older field names and the new-field values with which convert upgrades
// data files stored in an older record layout when it opens them.
namespace tq::convert {

// Registers them once per process and switches the upgrade on.
void registerLayoutUpgrades();

}  // namespace tq::convert
