/*
 * Turns each image of an image file into one PDF page, scaled to fit inside the margins with its
 * proportions kept and drawn from the top left of that area. imagesToPdf() draws into a work file
 * beside the target and then reads it back with Document to set the exact page sizes and the
 * information the writer leaves out. The work file is renamed over the target only when every step
 * succeeded; once it was opened, any failure removes it.
 */
#include "runtime/pdf/image_pages.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>

#include "runtime/pdf/pdf_document.h"
#include "runtime/report/qt_gui.h"

namespace rt::pdf {

namespace {

// Device units of the writer per point.
constexpr int kResolution = 720;
// The painter draws in writer units, ten to a point, so a 36-point margin becomes 360 units.
constexpr double kPerPoint = kResolution / 72.0;

bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

int countOf(QImageReader& reader) {
  if (!reader.canRead()) return 0;
  int n = reader.imageCount();
  return n > 0 ? n : 1;  // formats without several images report no count
}

}  // namespace

int imageCount(const std::string& imageFile) {
  rt::detail::ensureGuiApplication();
  QImageReader reader(QString::fromStdString(imageFile));
  return countOf(reader);
}

bool imagesToPdf(const std::string& imageFile, const std::string& pdfFile, const ImagePageSetup& setup,
                 const DocumentInfo& info, std::string* error) {
  rt::detail::ensureGuiApplication();
  QImageReader reader(QString::fromStdString(imageFile));
  // Each image is turned as its orientation metadata says before it is measured.
  reader.setAutoTransform(true);
  const int count = countOf(reader);
  if (count == 0) return fail(error, "cannot read the image file: " + reader.errorString().toStdString());

  namespace fs = std::filesystem;
  const fs::path target(pdfFile);
  // A target of "/out/a.pdf" gives the work file "/out/.~a.pdf".
  const fs::path work = target.parent_path() / (".~" + target.filename().string());
  std::error_code ec;
  auto discard = [&](std::string text) {
    fs::remove(work, ec);
    return fail(error, std::move(text));
  };

  QFile file(QString::fromStdString(work.string()));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(error, file.errorString().toStdString());
  {
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setTitle(QString::fromStdString(info.title));
    writer.setCreator(QString::fromStdString(info.creator));
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(setup.width, setup.height), QPageSize::Point, QString(),
                                               QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    const double areaW = setup.width - setup.left - setup.right, areaH = setup.height - setup.top - setup.bottom;
    for (int j = 0; j < count; ++j) {
      // Image j is sought by its number, with the next image in order as the fallback.
      if (j > 0 && !reader.jumpToImage(j) && !reader.jumpToNextImage()) {
        painter.end();
        file.close();
        return discard("cannot find image " + std::to_string(j + 1));
      }
      QImage image = reader.read();
      if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (painter.isActive()) painter.end();
        file.close();
        return discard("cannot read image " + std::to_string(j + 1) + ": " + reader.errorString().toStdString());
      }
      // Drawing begins only once the first image was read, so an unreadable first image leaves
      // nothing begun; each later image gets a new page.
      if (j == 0) {
        if (!painter.begin(&writer)) {
          file.close();
          return discard("cannot start drawing");
        }
      } else if (!writer.newPage()) {
        painter.end();
        file.close();
        return discard("cannot start page " + std::to_string(j + 1));
      }
      // An area of 500 by 700 points and an image of 1000 by 1000 pixels give a scale of 0.5 and a
      // drawing of 500 by 500 points.
      const double scale = std::min(areaW / image.width(), areaH / image.height());
      painter.drawImage(QRectF(setup.left * kPerPoint, setup.top * kPerPoint, image.width() * scale * kPerPoint,
                               image.height() * scale * kPerPoint),
                        image);
    }
    painter.end();
  }
  // The writer's scope has ended here, so its output is complete before the file is closed and
  // checked.
  file.close();
  if (file.error() != QFileDevice::NoError) return discard(file.errorString().toStdString());

  // The drawing library rounds page sizes to whole points and sets only the
  // title and creator: the exact sizes and the rest are set afterwards.
  Document doc;
  bool ok = doc.read(work.string());
  // Every page is set to the same exact size that was asked for.
  for (int i = 1; ok && i <= doc.pageCount(); ++i) ok = doc.setPageSize(i, setup.width, setup.height);
  if (ok && !info.subject.empty()) ok = doc.setInfo("Subject", info.subject);
  if (ok && !info.author.empty()) ok = doc.setInfo("Author", info.author);
  if (ok && !info.keywords.empty()) ok = doc.setInfo("Keywords", info.keywords);
  if (!ok || !doc.write(work.string())) return discard(doc.lastError());
  // ec is reused here; a failure to remove the work file inside discard is not reported.
  fs::rename(work, target, ec);
  if (ec) return discard(ec.message());
  return true;
}

}  // namespace rt::pdf
