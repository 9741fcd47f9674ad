/*
 * Gives each control of the import window a distinct identifier counted up from 1, and gathers in
 * ImportValues every value those controls read and write, so the declare functions and the event
 * loop share one set of names.
 */
#pragma once
// The controls of "Import Share Transactions" and of its file-format window.
#include <string>

#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::share_capital {

enum ImportControl {
  IM_FILE_PROMPT = 1, IM_FILE, IM_SELECT, IM_CLASS_PROMPT, IM_CLASS, IM_LIST,
  IM_DISPLAYED_PROMPT, IM_DISPLAYED, IM_TOTAL_PROMPT, IM_TOTAL, IM_PROBLEMS_PROMPT, IM_PROBLEMS,
  IM_SHOW_PROBLEMS, IM_EXCLUDE_NIL, IM_TYPE_PROMPT, IM_TYPE, IM_REF_PROMPT, IM_REF, IM_REF_REQUIRED,
  IM_WARNING, IM_IMPORT, IM_BACKUP, IM_FORMAT, IM_CLOSE,
};

struct ImportValues {
  std::string file, type = "Allotment", reference;
  int problemsOnly = 0, excludeNil = 0;
  std::string displayed = "0", total = "0", problems = "0";
  rt::ui::ListRows rows;
};

void declareImportWindow(rt::ui::Window& w, ImportValues& v);
void declareFormatWindow(rt::ui::Window& w, rt::ui::ListRows& rows);

}  // namespace tq::share_capital
