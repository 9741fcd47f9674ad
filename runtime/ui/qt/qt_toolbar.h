#pragma once
// Private to the Qt backend: the frame's record toolbar. Its buttons follow
// the MDI child that is current (enabled buttons and tips from
// runtime/ui/toolbar.h); a press goes to that window with the control that
// has the focus.
#include <QMdiArea>
#include <QToolBar>

#include "runtime/ui/types.h"

namespace rt::ui::qt {

// Adds a record-toolbar button to the frame's bar; the first one also starts
// following the MDI area's current window.
void addRecordButton(QToolBar* bar, QMdiArea* mdi, const ToolButton& button);

}  // namespace rt::ui::qt
