// The task panel drawn by Qt: gradient header bars with rounded top corners,
// an expand button, icons, task blocks framed in white, a hover underline
// and a scroll bar when the content is taller than the control. Hovering and
// scrolling stay on the screen's thread; clicks go to the procedure.
#include <QEvent>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "runtime/ui/kit_view.h"
#include "runtime/ui/qt/qt_kit.h"

namespace rt::ui::qt {

namespace {

// The widget paints an immutable TaskPanelView using the places computed by layoutTaskPanel.
// Places are in content coordinates, and a task id of 0 marks a header's own place. The scroll
// offset is subtracted when painting and publishing, and added when hit-testing. Hover state is
// kept here, while clicks are posted out with the control id.
class TaskPanelWidget final : public QWidget {
 public:
  TaskPanelWidget(int id, Poster post, QWidget* parent) : QWidget(parent), id_(id), post_(std::move(post)) {
    // Mouse tracking delivers moves without a pressed button, which hover highlighting needs.
    // WA_OpaquePaintEvent holds because paintEvent fills the whole client area, and the scroll bar
    // paints itself.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->hide();
    // Published task rectangles are in widget coordinates, so they must be refreshed whenever the
    // scroll value changes.
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int) {
      publishTasks();
      update();
    });
  }

  void setView(std::shared_ptr<const TaskPanelView> v) {
    // The panel scrolls only when showSerial changes between two non-null views, so the first view
    // never scrolls. relayout runs before showItem because showItem reads the new places.
    bool scroll = v && view_ && v->showSerial != view_->showSerial;
    view_ = std::move(v);
    relayout();
    if (scroll) showItem(view_->showHeader, view_->showTask);
    update();
  }

 protected:
  // A new width changes word wrapping and therefore the heights, so the whole layout is
  // recomputed.
  void resizeEvent(QResizeEvent*) override { relayout(); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The client area excludes a visible scroll bar, so the background never paints under it.
    QRect client(0, 0, width() - (bar_->isVisible() ? bar_->width() : 0), height());
    if (!view_) {
      p.fillRect(client, palette().window());
      return;
    }
    const TaskPanelView& v = *view_;
    // Background: a vertical gradient, or one colour.
    if (v.gradients && v.panel.gradientFrom != v.panel.gradientTo) {
      QLinearGradient g(0, 0, 0, client.height());
      g.setColorAt(0, colourOf(v.panel.gradientFrom));
      g.setColorAt(1, colourOf(v.panel.gradientTo));
      p.fillRect(client, g);
    } else {
      // With gradients on but both ends equal, gradientFrom is used as the single colour rather
      // than background.
      p.fillRect(client, colourOf(v.gradients ? v.panel.gradientFrom : v.panel.background));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Translating by the scroll offset lets the drawing below use layout coordinates directly.
    // Within each header, the block is drawn first so that the header and its tasks paint over it.
    p.translate(0, -scroll());
    for (auto& h : v.headers) {
      if (!h.visible) continue;
      const PanelPlace* slot = place(h.id, 0);
      if (!slot) continue;
      drawBlock(p, v, h);
      if (h.boxed) {
        p.setPen(Qt::white);
        p.drawLine(slot->bar.x, slot->bar.y - 5, slot->bar.x + slot->bar.w - 1, slot->bar.y - 5);
      } else {
        drawHeader(p, v, h, *slot);
      }
      if (!h.expanded) continue;
      for (auto& t : h.tasks)
        if (const PanelPlace* at = t.visible ? place(h.id, t.id) : nullptr) drawTask(p, v, h, t, *at);
    }
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    // The panel repaints only when the hovered item changes, not on every move. hit returns the
    // header id for tasks too, so any clickable item gets the hand cursor.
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
    // Clicks act on release. A disabled view ignores them, and the last argument posted is "1" for
    // the left button and "2" for the right.
    if (!view_ || view_->disabled) return;
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    auto [h, t] = hit(e->position().toPoint());
    if (h) post_(EVENT_ITEMCLICKED, id_, itemParam(h, t), e->button() == Qt::RightButton ? "2" : "1");
  }

  void wheelEvent(QWheelEvent* e) override {
    if (!bar_->isVisible()) return;
    // One wheel notch is 120 units and scrolls 30 px; for example, a delta of 240 moves the value
    // up by 60. Integer division drops deltas under 120, so small touchpad steps scroll nothing.
    // setValue clamps to the bar's range.
    bar_->setValue(bar_->value() - e->angleDelta().y() / 120 * 30);
  }

  bool event(QEvent* e) override {
    // Whenever a view exists, ToolTip events are consumed. Text appears only over a task that has
    // a tooltip and only when tooltipMode is set. Headers get none, because findTask returns null
    // for task 0.
    if (e->type() == QEvent::ToolTip && view_) {
      auto* he = static_cast<QHelpEvent*>(e);
      auto [h, t] = hit(he->pos());
      const PanelTask* task = findTask(h, t);
      if (task && !task->tooltip.empty() && view_->tooltipMode)
        QToolTip::showText(he->globalPos(), textOf(task->tooltip), this);
      else
        QToolTip::hideText();
      return true;
    }
    return QWidget::event(e);
  }

 private:
  // A hidden bar counts as zero even if its value is stale.
  int scroll() const { return bar_->isVisible() ? bar_->value() : 0; }

  QFont font(bool bold, bool underline = false) const {
    QFont f(textOf(view_->fontName));
    // Sizes below 6 px are raised to 6.
    f.setPixelSize(std::max(6, view_->fontSize));
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
  }

  // Layout is done in two passes. The first uses the full width. If the content is taller than the
  // widget, the layout is repeated at the width minus the bar, because narrower text can wrap into
  // more lines. The bar's range then comes from the second pass's bottom. The measuring box is
  // 100000 px tall so wrapped heights are never clipped. Without a view, nothing is laid out or
  // published.
  void relayout() {
    if (!view_) return;
    int w = width();
    auto measure = [this](const std::string& text, bool bold, int width, bool wrap) {
      QFontMetrics m(font(bold));
      int flags = wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
      return m.boundingRect(QRect(0, 0, width, 100000), flags, textOf(text)).height();
    };
    layout_ = layoutTaskPanel(*view_, w, measure);
    bool need = layout_.contentHeight > height();
    if (need) {
      w -= bar_->sizeHint().width();
      layout_ = layoutTaskPanel(*view_, w, measure);
      bar_->setGeometry(w, 0, bar_->sizeHint().width(), height());
      bar_->setRange(0, std::max(0, layout_.bottom - height()));
      bar_->setPageStep(height());
      bar_->setSingleStep(10);
    } else {
      // Resetting the value keeps a stale offset from returning when the bar is shown again.
      bar_->setValue(0);
    }
    bar_->setVisible(need);
    publishTasks();
  }

  // Where each shown task lies in the widget, by its title (property
  // "tqTasks": a list of maps with "title" and "rect"), as the objects named
  // by control id let tools and tests find what a user sees and clicks.
  void publishTasks() {
    // Headers are left out because findTask returns null for task 0, and hidden tasks and
    // separators are skipped too.
    QVariantList tasks;
    if (view_)
      for (auto& pl : layout_.places)
        if (const PanelTask* t = findTask(pl.header, pl.task); t && t->visible && !t->separator) {
          QVariantMap m;
          m.insert(QStringLiteral("title"), textOf(t->title));
          m.insert(QStringLiteral("rect"), QRect(pl.at.x, pl.at.y - scroll(), pl.at.w, pl.at.h));
          tasks.append(m);
        }
    setProperty("tqTasks", tasks);
  }

  void showItem(std::int32_t header, std::int32_t task) {
    // The panel scrolls as little as needed. For example, with a place at y 400 and height 20, a
    // 300 px widget and scroll 0, the value becomes 120 so the item's bottom meets the widget's
    // bottom.
    const PanelPlace* pl = place(header, task);
    if (pl && bar_->isVisible()) {
      if (pl->at.y < scroll()) bar_->setValue(pl->at.y);
      else if (pl->at.y + pl->at.h > scroll() + height()) bar_->setValue(pl->at.y + pl->at.h - height());
    }
  }

  const PanelPlace* place(std::int32_t header, std::int32_t task) const {
    // The pointer returned points into layout_.places and stays valid only until the next
    // relayout.
    for (auto& pl : layout_.places)
      if (pl.header == header && pl.task == task) return &pl;
    return nullptr;
  }

  const PanelTask* findTask(std::int32_t header, std::int32_t task) const {
    // Task id 0 stands for a header, so it never names a task.
    if (!view_ || !task) return nullptr;
    for (auto& h : view_->headers)
      if (h.id == header)
        for (auto& t : h.tasks)
          if (t.id == task) return &t;
    return nullptr;
  }

  const PanelHeader* findHeader(std::int32_t id) const {
    // This does not check view_; hit checks it before calling.
    for (auto& h : view_->headers)
      if (h.id == id) return &h;
    return nullptr;
  }

  // The header or enabled task under a point; always-expanded and boxed headers do not count.
  std::pair<std::int32_t, std::int32_t> hit(QPoint pt) const {
    if (!view_ || view_->disabled) return {0, 0};
    // The point is moved into content coordinates before testing. The first place that contains it
    // decides, and a header place is skipped, not returned, when its header cannot be clicked.
    QPoint c(pt.x(), pt.y() + scroll());
    for (auto& pl : layout_.places) {
      QRect r(pl.at.x, pl.at.y, pl.at.w, pl.at.h);
      if (!r.contains(c)) continue;
      if (!pl.task) {
        const PanelHeader* h = findHeader(pl.header);
        if (h && !h->alwaysExpanded && !h->boxed) return {pl.header, 0};
        continue;
      }
      const PanelTask* t = findTask(pl.header, pl.task);
      if (t && !t->disabled && !t->separator) return {pl.header, pl.task};
    }
    return {0, 0};
  }

  void drawHeader(QPainter& p, const TaskPanelView& v, const PanelHeader& h, const PanelPlace& slot) {
    // Style 1 uses the light colour group, and any other style uses the strong one. The bar stops
    // 5 px short of its slot, leaving a gap above the block. Its path has quadratic corners of
    // radius 4 at the top and square corners at the bottom.
    const ColourGroup& g = h.style == 1 ? v.headersLight : v.headersStrong;
    bool hovered = hoverHeader_ == h.id && !hoverTask_;
    QRectF bar(slot.bar.x, slot.bar.y, slot.bar.w - 1, slot.bar.h - 5);
    QPainterPath path;
    const double rad = 4;
    path.moveTo(bar.left(), bar.bottom());
    path.lineTo(bar.left(), bar.top() + rad);
    path.quadTo(bar.left(), bar.top(), bar.left() + rad, bar.top());
    path.lineTo(bar.right() - rad, bar.top());
    path.quadTo(bar.right(), bar.top(), bar.right(), bar.top() + rad);
    path.lineTo(bar.right(), bar.bottom());
    path.closeSubpath();
    if (v.gradients) {
      QLinearGradient grad(bar.left(), 0, bar.right(), 0);
      grad.setColorAt(0, colourOf(g.gradientFrom));
      grad.setColorAt(1, colourOf(g.gradientTo));
      p.fillPath(path, grad);
    } else {
      p.fillPath(path, colourOf(g.background));
    }
    QColor text = colourOf(hovered ? g.hovered : g.text);
    QRectF title = bar.adjusted(6, 0, -25, 0);
    if (!h.icon.empty()) {
      QIcon icon = iconOf(h.icon);
      if (!icon.isNull()) {
        // The 32 px icon starts 8 px above the bar, so it overhangs the bar's top edge. The title
        // then moves right to 37 px.
        icon.paint(&p, QRect(slot.bar.x, slot.bar.y - 8, 32, 32));
        title.setLeft(bar.left() + 37);
      }
    }
    p.setFont(font(h.bold));
    p.setPen(text);
    QString t = QFontMetrics(p.font()).elidedText(textOf(h.title), Qt::ElideRight, static_cast<int>(title.width()));
    p.drawText(title, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, t);
    // An always-expanded header gets no button. The title already stops 25 px short of the right
    // edge, leaving room for the button.
    if (h.alwaysExpanded) return;
    // The expand button: a round button with a double chevron.
    QPointF c(bar.right() - 12, bar.center().y());
    QColor ring = h.style == 1 ? colourOf(g.text) : QColor(255, 255, 255);
    p.setPen(QPen(hovered ? colourOf(g.hovered) : ring.lighter(110), 1));
    p.setBrush(h.style == 1 ? QColor(255, 255, 255) : QColor(255, 255, 255, 60));
    p.drawEllipse(c, 8, 8);
    p.setPen(QPen(hovered ? colourOf(g.hovered) : (h.style == 1 ? colourOf(g.text) : QColor(255, 255, 255)), 1.6));
    // dir is 1 when collapsed. Offsets -2.5 and 1.5 then give chevrons at c.y+2.5 and c.y-1.5,
    // each dropping 3.5 px to the centre, so they point down. When expanded, dir is -1, which
    // mirrors them to point up.
    double dir = h.expanded ? -1 : 1;
    for (double off : {-2.5, 1.5}) {
      double y = c.y() + off * dir * -1;
      p.drawLine(QPointF(c.x() - 3.5, y - dir * 2), QPointF(c.x(), y + dir * 1.5));
      p.drawLine(QPointF(c.x(), y + dir * 1.5), QPointF(c.x() + 3.5, y - dir * 2));
    }
    p.setBrush(Qt::NoBrush);
  }

  void drawBlock(QPainter& p, const TaskPanelView& v, const PanelHeader& h) {
    // The block spans from the first task's top, less taskSpacing and 5, to the last task's bottom
    // plus 4. Its left and right come from the last task's place. Antialiasing is switched off so
    // the 1-pixel white frame stays sharp. The frame leaves its top edge open toward the header.
    if (!h.expanded) return;
    int top = -1, bottom = -1, left = 0, right = 0;
    for (auto& pl : layout_.places)
      if (pl.header == h.id && pl.task) {
        if (top < 0) top = pl.at.y - v.taskSpacing;
        bottom = pl.at.y + pl.at.h;
        left = pl.at.x;
        right = pl.at.x + pl.at.w;
      }
    if (top < 0) return;
    QRect block(left, top - 5, right - 1 - left, bottom + 4 - (top - 5));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(block, colourOf(v.tasks.background));
    p.setPen(Qt::white);
    p.drawLine(left, top - 5, left, bottom + 4);
    p.drawLine(left, bottom + 4, right - 1, bottom + 4);
    p.drawLine(right - 2, top - 5, right - 2, bottom + 4);
    p.setRenderHint(QPainter::Antialiasing);
  }

  void drawTask(QPainter& p, const TaskPanelView& v, const PanelHeader& h, const PanelTask& t, const PanelPlace& pl) {
    // A separator is a single line across the middle of its row, inset 5 px at each end.
    QRect r(pl.at.x, pl.at.y, pl.at.w, pl.at.h);
    if (t.separator) {
      p.setPen(colourOf(v.separators.background));
      int y = r.y() + r.height() / 2;
      p.drawLine(r.left() + 5, y, r.right() - 5, y);
      return;
    }
    int space = std::max(h.iconSize + 1, 20);
    QRect text(r.left(), r.top(), r.width() - 1, r.height());
    if (!t.icon.empty()) {
      QIcon icon = iconOf(t.icon);
      if (!icon.isNull())
        icon.paint(&p, QRect(r.left() + 5, r.top() + 1, h.iconSize, h.iconSize), Qt::AlignCenter,
                   t.disabled ? QIcon::Disabled : QIcon::Normal);
    }
    // An icon, or justification 0, reserves the icon column, which is at least 20 px, plus a 6 px
    // gap. An iconless task with defaultTaskMargin set starts at that margin instead.
    if (!t.icon.empty() || t.justification == 0) text.setLeft(text.left() + space);
    text.setLeft(text.left() + 6);
    text.setRight(text.right() - 10);
    if (t.icon.empty() && v.defaultTaskMargin > 0) text.setLeft(r.left() + v.defaultTaskMargin);
    bool hovered = hoverHeader_ == h.id && hoverTask_ == t.id;
    bool wizard = v.wizardHeader == h.id && v.wizardTask == t.id;
    p.setFont(font(t.bold || wizard, hovered));
    p.setPen(colourOf(t.disabled ? v.tasks.disabled : (hovered ? v.headersStrong.hovered : v.tasks.text)));
    int align = t.justification == 2 ? Qt::AlignRight : t.justification == 3 ? Qt::AlignHCenter : Qt::AlignLeft;
    QString title = textOf(t.title);
    // Every "&" not followed by another "&" is removed. For example, "&File" becomes "File", and
    // "&&" keeps its first "&" and becomes "&".
    if (t.mimic) title.remove(QRegularExpression("&(?!&)"));
    // Text wraps only when wordWrap is on and the row is taller than the icon column; otherwise it
    // is elided on one line.
    bool wrap = r.height() > space && v.wordWrap;
    if (wrap) {
      p.drawText(text.adjusted(0, 2, 0, 0), align | Qt::AlignVCenter | Qt::TextWordWrap, title);
    } else {
      QString e = QFontMetrics(p.font()).elidedText(title, Qt::ElideRight, text.width());
      p.drawText(text, align | Qt::AlignVCenter | Qt::TextSingleLine, e);
    }
  }

  int id_;
  Poster post_;
  std::shared_ptr<const TaskPanelView> view_;
  TaskPanelLayout layout_;
  QScrollBar* bar_;
  // Zero means nothing is hovered.
  std::int32_t hoverHeader_ = 0, hoverTask_ = 0;
};

}  // namespace

// A TaskPanelWidget passed in as `current` is reused, and any other widget is replaced by a new
// one, which the caller must put in place of the old. Outlook bar views go to showOutlookBar. For
// any other view type, `current` is returned unchanged.
QWidget* showKitView(QWidget* current, const ControlDecl& decl, std::shared_ptr<const KitView> view,
                     QWidget* parent, Poster post) {
  if (auto panel = std::dynamic_pointer_cast<const TaskPanelView>(view)) {
    auto* w = dynamic_cast<TaskPanelWidget*>(current);
    if (!w) w = new TaskPanelWidget(decl.id, std::move(post), parent);
    w->setView(std::move(panel));
    return w;
  }
  if (auto bar = std::dynamic_pointer_cast<const OutlookBarView>(view)) return showOutlookBar(current, decl, bar, parent, std::move(post));
  return current;
}

}  // namespace rt::ui::qt
