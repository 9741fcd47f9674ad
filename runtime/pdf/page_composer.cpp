#include "runtime/pdf/page_composer.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <map>
#include <vector>

#include "runtime/pdf/pdf_document.h"
#include "runtime/report/fonts.h"
#include "runtime/report/qt_font.h"
#include "runtime/report/qt_gui.h"

namespace rt::pdf {

namespace rr = rt::report;

namespace {

// Device units of the writer: thousandths of an inch, the unit of page images.
constexpr int kResolution = 1000;
constexpr double kPerPoint = kResolution / 72.0;

struct Placement {
  rr::PageImage image;
  double x, y, w, h;  // points
};

struct Page {
  double width, height;  // points
  std::vector<Placement> placements;
};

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

class ItemPainter {
 public:
  ItemPainter(QPainter& painter, std::map<std::string, QImage>& images) : p_(painter), images_(images) {}

  void operator()(const rr::TextItem& t) {
    p_.setFont(rr::qtFont(t.font));
    p_.setPen(colourOf(t.font.colour));
    int flags = Qt::AlignTop | Qt::TextDontClip;
    flags |= t.align == rr::Align::Right ? Qt::AlignRight : t.align == rr::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    p_.drawText(QRectF(t.x, t.y, t.w, t.h), flags, QString::fromStdString(t.text));
  }
  void operator()(const rr::LineItem& l) {
    p_.setPen(QPen(colourOf(l.colour), l.width));
    p_.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  void operator()(const rr::BoxItem& b) {
    QRectF r(b.x, b.y, b.w, b.h);
    if (b.fill >= 0) p_.fillRect(r, colourOf(static_cast<std::uint32_t>(b.fill)));
    if (b.lineWidth > 0) {
      p_.setPen(QPen(colourOf(b.colour), b.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(r);
    }
  }
  void operator()(const rr::ImageItem& i) {
    auto it = images_.find(i.file);
    if (it == images_.end()) it = images_.emplace(i.file, QImage(QString::fromStdString(i.file))).first;
    if (!it->second.isNull()) p_.drawImage(QRectF(i.x, i.y, i.w, i.h), it->second);
  }
  void operator()(const rr::MarkItem& m) { drawMark(p_, m); }

 private:
  QPainter& p_;
  std::map<std::string, QImage>& images_;
};

QPageLayout layoutFor(const Page& page) {
  bool landscape = page.width > page.height;
  QSizeF portrait = landscape ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
  return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

struct PageComposer::Pages {
  std::vector<Page> pages;
};

PageComposer::PageComposer() : pages_(std::make_unique<Pages>()) {}
PageComposer::~PageComposer() = default;

void PageComposer::addPage(double width, double height) { pages_->pages.push_back(Page{width, height, {}}); }

bool PageComposer::place(const rr::PageImage& image, double x, double y, double width, double height) {
  if (pages_->pages.empty()) return false;
  pages_->pages.back().placements.push_back(Placement{image, x, y, width, height});
  return true;
}

int PageComposer::pageCount() const { return static_cast<int>(pages_->pages.size()); }

bool PageComposer::write(const std::string& path, std::string* error) const {
  if (pages_->pages.empty()) {
    if (error) *error = "no pages";
    return false;
  }
  rt::detail::ensureGuiApplication();
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = file.errorString().toStdString();
    return false;
  }
  {
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setTitle(QString::fromStdString(info.title));
    writer.setCreator(QString::fromStdString(info.creator));
    writer.setPageLayout(layoutFor(pages_->pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
      if (error) *error = "cannot start drawing";
      return false;
    }
    std::map<std::string, QImage> images;
    bool first = true;
    for (const Page& page : pages_->pages) {
      if (!first) {
        writer.setPageLayout(layoutFor(page));
        writer.newPage();
      }
      first = false;
      for (const Placement& pl : page.placements) {
        painter.save();
        painter.translate(pl.x * kPerPoint, pl.y * kPerPoint);
        if (pl.image.width > 0 && pl.image.height > 0)
          painter.scale(pl.w * kPerPoint / pl.image.width, pl.h * kPerPoint / pl.image.height);
        ItemPainter items(painter, images);
        for (const rr::PageItem& item : pl.image.items) std::visit(items, item);
        painter.restore();
      }
    }
    painter.end();
  }
  file.close();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString().toStdString();
    return false;
  }
  // The drawing library rounds page sizes to whole points and sets only the
  // title and creator: the exact sizes and the rest of the information are
  // set afterwards.
  Document doc;
  bool ok = doc.read(path);
  for (int i = 0; ok && i < static_cast<int>(pages_->pages.size()); ++i)
    ok = doc.setPageSize(i + 1, pages_->pages[i].width, pages_->pages[i].height);
  if (ok && !info.subject.empty()) ok = doc.setInfo("Subject", info.subject);
  if (ok && !info.author.empty()) ok = doc.setInfo("Author", info.author);
  if (ok && !info.keywords.empty()) ok = doc.setInfo("Keywords", info.keywords);
  if (!ok || !doc.write(path)) {
    if (error) *error = doc.lastError();
    return false;
  }
  return true;
}

}  // namespace rt::pdf
