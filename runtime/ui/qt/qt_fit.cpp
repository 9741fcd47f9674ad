// Captions shown whole at the platform's font. A window is laid out in dialog
// units of its own font, but a caption's width in the font this system has
// is not the width it had in the design's face: a caption wider than its
// control first takes the free room to its right (up to the next control
// beside it, or the edge of its group, tab or window), then a smaller font,
// a button's caption going onto two lines where the button is tall enough.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

namespace {

constexpr int kGap = 3;                  // pixels kept free before the next control
constexpr double kSmallestPoints = 6.0;  // a caption is not made smaller than this

bool isContainer(Kind k) {
  return k == Kind::Sheet || k == Kind::Tab || k == Kind::Group || k == Kind::Option || k == Kind::Panel ||
         k == Kind::Box || k == Kind::Region;
}

QString plainText(const QString& caption) {
  // The mnemonic marks are not drawn; "&&" is one ampersand.
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// The caption a control shows, as set (before any line break the fit put in).
QString shownCaption(QWidget* w) {
  const QVariant kept = w->property("tqCaption");
  if (kept.isValid()) return kept.toString();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->pixmap().isNull() ? l->text() : QString();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->icon().isNull() ? b->text() : QString();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return {};
}

// Pixels beside the text: a check box's or radio's mark, a button's margins, a group title's indent.
int decoration(QWidget* w) {
  QStyle* s = w->style();
  if (qobject_cast<QRadioButton*>(w))
    return s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
           s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) + 2;
  if (qobject_cast<QCheckBox*>(w))
    return s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
           s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + 2;
  if (qobject_cast<QPushButton*>(w)) return 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) + 4;
  if (qobject_cast<QGroupBox*>(w)) return 16;
  if (auto* l = qobject_cast<QLabel*>(w)) return l->contentsMargins().left() + l->contentsMargins().right() + 1;
  return 0;
}

// The text split into two lines at the blank nearest its middle; empty when it has none.
QString twoLines(const QString& text) {
  const int middle = int(text.size()) / 2;
  int best = -1;
  for (int i = 0; i < text.size(); ++i)
    if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
  return best < 0 ? QString() : text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

int widest(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

}  // namespace

void styleGroupTitle(QGroupBox* group, int left) {
  // The frame's top line runs through the middle of the title's first line,
  // so what the design puts just below the title sits inside the frame; a
  // frame without a title has its line at the top.
  const bool titled = !group->title().isEmpty();
  group->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: "
                                      "%1; } QGroupBox::title { subcontrol-origin: margin; subcontrol-position: "
                                      "top left; left: %2px; padding: 0px 2px; }")
                           .arg(titled ? QStringLiteral("0.5em") : QStringLiteral("0px"))
                           .arg(left > 0 ? left : 6));
}

// Could the two controls be seen at the same time: not on two tabs of one sheet?
bool QtWindow::shownTogether(const ControlDecl& a, const ControlDecl& b) const {
  auto tabs = [this](const ControlDecl& c) {
    std::map<int, int> onSheet;  // sheet -> tab
    const ControlDecl* at = &c;
    for (int depth = 0; at && depth < 16; ++depth) {
      if (at->kind == Kind::Tab) onSheet[at->parent] = at->id;
      at = at->parent ? decl_->control(at->parent) : nullptr;
    }
    return onSheet;
  };
  const auto ta = tabs(a), tb = tabs(b);
  for (const auto& [sheet, tab] : ta) {
    auto other = tb.find(sheet);
    if (other != tb.end() && other->second != tab) return false;
  }
  return true;
}

// Where the control may reach to on its right: the next control beside it, or
// the edge of the group, tab or window it sits in.
int QtWindow::roomToTheRight(const Item& item) const {
  const ControlDecl& c = *item.decl;
  const QRect r = item.declared;
  int limit = originSize_.width() - kGap;
  std::vector<int> ancestors;
  for (const ControlDecl* p = c.parent ? decl_->control(c.parent) : nullptr; p && ancestors.size() < 16;
       p = p->parent ? decl_->control(p->parent) : nullptr) {
    ancestors.push_back(p->id);
    if (p->kind == Kind::Tab) continue;  // a tab has no place: its sheet's edge counts
    auto it = items_.find(p->id);
    if (it != items_.end() && isContainer(p->kind)) limit = std::min(limit, it->second.declared.right() - 2 * kGap);
  }
  for (const auto& [id, other] : items_) {
    if (id == c.id || isContainer(other.decl->kind) || !shownTogether(c, *other.decl)) continue;
    if (std::find(ancestors.begin(), ancestors.end(), id) != ancestors.end()) continue;
    const QRect o = other.declared;
    if (o.top() > r.bottom() || o.bottom() < r.top() || o.left() <= r.left()) continue;
    limit = std::min(limit, o.left() - kGap);
  }
  return limit;
}

void QtWindow::fitCaption(Item& item) {
  QWidget* w = item.widget;
  const QString caption = shownCaption(w);
  // Start again from the declaration: the declared place, the window's font, the caption on one line.
  item.origin = item.declared;
  w->setFont(font_);
  if (w->property("tqCaption").isValid()) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(caption);
    w->setProperty("tqCaption", QVariant());
  }
  if (caption.isEmpty()) return;
  auto* label = qobject_cast<QLabel*>(w);
  if (label && label->wordWrap()) return;  // laid out on lines of its own
  // A label shows its caption as it is, unless it marks an access key for its buddy.
  const QString text = label && !label->buddy() ? caption : plainText(caption);
  const int extra = decoration(w);
  auto need = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text) + extra; };
  if (need(w->font()) <= item.declared.width()) return;
  // The free room to the right.
  if (!qobject_cast<QGroupBox*>(w)) {
    const int reach = roomToTheRight(item) - item.declared.left();
    if (reach > item.declared.width()) item.origin.setWidth(std::min(need(w->font()), reach));
  }
  if (need(w->font()) <= item.origin.width()) return;
  // A smaller font; a button as tall as two lines takes its caption on two.
  auto* button = qobject_cast<QPushButton*>(w);
  const QString split = button ? twoLines(caption) : QString();
  QFont f = w->font();
  for (double points = f.pointSizeF() - 0.5; points >= kSmallestPoints; points -= 0.5) {
    f.setPointSizeF(points);
    const QFontMetrics fm(f);
    if (need(f) <= item.origin.width()) {
      w->setFont(f);
      return;
    }
    if (!split.isEmpty() && widest(fm, plainText(split)) + extra <= item.origin.width() &&
        2 * fm.lineSpacing() + 2 <= item.origin.height()) {
      w->setFont(f);
      w->setProperty("tqCaption", caption);
      button->setText(split);
      return;
    }
  }
  f.setPointSizeF(kSmallestPoints);
  w->setFont(f);
  if (w->toolTip().isEmpty()) w->setToolTip(text);  // what is cut can still be read
}

// A group's title clear of the controls drawn over it: moved right past the
// controls beside it on its line, or, where what the group holds starts on
// that line, left out.
void QtWindow::fitGroupTitle(Item& item) {
  auto* g = qobject_cast<QGroupBox*>(item.widget);
  if (!g) return;
  const QString title = g->property("tqTitle").isValid() ? g->property("tqTitle").toString() : g->title();
  g->setProperty("tqTitle", title);
  g->setTitle(title);
  styleGroupTitle(g, 0);
  if (title.isEmpty()) return;
  const QFontMetrics fm(g->font());
  const QRect r = item.declared;
  QRect line(r.left() + 6, r.top(), fm.horizontalAdvance(plainText(title)) + 4, fm.height());
  int shift = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& [id, other] : items_) {
      if (&other == &item || isContainer(other.decl->kind) || !shownTogether(*item.decl, *other.decl)) continue;
      const QRect o = other.declared;
      if (!o.intersects(line.translated(shift, 0) & r)) continue;  // beside the title, inside the frame
      bool inside = false;  // what the group holds
      for (const ControlDecl* p = other.decl->parent ? decl_->control(other.decl->parent) : nullptr; p && !inside;
           p = p->parent ? decl_->control(p->parent) : nullptr)
        inside = p->id == item.decl->id;
      if (inside) {
        g->setTitle(QString());
        styleGroupTitle(g, 0);
        return;
      }
      shift = o.right() + kGap - line.left() + 1;
      moved = true;
    }
  }
  if (shift == 0) return;
  // Past them, in a smaller font where the room left asks for it.
  const int room = r.right() - 6 - (line.left() + shift);
  QFont f = g->font();
  for (double points = f.pointSizeF(); QFontMetrics(f).horizontalAdvance(plainText(title)) + 4 > room;
       points -= 0.5) {
    if (points < kSmallestPoints) {
      g->setTitle(QString());
      styleGroupTitle(g, 0);
      return;
    }
    f.setPointSizeF(points);
  }
  g->setFont(f);
  styleGroupTitle(g, 6 + shift);
}

void QtWindow::fitWrappedCaptions() {
  for (auto& [id, item] : items_) {
    auto* l = qobject_cast<QLabel*>(item.widget);
    if (!l || !l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) continue;
    const bool smaller = l->font().pointSizeF() < font_.pointSizeF();  // may fit larger again
    if (!smaller && l->heightForWidth(l->width()) <= l->height()) continue;
    l->setFont(font_);
    QFont f = font_;
    for (double points = f.pointSizeF() - 0.5;
         l->heightForWidth(l->width()) > l->height() && points >= kSmallestPoints; points -= 0.5) {
      f.setPointSizeF(points);
      l->setFont(f);
    }
  }
}

void QtWindow::fitCaptions() {
  for (auto& [id, item] : items_) {
    fitCaption(item);
    fitGroupTitle(item);
  }
}

}  // namespace rt::ui::qt
