// The theme the interface kit reads: a theme set by the program, else the Qt
// application's style and palette, else none (headless).
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <mutex>

#include "runtime/ui/theme.h"

namespace rt::ui {

namespace {
std::mutex themeMutex;
std::optional<ThemeState> chosen;

Colour fromQt(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

// Classic defaults of the Windows system colours 0 to 30.
constexpr Colour classic[31] = {
    rgb(192, 192, 192), rgb(58, 110, 165), rgb(10, 36, 106), rgb(128, 128, 128), rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(212, 208, 200), rgb(128, 128, 128), rgb(10, 36, 106), rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(128, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0), rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(64, 64, 64), rgb(212, 208, 200), rgb(0, 0, 0), rgb(255, 255, 225),
    rgb(181, 181, 181), rgb(0, 0, 128), rgb(166, 202, 240), rgb(192, 192, 192), rgb(49, 106, 197),
    rgb(236, 233, 216)};

bool haveQtApp() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

// A theme set by setTheme wins. Otherwise, with a QApplication and a style, the result is active
// and named after the style. Without them a default ThemeState is returned.
ThemeState currentTheme() {
  {
    // chosen is shared between threads. It is read and written only under themeMutex.
    std::lock_guard<std::mutex> lock(themeMutex);
    if (chosen) return *chosen;
  }
  ThemeState t;
  if (haveQtApp() && QApplication::style()) {
    t.active = true;
    t.fileName = QApplication::style()->name().toStdString();
  }
  return t;
}

void setTheme(std::optional<ThemeState> theme) {
  std::lock_guard<std::mutex> lock(themeMutex);
  chosen = std::move(theme);
}

// An index outside 0 to 30 gives 0. With no QApplication the classic table is used. Otherwise the
// indices listed below come from the application palette, and the rest still come from the table.
Colour systemColour(int index) {
  if (index < 0 || index > 30) return 0;
  if (!haveQtApp()) return classic[index];
  QPalette p = QApplication::palette();
  switch (index) {
    case COLOR_WINDOW: return fromQt(p.color(QPalette::Base));
    case COLOR_WINDOWTEXT: return fromQt(p.color(QPalette::Text));
    case COLOR_CAPTIONTEXT: return fromQt(p.color(QPalette::HighlightedText));
    case COLOR_ACTIVECAPTION: return fromQt(p.color(QPalette::Highlight));
    // These indices all take the palette's Button colour.
    case COLOR_BTNFACE: case 4: case COLOR_ACTIVEBORDER: case 11: case 22:
      return fromQt(p.color(QPalette::Button));
    case COLOR_BTNSHADOW: return fromQt(p.color(QPalette::Dark));
    case COLOR_GRAYTEXT: return fromQt(p.color(QPalette::Disabled, QPalette::Text));
    case COLOR_BTNTEXT: return fromQt(p.color(QPalette::ButtonText));
    case COLOR_BTNHIGHLIGHT: return fromQt(p.color(QPalette::Light));
    case COLOR_APPWORKSPACE: return fromQt(p.color(QPalette::Mid));
    default: return classic[index];
  }
}

// -1 means the button face. A value with any of its top four bits set names a system colour by its
// low byte, so 0x80000005 resolves through systemColour(5). A low byte above 30 gives 0.
Colour resolveColour(Colour c) {
  if (c == -1) return systemColour(COLOR_BTNFACE);
  if (static_cast<std::uint32_t>(c) & 0xF0000000u) return systemColour(c & 0xFF);
  return c;
}

}  // namespace rt::ui
