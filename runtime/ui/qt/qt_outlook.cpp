// The Outlook bar drawn by Qt: header bars stacked at the top and bottom of
// the control, the open header's tasks between them (large rows with the
// icon above the text, or small rows with the icon beside it), hover boxes,
// borders, and a background gradient. Clicks go to the procedure.
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

#include "runtime/ui/qt/qt_kit.h"

namespace rt::ui::qt {

namespace {

// Draws one OutlookBarView snapshot. The layout is recomputed from the widget's size and
// scrollPos_ on every paint and every hit test, so hover and clicks always match what was last
// laid out.
class OutlookBarWidget final : public QWidget {
 public:
  OutlookBarWidget(int id, Poster post, QWidget* parent) : QWidget(parent), id_(id), post_(std::move(post)) {
    // Mouse tracking gives move events with no button down, which drive the hover state.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->hide();
    // Moving the bar changes only the local scroll position; the procedure is not told.
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
      scrollPos_ = value;
      update();
    });
  }
  void setView(std::shared_ptr<const OutlookBarView> v) {
    // The view's scroll position is taken only for the first view or when its scrollSerial
    // changes. A newer snapshot with the same serial keeps where the user scrolled to.
    if (!view_ || v->scrollSerial != view_->scrollSerial) scrollPos_ = v->scrollPos;
    view_ = std::move(v);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!view_) return;
    const OutlookBarView& v = *view_;
    int W = width(), H = height();
    QRect a(0, 0, W, H);
    // With both borders, a 5 px margin is filled with the border background; with only the outer
    // border, a 1 px margin is left.
    if (v.innerBorder && v.outerBorder) {
      a.adjust(5, 5, -5, -5);
      p.fillRect(rect(), colourOf(v.borders.background));
    } else if (v.outerBorder) {
      a.adjust(1, 1, -1, -1);
    }
    // The gradient is used only in style 1 with both gradient flags on, and runs from gradientTo
    // at the top to gradientFrom at the bottom.
    if (v.style == 1 && v.backgroundGradient && v.gradients) {
      QLinearGradient g(0, a.top(), 0, a.bottom());
      g.setColorAt(0, colourOf(v.panel.gradientTo));
      g.setColorAt(1, colourOf(v.panel.gradientFrom));
      p.fillRect(a, g);
    } else {
      p.fillRect(a, colourOf(v.panel.background));
    }
    // The inner border draws top and left in one colour and bottom and right in another, then
    // shrinks the area by 1 px.
    if (v.innerBorder) {
      p.setPen(colourOf(v.borders.gradientTo));
      p.drawLine(a.topLeft(), a.topRight());
      p.drawLine(a.topLeft(), a.bottomLeft());
      p.setPen(colourOf(v.borders.gradientFrom));
      p.drawLine(a.bottomLeft(), a.bottomRight());
      p.drawLine(a.topRight(), a.bottomRight());
      a.adjust(1, 1, -1, -1);
    }
    p.setClipRect(a);
    if (v.frame) {
      p.setPen(colourOf(v.headersNormal.misc));
      p.drawRect(a.adjusted(0, 0, -1, -1));
    }
    QFont hf(textOf(v.fontName));
    hf.setPixelSize(barPointsToPixels(v.fontSize));
    OutlookBarLayout lay = layoutOutlookBar(v, W, H, scrollPos_);
    // The scroll bar follows the layout: a range of whole rows, from 1 to
    // the last position that still fills the page.
    if (lay.scroll && lay.scrollPage > 0) {
      // The blocker keeps these settings from reaching valueChanged, which would set scrollPos_
      // and repaint again.
      QSignalBlocker block(bar_);
      // For example, with scrollMax 20 and scrollPage 8 the range is 1..13, so the last page shows
      // rows 13 to 20.
      bar_->setRange(1, std::max(1, lay.scrollMax - lay.scrollPage + 1));
      bar_->setPageStep(lay.scrollPage);
      bar_->setSingleStep(1);
      bar_->setValue(scrollPos_);
      bar_->setGeometry(lay.scrollAt.x, lay.scrollAt.y, lay.scrollAt.w, std::max(0, lay.scrollAt.h));
      bar_->show();
    } else {
      bar_->hide();
    }
    // In style 1, only the first collapsed header under the pointer (with no task hovered) gets an
    // underline in the hovered colour along its hit area.
    std::int32_t hoveredCollapsed = 0;
    for (auto& pl : lay.places) {
      // Places with a negative x are not shown.
      if (pl.at.x < 0) continue;
      const BarHeader* h = nullptr;
      // The header is found by id; a place whose header is missing is skipped.
      for (auto& hd : v.headers)
        if (hd.id == pl.header) h = &hd;
      if (!h) continue;
      QRect hitRect(pl.at.x, pl.at.y, pl.at.w, pl.at.h);
      QRect r(pl.bar.x, pl.bar.y, pl.bar.w, pl.bar.h);
      if (!pl.task) {
        drawHeader(p, v, *h, r, hf);
        if (v.style == 1 && hoverHeader_ == h->id && !hoverTask_ && !h->expanded && !hoveredCollapsed)
          hoveredCollapsed = h->id;
        if (hoveredCollapsed == h->id) {
          p.setPen(colourOf(v.headersHovered.misc));
          p.drawLine(hitRect.left(), hitRect.bottom(), hitRect.right(), hitRect.bottom());
        }
        continue;
      }
      for (auto& t : h->tasks)
        if (t.id == pl.task) drawTask(p, v, *h, t, r);
    }
  }

  // Style 0, or gradients off, gives a flat header with a two-colour edge, a hover line above its
  // bottom and a centred title. Otherwise the header is drawn as a gradient from the hovered or
  // normal group, with an outline, an optional 16 px icon, and a bold left-aligned title.
  void drawHeader(QPainter& p, const OutlookBarView& v, const BarHeader& h, QRect r, const QFont& hf) {
    bool hovered = hoverHeader_ == h.id && !hoverTask_;
    if (v.style == 0 || !v.gradients) {
      p.fillRect(r, colourOf(v.headersNormal.background));
      p.setPen(colourOf(v.headerBorders.gradientFrom));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(colourOf(v.headerBorders.background));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      if (hovered) {
        p.setPen(colourOf(v.headerBorders.text));
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
      }
      p.setFont(hf);
      p.setPen(colourOf(v.headersNormal.text));
      p.drawText(r.adjusted(5, 0, -5, 0), Qt::AlignCenter | Qt::TextSingleLine, textOf(h.title));
      return;
    }
    const ColourGroup& g = hovered ? v.headersHovered : v.headersNormal;
    QLinearGradient grad(0, r.top(), 0, r.bottom());
    grad.setColorAt(0, colourOf(g.gradientFrom));
    grad.setColorAt(1, colourOf(g.gradientTo));
    p.fillRect(r, grad);
    p.setPen(colourOf(g.misc));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QRect text = r.adjusted(5, 0, -5, 0);
    if (!h.icon.empty()) {
      iconOf(h.icon).paint(&p, QRect(r.left() + 3, r.top() + r.height() / 2 - 8, 16, 16));
      text.setLeft(text.left() + 20);
    }
    QFont bold = hf;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(colourOf(v.headersNormal.text));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, textOf(h.title));
  }

  void drawTask(QPainter& p, const OutlookBarView& v, const BarHeader& h, const BarTask& t, QRect row) {
    // Alignment 1 gives small rows with the icon at the left and the text beside it. Any other
    // alignment centres the icon above the text, at the header's icon size.
    int d = h.iconSize;
    int x = h.alignment == 1 ? row.left() + 3 : row.left() + row.width() / 2 - d / 2;
    // The hover box is the icon plus 2 px on each side. In small rows a task without an icon has
    // its box stretched to the row's right edge. For example, a 100 px row with d 32 centred gives
    // x 34 and a box from 32 to 68.
    QRect box(x - 2, row.top(), d + 4, d + 4);
    if (h.alignment == 1 && t.icon.empty()) box.setRight(row.right() - 2);
    bool hovered = hoverHeader_ == h.id && hoverTask_ == t.id;
    if (hovered) {
      p.fillRect(box.adjusted(1, 1, -1, -1), colourOf(v.tasks.background));
      p.setPen(colourOf(v.tasks.gradientFrom & 0xFFFFFF));
      p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    // A disabled task shows its disabled icon if it has one, else its normal icon in Qt's disabled
    // mode.
    std::string icon = !t.enabled && !t.disabledIcon.empty() ? t.disabledIcon : t.icon;
    if (!icon.empty())
      iconOf(icon).paint(&p, QRect(x, row.top() + 2, d, d), Qt::AlignCenter,
                         !t.enabled && t.disabledIcon.empty() ? QIcon::Disabled : QIcon::Normal);
    QFont f(textOf(v.taskFontName));
    f.setPixelSize(barPointsToPixels(v.taskFontSize));
    // The wizard header's current task is drawn bold as well.
    f.setBold(t.bold || (h.wizard && h.wizardTask == t.id));
    p.setFont(f);
    // A hovered task is always enabled, because hit() never returns a disabled task.
    p.setPen(colourOf(hovered ? v.tasks.hovered : t.enabled ? v.tasks.text : v.tasks.disabled));
    if (h.alignment == 1) {
      QRect text = row.adjusted(icon.empty() ? 3 : x + d + 4 - row.left(), 0, 0, 0);
      p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, textOf(t.title));
    } else {
      p.drawText(QRect(row.left(), row.top() + d + 5, row.width(), row.height() - d - 5),
                 Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, textOf(t.title));
    }
  }

  // What lies under a point, from the layout as it stands now (the scroll
  // position may have moved since the last paint). A disabled task is nothing.
  std::pair<std::int32_t, std::int32_t> hit(QPoint pt) const {
    if (!view_) return {0, 0};
    OutlookBarLayout lay = layoutOutlookBar(*view_, width(), height(), scrollPos_);
    for (auto& pl : lay.places) {
      // The first shown place containing the point wins. The result is (header, 0) for a header,
      // (header, task) for an enabled task, and (0, 0) otherwise.
      if (pl.at.x < 0 || !QRect(pl.at.x, pl.at.y, pl.at.w, pl.at.h).contains(pt)) continue;
      if (pl.task)
        for (auto& h : view_->headers)
          for (auto& t : h.tasks)
            if (h.id == pl.header && t.id == pl.task && !t.enabled) return {0, 0};
      return {pl.header, pl.task};
    }
    return {0, 0};
  }

  // Hover state and cursor change, and a repaint happens, only when the item under the pointer
  // changes.
  void mouseMoveEvent(QMouseEvent* e) override {
    auto [h, t] = hit(e->position().toPoint());
    if (h != hoverHeader_ || t != hoverTask_) {
      hoverHeader_ = h;
      hoverTask_ = t;
      setCursor(h ? Qt::PointingHandCursor : Qt::ArrowCursor);
      update();
    }
  }
  void leaveEvent(QEvent*) override {
    hoverHeader_ = hoverTask_ = 0;
    unsetCursor();
    update();
  }
  // Left and right releases are both posted, even over nothing, with "1" or "2" naming the button.
  // Other buttons are ignored.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    auto [h, t] = hit(e->position().toPoint());
    post_(EVENT_ITEMCLICKED, id_, itemParam(h, t), e->button() == Qt::RightButton ? "2" : "1");
  }
  bool event(QEvent* e) override {
    // In tooltip mode only a task with a tooltip shows one; anywhere else the tip is hidden and
    // the event consumed.
    if (e->type() == QEvent::ToolTip && view_ && view_->tooltipMode) {
      auto* he = static_cast<QHelpEvent*>(e);
      auto [h, t] = hit(he->pos());
      for (auto& hd : view_->headers)
        for (auto& tk : hd.tasks)
          if (hd.id == h && tk.id == t && !tk.tooltip.empty()) {
            QToolTip::showText(he->globalPos(), textOf(tk.tooltip), this);
            return true;
          }
      QToolTip::hideText();
      return true;
    }
    return QWidget::event(e);
  }

 private:
  int id_;
  Poster post_;
  std::shared_ptr<const OutlookBarView> view_;
  QScrollBar* bar_;
  std::int32_t hoverHeader_ = 0, hoverTask_ = 0;
  // Starts at 1, the bar's lowest value.
  int scrollPos_ = 1;
};

}  // namespace

QWidget* showOutlookBar(QWidget* current, const ControlDecl& decl, std::shared_ptr<const OutlookBarView> view,
                        QWidget* parent, Poster post) {
  // An existing bar widget is reused and given the new view. Otherwise a new widget is made with
  // the declaration's id and the poster.
  auto* w = dynamic_cast<OutlookBarWidget*>(current);
  if (!w) w = new OutlookBarWidget(decl.id, std::move(post), parent);
  w->setView(std::move(view));
  return w;
}

}  // namespace rt::ui::qt
