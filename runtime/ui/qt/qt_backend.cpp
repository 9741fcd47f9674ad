// The Qt backend: procedure threads hand work to the screen's thread, which
// never waits for them; message boxes and file dialogs answer through a
// promise the asking procedure thread waits on.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QCursor>
#include <QFontMetricsF>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <cstdlib>
#include <future>

#include "runtime/core/thread.h"
#include "runtime/ui/caption.h"
#include "runtime/ui/qt/qt_private.h"
#include "runtime/ui/window.h"

namespace rt::ui {

namespace qt {

namespace {
// The backend most recently constructed, until it is destroyed; processUntilIdle reads it to check
// whether the backend is busy.
QtBackend* current = nullptr;
}

QtBackend* currentQtBackend() { return current; }

// Works out dialog units from the average width of the 52 letters and from the font height: a unit
// is a quarter of that width across and an eighth of the height down. For example, an average of 7
// pixels gives cx 1.75.
Units unitsOf(const QFont& font) {
  QFontMetricsF fm(font);
  Units u;
  double avg = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
  u.cx = avg / 4.0;
  u.cy = fm.height() / 8.0;
  return u;
}

QFont fontOf(const WindowDecl& decl) {
  QFont f(QString::fromStdString(decl.fontName));
  // Old bitmap faces are not on this system: the nearest sans face of the same size.
  f.setStyleHint(QFont::SansSerif);
  if (decl.fontSize > 0) f.setPointSize(decl.fontSize);
  return f;
}

// Colour keeps red in its low byte, then green, then blue, so 0x0000FF is pure red; COLOUR_NONE
// gives an invalid QColor.
QColor colourOf(Colour c) {
  if (c == COLOUR_NONE) return {};
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString textOf(const std::string& s) { return QString::fromStdString(s); }

// pending_ is raised before the work is queued and lowered only after it has run, so it never
// counts less than the work still waiting. Each push posts one event.
void GuiQueue::push(std::function<void()> work) {
  ++pending_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work_.push_back(std::move(work));
  }
  QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

// The lock is released before each piece of work runs, so that work can push more work; anything
// pushed during this loop runs in the same pass, and events that arrive later find the queue
// empty.
bool GuiQueue::event(QEvent* e) {
  // Whatever the event, run what is queued, in order; the event itself is not
  // looked at (it belongs to Qt).
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (work_.empty()) break;
      work = std::move(work_.front());
      work_.pop_front();
    }
    work();
    --pending_;
  }
  return QObject::event(e);
}

QString captionOf(const std::string& s) { return QString::fromStdString(toolkitCaption(s)); }

QString labelOf(const std::string& s) { return QString::fromStdString(plainCaption(s)); }

// Without a QApplication, such as a core-only test, no window icon is set, and the input filter is
// whatever installCoveredInputFilter returns in that case.
QtBackend::QtBackend(const ProgramOptions& options) : options_(options), gui_(new GuiQueue) {
  current = this;
  // Every window carries the program's own icon, not the toolkit's.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setWindowIcon(applicationIcon());
  coveredFilter_.reset(installCoveredInputFilter());
}

// The windows are destroyed before the queue.
QtBackend::~QtBackend() {
  windows_.clear();
  if (current == this) current = nullptr;
  delete gui_;
}

void QtBackend::onGui(std::function<void()> work) { gui_->push(std::move(work)); }

// The window table is changed only on the screen's thread. An owner of 0, or an owner that is not
// open, leaves the new window uncovered and unrecorded.
void QtBackend::open(int window, int thread, int owner, std::shared_ptr<const WindowDecl> decl) {
  onGui([this, window, thread, owner, decl] {
    windows_[window] = std::make_unique<QtWindow>(*this, window, thread, topLevelOf(owner), decl);
    // The window it opens over waits for it: what the user does there goes nowhere meanwhile.
    if (auto o = windows_.find(owner); owner && o != windows_.end()) {
      owners_[window] = owner;
      o->second->cover(true);
    }
  });
}

QWidget* QtBackend::topLevelOf(int window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second->topLevel();
}

// A window that is unknown, or window 0, puts its boxes over the frame.
QWidget* QtBackend::ownerOf(int window) const {
  QWidget* top = topLevelOf(window);
  return top ? top : frame_.data();
}

void QtBackend::apply(int window, const Change& change) {
  onGui([this, window, change] {
    auto it = windows_.find(window);
    if (it != windows_.end()) it->second->apply(change);
  });
}

// First it forgets the windows that the closed one covered, then uncovers the closed window's own
// owner only if no other window still covers it. For example, if windows 5 and 6 both cover window
// 3, closing 5 leaves window 3 covered.
void QtBackend::close(int window) {
  onGui([this, window] {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    it->second->closeAndSave();
    windows_.erase(it);
    std::erase_if(owners_, [window](const auto& entry) { return entry.second == window; });
    auto owned = owners_.find(window);
    if (owned == owners_.end()) return;
    const int owner = owned->second;
    owners_.erase(owned);
    bool stillCovered = false;
    for (auto& [other, by] : owners_) stillCovered = stillCovered || by == owner;
    if (auto o = windows_.find(owner); o != windows_.end() && !stillCovered) o->second->cover(false);
  });
}

namespace {

// The innermost window of the calling procedure thread: what a box or dialog
// it asks for belongs to.
int askingWindow() {
  // Returns 0 when the calling thread has no current window; ownerOf then falls back to the frame.
  Window* w = Window::current();
  return w ? w->id() : 0;
}

// The answer a procedure thread waits for. It is given once; the thread
// counts as busy from that moment (before it wakes), so a test that waits
// for idle threads sees what the answer starts.
template <class T>
class Answer {
 public:
  // Made on the asking thread, which is the thread whose idle state give ends.
  Answer() : thread_(thisThread()) {}
  T wait() {
    // The thread counts as idle while it waits on the screen's thread.
    IdleScope idle;
    return promise_.get_future().get();
  }
  void give(T value) {
    // Only the first give counts: the dialog's finished signal and its destruction both give, and
    // the second is ignored.
    if (given_.exchange(true)) return;
    detail::endIdleScope(thread_);
    promise_.set_value(std::move(value));
  }
  // Gives `value` when `dialog` goes without having answered (its owner
  // closed under it), so the asking thread never waits for nothing.
  static void onDropped(QObject* dialog, std::shared_ptr<Answer> answer, T value) {
    // With WA_DeleteOnClose, destroyed comes after finished, so this usually finds the answer
    // already given.
    QObject::connect(dialog, &QObject::destroyed, [answer, value] { answer->give(value); });
  }

 private:
  int thread_;
  std::atomic<bool> given_{false};
  std::promise<T> promise_;
};

QString qtFilter(const std::string& filter) {
  // "PDF files|*.pdf|All files|*.*" -> "PDF files (*.pdf);;All files (*.*)"
  QStringList parts = textOf(filter).split('|');
  QStringList out;
  // Parts are read in pairs of name and pattern; an odd last part is dropped, so "A|*.a|B" gives
  // "A (*.a)". Semicolons in a pattern become spaces.
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return out.join(";;");
}

}  // namespace

// Entries are numbered from 1, and a leading '~' shows an entry disabled without the mark. For
// example, choosing Quit in "Open|~Save|Quit" answers 3; dismissing the menu answers 0.
int QtBackend::popup(const std::string& menu) {
  auto answer = std::make_shared<Answer<int>>();
  const int asking = askingWindow();
  onGui([this, menu, answer, asking] {
    QMenu m(ownerOf(asking));
    int number = 0;
    for (const QString& entry : textOf(menu).split(QLatin1Char('|'))) {
      ++number;
      bool off = entry.startsWith(QLatin1Char('~'));
      QAction* a = m.addAction(off ? entry.mid(1) : entry);
      a->setData(number);
      a->setEnabled(!off);
    }
    QAction* chosen = m.exec(QCursor::pos());
    answer->give(chosen ? chosen->data().toInt() : 0);
  });
  return answer->wait();
}

void QtBackend::setClipboardText(const std::string& text) {
  onGui([text] { QApplication::clipboard()->setText(QString::fromStdString(text)); });
}

std::optional<FontChoice> QtBackend::chooseFont(const std::string& title, const FontChoice& start) {
  auto answer = std::make_shared<Answer<std::optional<FontChoice>>>();
  const int asking = askingWindow();
  onGui([this, title, start, answer, asking] {
    // style holds a weight plus kItalicStyle when italic; its remainder by kItalicStyle is the
    // weight, and 700 or more is bold.
    QFont initial(textOf(start.face), start.size, int(start.style % kItalicStyle) >= 700 ? QFont::Bold : QFont::Normal,
                  start.style >= kItalicStyle);
    auto* dlg = new QFontDialog(initial, ownerOf(asking));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setOption(QFontDialog::DontUseNativeDialog);
    dlg->setWindowTitle(textOf(title));
    QObject::connect(dlg, &QDialog::finished, dlg, [dlg, start, answer](int code) {
      if (code != QDialog::Accepted) return answer->give(std::nullopt);
      const QFont f = dlg->selectedFont();
      FontChoice c = start;
      c.face = f.family().toStdString();
      // A font sized in pixels has no point size, so the starting size is kept.
      c.size = f.pointSize() > 0 ? f.pointSize() : start.size;
      c.style = (f.bold() ? 700u : 400u) + (f.italic() ? kItalicStyle : 0u);
      answer->give(c);
    });
    Answer<std::optional<FontChoice>>::onDropped(dlg, answer, std::nullopt);
    dlg->open();
  });
  return answer->wait();
}

std::optional<Colour> QtBackend::chooseColour(const std::string& title, Colour start) {
  auto answer = std::make_shared<Answer<std::optional<Colour>>>();
  const int asking = askingWindow();
  onGui([this, title, start, answer, asking] {
    auto* dlg = new QColorDialog(colourOf(start), ownerOf(asking));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setOption(QColorDialog::DontUseNativeDialog);
    dlg->setWindowTitle(textOf(title));
    QObject::connect(dlg, &QDialog::finished, dlg, [dlg, answer](int code) {
      const QColor c = dlg->selectedColor();
      if (code != QDialog::Accepted || !c.isValid()) answer->give(std::nullopt);
      else answer->give(rgb(c.red(), c.green(), c.blue()));
    });
    Answer<std::optional<Colour>>::onDropped(dlg, answer, std::nullopt);
    dlg->open();
  });
  return answer->wait();
}

// Save accepts any name, Folder shows only folders, and every other mode needs an existing file;
// only the first selected path is answered.
std::optional<std::string> QtBackend::chooseFile(const FileRequest& request) {
  auto answer = std::make_shared<Answer<std::optional<std::string>>>();
  const int asking = askingWindow();
  onGui([this, request, answer, asking] {
    auto* dlg =
        new QFileDialog(ownerOf(asking), textOf(request.title), textOf(request.folder), qtFilter(request.filter));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    if (request.mode == FileRequest::Save) {
      dlg->setAcceptMode(QFileDialog::AcceptSave);
      dlg->setFileMode(QFileDialog::AnyFile);
    } else if (request.mode == FileRequest::Folder) {
      dlg->setFileMode(QFileDialog::Directory);
      dlg->setOption(QFileDialog::ShowDirsOnly);
    } else {
      dlg->setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.fileName.empty()) dlg->selectFile(textOf(request.fileName));
    QObject::connect(dlg, &QFileDialog::finished, dlg, [dlg, answer](int code) {
      auto files = dlg->selectedFiles();
      if (code == QDialog::Accepted && !files.isEmpty())
        answer->give(files.first().toStdString());
      else
        answer->give(std::nullopt);
    });
    Answer<std::optional<std::string>>::onDropped(dlg, answer, std::nullopt);
    dlg->open();
  });
  return answer->wait();
}

unsigned QtBackend::present(const MessageBox& box) {
  auto answer = std::make_shared<Answer<unsigned>>();
  const int asking = askingWindow();
  onGui([this, box, answer, asking] {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (box.icon) {
      case Icon::Information: case Icon::Asterisk: icon = QMessageBox::Information; break;
      case Icon::Exclamation: icon = QMessageBox::Warning; break;
      case Icon::Question: icon = QMessageBox::Question; break;
      case Icon::Hand: icon = QMessageBox::Critical; break;
      default: break;
    }
    // An empty title falls back to the program's name, and '|' in the text starts a new line.
    QString title = box.title.empty() ? textOf(options_.name) : textOf(box.title);
    auto* mb =
        new QMessageBox(icon, title, textOf(box.text).replace('|', '\n'), QMessageBox::NoButton, ownerOf(asking));
    mb->setAttribute(Qt::WA_DeleteOnClose);
    static const std::pair<unsigned, QMessageBox::StandardButton> map[] = {
        {BUTTON_OK, QMessageBox::Ok},         {BUTTON_YES, QMessageBox::Yes},
        {BUTTON_NO, QMessageBox::No},         {BUTTON_ABORT, QMessageBox::Abort},
        {BUTTON_RETRY, QMessageBox::Retry},   {BUTTON_IGNORE, QMessageBox::Ignore},
        {BUTTON_CANCEL, QMessageBox::Cancel}, {BUTTON_HELP, QMessageBox::Help}};
    auto buttons = std::make_shared<std::map<QAbstractButton*, unsigned>>();
    // No buttons asked for means OK alone. Captions replace the standard buttons altogether, since
    // offered is cleared and so the standard loop adds none.
    unsigned offered = box.buttons ? box.buttons : BUTTON_OK;
    if (!box.captions.empty()) {
      // Buttons of their own captions, answered by number; the last one also
      // stands for closing the box.
      offered = 0;
      for (size_t i = 0; i < box.captions.size(); ++i) {
        // With more than one caption, the last takes the reject role; a single caption is an
        // accept button.
        auto role = i + 1 == box.captions.size() && box.captions.size() > 1 ? QMessageBox::RejectRole
                                                                              : QMessageBox::AcceptRole;
        QPushButton* b = mb->addButton(textOf(box.captions[i]), role);
        (*buttons)[b] = unsigned(i + 1);
        if (box.defaultButton == i + 1) mb->setDefaultButton(b);
      }
    }
    for (auto& [ours, theirs] : map) {
      if (!(offered & ours)) continue;
      QAbstractButton* b = mb->addButton(theirs);
      (*buttons)[b] = ours;
      if (box.defaultButton == ours) mb->setDefaultButton(static_cast<QPushButton*>(b));
    }
    // A close that matches no known button answers Cancel when Cancel was offered, otherwise 0, so
    // a box with captions answers 0.
    const unsigned closed = offered & BUTTON_CANCEL ? unsigned(BUTTON_CANCEL) : 0u;
    QObject::connect(mb, &QMessageBox::finished, mb, [mb, buttons, answer, closed](int) {
      auto it = buttons->find(mb->clickedButton());
      answer->give(it != buttons->end() ? it->second : closed);
    });
    Answer<unsigned>::onDropped(mb, answer, closed);
    mb->open();
  });
  return answer->wait();
}

}  // namespace qt

// A variable counts only when it is set and not empty, and TQ_HEADLESS overrides any display.
bool screenAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (set("TQ_HEADLESS")) return false;
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::shared_ptr<Backend> makeQtBackend(const ProgramOptions& options) {
  return std::make_shared<qt::QtBackend>(options);
}

// Idle must hold twice, with events run again in between, before true is returned. While threads
// are busy, each round also waits up to 5 ms for them, so the loop does not spin.
bool processUntilIdle(std::chrono::milliseconds timeout) {
  auto until = Clock::now() + timeout;
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto* b = qt::currentQtBackend();
    bool threadsIdle = waitIdle(runningThreads(), std::chrono::milliseconds(0));
    if (threadsIdle && !(b && b->busy())) {
      // Let what the last work queued (layouts, paints) run once more.
      QCoreApplication::processEvents();
      if (waitIdle(runningThreads(), std::chrono::milliseconds(0)) && !(b && b->busy())) return true;
    }
    if (Clock::now() >= until) return false;
    if (!threadsIdle) waitIdle(runningThreads(), std::chrono::milliseconds(5));
  }
}

int runProgram(int argc, char** argv, Procedure first, const ProgramOptions& options) {
  // Headless, the first procedure runs on the calling thread with default parameters, and nothing
  // else is set up.
  if (!screenAvailable()) {
    first(ThreadParameters{});
    return 0;
  }
  QApplication app(argc, argv);
  // The program ends when the first procedure returns, not when its last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  if (!options.name.empty()) QApplication::setApplicationName(QString::fromStdString(options.name));
  auto backend = std::make_shared<qt::QtBackend>(options);
  setBackend(backend);
  setMessagePresenter(backend);
  detail::startAsFirstThread([first](const ThreadParameters& p) {
    first(p);
    // The quit is queued to the application's thread, because this runs on the procedure's thread.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
  });
  app.exec();
  // The first thread has returned; it is gone before the application is.
  waitThread(1, std::chrono::seconds(5));
  joinEndedThreads();
  // The presenter and backend are cleared only after the threads are joined, so no procedure can
  // still reach them.
  setMessagePresenter(nullptr);
  setBackend(nullptr);
  return 0;
}

}  // namespace rt::ui
