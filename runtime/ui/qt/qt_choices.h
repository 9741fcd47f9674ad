#pragma once
// Drop lists' and combos' entries with their own colours in the drop-down:
// a background for each entry, and text and background while it is highlighted.
#include <string>
#include <vector>

#include "runtime/ui/types.h"

class QComboBox;

namespace rt::ui::qt {

// The data roles that carry an entry's highlighted colours (QColor).
constexpr int kChoiceSelectedFgRole = 0x0100 + 41;  // Qt::UserRole + 41
constexpr int kChoiceSelectedBgRole = 0x0100 + 42;

// Replaces the box's entries; colour vectors may be shorter than the entries.
void fillChoices(QComboBox* box, const std::vector<std::string>& choices, const std::vector<Colour>& backgrounds,
                 const std::vector<Colour>& selectedFg, const std::vector<Colour>& selectedBg);

}  // namespace rt::ui::qt
