#include "runtime/pdf/page_composer.h"

#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/pdf/drawn_pdf.h"
#include "runtime/pdf/heap_kept.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/report/fonts.h"
#include "runtime/report/qt_font.h"
#include "runtime/report/qt_gui.h"

namespace rt::pdf {

namespace rr = rt::report;

// Kept outside the file's anonymous namespace: PageComposer::Pages holds one.
// The Qt fonts of the report fonts met so far: making one and having the
// painter resolve it again for every text is most of a text's cost.
class PageFontCache {
 public:
  // A one-line text laid out once in a font: its glyphs as the painter would
  // place them from the top left corner, and its width with trailing blanks.
  struct Shaped {
    double advance = 0;
    QList<QGlyphRun> runs;
  };

  // The font of `spec`, numbered in the order met.
  size_t index(const rr::FontSpec& spec) {
    for (size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i].spec.sameFont(spec)) return i;
    fonts_.push_back(Font{spec, rr::qtFont(spec), {}});
    return fonts_.size() - 1;
  }
  const QFont& font(size_t index) const { return fonts_[index].font; }

  // The one-line text laid out in font `index` as the painter lays it out in
  // a rectangle, when it was met before in that font; nothing the first time.
  // Reports repeat most of their texts (captions, headings, dates, blank
  // columns), so those are laid out once, while a text met once costs no more
  // than the painter's own layout. The texts kept are bounded, so memory stays
  // flat on long reports.
  const Shaped* shaped(size_t index, const std::string& text, const QPainter& painter) {
    Font& font = fonts_[index];
    auto it = font.texts.find(text);
    if (it != font.texts.end()) return &it->second;
    if (kept_ >= kMaxKept) {
      for (Font& f : fonts_) {
        f.texts.clear();
        f.seen.clear();
      }
      kept_ = 0;
    }
    if (font.seen.insert(text).second) {
      ++kept_;
      return nullptr;
    }
    font.seen.erase(text);
    return &font.texts.emplace(text, layOut(text, painter)).first->second;
  }

 private:
  static constexpr size_t kMaxKept = 4096;  // texts met, laid out or not
  struct Font {
    rr::FontSpec spec;
    QFont font;
    std::unordered_map<std::string, Shaped> texts;  // laid out
    std::unordered_set<std::string> seen;           // met once so far
  };
  // As the painter lays out a one-line text in a rectangle: one line, no
  // wrapping, trailing blanks counted in its width.
  static Shaped layOut(const std::string& text, const QPainter& painter) {
    QTextLayout layout(QString::fromStdString(text), painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return Shaped{line.horizontalAdvance(), line.glyphRuns()};
  }

  std::vector<Font> fonts_;
  size_t kept_ = 0;
};

namespace {

// Device units of the writer: thousandths of an inch, the unit of page images.
constexpr int kThousandthsPerInch = 1000;
constexpr double kThousandthsPerPoint = kThousandthsPerInch / 72.0;

QColor colourOf(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Draws a symbol-font mark in the square of side s at (x, y).
void drawMark(QPainter& p, const rr::MarkItem& m) {
  const double s = m.size * 1000.0 / 72.0;
  const QColor colour = colourOf(m.colour);
  QPen pen(colour, s * 0.07, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QRectF box(m.x + s * 0.1, m.y + s * 0.15, s * 0.7, s * 0.7);
  auto tick = [&](const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.18, r.top() + r.height() * 0.52);
    path.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.78);
    path.lineTo(r.left() + r.width() * 0.85, r.top() + r.height() * 0.2);
    QPen thick = pen;
    thick.setWidthF(s * 0.1);
    p.setPen(thick);
    p.drawPath(path);
    p.setPen(pen);
  };
  auto cross = [&](const QRectF& r) {
    const QRectF in = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
  };
  switch (m.code) {
    case rr::MARK_EMPTY_BOX: p.drawRect(box); break;
    case rr::MARK_TICKED_BOX: p.drawRect(box); tick(box); break;
    case rr::MARK_CROSSED_BOX: p.drawRect(box); cross(box); break;
    case rr::MARK_TICK: tick(box); break;
    case rr::MARK_CROSS: cross(box); break;
    case rr::MARK_EMPTY_CIRCLE: p.drawEllipse(box); break;
    case rr::MARK_FILLED_CIRCLE:
      p.drawEllipse(box);
      p.setBrush(colour);
      p.drawEllipse(box.center(), box.width() * 0.22, box.height() * 0.22);
      break;
    case rr::MARK_FILLED_SQUARE: p.fillRect(box, colour); break;
    case rr::MARK_EMPTY_SQUARE: p.drawRect(box); break;
    default: p.fillRect(QRectF(box.center().x() - s * 0.1, box.center().y() - s * 0.1, s * 0.2, s * 0.2), colour);
  }
}


// A coordinate in whole 64ths, as the drawing library keeps glyph positions,
// counted in millionths (a 64th is 15,625 of them).
std::int64_t millionths(double v) { return std::llround(v * 1e6); }

// The number the drawing library writes for a coordinate of `m` millionths:
// nine significant digits, the rest cut off.
std::int64_t written(std::int64_t m) {
  std::int64_t a = m < 0 ? -m : m;
  int digits = 0;
  for (std::int64_t whole = a / 1000000; whole > 0; whole /= 10) ++digits;
  const int decimals = digits == 0 ? 9 : std::max(0, 9 - digits);
  if (decimals < 6) {
    std::int64_t unit = 1;
    for (int i = decimals; i < 6; ++i) unit *= 10;
    a = a / unit * unit;
  }
  return m < 0 ? -a : a;
}

// The glyphs of texts drawn one after another in one font and colour, drawn
// together as one run. The library writes a run's glyphs each as a step from
// the one before it, and each run with a header of its own (graphics state,
// colour, font, text matrix): one run for many texts writes and compresses
// less. A reader adds up the numbers written, cut to nine digits; a text joins
// the run only when those add up to the very number written for its first
// glyph when it was drawn alone, so every glyph lands where it landed alone.
// A text off the library's grid of 64ths is drawn on its own.
class TextRun {
 public:
  explicit TextRun(QPainter& painter) : p_(painter) {}

  // Draws the glyph runs of a text laid out with its top left corner at (x, y).
  void add(const QList<QGlyphRun>& runs, double x, double y) {
    for (const QGlyphRun& run : runs) {
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> at = run.positions();
      const qsizetype count = std::min(glyphs.size(), at.size());
      if (count == 0) continue;
      QList<QPointF> placed(count);
      bool whole = true;  // every position in whole 64ths: no rounding on the way
      for (qsizetype i = 0; i < count; ++i) {
        placed[i] = QPointF(x, y) + at[i];
        whole = whole && onGrid(placed[i].x()) && onGrid(placed[i].y());
      }
      if (!whole) {
        flush();
        QGlyphRun single = run;
        single.setPositions(placed);
        single.setGlyphIndexes(glyphs.mid(0, count));
        p_.drawGlyphRun(QPointF(0, 0), single);
        continue;
      }
      // Where a reader puts the first glyph: alone, from the origin (the
      // library writes y turned over); in the run, from the last glyph.
      const std::int64_t x0 = millionths(placed[0].x()), y0 = millionths(placed[0].y());
      const std::int64_t aloneX = written(x0), aloneY = written(-y0);
      const QRawFont font = run.rawFont();
      const bool joins = !glyphs_.isEmpty() && font == font_ && run.flags() == flags_ &&
                         readX_ + written(x0 - lastX_) == aloneX && readY_ + written(lastY_ - y0) == aloneY;
      if (!joins) {
        flush();
        font_ = font;
        flags_ = run.flags();
      }
      readX_ = aloneX;
      readY_ = aloneY;
      lastX_ = x0;
      lastY_ = y0;
      for (qsizetype i = 1; i < count; ++i) {
        const std::int64_t xi = millionths(placed[i].x()), yi = millionths(placed[i].y());
        readX_ += written(xi - lastX_);
        readY_ += written(lastY_ - yi);
        lastX_ = xi;
        lastY_ = yi;
      }
      glyphs_.append(glyphs.mid(0, count));
      positions_.append(placed);
    }
  }

  // Draws what was gathered; before anything else is drawn or set.
  void flush() {
    if (glyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(font_);
    run.setFlags(flags_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    p_.drawGlyphRun(QPointF(0, 0), run);
    glyphs_.clear();
    positions_.clear();
  }

 private:
  static bool onGrid(double v) { return v * 64 == std::floor(v * 64); }

  QPainter& p_;
  QRawFont font_;
  QGlyphRun::GlyphRunFlags flags_;
  QList<quint32> glyphs_;
  QList<QPointF> positions_;
  std::int64_t lastX_ = 0, lastY_ = 0;  // the last glyph gathered, in millionths
  std::int64_t readX_ = 0, readY_ = 0;  // and where a reader puts it
};

// Draws the items of one placement. The painter's font and pen are set only
// when an item needs others than the last.
class ItemPainter {
 public:
  ItemPainter(QPainter& painter, std::map<std::string, QImage>& images, PageFontCache& fonts)
      : p_(painter), images_(images), fonts_(fonts), run_(painter) {}
  ~ItemPainter() { run_.flush(); }

  void operator()(const rr::TextItem& t) {
    if (t.text.empty()) return;  // nothing to draw
    if (!font_ || !t.font.sameFont(*font_)) {
      run_.flush();
      fontIndex_ = fonts_.index(t.font);
      p_.setFont(fonts_.font(fontIndex_));
      font_ = &t.font;
    }
    if (!textPenSet_ || textPen_ != t.font.colour) {
      run_.flush();
      p_.setPen(colourOf(t.font.colour));
      textPen_ = t.font.colour;
      textPenSet_ = true;
    }
    // A one-line text without lines through or under it that came before is
    // drawn from its glyphs as laid out then; the others as the painter lays
    // them out.
    if (t.text.find('\n') == std::string::npos && !t.font.underline() && !t.font.strikeOut()) {
      if (const PageFontCache::Shaped* shaped = fonts_.shaped(fontIndex_, t.text, p_)) {
        double x = t.x;
        if (t.align == rr::Align::Right) x += t.w - shaped->advance;
        else if (t.align == rr::Align::Centre) x += (t.w - shaped->advance) / 2;
        run_.add(shaped->runs, x, t.y);
        return;
      }
    }
    run_.flush();
    int flags = Qt::AlignTop | Qt::TextDontClip;
    flags |= t.align == rr::Align::Right ? Qt::AlignRight : t.align == rr::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    p_.drawText(QRectF(t.x, t.y, t.w, t.h), flags, QString::fromStdString(t.text));
  }
  void operator()(const rr::LineItem& l) {
    run_.flush();
    p_.setPen(QPen(colourOf(l.colour), l.width));
    // Texts take only the pen's colour: a text of the line's colour after it
    // needs no pen of its own.
    textPen_ = l.colour;
    textPenSet_ = true;
    p_.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  void operator()(const rr::BoxItem& b) {
    run_.flush();
    QRectF r(b.x, b.y, b.w, b.h);
    if (b.fill >= 0) p_.fillRect(r, colourOf(static_cast<std::uint32_t>(b.fill)));
    if (b.lineWidth > 0) {
      p_.setPen(QPen(colourOf(b.colour), b.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      textPen_ = b.colour;
      textPenSet_ = true;
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(r);
    }
  }
  void operator()(const rr::ImageItem& i) {
    run_.flush();
    auto it = images_.find(i.file);
    if (it == images_.end()) it = images_.emplace(i.file, QImage(QString::fromStdString(i.file))).first;
    if (!it->second.isNull()) p_.drawImage(QRectF(i.x, i.y, i.w, i.h), it->second);
  }
  void operator()(const rr::MarkItem& m) {
    run_.flush();
    drawMark(p_, m);
    textPenSet_ = false;
  }

 private:
  QPainter& p_;
  std::map<std::string, QImage>& images_;
  PageFontCache& fonts_;
  TextRun run_;
  const rr::FontSpec* font_ = nullptr;  // the painter's font, of an item of the page image drawn
  size_t fontIndex_ = 0;                 // and its number in the font cache
  bool textPenSet_ = false;  // the painter's pen is solid, in textPen_'s colour
  std::uint32_t textPen_ = 0;
};

QPageLayout layoutFor(double width, double height) {
  bool landscape = width > height;
  QSizeF portrait = landscape ? QSizeF(height, width) : QSizeF(width, height);
  return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

// The pages are drawn as they come into a file of the temporary folder:
// nothing of a page is kept once the next one starts, so the memory a
// document takes does not grow with its pages.
struct PageComposer::Pages {
  std::vector<std::pair<double, double>> sizes;  // points, as seen, page by page
  std::optional<HeapKept> heap;
  std::unique_ptr<DrawnPdf> file;
  std::unique_ptr<QPdfWriter> writer;
  QPainter painter;
  std::map<std::string, QImage> images;
  PageFontCache fonts;
  std::string title, creator;  // as the drawing library wrote them
  std::string error;

  ~Pages() {
    if (painter.isActive()) painter.end();
  }

  bool start(double width, double height, const DocumentInfo& info) {
    rt::detail::ensureGuiApplication();
    heap.emplace();
    file = std::make_unique<DrawnPdf>();
    if (!file->ok()) {
      error = "the document cannot be made in the temporary folder";
      return false;
    }
    writer = std::make_unique<QPdfWriter>(file.get());
    writer->setResolution(kThousandthsPerInch);
    // The library writes the information first: title and creator as they are now.
    title = info.title;
    creator = info.creator;
    writer->setTitle(QString::fromStdString(title));
    writer->setCreator(QString::fromStdString(creator));
    writer->setPageLayout(layoutFor(width, height));
    if (!painter.begin(writer.get())) {
      error = "cannot start drawing";
      return false;
    }
    return true;
  }

  // Ends the drawing: the document in the file, whole; false on failure.
  bool finish() {
    painter.end();
    writer.reset();
    heap.reset();
    file->close();
    if (file->error() != QFileDevice::NoError) {
      error = file->errorString().toStdString();
      return false;
    }
    return true;
  }
};

PageComposer::PageComposer() : pages_(std::make_unique<Pages>()) {}
PageComposer::~PageComposer() = default;

void PageComposer::addPage(double width, double height) {
  Pages& p = *pages_;
  p.sizes.emplace_back(width, height);
  if (!p.error.empty()) return;
  if (p.sizes.size() == 1) {
    p.start(width, height, info);
    return;
  }
  p.writer->setPageLayout(layoutFor(width, height));
  p.writer->newPage();
}

bool PageComposer::place(const rr::PageImage& image, double x, double y, double width, double height) {
  Pages& p = *pages_;
  if (p.sizes.empty()) return false;
  if (!p.painter.isActive()) return true;  // the document failed already: write() says so
  p.painter.save();
  p.painter.translate(x * kThousandthsPerPoint, y * kThousandthsPerPoint);
  if (image.width > 0 && image.height > 0)
    p.painter.scale(width * kThousandthsPerPoint / image.width, height * kThousandthsPerPoint / image.height);
  {
    ItemPainter items(p.painter, p.images, p.fonts);
    for (const rr::PageItem& item : image.items) std::visit(items, item);
  }
  p.painter.restore();
  return true;
}

int PageComposer::pageCount() const { return static_cast<int>(pages_->sizes.size()); }

bool PageComposer::write(const std::string& path, std::string* error) {
  Pages& p = *pages_;
  auto failed = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (p.sizes.empty()) return failed("no pages");
  if (!p.error.empty() || !p.writer) return failed(p.error.empty() ? "the document was written already" : p.error);
  if (!p.finish()) return failed(p.error);
  // The drawing library rounds page sizes to whole points and writes only the
  // title and creator: the exact sizes and the rest of the information are
  // written into its file in place where it is laid out as expected, else by
  // the PDF tools, which read the document whole.
  std::string why;
  if (info.title == p.title && info.creator == p.creator) {
    switch (p.file->finish(p.sizes, {info.subject, info.author, info.keywords}, why)) {
      case DrawnPdf::Finished::Done:
        return p.file->copyTo(path, why) ? true : failed(why);
      case DrawnPdf::Finished::Failed:
        return failed(why);
      case DrawnPdf::Finished::NotAsExpected:
        break;
    }
  }
  Document doc;
  bool ok = doc.read(p.file->path()) && doc.setPageSizes(p.sizes);
  for (const auto& [key, value] : {std::pair<const char*, const std::string&>{"Title", info.title},
                                   {"Creator", info.creator}, {"Subject", info.subject},
                                   {"Author", info.author}, {"Keywords", info.keywords}})
    if (ok && !value.empty()) ok = doc.setInfo(key, value);
  ok = ok && doc.write(path);
  if (!ok) return failed(doc.lastError());
  return true;
}

}  // namespace rt::pdf
