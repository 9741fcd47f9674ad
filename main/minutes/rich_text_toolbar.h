#pragma once
// The formatting toolbar of the minute editor and the standard-minute form,
// tied to the rich-text control. Bold, italic, underline, the alignments and
// bullets are latched buttons (check boxes with an icon) showing the format at
// the caret; the font, size, colour and bullet-style lists show it too.
namespace rt::ui {
class Window;
}
namespace rt::richtext {
class RTFControlClass;
}

namespace tq::minutes {

// Declares the toolbar at the top of the window (y in dialog units);
// `tabStops` adds the "Tab stops" button of the standard-minute form.
void declareToolbar(rt::ui::Window& w, int y, bool tabStops);
// Ties every toolbar control to its command.
void tieToolbar(rt::richtext::RTFControlClass& rtf, bool tabStops);

}  // namespace tq::minutes
