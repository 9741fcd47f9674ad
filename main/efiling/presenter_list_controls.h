#pragma once
// The window "Presenters": its controls and the declaration.
#include "runtime/ui/list_rows.h"

namespace rt::ui {
class Window;
}

namespace tq {

namespace presenter_list {

enum : int { LIST = 1, NEW, OPEN, REMOVE, CLOSE };

// The keys of the list that insert and delete a presenter.
constexpr int kInsertKey = 0x2D, kDeleteKey = 0x2E;

}  // namespace presenter_list

void declarePresenterListWindow(rt::ui::Window& w, rt::ui::ListRows& rows);

}  // namespace tq
