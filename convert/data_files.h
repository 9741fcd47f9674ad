#pragma once
// The data files of a data folder: every table of the dictionary that lives
// in the data folder is created empty when its file is missing, and a new
// folder gets the edition's default contact and branding record.
#include <string>
#include <vector>

namespace tq::convert {

// Creates, in the current folder, the file of every indexed table with a fixed
// name whose file is missing (aliases, work files named at run time and files
// supplied with the edition are left alone). Returns the labels of the tables
// created; a table that cannot be created is named in `failures`.
std::vector<std::string> createMissingTables(std::vector<std::string>* failures = nullptr);

// Writes the default contact and branding record when CONTACTS has none
// (the file is created when missing): product name "tessalon" and the
// task-panel colours of the defaults. Returns the storage code.
int writeDefaultContacts();

}  // namespace tq::convert
