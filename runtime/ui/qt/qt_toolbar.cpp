/*
 * Keeps the record toolbar's actions in step with the MDI area's current sub-window.
 * addRecordButton finds or makes one RecordToolbar per bar and adds an action for each button.
 * refresh reads toolbarState for the current window, whose id is parsed from the content's object
 * name, and sets each action's enabled state and tip. It runs whenever a sub-window is activated
 * and whenever the toolbar listener fires, through the GUI thread. A press takes the typed entry
 * first, then passes the window, button and focused control to pressToolbarButton.
 */
#include "runtime/ui/qt/qt_toolbar.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <map>

#include "runtime/ui/qt/qt_private.h"
#include "runtime/ui/toolbar.h"

namespace rt::ui::qt {

namespace {

QStyle::StandardPixmap pictureOf(int button) {
  switch (button) {
    case TOOLBAR_INSERT: return QStyle::SP_FileIcon;
    case TOOLBAR_CHANGE: return QStyle::SP_FileDialogDetailedView;
    case TOOLBAR_DELETE: return QStyle::SP_TrashIcon;
    case TOOLBAR_TOP: return QStyle::SP_MediaSkipBackward;
    case TOOLBAR_PAGEUP: return QStyle::SP_MediaSeekBackward;
    case TOOLBAR_UP: return QStyle::SP_ArrowUp;
    case TOOLBAR_DOWN: return QStyle::SP_ArrowDown;
    case TOOLBAR_PAGEDOWN: return QStyle::SP_MediaSeekForward;
    case TOOLBAR_BOTTOM: return QStyle::SP_MediaSkipForward;
    case TOOLBAR_LOCATE: return QStyle::SP_FileDialogContentsView;
    case TOOLBAR_HISTORY: return QStyle::SP_BrowserReload;
    default: return QStyle::SP_DialogHelpButton;
  }
}

// The window id of an MDI child (its content is named "window<id>"), 0 for none.
int windowOf(QMdiSubWindow* sub) {
  if (!sub || !sub->widget()) return 0;
  QString name = sub->widget()->objectName();
  // "window12" gives 12. A name that is not followed by digits gives 0 from toInt.
  return name.startsWith(QStringLiteral("window")) ? name.mid(6).toInt() : 0;
}

// The control of `content` that has the focus, 0 when none.
int focusedControl(QWidget* content) {
  QWidget* w = QApplication::focusWidget();
  if (!content || !w || (w != content && !content->isAncestorOf(w))) return 0;
  // Walks up from the focused widget and stops before content. The nearest widget carrying the
  // tqControl property gives the id.
  for (; w && w != content; w = w->parentWidget()) {
    QVariant id = w->property("tqControl");
    if (id.isValid()) return id.toInt();
  }
  return 0;
}

// Follows the current MDI child and shows its toolbar state.
class RecordToolbar final : public QObject {
 public:
  RecordToolbar(QToolBar* bar, QMdiArea* mdi) : QObject(bar), mdi_(mdi) {
    setObjectName(QStringLiteral("recordToolbar"));
    if (mdi) connect(mdi, &QMdiArea::subWindowActivated, this, [this] { refresh(); });
    // The listener can fire after this object is gone and is posted to the GUI thread, so the
    // guarded pointer skips refresh once it is deleted.
    QPointer<RecordToolbar> self(this);
    setToolbarListener([self](int) {
      if (QtBackend* b = currentQtBackend())
        b->onGui([self] {
          if (self) self->refresh();
        });
    });
  }
  // Drops the listener, so it no longer posts refreshes for this toolbar.
  ~RecordToolbar() override { setToolbarListener({}); }

  void add(QToolBar* bar, const ToolButton& t) {
    QAction* a = bar->addAction(bar->style()->standardIcon(pictureOf(t.id)), textOf(t.tip));
    a->setToolTip(textOf(t.tip));
    a->setObjectName(QStringLiteral("toolbar%1").arg(t.id));
    // Starts disabled; the refresh below sets the real state for the current window.
    a->setEnabled(false);
    defaults_[t.id] = textOf(t.tip);
    actions_[t.id] = a;
    int button = t.id;
    connect(a, &QAction::triggered, this, [this, button] { press(button); });
    refresh();
  }

 private:
  QMdiSubWindow* current() const { return mdi_ ? mdi_->currentSubWindow() : nullptr; }

  void refresh() {
    QMdiSubWindow* sub = current();
    ToolbarState s = toolbarState(windowOf(sub));
    for (auto& [button, action] : actions_) {
      action->setEnabled(s.isEnabled(button));
      auto tip = s.tips.find(button);
      // A tip from the window's state wins. Otherwise the button's own tip from add is shown.
      action->setToolTip(tip != s.tips.end() ? textOf(tip->second) : defaults_[button]);
    }
  }

  void press(int button) {
    QMdiSubWindow* sub = current();
    int window = windowOf(sub);
    if (!window) return;
    // A record form saves on a moving button: what is being typed goes first.
    if (focusedControl(sub->widget())) takeTypedEntry();
    pressToolbarButton(window, button, focusedControl(sub->widget()));
  }

  QPointer<QMdiArea> mdi_;
  std::map<int, QAction*> actions_;
  std::map<int, QString> defaults_;
};

}  // namespace

void addRecordButton(QToolBar* bar, QMdiArea* mdi, const ToolButton& button) {
  // Only direct children are searched by name, so each bar gets one keeper. The MDI area is taken
  // from the call that creates it.
  auto* keeper = bar->findChild<RecordToolbar*>(QStringLiteral("recordToolbar"), Qt::FindDirectChildrenOnly);
  if (!keeper) keeper = new RecordToolbar(bar, mdi);
  keeper->add(bar, button);
}

}  // namespace rt::ui::qt
