#pragma once
// ChooseCompaniesToImport: the window "Import All Companies". It ends with
// the import done, closed without one, or handed over to a backup (which
// starts the program again on its second tab).
#include "import/import_options.h"

namespace imp {

enum class ChooseOutcome { Closed, Imported, Backup };

ChooseOutcome ChooseCompaniesToImport(const ImportOptions& options);

}  // namespace imp
