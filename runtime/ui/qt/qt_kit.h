#pragma once
// Private to the Qt backend: the widgets that draw the kit's views (the task
// panel and the Outlook bar) in place of a control's own widget.
#include <memory>

#include "runtime/ui/kit_view.h"
#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

// Returns the widget that shows `view`: `current` when it already is one of
// the right kind (updated), else a new one the caller puts in its place.
QWidget* showKitView(QWidget* current, const ControlDecl& decl, std::shared_ptr<const KitView> view,
                     QWidget* parent, Poster post);
QWidget* showOutlookBar(QWidget* current, const ControlDecl& decl, std::shared_ptr<const rt::ui::OutlookBarView> view,
                        QWidget* parent, Poster post);

}  // namespace rt::ui::qt
