// Lists: a table model over the procedure's rows (shared, never copied), a
// tree view showing them with per-cell icons, colours and tips, and for
// page-loaded lists a scroll bar (which the procedure may hide) and keys that ask the procedure for the next
// page instead of scrolling rows the list does not hold.
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "runtime/ui/keys.h"
#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

RowModel::RowModel(const ControlDecl& decl, QObject* parent) : QAbstractTableModel(parent), decl_(decl) {
  for (auto& name : decl_.list.icons) icons_.push_back(iconOf(name));
}

// Counts rows only for the invisible root, because the rows form a flat table with no children.
// Before the first setRows, when no snapshot is held yet, it reports 0 rows.
int RowModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
}

int RowModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(decl_.list.columns.size());
}

// Returns null for a row outside the snapshot or for a column past that row's own cells. A row may
// therefore hold fewer cells than there are declared columns, and every caller treats null as an
// empty cell.
const Cell* RowModel::cell(int row, int column) const {
  if (!rows_ || row < 0 || row >= static_cast<int>(rows_->size())) return nullptr;
  auto& cells = (*rows_)[row].cells;
  return column >= 0 && column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
}

namespace {
// Any alignment other than Centre or Right falls back to left. Every alignment is vertically
// centred.
Qt::Alignment alignOf(Align a) {
  switch (a) {
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}
}  // namespace

// Each role is read from the cell, which may be null, and from the column's declaration. When a
// colour is COLOUR_NONE, or no font attribute is set, an empty QVariant is returned, so the view's
// own palette and font apply.
QVariant RowModel::data(const QModelIndex& index, int role) const {
  const Cell* c = cell(index.row(), index.column());
  const Column& col = decl_.list.columns[index.column()];
  switch (role) {
    case Qt::DisplayRole:
      // An iconOnly column drops the text but keeps the cell's icon.
      return c && !col.iconOnly ? textOf(c->text) : QVariant();
    case Qt::DecorationRole:
      // Icon numbers are 1-based indexes into icons_, and 0 means none. For example, icon 2 with
      // three declared icons shows icons_[1], while icon 4 shows nothing.
      if (c && c->icon > 0 && c->icon <= static_cast<int>(icons_.size())) return icons_[c->icon - 1];
      return {};
    case Qt::ForegroundRole:
      return c && c->fg != COLOUR_NONE ? QVariant(colourOf(c->fg)) : QVariant();
    case Qt::BackgroundRole:
      return c && c->bg != COLOUR_NONE ? QVariant(colourOf(c->bg)) : QVariant();
    case Qt::FontRole: {
      // Only the attributes the cell sets; the rest come from the list's font.
      if (!c || !c->font) return {};
      QFont f;
      if (c->font & FONT_BOLD) f.setBold(true);
      if (c->font & FONT_ITALIC) f.setItalic(true);
      if (c->font & FONT_UNDERLINE) f.setUnderline(true);
      if (c->font & FONT_STRIKEOUT) f.setStrikeOut(true);
      return f;
    }
    case Qt::ToolTipRole:
      // A cell's own tip takes the place of the column's tip. The column's tip is the fallback for
      // cells that have none.
      if (c && !c->tip.empty()) return textOf(c->tip);
      return col.tip.empty() ? QVariant() : QVariant(textOf(col.tip));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(alignOf(col.align));
    default:
      return {};
  }
}

QVariant RowModel::headerData(int section, Qt::Orientation o, int role) const {
  // Only horizontal sections inside the declared columns have header data. Any other section gets
  // an empty QVariant, so the header's defaults apply.
  if (o != Qt::Horizontal || section < 0 || section >= static_cast<int>(decl_.list.columns.size())) return {};
  const Column& col = decl_.list.columns[section];
  if (role == Qt::DisplayRole) return textOf(col.heading);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignOf(col.headingAlign));
  if (role == Qt::ToolTipRole && !col.tip.empty()) return textOf(col.tip);
  return {};
}

// The reset brackets the swap so every view on this model, including the frozen one, re-reads its
// row count. The reset also clears their selection.
void RowModel::setRows(RowsSnapshot rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// The column is 1-based and an out-of-range column is ignored. For example, column 3 renames
// columns[2] and signals section 2. Only this model's own copy of the declaration changes.
void RowModel::setHeading(int column, const std::string& text) {
  if (column < 1 || column > static_cast<int>(decl_.list.columns.size())) return;
  decl_.list.columns[column - 1].heading = text;
  emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

namespace {

// Draws cells with their own selected colours, font attributes, indents and line height.
class CellDelegate final : public QStyledItemDelegate {
 public:
  // Holds the declaration by reference; buildList hands it the copy that lives as long as the
  // view. The units are copied.
  CellDelegate(const ControlDecl& decl, const Units& units, QObject* parent)
      : QStyledItemDelegate(parent), decl_(decl), units_(units) {}

  // The style draws the cell's background, selection and focus; the icon and
  // text are placed here by the column's alignment and indent with a margin
  // of one pixel, so narrow columns show what fits them at their declared width.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The option is copied so the per-cell highlight colours change this cell only.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    auto* model = static_cast<const RowModel*>(index.model());
    if (const Cell* c = model->cell(index.row(), index.column())) {
      if (c->selectedBg != COLOUR_NONE) opt.palette.setColor(QPalette::Highlight, colourOf(c->selectedBg));
      if (c->selectedFg != COLOUR_NONE) opt.palette.setColor(QPalette::HighlightedText, colourOf(c->selectedFg));
    }
    // Text and icon are taken only when the style option says the model supplied them, so an
    // iconOnly column yields no text here.
    const QString text = (opt.features & QStyleOptionViewItem::HasDisplay) ? opt.text : QString();
    const QIcon icon = (opt.features & QStyleOptionViewItem::HasDecoration) ? opt.icon : QIcon();
    opt.text.clear();
    opt.icon = QIcon();
    // With these features cleared, the style draws no text or icon of its own at its own
    // positions.
    opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const Column& col = decl_.list.columns[index.column()];
    // The one-pixel margin is taken from the cell's rectangle. The indent, declared in dialog
    // units, is converted by units_. A right-aligned column is indented from its right edge and
    // every other column from its left. For example, an indent of 4 units at cx 1.5 gives 6
    // pixels.
    QRect r = option.rect.adjusted(1, 0, -1, 0);
    int indent = units_.x(col.indent);
    if (col.align == Align::Right) r.adjust(0, 0, -indent, 0);
    else r.adjust(indent, 0, 0, 0);
    if (r.width() <= 0) return;
    painter->save();
    // The clip keeps an icon or text that is wider than the cell out of its neighbours.
    painter->setClipRect(option.rect);
    if (!icon.isNull()) {
      // The icon is a square as large as the decoration size (16 in buildList), the room left and
      // the row height all allow, and it is centred vertically. For example, at r.left() 10 with
      // side 16 it spans x 10..25, so the text starts at 28.
      int side = std::min({opt.decorationSize.width(), r.width(), r.height()});
      QRect at(r.left(), r.top() + (r.height() - side) / 2, side, side);
      icon.paint(painter, at);
      r.setLeft(at.right() + 3);
    }
    if (!text.isEmpty() && r.width() > 0) {
      // The colour group follows the widget's state: disabled, then active window, else inactive.
      QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                   : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                        : QPalette::Inactive;
      bool selected = opt.state & QStyle::State_Selected;
      painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
      painter->setFont(opt.font);
      // Text wider than the room left is cut at the right with an ellipsis. The alignment comes
      // from the model's TextAlignmentRole.
      QString shown = QFontMetrics(opt.font).elidedText(text, Qt::ElideRight, r.width());
      painter->drawText(r, static_cast<int>(opt.displayAlignment) | Qt::TextSingleLine, shown);
    }
    painter->restore();
  }

  // Every row has the same height whatever its cells hold (an icon or not),
  // so the fixed columns' rows line up with the scrolling part's.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // A declared lineHeight wins. Otherwise the height is the larger of font height and icon
    // height, plus 2. For example, a 15 px font and 16 px icons give 18.
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    if (decl_.list.lineHeight > 0) s.setHeight(decl_.list.lineHeight);
    else s.setHeight(std::max(option.fontMetrics.height(), option.decorationSize.height()) + 2);
    return s;
  }

 private:
  const ControlDecl& decl_;
  Units units_;
};

// The leading columns declared fixed: they stay put when the list scrolls sideways.
int fixedColumnsOf(const ControlDecl& decl) {
  // Only the leading run counts. With columns fixed, fixed, not fixed, fixed, the result is 2.
  int n = 0;
  while (n < static_cast<int>(decl.list.columns.size()) && decl.list.columns[n].fixed) ++n;
  return n;
}

// A QTreeView used as a flat, multi-column, single-selection list that reports Enter, paging keys,
// right clicks and the wheel to the procedure.
class ListView final : public QTreeView {
 public:
  ListView(const ControlDecl& decl, Poster post, QWidget* parent)
      : QTreeView(parent), decl_(decl), post_(std::move(post)) {}
  const ControlDecl& decl_;  // a copy kept by the view's owner outlives it
  QTreeView* frozen = nullptr;  // drawn over the fixed columns; null when none

  // Lays the frozen part over the fixed columns, as wide as they are now.
  void placeFrozen() {
    // Copies the main header's current sizes into the frozen part; a column hidden in the main
    // view counts as width 0 and is hidden there too.
    if (!frozen) return;
    int width = 0;
    for (int i = 0; i < fixedColumnsOf(decl_); ++i) {
      int size = header()->isSectionHidden(i) ? 0 : header()->sectionSize(i);
      frozen->header()->resizeSection(i, size);
      frozen->setColumnHidden(i, size == 0);
      width += size;
    }
    // With every fixed column hidden the frozen part is hidden too. Its geometry starts inside the
    // frame and covers the header plus the viewport, so the horizontal scroll bar stays uncovered.
    frozen->setVisible(width > 0);
    frozen->setGeometry(frameWidth(), frameWidth(), width, viewport()->height() + header()->height());
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    // The base resize runs first so the viewport height read by placeFrozen is the new one.
    QTreeView::resizeEvent(e);
    placeFrozen();
  }
  void keyPressEvent(QKeyEvent* e) override {
    int row = currentIndex().isValid() ? currentIndex().row() : -1;
    // last is -1 when there is no model or it has no rows.
    int last = model() ? model()->rowCount() - 1 : -1;
    int id = decl_.id;
    // Enter reports the current row 1-based and is consumed. With no current row the key goes on
    // to the tree view.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && row >= 0) {
      post_(EVENT_ACCEPTED, id, row + 1, {});
      return;
    }
    // In a page-loaded list, Up on the first row (or with no current row) and Down on the last row
    // ask the procedure for more. An empty list counts as being on its last row, so Down asks too.
    // PageUp, PageDown and Ctrl+Home/End always go to the procedure. Other keys move within the
    // rows held.
    if (decl_.list.pageLoaded) {
      bool ctrl = e->modifiers() & Qt::ControlModifier;
      int code = 0;
      if (e->key() == Qt::Key_Up && row <= 0) code = EVENT_SCROLLUP;
      else if (e->key() == Qt::Key_Down && row >= last) code = EVENT_SCROLLDOWN;
      else if (e->key() == Qt::Key_PageUp) code = EVENT_PAGEUP;
      else if (e->key() == Qt::Key_PageDown) code = EVENT_PAGEDOWN;
      else if (ctrl && e->key() == Qt::Key_Home) code = EVENT_SCROLLTOP;
      else if (ctrl && e->key() == Qt::Key_End) code = EVENT_SCROLLBOTTOM;
      if (code) {
        post_(code, id, 0, {});
        return;
      }
    }
    QTreeView::keyPressEvent(e);
  }
  // A right click (or the menu key) on a list that alerts KEY_MOUSERIGHT:
  // the row under the pointer is selected first, then the procedure is told.
  void contextMenuEvent(QContextMenuEvent* e) override {
    // Lists that do not alert KEY_MOUSERIGHT keep the view's default context-menu handling.
    const auto& keys = decl_.alertKeys;
    if (std::find(keys.begin(), keys.end(), int(KEY_MOUSERIGHT)) == keys.end()) {
      QTreeView::contextMenuEvent(e);
      return;
    }
    // A menu raised from the keyboard leaves the selection alone and is reported as KEY_APPS.
    bool mouse = e->reason() == QContextMenuEvent::Mouse;
    if (mouse) {
      QModelIndex at = indexAt(e->pos());  // viewport coordinates
      if (at.isValid()) setCurrentIndex(at);
    }
    post_(EVENT_ALERTKEY, decl_.id, mouse ? KEY_MOUSERIGHT : KEY_APPS, {});
    e->accept();
  }
  void wheelEvent(QWheelEvent* e) override {
    if (!decl_.list.pageLoaded) {
      QTreeView::wheelEvent(e);
      return;
    }
    // Each 40 units of vertical wheel angle is one scroll event. A usual 120-unit notch gives
    // three events, and a positive delta scrolls up. Integer division drops any remainder, so a
    // delta smaller than 40 in size posts nothing.
    int steps = e->angleDelta().y() / 40;
    for (int i = 0; i < std::abs(steps); ++i) post_(steps > 0 ? EVENT_SCROLLUP : EVENT_SCROLLDOWN, decl_.id, 0, {});
    e->accept();
  }

 private:
  Poster post_;
};

}  // namespace

// Builds the list control. The view, model, delegate and frozen part all refer to one heap copy of
// the declaration, which is freed when the view is destroyed. The model and delegate are children
// of the view.
QWidget* buildList(const ControlDecl& decl, QWidget* parent, const Units& units, Poster post,
                   RowModel** modelOut, QTreeView** viewOut, QScrollBar** barOut) {
  // The view keeps its own copy of the declaration for the delegate and keys.
  auto* kept = new ControlDecl(decl);
  auto* view = new ListView(*kept, post, parent);
  QObject::connect(view, &QObject::destroyed, [kept] { delete kept; });
  auto* model = new RowModel(*kept, view);
  view->setModel(model);
  view->setItemDelegate(new CellDelegate(*kept, units, view));
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  // Uniform heights let the view take every row's height from one row, which matches the
  // delegate's fixed height.
  view->setUniformRowHeights(true);
  view->setAllColumnsShowFocus(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setHeaderHidden(decl.list.headerless);
  // This size is the decoration size the delegate uses as the icon's largest side.
  view->setIconSize(QSize(16, 16));
  QHeaderView* header = view->header();
  header->setSectionsMovable(false);
  header->setSectionsClickable(true);
  header->setStretchLastSection(true);
  header->setHighlightSections(false);
  header->setMinimumSectionSize(1);  // narrow icon columns keep their declared width
  // Declared widths are in dialog units. Only resizable columns can be dragged by the user.
  for (int i = 0; i < static_cast<int>(decl.list.columns.size()); ++i) {
    auto& col = decl.list.columns[i];
    header->resizeSection(i, units.x(col.width));
    header->setSectionResizeMode(i, col.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
  }
  int id = decl.id;
  // A frozen part is built only when the list has at least one leading fixed column.
  if (int fixed = fixedColumnsOf(decl)) {
    // A second view over the same rows and selection shows the fixed columns
    // in place while the list scrolls sideways beneath it.
    auto* frozen = new QTreeView(view);
    frozen->setObjectName(QStringLiteral("frozen%1").arg(id));
    frozen->setModel(model);
    // Sharing the selection model keeps the same row selected in both views, and sharing the
    // delegate keeps row heights equal.
    frozen->setSelectionModel(view->selectionModel());
    frozen->setItemDelegate(view->itemDelegate());
    // It takes no focus, so keys always reach the main view and its handling.
    frozen->setFocusPolicy(Qt::NoFocus);
    frozen->setRootIsDecorated(false);
    frozen->setUniformRowHeights(true);
    frozen->setAllColumnsShowFocus(true);
    frozen->setSelectionMode(QAbstractItemView::SingleSelection);
    frozen->setSelectionBehavior(QAbstractItemView::SelectRows);
    frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen->setHeaderHidden(decl.list.headerless);
    frozen->setIconSize(view->iconSize());
    // It shows no scroll bars; its vertical position follows the main view through the connections
    // below.
    frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setFrameShape(QFrame::NoFrame);
    frozen->header()->setStretchLastSection(false);
    frozen->header()->setSectionsMovable(false);
    frozen->header()->setSectionResizeMode(QHeaderView::Fixed);
    frozen->header()->setMinimumSectionSize(1);
    // Only the fixed columns show; the columns after them stay hidden.
    for (int i = fixed; i < model->columnCount(); ++i) frozen->setColumnHidden(i, true);
    // The two bars follow each other both ways. Setting a value a bar already holds emits nothing,
    // so the pair stops after one step.
    QObject::connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged, view->verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, frozen->verticalScrollBar(),
                     &QScrollBar::setValue);
    // Dragging a fixed column's width in the main header re-lays the frozen part over it.
    QObject::connect(header, &QHeaderView::sectionResized, view, [view] { view->placeFrozen(); });
    // A click on the frozen header is reported like one on the main header, 1-based. Section
    // numbers match because both views share the model.
    QObject::connect(frozen->header(), &QHeaderView::sectionClicked, view,
                     [post, id](int section) { post(EVENT_HEADERPRESSED, id, section + 1, {}); });
    QObject::connect(frozen, &QTreeView::doubleClicked, view,
                     [post, id](const QModelIndex& i) { post(EVENT_ACCEPTED, id, i.row() + 1, {}); });
    view->frozen = frozen;
    view->placeFrozen();
  }
  QObject::connect(header, &QHeaderView::sectionClicked, view,
                   [post, id](int section) { post(EVENT_HEADERPRESSED, id, section + 1, {}); });
  // Reports the new current row 1-based. A cleared selection is not reported. Changes made by
  // selectListRow, which sets tqSetting around them, are not reported either.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                   [post, id, view](const QModelIndex& now, const QModelIndex&) {
                     if (!now.isValid() || view->property("tqSetting").toBool()) return;
                     post(EVENT_NEWSELECTION, id, now.row() + 1, {});
                   });
  QObject::connect(view, &QTreeView::doubleClicked, view,
                   [post, id](const QModelIndex& i) { post(EVENT_ACCEPTED, id, i.row() + 1, {}); });
  *barOut = nullptr;
  // A page-loaded list hides the view's own vertical bar. It uses a separate bar, a sibling under
  // the same parent, whose 0..100 range only reports the user's actions.
  if (decl.list.pageLoaded) {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(QStringLiteral("bar%1").arg(id));
    bar->setRange(0, 100);
    bar->setPageStep(10);
    // Each bar action becomes one request to the procedure. A drag reports the slider's position,
    // which Qt has already moved for the action when this signal fires.
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [post, id, bar](int action) {
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: post(EVENT_SCROLLDOWN, id, 0, {}); break;
        case QAbstractSlider::SliderSingleStepSub: post(EVENT_SCROLLUP, id, 0, {}); break;
        case QAbstractSlider::SliderPageStepAdd: post(EVENT_PAGEDOWN, id, 0, {}); break;
        case QAbstractSlider::SliderPageStepSub: post(EVENT_PAGEUP, id, 0, {}); break;
        case QAbstractSlider::SliderToMinimum: post(EVENT_SCROLLTOP, id, 0, {}); break;
        case QAbstractSlider::SliderToMaximum: post(EVENT_SCROLLBOTTOM, id, 0, {}); break;
        case QAbstractSlider::SliderMove: post(EVENT_SCROLLDRAG, id, bar->sliderPosition(), {}); break;
        default: break;
      }
    });
    *barOut = bar;
  }
  *modelOut = model;
  *viewOut = view;
  // The view is the control's widget; the bar goes back through barOut for the caller to place.
  return view;
}

// The column is 0-based and out-of-range columns are ignored. A width of 0 or less hides the
// column, and a positive width shows it again at that size.
void setColumnWidth(QTreeView* view, int column, int pixels) {
  if (column < 0 || !view->model() || column >= view->model()->columnCount()) return;
  view->setColumnHidden(column, pixels <= 0);
  if (pixels > 0) view->header()->resizeSection(column, pixels);
  // Only a ListView has a frozen part to re-lay.
  if (auto* list = dynamic_cast<ListView*>(view)) list->placeFrozen();
}

// Rows are uniform, so the first row's height stands for all of them. With no rows the font height
// plus 4 is used. For example, a 200 px viewport with 18 px rows gives 11 lines. The result is
// never less than 1.
int visibleLinesOf(QTreeView* view) {
  int rowHeight = view->model() && view->model()->rowCount() > 0 ? view->sizeHintForRow(0) : 0;
  if (rowHeight <= 0) rowHeight = view->fontMetrics().height() + 4;
  return std::max(1, view->viewport()->height() / rowHeight);
}

// The row is 1-based; 0, a negative row or one past the end clears the selection. tqSetting keeps
// the currentRowChanged handler in buildList from reporting this change back.
void selectListRow(QTreeView* view, int row) {
  view->setProperty("tqSetting", true);
  if (row <= 0 || !view->model() || row > view->model()->rowCount()) {
    view->selectionModel()->clearSelection();
  } else {
    QModelIndex i = view->model()->index(row - 1, 0);
    view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(i);
  }
  view->setProperty("tqSetting", false);
}

}  // namespace rt::ui::qt
