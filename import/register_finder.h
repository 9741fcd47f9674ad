#pragma once
// The finder the loader uses against the register: a company by outside
// identifier, by name and number, or by long name and number, as FINDCOMPANY
// finds it. No key holds the long names, so they are read once, at the first
// row that has one, instead of in a walk of the whole register for every
// such row (an update run of thousands of companies took minutes).
#include "import/import_files.h"

namespace imp {

// A finder for one loading of the files.
CompanyFinder registerFinder();

}  // namespace imp
