#pragma once
// Private to the Qt backend: the objects that live on the screen's thread.
#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QTreeView>
#include <QWidget>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

// Declared here at global scope, where Qt declares them: the members below
// that name them must not declare classes of this namespace instead.
class QGroupBox;
class QLabel;

#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/program.h"

class QScrollBar;
class QTabBar;

namespace rt::ui::qt {

// Dialog units to pixels from a window font.
struct Units {
  double cx = 1.5, cy = 1.625;  // pixels per dialog unit
  int x(int du) const { return static_cast<int>(du * cx + 0.5); }
  int y(int du) const { return static_cast<int>(du * cy + 0.5); }
  QRect rect(const Rect& r) const { return QRect(x(r.x), y(r.y), x(r.w), y(r.h)); }
  int toX(int px) const { return static_cast<int>(px / cx + 0.5); }
  int toY(int px) const { return static_cast<int>(px / cy + 0.5); }
};
Units unitsOf(const QFont& font);
QFont fontOf(const WindowDecl& decl);
QColor colourOf(Colour c);
QString textOf(const std::string& s);
// A caption that may mark a mnemonic (buttons, boxes, tabs, menus) in Qt's form.
QString captionOf(const std::string& s);
// A caption shown by a label, which takes no mnemonic: without the mark.
QString labelOf(const std::string& s);

// A group's frame as the design draws it: the title sits on the frame's top
// line, `left` pixels in (0: the usual indent); an empty caption shows none.
void styleGroupTitle(QGroupBox* group, int left);

// Icons: "~NAME.ICO" from the program's icon folder, else drawn by code.
QIcon iconOf(const std::string& name);
// The theme's icon mapped to a design icon's name (lower case, without "~"
// and ".ico"); null when the name is not mapped or the theme is missing.
QIcon themeIcon(const QString& stem);
// The program's own icon, for every window.
QIcon applicationIcon();
// The start-up picture when the program folder has none: the program's icon on a plain ground.
QPixmap splashPicture(QSize size);

// A widget whose close box asks its procedure instead of closing.
template <class Base>
class Guarded : public Base {
 public:
  using Base::Base;
  std::function<void()> onCloseAsked;
  std::function<void()> onResized;
  bool closing = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (closing || !onCloseAsked) {
      Base::closeEvent(e);
      return;
    }
    e->ignore();
    onCloseAsked();
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (onResized) onResized();
  }
};

// The rows of a list as the view sees them: the procedure's snapshot, never copied.
class RowModel final : public QAbstractTableModel {
 public:
  explicit RowModel(const ControlDecl& decl, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  void setRows(RowsSnapshot rows);
  void setHeading(int column, const std::string& text);
  const Cell* cell(int row, int column) const;

 private:
  ControlDecl decl_;
  RowsSnapshot rows_;
  std::vector<QIcon> icons_;
};

class QtWindow;

// Sends an event to the window's procedure thread.
using Poster = std::function<void(int code, int control, long long param, const std::string& text)>;

// Builds a list control: the view, its model and (for page-loaded lists) the scroll bar.
QWidget* buildList(const ControlDecl& decl, QWidget* parent, const Units& units, Poster post,
                   RowModel** model, QTreeView** view, QScrollBar** bar);
int visibleLinesOf(QTreeView* view);
// Sets a column's width in pixels (0 hides it), in the frozen part too.
void setColumnWidth(QTreeView* view, int column, int pixels);
void selectListRow(QTreeView* view, int row);

// Takes the entry being typed in (the focused line, spin or text box) as
// leaving it would, so its value reaches the window before what comes next.
void takeTypedEntry();

// A window's controls marked with this property (true) take no input while
// it is set: another window of the window's thread is open over it. The
// filter that drops that input sits on the application (null without one).
inline constexpr const char* kCoveredProperty = "tqCovered";
// Marks the menu items a child joined into one of the frame's menus.
inline constexpr const char* kMergedProperty = "tqMerged";
QObject* installCoveredInputFilter();

// The alert-key code of a key with its modifiers (runtime/ui/keys.h); 0 for none.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers mods);
// Told of every key press (press) and shortcut check (!press) on the widgets it
// is installed on; returns true when the key is the window's (the widget and
// shortcuts then never see it). `text` is the typed character, if any.
using KeyHandler = std::function<bool(QObject* target, int code, const QString& text, bool press)>;
QObject* makeKeyFilter(KeyHandler handler, QObject* parent);
// Told when the window it is installed on changes state (was -> now) or is activated.
using StateHandler = std::function<void(QEvent::Type type, Qt::WindowStates was, Qt::WindowStates now)>;
QObject* makeStateFilter(StateHandler handler, QObject* parent);

// The work procedure threads queue for the screen's thread. The work itself
// passes through this queue's own lock, which every tool that checks threads
// sees; Qt only wakes the screen's thread with an event that carries nothing.
class GuiQueue final : public QObject {
 public:
  void push(std::function<void()> work);
  // Work queued and not yet finished.
  int pending() const { return pending_.load(); }

 protected:
  bool event(QEvent* e) override;

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> work_;
  std::atomic<int> pending_{0};
};

class QtBackend final : public Backend, public MessagePresenter {
 public:
  explicit QtBackend(const ProgramOptions& options);
  ~QtBackend() override;
  void open(int window, int thread, int owner, std::shared_ptr<const WindowDecl> decl) override;
  void apply(int window, const Change& change) override;
  void close(int window) override;
  bool realTimers() const override { return true; }
  std::optional<std::string> chooseFile(const FileRequest& request) override;
  int popup(const std::string& menu) override;
  std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& start) override;
  std::optional<Colour> chooseColour(const std::string& title, Colour start) override;
  void setClipboardText(const std::string& text) override;
  unsigned present(const MessageBox& box) override;

  bool busy() const { return gui_->pending() > 0; }

  // Screen-thread state, used by the windows.
  QMdiArea* mdiArea() const { return mdi_; }
  void setFrame(QMainWindow* frame, QMdiArea* mdi) {
    frame_ = frame;
    mdi_ = mdi;
  }
  QWidget* frame() const { return frame_; }
  const ProgramOptions& options() const { return options_; }
  // Queues work for the screen's thread (never waits).
  void onGui(std::function<void()> work);
  // The top-level widget of an open window (the frame for an MDI child);
  // null when the window is not open.
  QWidget* topLevelOf(int window) const;
  // What a box or dialog asked for while `window` is its thread's innermost
  // window belongs to: that window's top level, else the frame.
  QWidget* ownerOf(int window) const;

 private:
  ProgramOptions options_;
  GuiQueue* gui_;  // lives on the screen's thread; runs the queued work
  std::map<int, std::unique_ptr<QtWindow>> windows_;
  QPointer<QMainWindow> frame_;
  QPointer<QMdiArea> mdi_;
  std::map<int, int> owners_;  // open window -> the window of its thread it opened over
  std::unique_ptr<QObject> coveredFilter_;
};

QtBackend* currentQtBackend();

// One open window on the screen's thread.
class QtWindow {
 public:
  // `owner` is the top level of the window it opens over, null when none.
  QtWindow(QtBackend& backend, int id, int thread, QWidget* owner, std::shared_ptr<const WindowDecl> decl);
  ~QtWindow();
  void apply(const Change& change);
  void closeAndSave();
  // While another window of its thread is open over it, it drops the user's input.
  void cover(bool covered);
  // What the window manager sees of it: the window, or the frame of an MDI child.
  QWidget* topLevel() const { return top_ ? top_->window() : nullptr; }

 private:
  struct Item {
    const ControlDecl* decl = nullptr;
    QWidget* widget = nullptr;
    QRect declared;  // pixels, as declared
    QRect origin;    // pixels, as declared or widened to show its caption whole
    RowModel* model = nullptr;
    QTreeView* view = nullptr;
    QScrollBar* bar = nullptr;
    QTabBar* tabs = nullptr;
    std::vector<int> tabIds;  // sheets: their tabs in order
    int lines = 0;
  };
  void build();
  void ownBy();
  void buildFrame();
  void listOpenWindows(class QMenu* menu);
  static void showLatestMerged(class QMenu* menu);
  void buildMenus(QWidget* owner, const std::vector<MenuItem>& menus, class QMenuBar* bar);
  QWidget* buildControl(const ControlDecl& c, Item& item);
  void relayout();
  // Captions at the platform's font: a control whose caption is wider than
  // declared takes the free room to its right, then a smaller font (a
  // button's caption on two lines where it is tall enough). qt_fit.cpp.
  void fitCaptions();
  void fitCaption(Item& item);
  void fitGroupTitle(Item& item);
  void fitWrappedCaptions();  // captions on several lines, at the size relayout gave them
  int roomToTheRight(const Item& item) const;
  bool shownTogether(const ControlDecl& a, const ControlDecl& b) const;
  void showTabs();
  bool onShownTab(const ControlDecl& c) const;
  bool hiddenWithParents(const ControlDecl& c) const;
  void reportLines();
  void installKeys();
  void watchState();
  void post(int code, int control, long long param = 0, const std::string& text = {});
  bool restoreGeometry(QWidget* top);  // true when a saved geometry was applied
  void saveGeometry(QWidget* top);

  QtBackend& backend_;
  int id_, thread_;
  QPointer<QWidget> owner_;
  std::shared_ptr<const WindowDecl> decl_;
  Units units_;
  QFont font_;
  // Guarded: the frame's widgets (and with them its MDI children) may go first.
  QPointer<QWidget> top_;      // what the window manager sees: frame, sub-window or window
  QPointer<QWidget> content_;  // holds the controls
  QPointer<QMdiSubWindow> sub_;
  class QStatusBar* status_ = nullptr;
  std::vector<QLabel*> zones_;
  std::map<int, Item> items_;
  std::set<int> hidden_;  // controls hidden, tabs included: what sits on them is hidden too
  std::map<int, class QAction*> actions_;
  // An MDI child's menus in the frame's bar. Each menu owns its bar action;
  // the frame's bar owns the menu until this window removes it.
  std::vector<QPointer<class QMenu>> mergedMenus_;
  std::vector<QPointer<class QAction>> mergedActions_;  // items added to the frame's own menus
  QSize originSize_;
  bool settingValue_ = false;
  bool covered_ = false;  // another window of its thread is open over it
};

}  // namespace rt::ui::qt
