// One declared window built as Qt widgets: controls placed in dialog units
// from the window font, moved and grown by their anchors when the window is
// resized, and the window's size and position kept in the program's INI file.
#include <QAction>
#include <algorithm>
#include <map>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QActionGroup>
#include <QMdiSubWindow>
#include <QPointer>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QWindow>

#include "runtime/core/ini.h"
#include "runtime/ui/qt/qt_choices.h"
#include "runtime/ui/qt/qt_kit.h"
#include "runtime/ui/caption.h"
#include "runtime/ui/qt/qt_private.h"
#include "runtime/ui/qt/qt_toolbar.h"
#include "runtime/ui/qt/qt_richtext.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/tray.h"

namespace rt::ui::qt {

namespace {

// A multi-line text that reports its value when it loses the focus.
class TextBox final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  std::function<void()> onLeave;

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusOutEvent(e);
    if (document()->isModified() && onLeave) {
      document()->setModified(false);
      onLeave();
    }
  }
};

// A strip whose current tab is hidden moves to the next tab shown (else the one before).
void keepShownTabCurrent(QTabBar* tabs) {
  const int current = tabs->currentIndex();
  if (current < 0 || tabs->isTabVisible(current)) return;
  for (int i = current + 1; i < tabs->count(); ++i)
    if (tabs->isTabVisible(i)) return tabs->setCurrentIndex(i);
  for (int i = current - 1; i >= 0; --i)
    if (tabs->isTabVisible(i)) return tabs->setCurrentIndex(i);
}

}  // namespace

void takeTypedEntry() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) emit line->editingFinished();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) emit spin->editingFinished();
  if (auto* text = dynamic_cast<TextBox*>(focus); text && text->document()->isModified() && text->onLeave) {
    text->document()->setModified(false);
    text->onLeave();
  }
}

namespace {

void setColours(QWidget* w, Colour fg, Colour bg) {
  QPalette p = w->palette();
  QPalette base = QApplication::palette(w);
  p.setColor(QPalette::WindowText, fg == COLOUR_NONE ? base.color(QPalette::WindowText) : colourOf(fg));
  p.setColor(QPalette::Text, fg == COLOUR_NONE ? base.color(QPalette::Text) : colourOf(fg));
  p.setColor(QPalette::ButtonText, fg == COLOUR_NONE ? base.color(QPalette::ButtonText) : colourOf(fg));
  if (bg != COLOUR_NONE) {
    p.setColor(QPalette::Window, colourOf(bg));
    p.setColor(QPalette::Base, colourOf(bg));
    p.setColor(QPalette::Button, colourOf(bg));
  } else {
    p.setColor(QPalette::Window, base.color(QPalette::Window));
    p.setColor(QPalette::Base, base.color(QPalette::Base));
    p.setColor(QPalette::Button, base.color(QPalette::Button));
  }
  w->setAutoFillBackground(bg != COLOUR_NONE);
  w->setPalette(p);
}

}  // namespace

QtWindow::QtWindow(QtBackend& backend, int id, int thread, QWidget* owner, std::shared_ptr<const WindowDecl> decl)
    : backend_(backend), id_(id), thread_(thread), owner_(owner), decl_(std::move(decl)) {
  font_ = fontOf(*decl_);
  units_ = unitsOf(font_);
  if (decl_->flags & WF_FRAME)
    buildFrame();
  else
    build();
}

QtWindow::~QtWindow() {
  // The merged menus first: their actions post to this window.
  for (auto& menu : mergedMenus_) delete menu.data();
  mergedMenus_.clear();
  for (auto& action : mergedActions_) delete action.data();
  mergedActions_.clear();
  if (auto* frame = qobject_cast<QMainWindow*>(backend_.frame()); frame && !(decl_->flags & WF_FRAME))
    for (QAction* a : frame->menuBar()->actions())
      if (a->menu()) showLatestMerged(a->menu());
  if (top_) {
    if (auto* g = dynamic_cast<Guarded<QWidget>*>(top_.data())) g->closing = true;
    if (auto* g = dynamic_cast<Guarded<QMdiSubWindow>*>(top_.data())) g->closing = true;
    delete top_.data();
  }
}

// The window's alert keys and its controls' own: a key the focused control or
// the window alerts goes to the procedure instead of the widget.
void QtWindow::installKeys() {
  bool any = !decl_->alertKeys.empty();
  for (auto& c : decl_->controls) any = any || !c.alertKeys.empty();
  if (!any || !top_) return;
  QObject* filter = makeKeyFilter(
      [this](QObject* target, int code, const QString& text, bool press) {
        auto alerts = [code](const std::vector<int>& keys) {
          return std::find(keys.begin(), keys.end(), code) != keys.end();
        };
        int control = 0;
        for (auto* w = qobject_cast<QWidget*>(target); w && !control && w != top_; w = w->parentWidget())
          for (auto& [id, item] : items_)
            if (item.widget == w || item.view == w) {
              control = id;
              break;
            }
        const ControlDecl* c = control ? decl_->control(control) : nullptr;
        if (!(c && alerts(c->alertKeys)) && !alerts(decl_->alertKeys)) return false;
        if (press) post(EVENT_ALERTKEY, control, code, text.toStdString());
        return true;
      },
      top_);
  top_->installEventFilter(filter);
  for (QWidget* w : top_->findChildren<QWidget*>()) w->installEventFilter(filter);
}

// Minimised, maximised and restored, and gaining the focus, told to the procedure.
void QtWindow::watchState() {
  QObject* filter = makeStateFilter(
      [this](QEvent::Type type, Qt::WindowStates was, Qt::WindowStates now) {
        if (type == QEvent::WindowActivate) {
          post(EVENT_GAINFOCUS, 0);
          return;
        }
        if ((now & Qt::WindowMinimized) && !(was & Qt::WindowMinimized)) post(EVENT_ICONIZED, 0);
        else if ((now & Qt::WindowMaximized) && !(was & Qt::WindowMaximized)) post(EVENT_MAXIMIZE, 0);
        else if (!(now & (Qt::WindowMinimized | Qt::WindowMaximized)) && (was & (Qt::WindowMinimized | Qt::WindowMaximized)))
          post(EVENT_RESTORED, 0);
      },
      top_);
  top_->installEventFilter(filter);
}

// Another window of its thread opened over it (a frame's children are never its input).
void QtWindow::cover(bool covered) {
  if (decl_->flags & WF_FRAME) return;
  covered_ = covered;
  if (content_) content_->setProperty(kCoveredProperty, covered);
}

void QtWindow::post(int code, int control, long long param, const std::string& text) {
  // Closing a covered window from its title bar is input like any other: dropped.
  if (covered_ && code == EVENT_CLOSEWINDOW) return;
  Event e;
  e.code = code;
  e.window = id_;
  e.control = control;
  e.param = param;
  e.text = text;
  rt::post(thread_, std::move(e));
}

void QtWindow::buildMenus(QWidget* owner, const std::vector<MenuItem>& menus, QMenuBar* bar) {
  auto command = [&](QObject* parent, const MenuItem& item) {
    auto* a = new QAction(captionOf(item.text), parent);
    a->setStatusTip(textOf(item.helpText));
    a->setEnabled(!item.disabled);
    if (item.id) actions_[item.id] = a;
    std::string standard = item.standard;
    int itemId = item.id;
    QObject::connect(a, &QAction::triggered, owner, [this, standard, itemId] {
      QMdiArea* mdi = backend_.mdiArea();
      QWidget* focus = QApplication::focusWidget();
      if (standard == "tile" && mdi) mdi->tileSubWindows();
      else if (standard == "cascade" && mdi) mdi->cascadeSubWindows();
      else if (standard == "arrange" && mdi) mdi->tileSubWindows();
      else if ((standard == "cut" || standard == "copy" || standard == "paste") && focus)
        QMetaObject::invokeMethod(focus, standard.c_str());
      else if (standard == "close") post(EVENT_CLOSEWINDOW, 0);
      else post(EVENT_ACCEPTED, itemId);
    });
    return a;
  };
  std::function<void(QMenu*, const MenuItem&)> addItem = [&](QMenu* menu, const MenuItem& item) {
    if (item.separator()) {
      menu->addSeparator();
      return;
    }
    if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(captionOf(item.text));
      for (auto& i : item.items) addItem(sub, i);
      return;
    }
    menu->addAction(command(menu, item));
  };
  bool merging = bar->parentWidget() != owner && !(decl_->flags & WF_FRAME);
  auto plain = [](const QString& t) { return QString::fromStdString(plainCaption(t.toStdString())).trimmed(); };
  for (auto& m : menus) {
    // A window's top-level item without entries is a command on the bar
    // itself (the frame's empty menus are where its children's menus join).
    if (m.items.empty() && m.id && !(decl_->flags & WF_FRAME)) {
      QAction* a = command(bar, m);
      bar->addAction(a);
      if (merging) mergedActions_.push_back(a);
      continue;
    }
    // A child's menu whose title the frame's menu bar has already joins that
    // menu below a separator, and leaves it when the child closes.
    QMenu* same = nullptr;
    if (merging)
      for (QAction* a : bar->actions())
        if (a->menu() && plain(a->text()) == plain(textOf(m.text))) same = a->menu();
    if (same) {
      // The joining items go in above the frame's closing "Exit" (and the
      // separator before it), so the menu keeps its order with Exit last.
      QList<QAction*> existing = same->actions();
      QAction* anchor = nullptr;
      if (!existing.isEmpty() && plain(existing.back()->text()).startsWith(QLatin1String("Exit"))) {
        anchor = existing.back();
        if (existing.size() > 1 && existing[existing.size() - 2]->isSeparator()) anchor = existing[existing.size() - 2];
      }
      auto* staging = new QMenu(same);  // holds the new actions; never shown
      staging->addSeparator();
      for (auto& i : m.items) addItem(staging, i);
      const QList<QAction*> joining = staging->actions();
      for (QAction* a : joining) a->setProperty(kMergedProperty, true);
      same->insertActions(anchor, joining);
      for (QAction* a : joining) mergedActions_.push_back(a);
      mergedMenus_.push_back(staging);
      showLatestMerged(same);
      continue;
    }
    QMenu* menu = new QMenu(captionOf(m.text), bar);
    for (auto& i : m.items) addItem(menu, i);
    bar->addMenu(menu);
    bool arranges = false;
    for (auto& i : m.items) arranges |= i.standard == "tile";
    if (arranges) listOpenWindows(menu);
    if (merging) mergedMenus_.push_back(menu);
  }
}

// Items that children joined into one of the frame's menus: where two carry
// the same caption ("Show List" of the Company List and of the company form
// over it), only the one joined last is shown, until its window closes.
void QtWindow::showLatestMerged(QMenu* menu) {
  auto plain = [](const QString& t) { return QString::fromStdString(plainCaption(t.toStdString())).trimmed(); };
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size(); ++i) {
    QAction* a = actions[i];
    if (a->isSeparator() || !a->property(kMergedProperty).toBool()) continue;
    bool later = false;
    for (int j = i + 1; j < actions.size() && !later; ++j)
      later = actions[j]->property(kMergedProperty).toBool() && !actions[j]->isSeparator() &&
              plain(actions[j]->text()) == plain(a->text());
    a->setVisible(!later);
  }
}

// The frame's Window menu lists the open windows below its own items, the
// active one ticked; choosing one brings it to the front.
void QtWindow::listOpenWindows(QMenu* menu) {
  auto* listed = new QActionGroup(menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, listed] {
    for (QAction* a : listed->actions()) delete a;
    QMdiArea* mdi = backend_.mdiArea();
    if (!mdi) return;
    const QList<QMdiSubWindow*> open = mdi->subWindowList();
    if (open.isEmpty()) return;
    listed->addAction(menu->addSeparator());
    int n = 0;
    for (QMdiSubWindow* sub : open) {
      QString title = sub->windowTitle();
      QAction* a = menu->addAction(++n < 10 ? QString("&%1 %2").arg(n).arg(title) : title);
      a->setCheckable(true);
      a->setChecked(sub == mdi->activeSubWindow());
      listed->addAction(a);
      QPointer<QMdiSubWindow> target(sub);
      QObject::connect(a, &QAction::triggered, menu, [mdi, target] {
        if (target) mdi->setActiveSubWindow(target);
      });
    }
  });
}

void QtWindow::buildFrame() {
  auto* frame = new Guarded<QMainWindow>;
  top_ = frame;
  frame->setFont(font_);
  frame->setWindowTitle(textOf(decl_->title));
  if (!decl_->icon.empty()) frame->setWindowIcon(iconOf(decl_->icon));
  auto* mdi = new QMdiArea(frame);
  mdi->setObjectName("mdi");
  // A window opened over a maximised one keeps its own size (the one behind stays maximised).
  mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
  frame->setCentralWidget(mdi);
  content_ = mdi;
  backend_.setFrame(frame, mdi);
  buildMenus(frame, decl_->menus, frame->menuBar());
  if (!decl_->toolbar.empty()) {
    QToolBar* tb = frame->addToolBar(QStringLiteral("Toolbar"));
    for (auto& t : decl_->toolbar) {
      if (isToolbarButton(t.id)) {
        addRecordButton(tb, mdi, t);
        continue;
      }
      QAction* a = tb->addAction(iconOf(t.icon), textOf(t.text.empty() ? t.tip : t.text));
      a->setToolTip(textOf(t.tip));
      actions_[t.id] = a;
      int itemId = t.id;
      QObject::connect(a, &QAction::triggered, frame, [this, itemId] { post(EVENT_ACCEPTED, itemId); });
    }
  }
  status_ = frame->statusBar();
  for (int w : decl_->statusZones) {
    auto* zone = new QLabel(status_);
    zone->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (w > 0) zone->setFixedWidth(units_.x(w));
    status_->addPermanentWidget(zone, w > 0 ? 0 : 1);
    zones_.push_back(zone);
  }
  frame->onCloseAsked = [this] { post(EVENT_CLOSEWINDOW, 0); };
  QRect r = units_.rect(decl_->at);
  frame->resize(r.width() > 0 ? r.width() : 800, r.height() > 0 ? r.height() : 600);
  installKeys();
  watchState();
  restoreGeometry(frame);
}

void QtWindow::build() {
  auto* content = new Guarded<QWidget>;
  content_ = content;
  content->setFont(font_);
  content->setObjectName(QStringLiteral("window%1").arg(id_));
  originSize_ = QSize(units_.x(decl_->at.w), units_.y(decl_->at.h));
  int menuHeight = 0;
  if (!decl_->menus.empty()) {
    if (QMdiArea* mdi = (decl_->flags & WF_MDI_CHILD) ? backend_.mdiArea() : nullptr) {
      if (auto* frame = qobject_cast<QMainWindow*>(mdi->window())) buildMenus(content, decl_->menus, frame->menuBar());
    } else {
      auto* bar = new QMenuBar(content);
      buildMenus(content, decl_->menus, bar);
      menuHeight = bar->sizeHint().height();
      bar->setGeometry(0, 0, originSize_.width(), menuHeight);
    }
  }
  for (auto& c : decl_->controls)
    if (c.flags & CF_HIDDEN) hidden_.insert(c.id);
  for (auto& c : decl_->controls) {
    Item item;
    item.decl = &c;
    item.declared = item.origin = units_.rect(c.at).translated(0, menuHeight);
    item.widget = buildControl(c, item);
    if (!item.widget) continue;
    item.widget->setObjectName(QStringLiteral("c%1").arg(c.id));
    item.widget->setProperty("tqControl", c.id);
    item.widget->setGeometry(item.origin);
    if (!c.tip.empty()) item.widget->setToolTip(textOf(c.tip));
    if (c.fg != COLOUR_NONE || c.bg != COLOUR_NONE) setColours(item.widget, c.fg, c.bg);
    item.widget->setEnabled(!(c.flags & CF_DISABLED));
    items_[c.id] = item;
  }
  // Containers sit below what they contain.
  for (auto& [id, item] : items_) {
    Kind k = item.decl->kind;
    if (k == Kind::Sheet || k == Kind::Group || k == Kind::Option || k == Kind::Box || k == Kind::Panel ||
        k == Kind::Region)
      item.widget->lower();
  }
  // A prompt's access key goes to the control declared after it; with that
  // buddy the label reads its caption as a button does ("&&" one ampersand).
  for (std::size_t i = 0; i + 1 < decl_->controls.size(); ++i) {
    if (decl_->controls[i].kind != Kind::Prompt) continue;
    auto a = items_.find(decl_->controls[i].id), b = items_.find(decl_->controls[i + 1].id);
    if (a != items_.end() && b != items_.end())
      if (auto* label = qobject_cast<QLabel*>(a->second.widget)) {
        label->setBuddy(b->second.widget);
        label->setText(captionOf(decl_->controls[i].text));
      }
  }
  originSize_.setHeight(originSize_.height() + menuHeight);
  fitCaptions();
  showTabs();
  content->onResized = [this] { relayout(); };
  content->onCloseAsked = [this] { post(EVENT_CLOSEWINDOW, 0); };

  QMdiArea* mdi = (decl_->flags & WF_MDI_CHILD) ? backend_.mdiArea() : nullptr;
  if (mdi) {
    auto* sub = new Guarded<QMdiSubWindow>;
    sub->setWidget(content);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->onCloseAsked = [this] { post(EVENT_CLOSEWINDOW, 0); };
    mdi->addSubWindow(sub);
    // A child of fixed size has no maximise box: it keeps its size over a maximised list.
    if (!(decl_->flags & (WF_RESIZABLE | WF_MAXIMISED)))
      sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    sub_ = sub;
    top_ = sub;
  } else {
    content->setWindowFlag(Qt::Window);
    if (decl_->flags & WF_NO_TITLE) content->setWindowFlag(Qt::FramelessWindowHint);
    // A modal window blocks the windows it belongs to, not the whole program.
    if (decl_->flags & WF_MODAL) content->setWindowModality(Qt::WindowModal);
    top_ = content;
    ownBy();
  }
  top_->setWindowTitle(textOf(decl_->title));
  if (!decl_->icon.empty()) top_->setWindowIcon(iconOf(decl_->icon));
  top_->resize(originSize_);
  if (!(decl_->flags & WF_RESIZABLE) && !sub_) top_->setFixedSize(originSize_);
  if (decl_->flags & WF_CENTRED && !sub_) {
    QWidget* ref = backend_.frame();
    QRect area = ref ? ref->geometry() : QApplication::primaryScreen()->availableGeometry();
    top_->move(area.center() - QPoint(top_->width() / 2, top_->height() / 2));
  } else if (!sub_) {
    top_->move(units_.x(decl_->at.x), units_.y(decl_->at.y));
  }
  relayout();
  installKeys();
  watchState();
  if (!restoreGeometry(top_) && sub_ && !(decl_->flags & WF_MAXIMISED)) {
    // The sub-window's frame comes on top of the declared client size.
    QSize extra = sub_->size() - content->size();
    sub_->resize(originSize_ + extra);
    // Placed inside the frame's area, centred when it fits, never beyond its left or top edge.
    if (QMdiArea* area = backend_.mdiArea()) {
      QSize room = area->viewport()->size();
      sub_->move(std::max(0, (room.width() - sub_->width()) / 2), std::max(0, (room.height() - sub_->height()) / 2));
    }
  }
  relayout();
}

// A window opened over another of its thread belongs to that one's top level
// (the frame, for an MDI child), which belongs to its own owner in turn: the
// window manager keeps it above them, and a modal window blocks exactly that
// chain. The first window of a thread belongs to none, so a window started on
// a new thread from a modal one is never blocked by it.
void QtWindow::ownBy() {
  if (!owner_ || !top_) return;
  top_->winId();
  owner_->winId();
  if (QWindow* own = top_->windowHandle()) own->setTransientParent(owner_->windowHandle());
}

QWidget* QtWindow::buildControl(const ControlDecl& c, Item& item) {
  QWidget* parent = content_;
  int id = c.id;
  QString text = textOf(c.text);
  switch (c.kind) {
    case Kind::Prompt:
    case Kind::String: {
      auto* l = new QLabel(labelOf(c.text), parent);
      l->setWordWrap(c.at.h > 12);
      if (l->wordWrap()) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // lines start at the top, as the design's do
      return l;
    }
    case Kind::Entry: {
      auto* e = new QLineEdit(text, parent);
      if (c.flags & CF_PASSWORD) e->setEchoMode(QLineEdit::Password);
      e->setReadOnly(c.flags & CF_READONLY);
      QObject::connect(e, &QLineEdit::editingFinished, e, [this, e, id] {
        if (!e->isModified()) return;
        e->setModified(false);
        post(EVENT_ACCEPTED, id, 0, e->text().toStdString());
      });
      return e;
    }
    case Kind::Text: {
      auto* t = new TextBox(parent);
      t->setPlainText(text);
      t->setReadOnly(c.flags & CF_READONLY);
      t->onLeave = [this, t, id] { post(EVENT_ACCEPTED, id, 0, t->toPlainText().toStdString()); };
      return t;
    }
    case Kind::RichText: {
      auto* r = new RichTextBox(parent, [this, id](int code, long long param, const std::string& value) {
        post(code, id, param, value);
      });
      r->setReadOnly(c.flags & CF_READONLY);
      r->setValue(c.text);
      if (c.flags & CF_READONLY) r->setContextMenuPolicy(Qt::NoContextMenu);
      return r;
    }
    case Kind::Button: {
      auto* b = new QPushButton(captionOf(c.text), parent);
      if (!c.list.icons.empty()) b->setIcon(iconOf(c.list.icons.front()));  // an icon button
      if (c.flags & CF_DEFAULT) {
        // Enter presses the default button, or the button that has the focus;
        // in a text of several lines it starts a new line.
        b->setDefault(true);
        for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
          auto* enter = new QShortcut(QKeySequence(key), parent);
          QObject::connect(enter, &QShortcut::activated, b, [b] {
            QWidget* focus = QApplication::focusWidget();
            if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return plain->insertPlainText("\n");
            if (auto* rich = qobject_cast<QTextEdit*>(focus)) return rich->insertPlainText("\n");
            if (auto* other = qobject_cast<QPushButton*>(focus); other && other != b) return other->click();
            // The entry being typed in is taken first, as leaving it would.
            if (auto* line = qobject_cast<QLineEdit*>(focus)) emit line->editingFinished();
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) emit spin->editingFinished();
            if (b->isEnabled() && b->isVisible()) b->click();
          });
        }
      }
      // Escape presses the cancel button; without one, a button captioned
      // "Cancel" or "Close" (the first such).
      const std::string plainText = plainCaption(c.text);
      const bool closes = plainText == "Cancel" || plainText == "Close";
      auto* bound = parent->property("tqEscape").value<QObject*>();
      if ((c.flags & CF_CANCEL) || (closes && !bound)) {
        if (bound && (c.flags & CF_CANCEL) && !bound->property("tqCancelFlag").toBool()) delete bound;
        if (!bound || (c.flags & CF_CANCEL)) {
          auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), parent);
          esc->setProperty("tqCancelFlag", bool(c.flags & CF_CANCEL));
          parent->setProperty("tqEscape", QVariant::fromValue<QObject*>(esc));
          QObject::connect(esc, &QShortcut::activated, b, [b] {
            if (b->isEnabled() && b->isVisible()) b->click();
          });
        }
      }
      QObject::connect(b, &QPushButton::clicked, b, [this, id] { post(EVENT_ACCEPTED, id); });
      return b;
    }
    case Kind::Check: {
      if (!c.list.icons.empty()) {  // a latched icon button: pressed while on
        auto* b = new QPushButton(captionOf(c.text), parent);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(iconOf(c.list.icons.front()));
        QObject::connect(b, &QPushButton::clicked, b,
                         [this, id](bool on) { post(EVENT_ACCEPTED, id, 0, on ? "1" : "0"); });
        return b;
      }
      auto* b = new QCheckBox(captionOf(c.text), parent);
      QObject::connect(b, &QCheckBox::clicked, b, [this, id](bool on) { post(EVENT_ACCEPTED, id, 0, on ? "1" : "0"); });
      return b;
    }
    case Kind::Option:
    case Kind::Group: {
      auto* g = new QGroupBox(captionOf(c.text), parent);
      styleGroupTitle(g, 0);
      return g;
    }
    case Kind::Radio: {
      auto* r = new QRadioButton(captionOf(c.text), parent);
      r->setAutoExclusive(false);  // siblings are all on the window: the option keeps them exclusive
      int option = c.parent;
      std::string value = c.value.empty() ? c.text : c.value;
      QObject::connect(r, &QRadioButton::clicked, r, [this, option, value] {
        Change tick;
        tick.what = Change::Value;
        tick.control = option;
        tick.text = value;
        apply(tick);
        post(EVENT_ACCEPTED, option, 0, value);
      });
      return r;
    }
    case Kind::DropList:
    case Kind::Combo: {
      auto* b = new QComboBox(parent);
      b->setEditable(c.kind == Kind::Combo);
      fillChoices(b, c.choices, c.choiceColours, c.choiceSelectedFg, c.choiceSelectedBg);
      QObject::connect(b, &QComboBox::activated, b, [this, b, id](int) {
        post(EVENT_ACCEPTED, id, 0, b->currentText().toStdString());
      });
      return b;
    }
    case Kind::Spin: {
      auto* s = new QSpinBox(parent);
      s->setRange(static_cast<int>(c.low), static_cast<int>(c.high));
      s->setSingleStep(static_cast<int>(c.step));
      QObject::connect(s, &QSpinBox::editingFinished, s, [this, s, id] {
        post(EVENT_ACCEPTED, id, 0, std::to_string(s->value()));
      });
      return s;
    }
    case Kind::List: {
      Poster poster = [this](int code, int control, long long param, const std::string& t) {
        post(code, control, param, t);
      };
      return buildList(c, parent, units_, poster, &item.model, &item.view, &item.bar);
    }
    case Kind::Sheet: {
      auto* frame = new QFrame(parent);
      frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
      auto* tabs = new QTabBar(parent);
      tabs->setObjectName(QStringLiteral("tabs%1").arg(id));
      item.tabs = tabs;
      int tabCount = 0;
      for (auto& t : decl_->controls) tabCount += t.kind == Kind::Tab && t.parent == id;
      for (auto& t : decl_->controls)
        if (t.kind == Kind::Tab && t.parent == id) {
          // A sheet's only tab left with the placeholder caption "Tab 1" shows the window's title.
          const bool placeholder = tabCount == 1 && plainCaption(t.text) == "Tab 1" && !decl_->title.empty();
          const int index = tabs->addTab(captionOf(placeholder ? decl_->title : t.text));
          // A hidden tab is not offered (the strip opens on the first one shown).
          tabs->setTabVisible(index, !hidden_.count(t.id));
          tabs->setTabEnabled(index, !(t.flags & CF_DISABLED));  // a disabled tab cannot be chosen
          item.tabIds.push_back(t.id);
        }
      keepShownTabCurrent(tabs);
      std::vector<int> ids = item.tabIds;
      QObject::connect(tabs, &QTabBar::currentChanged, tabs, [this, ids, id](int index) {
        showTabs();
        if (!settingValue_ && index >= 0 && index < static_cast<int>(ids.size()))
          post(EVENT_NEWSELECTION, id, ids[index]);
      });
      frame->setProperty("tqTabBar", QVariant::fromValue<QObject*>(tabs));
      return frame;
    }
    case Kind::Tab:
      return nullptr;  // shown by its sheet
    case Kind::Region: {
      auto* r = new QWidget(parent);
      r->setAttribute(Qt::WA_TransparentForMouseEvents);
      return r;
    }
    case Kind::Box: {
      auto* f = new QFrame(parent);
      f->setFrameStyle(QFrame::Box | QFrame::Plain);
      return f;
    }
    case Kind::Line: {
      auto* f = new QFrame(parent);
      f->setFrameShape(c.at.w >= c.at.h ? QFrame::HLine : QFrame::VLine);
      f->setFrameShadow(QFrame::Sunken);
      return f;
    }
    case Kind::Image: {
      auto* l = new QLabel(parent);
      QRect r = units_.rect(c.at);
      QSize size(std::max(16, r.width()), std::max(16, r.height()));
      // A picture file is drawn from the file itself at the control's size; without
      // one, the start-up picture is drawn at that size, so neither is blown up from an icon.
      QString file = textOf(c.text);
      if (QFileInfo(file).isFile())
        l->setPixmap(QPixmap(file).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
      else if (QFileInfo(file).completeBaseName().compare(QLatin1String("splash"), Qt::CaseInsensitive) == 0)
        l->setPixmap(splashPicture(size));
      else
        l->setPixmap(iconOf(c.text).pixmap(size));
      l->setScaledContents(true);
      return l;
    }
    case Kind::Progress: {
      auto* p = new QProgressBar(parent);
      p->setRange(static_cast<int>(c.low), static_cast<int>(c.high));
      p->setValue(static_cast<int>(c.low));
      return p;
    }
    case Kind::Panel: {
      auto* f = new QFrame(parent);
      f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      return f;
    }
  }
  return nullptr;
}

// Is the control on the selected tab of every sheet it sits on?
bool QtWindow::onShownTab(const ControlDecl& c) const {
  int parent = c.parent;
  for (int depth = 0; parent && depth < 16; ++depth) {
    const ControlDecl* p = decl_->control(parent);
    if (!p) return true;
    if (p->kind == Kind::Tab) {
      auto sheet = items_.find(p->parent);
      if (sheet == items_.end() || !sheet->second.tabs) return true;
      auto& ids = sheet->second.tabIds;
      int index = sheet->second.tabs->currentIndex();
      if (index < 0 || index >= static_cast<int>(ids.size()) || ids[index] != p->id) return false;
    }
    parent = p->parent;
  }
  return true;
}

// Is the control hidden, or a tab, group, option or sheet it sits on?
bool QtWindow::hiddenWithParents(const ControlDecl& c) const {
  const ControlDecl* at = &c;
  for (int depth = 0; at && depth < 16; ++depth) {
    if (hidden_.count(at->id)) return true;
    at = at->parent ? decl_->control(at->parent) : nullptr;
  }
  return false;
}

void QtWindow::showTabs() {
  for (auto& [id, item] : items_) {
    bool show = !hiddenWithParents(*item.decl) && onShownTab(*item.decl);
    item.widget->setVisible(show);
    if (item.tabs) item.tabs->setVisible(show);
    if (item.bar) item.bar->setVisible(show && !item.bar->property("tqBarHidden").toBool());
  }
}

void QtWindow::relayout() {
  if (!content_ || originSize_.isEmpty()) return;
  int dx = content_->width() - originSize_.width();
  int dy = content_->height() - originSize_.height();
  auto anchored = [dx, dy](const Item& item) {
    QRect r = item.origin;
    unsigned a = item.decl->anchors;
    if ((a & ANCHOR_LEFT) && (a & ANCHOR_RIGHT)) r.setWidth(std::max(8, r.width() + dx));
    else if (a & ANCHOR_RIGHT) r.translate(dx, 0);
    if ((a & ANCHOR_TOP) && (a & ANCHOR_BOTTOM)) r.setHeight(std::max(8, r.height() + dy));
    else if (a & ANCHOR_BOTTOM) r.translate(0, dy);
    return r;
  };
  // The first pixel row below each sheet's tab strip.
  std::map<int, int> stripBottom;
  for (auto& [id, item] : items_)
    if (item.tabs) stripBottom[id] = anchored(item).y() + item.tabs->sizeHint().height();
  for (auto& [id, item] : items_) {
    QRect r = anchored(item);
    // A control on a tab never hides under the tab strip (a list's headings
    // would): it starts below the strip, keeping its bottom edge when that
    // leaves it at least half its height, else moving down whole.
    int depth = 0;
    for (const ControlDecl* p = decl_->control(item.decl->parent); p && depth < 16; p = decl_->control(p->parent), ++depth) {
      if (p->kind != Kind::Tab) continue;
      auto strip = stripBottom.find(p->parent);
      int overlap = strip == stripBottom.end() ? 0 : strip->second - r.top();
      if (overlap > 0 && r.height() - overlap >= r.height() / 2) r.setTop(strip->second);
      else if (overlap > 0) r.translate(0, overlap);
      break;
    }
    if (item.tabs) {
      int h = item.tabs->sizeHint().height();
      item.tabs->setGeometry(r.x() + 2, r.y(), r.width() - 4, h);
      item.tabs->raise();
      r.setTop(r.y() + h - 2);
    }
    if (item.bar) {
      // A hidden scroll bar leaves its width to the list.
      int w = item.bar->sizeHint().width();
      item.bar->setGeometry(r.right() - w + 1, r.y(), w, r.height());
      if (!item.bar->property("tqBarHidden").toBool()) r.setWidth(r.width() - w);
    }
    item.widget->setGeometry(r);
  }
  fitWrappedCaptions();
  reportLines();
}

void QtWindow::reportLines() {
  for (auto& [id, item] : items_) {
    if (!item.view) continue;
    int lines = visibleLinesOf(item.view);
    if (lines > 0 && lines != item.lines) {
      item.lines = lines;
      post(EVENT_SIZED, id, lines);
    }
  }
}

void QtWindow::apply(const Change& ch) {
  if (!content_) return;  // gone with the frame that held it
  switch (ch.what) {
    case Change::Title:
      if (top_) top_->setWindowTitle(textOf(ch.text));
      return;
    case Change::Shown:
      if (!top_) return;
      if (ch.number == 0) {
        top_->hide();
      } else {
        // Shown again, out of the taskbar, and to the front.
        if (top_->isMinimized()) top_->setWindowState(top_->windowState() & ~Qt::WindowMinimized);
        top_->show();
        top_->raise();
        if (sub_ && backend_.mdiArea()) backend_.mdiArea()->setActiveSubWindow(sub_);
        else top_->activateWindow();
      }
      return;
    case Change::Status:
      if (ch.control >= 1 && ch.control <= static_cast<int>(zones_.size())) zones_[ch.control - 1]->setText(textOf(ch.text));
      else if (status_) status_->showMessage(textOf(ch.text));
      return;
    case Change::Busy:
      if (top_) {
        if (ch.number) top_->setCursor(Qt::WaitCursor);
        else top_->unsetCursor();
      }
      return;
    case Change::MenuEnabled: {
      auto a = actions_.find(ch.control);
      if (a != actions_.end()) a->second->setEnabled(ch.number != 0);
      return;
    }
    default:
      break;
  }
  if (ch.what == Change::Visible) {
    if (ch.number) hidden_.erase(ch.control);
    else hidden_.insert(ch.control);
  }
  auto it = items_.find(ch.control);
  if (it == items_.end()) {
    // Radios answer to their option: a value change of an option ticks its radio.
    // A tab is shown by its sheet: hiding it hides its tab in the strip and what sits on it.
    const ControlDecl* tab = decl_->control(ch.control);
    // A menu item's caption set at run time ("Filing Action Reminders (2)").
    if (auto a = actions_.find(ch.control); ch.what == Change::Text && !tab && a != actions_.end()) {
      a->second->setText(captionOf(ch.text));
      return;
    }
    if (ch.what == Change::Text && tab && tab->kind == Kind::Tab) {
      auto sheet = items_.find(tab->parent);
      if (sheet == items_.end() || !sheet->second.tabs) return;
      auto& ids = sheet->second.tabIds;
      for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == ch.control) sheet->second.tabs->setTabText(int(i), captionOf(ch.text));
      return;
    }
    if (ch.what == Change::Enabled && tab && tab->kind == Kind::Tab) {
      auto sheet = items_.find(tab->parent);
      if (sheet == items_.end() || !sheet->second.tabs) return;
      auto& ids = sheet->second.tabIds;
      for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == ch.control) sheet->second.tabs->setTabEnabled(int(i), ch.number != 0);
      return;
    }
    if (ch.what == Change::Visible && tab && tab->kind == Kind::Tab) {
      auto sheet = items_.find(tab->parent);
      if (sheet != items_.end() && sheet->second.tabs) {
        auto& ids = sheet->second.tabIds;
        for (size_t i = 0; i < ids.size(); ++i)
          if (ids[i] == ch.control) sheet->second.tabs->setTabVisible(int(i), ch.number != 0);
        keepShownTabCurrent(sheet->second.tabs);  // the procedure hears of a move
      }
      showTabs();
    }
    return;
  }
  Item& item = it->second;
  QWidget* w = item.widget;
  settingValue_ = true;
  switch (ch.what) {
    case Change::Value: {
      QString v = textOf(ch.text);
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != v) e->setText(v);
        e->setModified(false);
      } else if (auto* t = dynamic_cast<TextBox*>(w)) {
        if (t->toPlainText() != v) t->setPlainText(v);
        t->document()->setModified(false);
      } else if (auto* r = dynamic_cast<RichTextBox*>(w)) {
        r->setValue(ch.text);
      } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        b->setChecked(ch.text == "1");
      } else if (auto* latched = qobject_cast<QPushButton*>(w); latched && latched->isCheckable()) {
        latched->setChecked(ch.text == "1");
      } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        s->setValue(v.toInt());
      } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        bar->setValue(v.toInt());  // a progress bar bound to a value
      } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        int i = v.isEmpty() ? -1 : cb->findText(v);
        cb->setCurrentIndex(i);
        if (i < 0 && cb->isEditable()) cb->setEditText(v);
      } else if (item.decl->kind == Kind::Option) {
        for (auto& [rid, r] : items_)
          if (r.decl->kind == Kind::Radio && r.decl->parent == ch.control)
            if (auto* rb = qobject_cast<QRadioButton*>(r.widget))
              rb->setChecked((r.decl->value.empty() ? r.decl->text : r.decl->value) == ch.text);
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // A value's "&" is shown as it is, also in a label that marks an access key.
        const QString shown = l->buddy() ? QString(v).replace('&', QLatin1String("&&")) : v;
        if (l->text() != shown) {
          l->setText(shown);
          fitCaption(item);
          relayout();
        }
      }
      break;
    }
    case Change::Text:
      if (item.model && ch.number > 0) {
        item.model->setHeading(static_cast<int>(ch.number), ch.text);
        break;
      }
      if (auto* l = qobject_cast<QLabel*>(w)) l->setText(l->buddy() ? captionOf(ch.text) : labelOf(ch.text));
      else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(captionOf(ch.text));
      if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setProperty("tqTitle", QVariant());
        g->setTitle(captionOf(ch.text));
      }
      w->setProperty("tqCaption", QVariant());
      fitCaption(item);
      fitGroupTitle(item);
      relayout();
      break;
    case Change::Enabled:
      w->setEnabled(ch.number != 0);
      if (item.bar) item.bar->setEnabled(ch.number != 0);
      break;
    case Change::Visible:
      showTabs();  // it and whatever sits on it
      break;
    case Change::ReadOnly:
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(ch.number != 0);
      if (auto* t = dynamic_cast<TextBox*>(w)) t->setReadOnly(ch.number != 0);
      if (auto* r = dynamic_cast<RichTextBox*>(w)) r->setReadOnly(ch.number != 0);
      break;
    case Change::Colours:
      setColours(item.view ? item.view : w, ch.colours[0], ch.colours[1]);
      break;
    case Change::Focus:
      (item.view ? static_cast<QWidget*>(item.view) : w)->setFocus();
      break;
    case Change::Rows:
      if (item.model) {
        item.view->setProperty("tqSetting", true);
        item.model->setRows(ch.rows);
        item.view->setProperty("tqSetting", false);
        reportLines();
      }
      break;
    case Change::ColumnWidth:
      if (item.view) setColumnWidth(item.view, static_cast<int>(ch.number) - 1, units_.x(ch.width));
      break;
    case Change::SelectRow:
      if (item.view) selectListRow(item.view, static_cast<int>(ch.number));
      break;
    case Change::Choices:
      if (auto* cb = qobject_cast<QComboBox*>(w))
        fillChoices(cb, ch.choices, ch.choiceColours, ch.choiceSelectedFg, ch.choiceSelectedBg);
      break;
    case Change::Tab:
      if (item.tabs)
        for (std::size_t i = 0; i < item.tabIds.size(); ++i)
          if (item.tabIds[i] == ch.number) item.tabs->setCurrentIndex(static_cast<int>(i));
      break;
    case Change::Kit: {
      Poster poster = [this](int code, int control, long long param, const std::string& t) {
        post(code, control, param, t);
      };
      QWidget* shown = showKitView(w, *item.decl, ch.kit, w->parentWidget(), poster);
      if (shown != w) {
        shown->setGeometry(w->geometry());
        shown->setObjectName(w->objectName());
        shown->setProperty("tqControl", item.decl->id);
        shown->setVisible(w->isVisible());
        w->hide();
        w->deleteLater();
        item.widget = shown;
      }
      break;
    }
    case Change::ScrollBar:
      if (item.bar) {
        item.bar->setProperty("tqBarHidden", ch.number == 0);
        showTabs();
        relayout();
      }
      break;
    case Change::TextSelection:
      if (auto* r = dynamic_cast<RichTextBox*>(w))
        r->selectText(static_cast<size_t>(static_cast<unsigned long long>(ch.number) >> 32),
                      static_cast<size_t>(ch.number & 0xFFFFFFFF));
      break;
    case Change::Range:
      if (auto* p = qobject_cast<QProgressBar*>(w)) {
        p->setRange(static_cast<int>(ch.number), static_cast<int>(ch.high));
      } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setRange(static_cast<int>(ch.number), static_cast<int>(ch.high));
        spin->setSingleStep(static_cast<int>(ch.step));
      }
      break;
    case Change::Progress:
      if (auto* p = qobject_cast<QProgressBar*>(w)) p->setValue(static_cast<int>(ch.number));
      if (item.bar) item.bar->setValue(static_cast<int>(ch.number));
      break;
    default:
      break;
  }
  settingValue_ = false;
}

bool QtWindow::restoreGeometry(QWidget* top) {
  const std::string& section = decl_->procedure;
  bool maximise = decl_->flags & WF_MAXIMISED;
  bool restored = false;
  if (!section.empty()) {
    const std::string& file = backend_.options().iniFile;
    if (getIniNumber(section, "Width", 0, file) > 0) {
      int x = static_cast<int>(getIniNumber(section, "XPos", 0, file));
      int y = static_cast<int>(getIniNumber(section, "YPos", 0, file));
      int w = static_cast<int>(getIniNumber(section, "Width", 0, file));
      int h = static_cast<int>(getIniNumber(section, "Height", 0, file));
      // A window of fixed size takes back its place only.
      top->move(units_.x(x), units_.y(y));
      if (decl_->flags & (WF_RESIZABLE | WF_MDI_CHILD | WF_FRAME)) top->resize(units_.x(w), units_.y(h));
      // A window of fixed size is never stretched over the frame.
      maximise = getIniNumber(section, "Maximize", 0, file) != 0 &&
                 ((decl_->flags & (WF_RESIZABLE | WF_FRAME)) || (decl_->flags & WF_MAXIMISED));
      restored = true;
    }
  }
  if (maximise)
    top->showMaximized();
  else
    top->show();
  return restored;
}

void QtWindow::saveGeometry(QWidget* top) {
  const std::string& section = decl_->procedure;
  if (section.empty() || !top) return;
  const std::string& file = backend_.options().iniFile;
  bool maximised = top->isMaximized();
  // The place of the window with its frame, the size of its inside.
  QRect g(top->pos(), top->size());
  if (maximised && top->normalGeometry().isValid()) g = top->normalGeometry();
  putIni(section, "Maximize", maximised ? 1 : 0, file);
  putIni(section, "XPos", units_.toX(g.x()), file);
  putIni(section, "YPos", units_.toY(g.y()), file);
  putIni(section, "Width", units_.toX(g.width()), file);
  putIni(section, "Height", units_.toY(g.height()), file);
}

void QtWindow::closeAndSave() {
  saveGeometry(top_);
  if (decl_->flags & WF_FRAME) backend_.setFrame(nullptr, nullptr);
  if (auto* g = dynamic_cast<Guarded<QWidget>*>(top_.data())) g->closing = true;
  if (auto* g = dynamic_cast<Guarded<QMdiSubWindow>*>(top_.data())) g->closing = true;
  if (auto* g = dynamic_cast<Guarded<QMainWindow>*>(top_.data())) g->closing = true;
  if (sub_ && backend_.mdiArea()) backend_.mdiArea()->removeSubWindow(sub_);
  if (top_) top_->hide();
}

}  // namespace rt::ui::qt
