// Key presses as alert-key codes, and the filter that hands a window's alert
// keys to its procedure before the focused widget sees them.
#include <QEvent>
#include <QKeyEvent>

#include "runtime/ui/keys.h"
#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

int keyCodeOf(int key, Qt::KeyboardModifiers mods) {
  int code = 0;
  bool shiftImplied = false;  // a character whose key is found with Shift already in it
  if (key >= Qt::Key_A && key <= Qt::Key_Z) code = KEY_A + (key - Qt::Key_A);
  else if (key >= Qt::Key_0 && key <= Qt::Key_9) code = KEY_0 + (key - Qt::Key_0);
  else if (key >= Qt::Key_F1 && key <= Qt::Key_F12) code = KEY_F1 + (key - Qt::Key_F1);
  else {
    switch (key) {
      case Qt::Key_Return: case Qt::Key_Enter: code = KEY_ENTER; break;
      case Qt::Key_Escape: code = KEY_ESC; break;
      case Qt::Key_Tab: code = KEY_TAB; break;
      case Qt::Key_Backtab: code = KEY_TAB | KEY_SHIFT; break;
      case Qt::Key_Backspace: code = KEY_BACKSPACE; break;
      case Qt::Key_Space: code = KEY_SPACE; break;
      case Qt::Key_Insert: code = KEY_INSERT; break;
      case Qt::Key_Delete: code = KEY_DELETE; break;
      case Qt::Key_Home: code = KEY_HOME; break;
      case Qt::Key_End: code = KEY_END; break;
      case Qt::Key_PageUp: code = KEY_PAGEUP; break;
      case Qt::Key_PageDown: code = KEY_PAGEDOWN; break;
      case Qt::Key_Left: code = KEY_LEFT; break;
      case Qt::Key_Right: code = KEY_RIGHT; break;
      case Qt::Key_Up: code = KEY_UP; break;
      case Qt::Key_Down: code = KEY_DOWN; break;
      case Qt::Key_Menu: code = KEY_APPS; break;
      default:
        // Punctuation: Qt names it by the character it types.
        if (key > 0x20 && key <= 0xFF) {
          code = keyOfCharacter(static_cast<char32_t>(key));
          shiftImplied = (code & KEY_SHIFT) != 0;
        }
        break;
    }
  }
  if (!code) return 0;
  if ((mods & Qt::ShiftModifier) && !shiftImplied) code |= KEY_SHIFT;
  if (mods & Qt::ControlModifier) code |= KEY_CTRL;
  if (mods & Qt::AltModifier) code |= KEY_ALT;
  return code;
}

namespace {

class KeyFilter final : public QObject {
 public:
  KeyFilter(KeyHandler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    int code = keyCodeOf(k->key(), k->modifiers());
    if (!code) return false;
    QString text;
    if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !k->text().isEmpty() && k->text()[0].isPrint())
      text = k->text();
    // A shortcut must not take an alerted key: accepting the override sends it on as a key press.
    bool press = event->type() == QEvent::KeyPress;
    if (!handler_(target, code, text, press)) return false;
    event->accept();
    return press;
  }

 private:
  KeyHandler handler_;
};

}  // namespace

QObject* makeKeyFilter(KeyHandler handler, QObject* parent) { return new KeyFilter(std::move(handler), parent); }

}  // namespace rt::ui::qt
