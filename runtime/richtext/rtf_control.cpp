/*
 * Ties a window's formatting toolbar and events to a rich-text variable held as RTF. Each edit
 * takes the same path: document() parses the variable's text, a copy is changed through the
 * editing helpers, and store() writes it back through set_ after pushing the old text on the undo
 * stack. TAKEEVENT turns caret reports into the selection and toolbar presses into command(). The
 * bound toolbar controls read their values back through shownValue.
 */
#include "runtime/richtext/rtf_control.h"

#include <algorithm>

#include "runtime/richtext/editing.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace rt::richtext {

namespace {
struct NamedColour {
  const char* name;
  std::int32_t rgb;
};
// Colours as 0x00RRGGBB; colourOfName and colourName search it by name and by value, and the first
// match wins.
constexpr NamedColour kColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000}, {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080}, {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},    {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};
}  // namespace

// Each name is followed by its swatch number; "Automatic" is not in kColours, so colourOfName maps
// it to COLOUR_AUTO.
const std::vector<std::string>& colourChoices() {
  static const std::vector<std::string> list = {
      "Black", "1",  "Maroon", "2",  "Green", "3",  "Olive",  "4",  "Navy",   "5",  "Purple", "6",
      "Teal",  "7",  "Gray",   "8",  "Silver", "9", "Red",    "10", "Lime",   "11", "Yellow", "12",
      "Blue",  "13", "Fuchia", "14", "Aqua",  "15", "White",  "16", "Automatic", "0"};
  return list;
}

std::int32_t colourOfName(std::string_view name) {
  for (const NamedColour& c : kColours)
    if (name == c.name) return c.rgb;
  return COLOUR_AUTO;
}

std::string colourName(std::int32_t rgb) {
  if (rgb == COLOUR_AUTO) return "Automatic";
  for (const NamedColour& c : kColours)
    if (c.rgb == rgb) return c.name;
  return {};
}

const std::vector<std::string>& fontSizeChoices() {
  static const std::vector<std::string> list = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                "20", "22", "24", "26", "28", "36", "48", "72"};
  return list;
}

const std::vector<std::string>& bulletStyleChoices() {
  static const std::vector<std::string> list = {"Bullets",     "#1", "Arabic numbers",      "#2",
                                                "Lower letters", "#3", "Upper letters",     "#4",
                                                "Lower Roman numbers", "#5", "Upper Roman numbers", "#6"};
  return list;
}

namespace {

// Spelled as bulletStyleChoices spells them, so a chosen entry maps back to its ListStyle.
constexpr std::pair<ListStyle, const char*> kListStyles[] = {
    {ListStyle::Bullet, "Bullets"},          {ListStyle::Arabic, "Arabic numbers"},
    {ListStyle::LowerLetter, "Lower letters"}, {ListStyle::UpperLetter, "Upper letters"},
    {ListStyle::LowerRoman, "Lower Roman numbers"}, {ListStyle::UpperRoman, "Upper Roman numbers"}};

// The on/off buttons, whose value is "1" or "0".
bool latched(RtfCommand c) {
  switch (c) {
    case RtfCommand::Bold: case RtfCommand::Italic: case RtfCommand::Underline: case RtfCommand::Left:
    case RtfCommand::Centre: case RtfCommand::Right: case RtfCommand::Justify: case RtfCommand::Bullets:
      return true;
    default:
      return false;
  }
}

// The commands whose toolbar control shows the state at the caret; INIT binds only these.
bool shown(RtfCommand c) {
  return latched(c) || c == RtfCommand::FontName || c == RtfCommand::FontSize || c == RtfCommand::FontColour ||
         c == RtfCommand::Highlight || c == RtfCommand::BulletStyle;
}

// A latched button's choice: "1" on, "0" off, anything else the opposite of `now`.
bool switchedOn(const std::string& value, bool now) { return value == "1" || (value != "0" && !now); }

}  // namespace

ToolbarState toolbarStateAt(const Document& doc, size_t anchor, size_t pos) {
  size_t from = std::min(anchor, pos), to = std::max(anchor, pos);
  ToolbarState s;
  // formatAt reads the character before a position, so from + 1 reads the selection's first
  // character, and a bare caret reads the character before it.
  s.chars = formatAt(doc, to > from ? from + 1 : from);
  // The paragraph is taken at the selection's start; an empty document keeps the default
  // ParaFormat.
  if (!doc.paragraphs.empty()) s.paragraph = doc.paragraphs[paragraphAt(doc, from)].format;
  return s;
}

std::string toolbarValue(const ToolbarState& s, RtfCommand c) {
  auto on = [](bool b) { return std::string(b ? "1" : "0"); };
  switch (c) {
    case RtfCommand::Bold: return on(s.chars.bold);
    case RtfCommand::Italic: return on(s.chars.italic);
    case RtfCommand::Underline: return on(s.chars.underline);
    case RtfCommand::Left: return on(s.paragraph.align == Alignment::Left);
    case RtfCommand::Centre: return on(s.paragraph.align == Alignment::Centre);
    case RtfCommand::Right: return on(s.paragraph.align == Alignment::Right);
    case RtfCommand::Justify: return on(s.paragraph.align == Alignment::Justify);
    case RtfCommand::Bullets: return on(s.paragraph.list != ListStyle::None);
    case RtfCommand::FontName: return s.chars.font;
    // Only whole point sizes have an entry: 21 half-points (10.5 pt) shows as empty.
    case RtfCommand::FontSize: return s.chars.halfPoints % 2 ? std::string() : std::to_string(s.chars.halfPoints / 2);
    case RtfCommand::FontColour: return colourName(s.chars.colour);
    case RtfCommand::Highlight: return colourName(s.chars.highlight);
    case RtfCommand::BulletStyle:
      for (auto& [style, name] : kListStyles)
        if (style == s.paragraph.list) return name;
      return {};
    default: return {};
  }
}

void RTFControlClass::INIT(rt::ui::Window* window, int control, std::function<std::string()> get,
                           std::function<void(const std::string&)> set, size_t limit) {
  window_ = window;
  control_ = control;
  get_ = std::move(get);
  set_ = std::move(set);
  limit_ = limit;
  anchor_ = pos_ = 0;
  read_ = false;
  // Without a window the state is still reset, but no toolbar control is bound.
  if (!window_) return;
  // Each shown control gets a getter that reads the caret state afresh and a setter that ignores
  // writes. Items added after this call are not bound.
  for (auto& [id, c] : items_)
    if (shown(c))
      window_->control(id).use([this, c = c] { return shownValue(c); }, [](const std::string&) {});
  window_->display();
}

std::string RTFControlClass::shownValue(RtfCommand c) const {
  return toolbarValue(toolbarStateAt(document(), anchor_, pos_), c);
}

void RTFControlClass::ADDITEM(int toolbarControl, RtfCommand command) { items_[toolbarControl] = command; }

// Only the window, tied items and undo history go; the getter, setter and selection stay.
void RTFControlClass::KILL() {
  window_ = nullptr;
  items_.clear();
  undo_.clear();
  redo_.clear();
}

const Document& RTFControlClass::document() const {
  // Returned when there is no getter, so callers always get a document.
  static const Document none;
  if (!get_) return none;
  std::string rtf = get_();
  // The text is fetched on every call but parsed only when it differs from the text parsed last;
  // read_ forces the first parse.
  if (!read_ || rtf != readRtf_) {
    readDoc_ = readNarrative(rtf);
    readRtf_ = std::move(rtf);
    read_ = true;
  }
  return readDoc_;
}

void RTFControlClass::showSelection() {
  if (!window_ || !window_->isOpen()) return;
  rt::ui::Change ch;
  ch.what = rt::ui::Change::TextSelection;
  ch.control = control_;
  // Anchor in the high 32 bits and caret in the low, as EVENT_CARETMOVED reports them.
  ch.number = caretParam(anchor_, pos_);
  rt::ui::backend()->apply(window_->id(), ch);
}

// Both ends are clamped to the document length, so a selection held over an undo or edit never
// points past the text.
void RTFControlClass::setSelection(size_t anchor, size_t pos) {
  size_t len = document().length();
  anchor_ = std::min(anchor, len);
  pos_ = std::min(pos, len);
}

void RTFControlClass::caretToEnd() {
  size_t len = document().length();
  setSelection(len, len);
}

void RTFControlClass::store(const Document& doc) {
  // The text before the change is what Undo restores.
  std::string before = get_();
  std::string rtf = writeRtf(doc);
  // Text beyond the limit is still handed to the owner, which keeps it and refuses to save it.
  fitted_ = rtf.size() <= limit_;
  undo_.push_back(before);
  // A new change drops every redo step.
  redo_.clear();
  set_(rtf);
  if (window_) window_->display(control_);
}

void RTFControlClass::SETTEXT(std::string_view plain) {
  if (!get_) return;
  Document doc = document();
  size_t from = std::min(anchor_, pos_), to = std::max(anchor_, pos_);
  // The selection is removed first, so the text goes in at its start; insertText returns the
  // position just after the inserted text.
  removeRange(doc, from, to);
  size_t caret = insertText(doc, from, plain);
  store(doc);
  setSelection(caret, caret);
}

void RTFControlClass::command(RtfCommand c, const std::string& value) {
  if (!get_) return;
  // Undo and Redo swap whole RTF texts between the stacks: the current text goes onto the other
  // stack and this stack's top becomes the variable. They bypass store, so fitted_ is left as it
  // was.
  if (c == RtfCommand::Undo || c == RtfCommand::Redo) {
    auto& from = c == RtfCommand::Undo ? undo_ : redo_;
    auto& to = c == RtfCommand::Undo ? redo_ : undo_;
    if (from.empty()) return;
    to.push_back(get_());
    set_(from.back());
    from.pop_back();
    if (window_) window_->display(control_);
    // Clamps the kept selection to the restored text's length.
    setSelection(anchor_, pos_);
    return;
  }
  Document doc = document();
  size_t from = std::min(anchor_, pos_), to = std::max(anchor_, pos_);
  // Character formats apply to the selected characters; paragraph formats apply to every paragraph
  // from the one holding from to the one holding to.
  auto chars = [&](const std::function<void(CharFormat&)>& f) { formatRange(doc, from, to, f); };
  auto paras = [&](const std::function<void(ParaFormat&)>& f) { formatParagraphs(doc, from, to, f); };
  // The format the toggles decide from, taken the same way toolbarStateAt takes it.
  CharFormat at = formatAt(doc, to > from ? from + 1 : from);
  switch (c) {
    // The dialogs store their own changes, so these return before store.
    case RtfCommand::Find: return findDialog(false);
    case RtfCommand::Replace: return findDialog(true);
    case RtfCommand::TabStops: return tabStopsDialog();
    case RtfCommand::Indents: return indentsDialog();
    // With an empty value the first character decides: a bold start makes the whole selection not
    // bold.
    case RtfCommand::Bold: chars([on = switchedOn(value, at.bold)](CharFormat& f) { f.bold = on; }); break;
    case RtfCommand::Italic: chars([on = switchedOn(value, at.italic)](CharFormat& f) { f.italic = on; }); break;
    case RtfCommand::Underline:
      chars([on = switchedOn(value, at.underline)](CharFormat& f) { f.underline = on; });
      break;
    case RtfCommand::FontName:
      // Returning here skips store, so an empty name adds no undo step.
      if (value.empty()) return;
      chars([&](CharFormat& f) { f.font = value; });
      break;
    case RtfCommand::FontSize: {
      // atoi gives 0 for text that is no number, and the check rejects it; "12" becomes 24
      // half-points.
      int size = std::atoi(value.c_str());
      if (size <= 0) return;
      chars([size](CharFormat& f) { f.halfPoints = size * 2; });
      break;
    }
    // A name not in the list gives COLOUR_AUTO.
    case RtfCommand::FontColour: chars([v = colourOfName(value)](CharFormat& f) { f.colour = v; }); break;
    case RtfCommand::Highlight: chars([v = colourOfName(value)](CharFormat& f) { f.highlight = v; }); break;
    case RtfCommand::Left: paras([](ParaFormat& p) { p.align = Alignment::Left; }); break;
    case RtfCommand::Centre: paras([](ParaFormat& p) { p.align = Alignment::Centre; }); break;
    case RtfCommand::Right: paras([](ParaFormat& p) { p.align = Alignment::Right; }); break;
    case RtfCommand::Justify: paras([](ParaFormat& p) { p.align = Alignment::Justify; }); break;
    case RtfCommand::Bullets: {
      // The first paragraph decides the toggle. Turning bullets on sets a 720-twip (half-inch)
      // left indent with the first line hanging 360 twips back; turning them off clears both.
      bool on = switchedOn(value, doc.paragraphs[paragraphAt(doc, from)].format.list != ListStyle::None);
      paras([on](ParaFormat& p) {
        p.list = on ? ListStyle::Bullet : ListStyle::None;
        p.leftIndent = on ? 720 : 0;
        p.firstIndent = on ? -360 : 0;
      });
      break;
    }
    case RtfCommand::BulletStyle: {
      // Only paragraphs without a left indent get the hanging indent; indents set by hand are
      // kept.
      for (auto& [style, name] : kListStyles)
        if (value == name) paras([s = style](ParaFormat& p) {
            p.list = s;
            if (p.leftIndent == 0) p.leftIndent = 720, p.firstIndent = -360;
          });
      break;
    }
    default:
      // Undo and Redo were handled above; any other command returns without storing.
      return;
  }
  store(doc);
}

bool RTFControlClass::TAKEEVENT(const rt::Event& e) {
  if (e.code == EVENT_CARETMOVED && e.control == control_) {
    // Split as caretParam packs it: anchor from the high 32 bits, caret from the low.
    auto p = static_cast<unsigned long long>(e.param);
    setSelection(static_cast<size_t>(p >> 32), static_cast<size_t>(p & 0xFFFFFFFFu));
    return true;
  }
  if ((e.code == rt::EVENT_ACCEPTED || e.code == rt::EVENT_NEWSELECTION) && items_.count(e.control)) {
    RtfCommand c = items_[e.control];
    // A latched button's press without a value toggles it.
    command(c, !e.text.empty() || !window_ || latched(c) ? e.text : window_->value(e.control));
    return true;
  }
  return false;
}

}  // namespace rt::richtext
