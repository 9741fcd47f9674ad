// The program's icons: a file from the icon folder beside the programs when
// there is one, else the desktop theme's icon that qt_icon_theme.cpp maps to
// the name, else a small picture drawn here from the icon's name.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

namespace {

// A leading "~" is removed, then completeBaseName drops the folder and only the last suffix, and
// the result is lower-cased. For example, "~F_users1.ico" becomes "f_users1", and "a.b.ico"
// becomes "a.b". An empty name gives an empty stem, which iconOf returns as a null icon.
QString stemOf(const std::string& name) {
  QString n = textOf(name);
  if (n.startsWith('~')) n.remove(0, 1);
  return QFileInfo(n).completeBaseName().toLower();
}

// The TQ_ICONS folder, when that variable is set, is tried before the "icons" folder beside the
// executable. In each folder, .png, .svg and .ico are tried in that order, and the first existing
// file wins.
QIcon fromFolder(const QString& stem) {
  QStringList folders;
  if (const char* env = std::getenv("TQ_ICONS")) folders << QString::fromLocal8Bit(env);
  folders << QCoreApplication::applicationDirPath() + "/icons";
  for (auto& folder : folders)
    for (const char* ext : {".png", ".svg", ".ico"}) {
      QString path = QDir(folder).filePath(stem + ext);
      if (QFileInfo::exists(path)) return QIcon(path);
    }
  return {};
}

// Draws a 16x16 picture: a coloured badge with a mark fitting the name.
QIcon drawn(const QString& stem) {
  // The tests below run in order, so a stem containing several keywords gets the first match:
  // "tick_cross" draws a tick. Only "cal" is tested as a prefix, so "f_cal" does not match it.
  // Anything unmatched gets a grey-violet badge with the stem's first letter in upper case.
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The badge is a filled circle outlined in the same colour darkened to 140%.
  auto badge = [&](QColor c) {
    p.setPen(c.darker(140));
    p.setBrush(c);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  };
  QPen white(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (stem.contains("tick")) {
    badge(stem.contains("blue") ? QColor(40, 90, 200) : QColor(30, 150, 60));
    p.setPen(white);
    p.drawPolyline(QPolygonF({{4.5, 8.5}, {7, 11}, {11.5, 5}}));
  } else if (stem.contains("cross")) {
    badge(QColor(200, 30, 30));
    p.setPen(white);
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
  } else if (stem.contains("excl")) {
    p.setPen(QColor(150, 110, 0));
    p.setBrush(QColor(250, 200, 30));
    p.drawPolygon(QPolygonF({{8, 1.5}, {14.5, 14}, {1.5, 14}}));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 12));
  } else if (stem.contains("secure")) {
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half as the lock's
    // shackle.
    p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
    p.setBrush(QColor(210, 160, 30));
    p.drawRect(QRectF(3, 7, 10, 7.5));
  } else if (stem.contains("sync")) {
    // The top arrow points right in the "out" colour and the bottom one points left in the "in"
    // colour. "noin" or "noout" greys one arrow, and "neither" greys both.
    QColor in = stem.contains("noin") || stem.contains("neither") ? QColor(180, 180, 180) : QColor(30, 120, 200);
    QColor out = stem.contains("noout") || stem.contains("neither") ? QColor(180, 180, 180) : QColor(30, 150, 60);
    p.setPen(QPen(out, 2));
    p.drawLine(QPointF(2, 5), QPointF(13, 5));
    p.drawPolyline(QPolygonF({{10, 2}, {13, 5}, {10, 8}}));
    p.setPen(QPen(in, 2));
    p.drawLine(QPointF(3, 11), QPointF(14, 11));
    p.drawPolyline(QPolygonF({{6, 8}, {3, 11}, {6, 14}}));
  } else if (stem.contains("efile")) {
    // Any efile stem that also contains "ex" becomes an orange "e!" badge; otherwise it is a blue
    // "ef" badge.
    badge(stem.contains("ex") ? QColor(220, 120, 20) : QColor(40, 90, 200));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, stem.contains("ex") ? "e!" : "ef");
  } else if (stem.startsWith("cal")) {
    // A calendar page: a red top band over a grid of days.
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
    p.setPen(QColor(60, 60, 60));
    for (double y : {8.5, 11.5})
      for (double x : {4.0, 7.0, 10.0, 13.0}) p.drawPoint(QPointF(x - 0.5, y));
  } else if (stem.contains("spot")) {
    badge(QColor(220, 40, 40));
  } else if (stem.contains("csq") || stem.contains("fia")) {
    p.setPen(QColor(90, 90, 90));
    p.setBrush(stem.contains("csq") ? QColor(255, 240, 160) : QColor(255, 210, 210));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QColor(90, 90, 90));
    for (double y : {5.0, 8.0, 11.0}) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
  } else {
    badge(QColor(120, 120, 160));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, stem.left(1).toUpper());
  }
  p.end();
  return QIcon(pm);
}

}  // namespace

// The cache lives for the whole process and is keyed by stem. Names that differ only in "~",
// extension or case therefore share one entry. A drawn picture is never null, so every non-empty
// stem gets cached. An icon file added later is not picked up until restart.
QIcon iconOf(const std::string& name) {
  static QHash<QString, QIcon> cache;
  QString stem = stemOf(name);
  if (stem.isEmpty()) return {};
  auto it = cache.find(stem);
  if (it != cache.end()) return *it;
  QIcon icon = fromFolder(stem);
  if (icon.isNull()) icon = themeIcon(stem);
  if (icon.isNull()) icon = drawn(stem);
  cache.insert(stem, icon);
  return icon;
}

}  // namespace rt::ui::qt
