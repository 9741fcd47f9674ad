// The Outlook bar drawn by Qt: header bars stacked at the top and bottom of
// the control, the open header's tasks between them (large rows with the
// icon above the text, or small rows with the icon beside it), hover boxes,
// borders, and a background gradient. Clicks go to the procedure.
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>

#include "runtime/ui/qt/qt_kit.h"

namespace rt::ui::qt {

namespace {

int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

class OutlookBarWidget final : public QWidget {
 public:
  OutlookBarWidget(int id, Poster post, QWidget* parent) : QWidget(parent), id_(id), post_(std::move(post)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->hide();
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int) { update(); });
  }
  void setView(std::shared_ptr<const OutlookBarView> v) {
    view_ = std::move(v);
    update();
  }

 protected:
  struct Place {
    std::int32_t header = 0, task = 0;
    QRect at;
  };

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    places_.clear();
    if (!view_) return;
    const OutlookBarView& v = *view_;
    int W = width(), H = height();
    QRect a(0, 0, W, H);
    if (v.innerBorder && v.outerBorder) {
      a.adjust(5, 5, -5, -5);
      p.fillRect(rect(), colourOf(v.borders.background));
    } else if (v.outerBorder) {
      a.adjust(1, 1, -1, -1);
    }
    if (v.style == 1 && v.backgroundGradient && v.gradients) {
      QLinearGradient g(0, a.top(), 0, a.bottom());
      g.setColorAt(0, colourOf(v.panel.gradientTo));
      g.setColorAt(1, colourOf(v.panel.gradientFrom));
      p.fillRect(a, g);
    } else {
      p.fillRect(a, colourOf(v.panel.background));
    }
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
    hf.setPixelSize(pointsToPixels(v.fontSize));
    int visible = 0;
    for (auto& h : v.headers) visible += h.visible;
    int y = a.top(), k = 0;
    bar_->hide();
    for (auto& h : v.headers) {
      if (!h.visible) continue;
      ++k;
      int h0 = std::max(pointsToPixels(v.fontSize), h.iconSize) + h.rowSpacing + 5;
      int rh = h.alignment == 1 ? h0 : h.iconSize + 2 * pointsToPixels(v.taskFontSize) + h.rowSpacing + 5;
      QRect r(a.left(), -1, a.width(), 0);
      if (v.showHeaders) {
        r = QRect(a.left(), y, a.width(), v.headerHeight >= 1 ? v.headerHeight : h0);
        drawHeader(p, v, h, r, hf);
        places_.push_back({h.id, 0, r.adjusted(0, 1, 0, h.expanded ? 0 : -1)});
      }
      int after = r.height() * (visible - k);
      int rbottom = v.showHeaders ? r.bottom() + 1 : a.top() + 2;
      if (h.expanded) {
        int limit = a.bottom() + 1 - after - 1;
        int y0 = rbottom + (v.tasksLikeHeaders ? 0 : 3);
        int first = bar_->isVisible() ? bar_->value() : 0;
        int i = 0;
        for (auto& t : h.tasks) {
          if (!t.visible) continue;
          if (i++ < first || y0 > limit) continue;
          drawTask(p, v, h, t, QRect(a.left(), y0, a.width() - 1, rh));
          y0 += rh + h.rowSpacing;
        }
        y = a.bottom() + 1 + (visible - k) - after - 1;
      } else {
        y = r.bottom();
      }
    }
  }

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
    int d = h.iconSize;
    int x = h.alignment == 1 ? row.left() + 3 : row.left() + row.width() / 2 - d / 2;
    QRect box(x - 2, row.top(), d + 4, d + 4);
    if (h.alignment == 1 && t.icon.empty()) box.setRight(row.right() - 2);
    places_.push_back({h.id, t.id, row.adjusted(0, 0, 0, -1)});
    bool hovered = hoverHeader_ == h.id && hoverTask_ == t.id;
    if (hovered) {
      p.fillRect(box.adjusted(1, 1, -1, -1), colourOf(v.tasks.background));
      p.setPen(colourOf(v.tasks.gradientFrom & 0xFFFFFF));
      p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    std::string icon = !t.enabled && !t.disabledIcon.empty() ? t.disabledIcon : t.icon;
    if (!icon.empty())
      iconOf(icon).paint(&p, QRect(x, row.top() + 2, d, d), Qt::AlignCenter,
                         !t.enabled && t.disabledIcon.empty() ? QIcon::Disabled : QIcon::Normal);
    QFont f(textOf(v.taskFontName));
    f.setPixelSize(pointsToPixels(v.taskFontSize));
    f.setBold(t.bold || (h.wizard && h.wizardTask == t.id));
    p.setFont(f);
    p.setPen(colourOf(hovered ? v.tasks.hovered : t.enabled ? v.tasks.text : v.tasks.disabled));
    if (h.alignment == 1) {
      QRect text = row.adjusted(icon.empty() ? 3 : x + d + 4 - row.left(), 0, 0, 0);
      p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, textOf(t.title));
    } else {
      p.drawText(QRect(row.left(), row.top() + d + 5, row.width(), row.height() - d - 5),
                 Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, textOf(t.title));
    }
  }

  std::pair<std::int32_t, std::int32_t> hit(QPoint pt) const {
    for (auto& pl : places_)
      if (pl.at.contains(pt)) {
        if (pl.task && view_)
          for (auto& h : view_->headers)
            for (auto& t : h.tasks)
              if (h.id == pl.header && t.id == pl.task && !t.enabled) return {0, 0};
        return {pl.header, pl.task};
      }
    return {0, 0};
  }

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
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    auto [h, t] = hit(e->position().toPoint());
    post_(EVENT_ITEMCLICKED, id_, itemParam(h, t), e->button() == Qt::RightButton ? "2" : "1");
  }
  bool event(QEvent* e) override {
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
  std::vector<Place> places_;
  QScrollBar* bar_;
  std::int32_t hoverHeader_ = 0, hoverTask_ = 0;
};

}  // namespace

QWidget* showOutlookBar(QWidget* current, const ControlDecl& decl, std::shared_ptr<const OutlookBarView> view,
                        QWidget* parent, Poster post) {
  auto* w = dynamic_cast<OutlookBarWidget*>(current);
  if (!w) w = new OutlookBarWidget(decl.id, std::move(post), parent);
  w->setView(std::move(view));
  return w;
}

}  // namespace rt::ui::qt
