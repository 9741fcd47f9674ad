#include "runtime/ui/qt/qt_choices.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

static_assert(kChoiceSelectedFgRole == Qt::UserRole + 41 && kChoiceSelectedBgRole == Qt::UserRole + 42);

namespace {

// Draws a highlighted entry in its own colours when it has them.
class ChoiceDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    QVariant fg = index.data(kChoiceSelectedFgRole), bg = index.data(kChoiceSelectedBgRole);
    if (bg.isValid()) opt.palette.setColor(QPalette::Highlight, bg.value<QColor>());
    if (fg.isValid()) opt.palette.setColor(QPalette::HighlightedText, fg.value<QColor>());
    QStyledItemDelegate::paint(painter, opt, index);
  }
};

Colour at(const std::vector<Colour>& colours, std::size_t i) { return i < colours.size() ? colours[i] : COLOUR_NONE; }

}  // namespace

void fillChoices(QComboBox* box, const std::vector<std::string>& choices, const std::vector<Colour>& backgrounds,
                 const std::vector<Colour>& selectedFg, const std::vector<Colour>& selectedBg) {
  // The box keeps showing the value it showed: a box whose value is not one of
  // the entries shows no entry, so what the user sees is what the window holds.
  const QString shown = box->currentText();
  const QSignalBlocker quiet(box);
  box->clear();
  bool ownHighlight = false;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    int row = static_cast<int>(i);
    box->addItem(textOf(choices[i]));
    if (Colour c = at(backgrounds, i); c != COLOUR_NONE) box->setItemData(row, colourOf(c), Qt::BackgroundRole);
    if (Colour c = at(selectedFg, i); c != COLOUR_NONE) {
      box->setItemData(row, colourOf(c), kChoiceSelectedFgRole);
      ownHighlight = true;
    }
    if (Colour c = at(selectedBg, i); c != COLOUR_NONE) {
      box->setItemData(row, colourOf(c), kChoiceSelectedBgRole);
      ownHighlight = true;
    }
  }
  int at = shown.isEmpty() ? -1 : box->findText(shown);
  box->setCurrentIndex(at);
  if (at < 0 && box->isEditable()) box->setEditText(shown);
  // Boxes without highlighted colours keep the style's own drop-down look.
  if (ownHighlight && !dynamic_cast<ChoiceDelegate*>(box->itemDelegate()))
    box->setItemDelegate(new ChoiceDelegate(box));
}

}  // namespace rt::ui::qt
