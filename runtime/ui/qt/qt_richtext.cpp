/*
 * Converts between the rich-text document model and a QTextDocument, and builds the RichTextBox on
 * top of that. documentToQt rebuilds the Qt document from paragraphs and runs, and documentFromQt
 * walks blocks and fragments back into the model. The box passes every edit through documentFromQt
 * and writeRtf before posting it. The applying_ flag is set while setValue or selectText changes
 * the widget, so those changes are not reported back. last_ holds the RTF last seen, so the same
 * text is not posted twice. Caret positions cross between the two sides through modelPosition and
 * qtPosition.
 */
#include "runtime/ui/qt/qt_richtext.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "runtime/core/event.h"
#include "runtime/richtext/rtf_control.h"

namespace rt::ui::qt {

namespace rx = rt::richtext;

namespace {

constexpr double kTwipsPerPixel = 15.0;  // at 96 pixels per inch

// The model's colour is packed as 0xRRGGBB: 0x336699 gives red 0x33, green 0x66 and blue 0x99.
// COLOUR_AUTO leaves the brush unset, so the text keeps Qt's default colour. Half-points 24 become
// 12.0 points.
QTextCharFormat charFormat(const rx::CharFormat& f) {
  QTextCharFormat c;
  c.setFontFamilies({QString::fromStdString(f.font)});
  c.setFontPointSize(f.halfPoints / 2.0);
  c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  c.setFontItalic(f.italic);
  c.setFontUnderline(f.underline);
  if (f.colour != rx::COLOUR_AUTO) c.setForeground(QColor((f.colour >> 16) & 0xFF, (f.colour >> 8) & 0xFF, f.colour & 0xFF));
  if (f.highlight != rx::COLOUR_AUTO)
    c.setBackground(QColor((f.highlight >> 16) & 0xFF, (f.highlight >> 8) & 0xFF, f.highlight & 0xFF));
  return c;
}

// Rounds the point size to the nearest half-point: 11.5 pt gives 23.5 + 0.5, which truncates to
// 23. A size of 0 or less leaves the default. Any weight from DemiBold up reads as bold. Colours
// are read only when the brush property is present, so an unset brush keeps the model's default.
rx::CharFormat modelFormat(const QTextCharFormat& c) {
  rx::CharFormat f;
  QStringList families = c.fontFamilies().toStringList();
  if (!families.isEmpty()) f.font = families.front().toStdString();
  if (c.fontPointSize() > 0) f.halfPoints = static_cast<int>(c.fontPointSize() * 2 + 0.5);
  f.bold = c.fontWeight() >= QFont::DemiBold;
  f.italic = c.fontItalic();
  f.underline = c.fontUnderline();
  if (c.hasProperty(QTextFormat::ForegroundBrush)) {
    QColor q = c.foreground().color();
    f.colour = (q.red() << 16) | (q.green() << 8) | q.blue();
  }
  if (c.hasProperty(QTextFormat::BackgroundBrush)) {
    QColor q = c.background().color();
    f.highlight = (q.red() << 16) | (q.green() << 8) | q.blue();
  }
  return f;
}

QTextListFormat::Style listStyle(rx::ListStyle s) {
  switch (s) {
    case rx::ListStyle::Arabic: return QTextListFormat::ListDecimal;
    case rx::ListStyle::LowerLetter: return QTextListFormat::ListLowerAlpha;
    case rx::ListStyle::UpperLetter: return QTextListFormat::ListUpperAlpha;
    case rx::ListStyle::LowerRoman: return QTextListFormat::ListLowerRoman;
    case rx::ListStyle::UpperRoman: return QTextListFormat::ListUpperRoman;
    default: return QTextListFormat::ListDisc;
  }
}

rx::ListStyle modelList(QTextListFormat::Style s) {
  switch (s) {
    case QTextListFormat::ListDecimal: return rx::ListStyle::Arabic;
    case QTextListFormat::ListLowerAlpha: return rx::ListStyle::LowerLetter;
    case QTextListFormat::ListUpperAlpha: return rx::ListStyle::UpperLetter;
    case QTextListFormat::ListLowerRoman: return rx::ListStyle::LowerRoman;
    case QTextListFormat::ListUpperRoman: return rx::ListStyle::UpperRoman;
    default: return rx::ListStyle::Bullet;
  }
}

// Twips become pixels: 720 twips divided by 15 gives 48 px. Every tab stop is made a left tab.
QTextBlockFormat blockFormat(const rx::ParaFormat& p) {
  QTextBlockFormat b;
  Qt::Alignment a = p.align == rx::Alignment::Centre  ? Qt::AlignHCenter
                    : p.align == rx::Alignment::Right ? Qt::AlignRight
                    : p.align == rx::Alignment::Justify ? Qt::AlignJustify
                                                        : Qt::AlignLeft;
  b.setAlignment(a);
  b.setLeftMargin(p.leftIndent / kTwipsPerPixel);
  b.setRightMargin(p.rightIndent / kTwipsPerPixel);
  b.setTextIndent(p.firstIndent / kTwipsPerPixel);
  QList<QTextOption::Tab> tabs;
  for (int t : p.tabs) tabs.append(QTextOption::Tab(t / kTwipsPerPixel, QTextOption::LeftTab));
  b.setTabPositions(tabs);
  return b;
}

// The model counts positions in code points, Qt in UTF-16 units: a character
// beyond the 16-bit range is one position of the model and two of Qt's.
size_t modelPosition(const QTextDocument& doc, int pos) {
  const QString text = doc.toPlainText();
  size_t out = 0;
  // A low surrogate adds nothing, so "a", high, low, "b" at pos 3 counts 1 + 1 + 0 = 2.
  for (int i = 0; i < pos && i < text.size(); ++i) out += !text[i].isLowSurrogate();
  // Positions past the end of the plain text count one each.
  return out + static_cast<size_t>(std::max(0, pos - static_cast<int>(text.size())));
}

int qtPosition(const QTextDocument& doc, size_t pos) {
  const QString text = doc.toPlainText();
  int i = 0;
  // A high surrogate with a partner after it steps two units. For the same text, model position 2
  // gives 0 -> 1 -> 3.
  for (size_t n = 0; n < pos && i < text.size(); ++n) i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
  return i;
}

}  // namespace

void documentToQt(const rx::Document& doc, QTextDocument& out) {
  // After clear the document still holds one empty block, so the first paragraph reuses it instead
  // of inserting a new one.
  out.clear();
  QTextCursor c(&out);
  QTextList* list = nullptr;
  rx::ListStyle listKind = rx::ListStyle::None;
  for (size_t i = 0; i < doc.paragraphs.size(); ++i) {
    const rx::Paragraph& p = doc.paragraphs[i];
    if (i == 0) c.setBlockFormat(blockFormat(p.format));
    else c.insertBlock(blockFormat(p.format), charFormat(p.endFormat));
    // Gives the block the paragraph's end format, so an empty paragraph keeps its font.
    c.setBlockCharFormat(charFormat(p.endFormat));
    // A list continues only while consecutive paragraphs share the same list style. A plain
    // paragraph, or a change of style, starts afresh.
    if (p.format.list == rx::ListStyle::None) {
      list = nullptr;
    } else if (list && listKind == p.format.list) {
      list->add(c.block());
    } else {
      QTextListFormat lf;
      lf.setStyle(listStyle(p.format.list));
      list = c.createList(lf);
      c.setBlockFormat(blockFormat(p.format));  // keeps the paragraph's own indents
    }
    listKind = p.format.list;
    for (const rx::Run& r : p.runs) c.insertText(QString::fromStdU32String(r.text), charFormat(r.format));
  }
}

rx::Document documentFromQt(const QTextDocument& doc) {
  rx::Document out;
  out.paragraphs.clear();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    rx::Paragraph p;
    QTextBlockFormat bf = b.blockFormat();
    Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    p.format.align = a & Qt::AlignHCenter ? rx::Alignment::Centre
                     : a & Qt::AlignRight ? rx::Alignment::Right
                     : a & Qt::AlignJustify ? rx::Alignment::Justify
                                            : rx::Alignment::Left;
    // Pixels go back to twips with rounding: 48 px gives 720. The first-line indent rounds away
    // from zero on both signs, so a negative indent is not shifted by truncation.
    p.format.leftIndent = static_cast<int>(bf.leftMargin() * kTwipsPerPixel + 0.5);
    p.format.rightIndent = static_cast<int>(bf.rightMargin() * kTwipsPerPixel + 0.5);
    p.format.firstIndent = static_cast<int>(bf.textIndent() * kTwipsPerPixel + (bf.textIndent() < 0 ? -0.5 : 0.5));
    for (const QTextOption::Tab& t : bf.tabPositions())
      p.format.tabs.push_back(static_cast<int>(t.position * kTwipsPerPixel + 0.5));
    if (QTextList* l = b.textList()) p.format.list = modelList(l->format().style());
    // The end format starts as the block's own format and is then replaced by the last fragment's
    // format, so it follows the paragraph's last text.
    p.endFormat = modelFormat(b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      std::u32string text = f.text().toStdU32String();
      rx::CharFormat cf = modelFormat(f.charFormat());
      // Qt may split fragments on properties the model does not keep. Neighbouring fragments with
      // an equal model format are merged into one run.
      if (!p.runs.empty() && p.runs.back().format == cf) p.runs.back().text += text;
      else p.runs.push_back({text, cf});
      p.endFormat = cf;
    }
    out.paragraphs.push_back(std::move(p));
  }
  // Keeps at least one paragraph in the result.
  if (out.paragraphs.empty()) out.paragraphs.push_back({});
  return out;
}

RichTextBox::RichTextBox(QWidget* parent, Post post) : QTextEdit(parent), post_(std::move(post)) {
  setAcceptRichText(false);  // pasted text comes as plain text in the format at the caret
  // Edits made by setValue are not reported, because applying_ is set while they are made.
  connect(this, &QTextEdit::textChanged, this, [this] {
    if (!applying_) report();
  });
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] { reportCaret(); });
  connect(this, &QTextEdit::selectionChanged, this, [this] { reportCaret(); });
}

void RichTextBox::reportCaret() {
  if (applying_) return;
  QTextCursor c = textCursor();
  const QTextDocument& d = *document();
  post_(rx::EVENT_CARETMOVED, rx::caretParam(modelPosition(d, c.anchor()), modelPosition(d, c.position())), {});
}

void RichTextBox::report() {
  std::string rtf = rx::writeRtf(documentFromQt(*document()));
  // Returns early when the RTF is the same as last reported or last set, so a change of formatting
  // the model does not keep posts nothing.
  if (rtf == last_) return;
  last_ = rtf;
  post_(rt::EVENT_ACCEPTED, 0, rtf);
}

void RichTextBox::selectText(size_t anchor, size_t caret) {
  applying_ = true;
  // characterCount includes the final paragraph separator, so the last position the cursor may
  // take is one less.
  int end = document()->characterCount() - 1;
  QTextCursor c(document());
  c.setPosition(std::clamp(qtPosition(*document(), anchor), 0, end));
  c.setPosition(std::clamp(qtPosition(*document(), caret), 0, end), QTextCursor::KeepAnchor);
  setTextCursor(c);
  ensureCursorVisible();
  applying_ = false;
}

void RichTextBox::setValue(const std::string& rtf) {
  if (rtf == last_) return;
  applying_ = true;
  // Remembers the selection in Qt units, so it can be put back after the document is rebuilt. It
  // is cut to the new end if the text got shorter.
  QTextCursor keep = textCursor();
  int anchor = keep.anchor(), pos = keep.position();
  documentToQt(rx::readNarrative(rtf), *document());
  // What the procedure set is now what the box holds: not reported back.
  last_ = rtf;
  QTextCursor c(document());
  int end = document()->characterCount() - 1;
  c.setPosition(std::min(anchor, end));
  c.setPosition(std::min(pos, end), QTextCursor::KeepAnchor);
  setTextCursor(c);
  applying_ = false;
}

}  // namespace rt::ui::qt
