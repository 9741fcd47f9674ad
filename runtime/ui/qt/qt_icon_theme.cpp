// The design's icon names ("~F_users1.ico") mapped, in one table, to icons of
// the desktop's freely licensed Adwaita theme (installed by tools/setup): the
// theme's full-colour picture when it has one, else its symbolic picture
// tinted with the colour of the mapping. Names not mapped here (the marks a
// list cell carries: ticks, crosses, synchronisation arrows, e-filing marks)
// are drawn by qt_icons.cpp. The program's own application icon is drawn here.
#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStandardPaths>

#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

namespace {

// One row of the mapping. themeIcon compares `design` exactly and case-sensitively with the stem
// it is given, so a row only matches a name that has already been lower-cased and stripped of "~"
// and its extension, as stemOf in qt_icons.cpp does.
struct ThemeIcon {
  const char* design;  // the design's name, lower case, without "~" and ".ico"
  const char* theme;   // the freedesktop icon name
  QRgb tint;           // for the symbolic picture
};

// The tints are ARGB values with an alpha byte of 0xFF, so QColor::fromRgba gives fully opaque
// colours.
constexpr QRgb kBlue = 0xFF2A6EBB, kGreen = 0xFF2E8B3A, kRed = 0xFFC0392B, kAmber = 0xFFD68A00,
               kSlate = 0xFF4A5A6A, kPurple = 0xFF7A4AA8;

// The table is searched from the top, and the first row whose design name matches decides the
// result. Several design names share one theme name and differ only in tint. When the theme has a
// full-colour picture the tint is not used, so f_users1 and f_users2 then look the same.
constexpr ThemeIcon kThemeIcons[] = {
    {"f_users1", "system-users", kBlue},         {"f_users2", "system-users", kPurple},
    {"f_usera", "avatar-default", kBlue},        {"f_userb", "avatar-default", kGreen},
    {"f_userc", "avatar-default", kAmber},       {"f_srch", "edit-find", kBlue},
    {"f_doc1", "x-office-document", kBlue},      {"f_doc2", "x-office-document-template", kBlue},
    {"f_doc3", "text-x-generic", kSlate},        {"f_newdoc", "document-new", kGreen},
    {"f_doctic", "x-office-document", kGreen},   {"f_doccrs", "edit-delete", kRed},
    {"f_docarc", "package-x-generic", kAmber},   {"f_docprb", "dialog-warning", kAmber},
    {"f_fia", "x-office-calendar", kRed},        {"f_cal", "x-office-calendar", kBlue},
    {"f_cp", "software-update-available", kGreen}, {"f_comp", "computer", kSlate},
    {"f_write", "document-edit", kSlate},        {"f_email", "mail-send-receive", kBlue},
    {"f_envel", "mail-unread", kBlue},           {"f_globe", "web-browser", kBlue},
    {"f_folder", "folder", kAmber},              {"f_disk", "media-floppy", kSlate},
    {"f_dl", "go-down", kBlue},                  {"f_star", "starred", kAmber},
    {"f_dsk", "drive-harddisk", kSlate},         {"f_copy", "edit-copy", kBlue},
    {"f_downl", "folder-download", kGreen},       {"override", "edit-find-replace", kAmber},
    {"f_recent", "document-open-recent", kSlate}, {"f_secure", "channel-secure", kAmber},
    {"f_secure_warn", "channel-secure", kRed},   {"security", "channel-secure", kAmber},
    {"padlock", "changes-prevent", kAmber},      {"lock2", "changes-prevent", kAmber},
    {"f_accept", "emblem-ok", kGreen},           {"f_accept_grn", "emblem-ok", kGreen},
    {"f_reject", "action-unavailable", kRed},    {"f_notsent", "mail-send", kAmber},
    {"info", "dialog-information", kBlue},       {"f_bluebulb", "dialog-information", kBlue},
    {"chdata", "edit-find-replace", kGreen},     {"ecorp", "document-new", kPurple},
    {"exchange", "network-transmit-receive", kBlue}, {"g_pound", "accessories-calculator", kGreen},
    // the formatting toolbar of the rich-text control
    {"rfind", "edit-find", kSlate},              {"rreplace", "edit-find-replace", kSlate},
    {"undo", "edit-undo", kSlate},               {"redo", "edit-redo", kSlate},
    {"tabstop", "insert-text", kSlate},          {"para", "format-indent-more", kSlate},
    {"justlft", "format-justify-left", kSlate},  {"justctr", "format-justify-center", kSlate},
    {"justrt", "format-justify-right", kSlate},  {"justjust", "format-justify-fill", kSlate},
    {"bullets", "view-list-bullet", kSlate},     {"bold", "format-text-bold", kSlate},
    {"italic", "format-text-italic", kSlate},    {"undrline", "format-text-underline", kSlate},
};

// Each base in the GenericDataLocation list is tried in QStandardPaths order, and the first one
// with an Adwaita folder holding index.theme wins. Requiring index.theme skips a bare folder of
// that name. An empty string means no theme was found, and themeIcon then returns a null icon.
QString themeFolder() {
  for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    QString folder = QDir(base).filePath("icons/Adwaita");
    if (QFileInfo::exists(folder + "/index.theme")) return folder;
  }
  return {};
}

// Every picture of `file` in the theme's sizes, smallest first.
QStringList picturesOf(const QString& folder, const QString& file) {
  QStringList found;
  // Sizes are listed in ascending order, so the result comes out smallest first. A size the theme
  // lacks gives an empty folder listing and adds nothing. Every sub-folder of every size is
  // probed, so one name found under two sub-folders is returned twice.
  for (const char* size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64"}) {
    QDir sized(QDir(folder).filePath(size));
    for (const QString& context : sized.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QString path = sized.filePath(context + "/" + file);
      if (QFileInfo::exists(path)) found << path;
    }
  }
  return found;
}

// SourceIn keeps the picture's alpha and replaces every visible pixel's colour with `colour`. A
// one-colour symbolic shape therefore becomes a silhouette in the mapping's tint.
QPixmap tinted(const QString& path, QColor colour) {
  QPixmap pm(path);
  QPainter p(&pm);
  // The mode must be set before the fill. With the default SourceOver, the fill would paint an
  // opaque square over the whole picture.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(pm.rect(), colour);
  p.end();
  return pm;
}

}  // namespace

// The theme folder is looked up once, on the first call, through a function-local static, so a
// theme installed later is not seen until restart. The full-colour "<name>.png" files of every
// size go into the icon, which lets QIcon pick a size. Only when none exist are the
// "-symbolic.symbolic.png" files tinted. The result is null when there is no theme, no matching
// row, or no picture; iconOf then falls back to a drawn picture.
QIcon themeIcon(const QString& stem) {
  static const QString folder = themeFolder();
  if (folder.isEmpty()) return {};
  for (const ThemeIcon& t : kThemeIcons) {
    if (stem != QLatin1String(t.design)) continue;
    QIcon icon;
    for (const QString& path : picturesOf(folder, QString(t.theme) + ".png")) icon.addFile(path);
    // Full-colour pictures take precedence over symbolic ones.
    if (!icon.isNull()) return icon;
    for (const QString& path : picturesOf(folder, QString(t.theme) + "-symbolic.symbolic.png"))
      icon.addPixmap(tinted(path, QColor::fromRgba(t.tint)));
    // The first matching row's result is returned even when it is null, so later rows are never
    // consulted.
    return icon;
  }
  return {};
}

// One picture is designed on a 64-unit grid and drawn at six sizes. For example, at 16 px the
// scale is 0.25, so the book rectangle (8, 4, 48, 56) lands at (2, 1, 12, 14). The icon is rebuilt
// on every call; splashPicture calls this again.
QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap pm(size, size);
    // A new QPixmap's pixels are undefined, so the pixmap is cleared to transparent first. This
    // keeps the area outside the rounded book see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, every coordinate is in the 64-unit design space.
    p.scale(size / 64.0, size / 64.0);
    // A register: a deep blue bound book with a gold clasp and three ruled lines.
    QPainterPath book;
    book.addRoundedRect(QRectF(8, 4, 48, 56), 6, 6);
    p.fillPath(book, QColor(28, 70, 140));
    // This darker strip over the book's left eight units forms the spine.
    p.fillRect(QRectF(8, 4, 8, 56), QColor(18, 48, 100));
    p.setBrush(QColor(250, 250, 245));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(20, 12, 30, 40), 3, 3);
    p.setPen(QPen(QColor(120, 150, 190), 3, Qt::SolidLine, Qt::RoundCap));
    // The three ruled lines are spaced 9 units apart inside the page, which runs from y 12 to y
    // 52.
    for (int y : {22, 31, 40}) p.drawLine(QPointF(25, y), QPointF(45, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 40));
    // The clasp is centred near the lower-right corner, so it overlaps both the page and the
    // cover.
    p.drawEllipse(QPointF(50, 50), 7, 7);
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

// No transparent fill is needed because the gradient covers every pixel. The border is pulled in
// by one pixel, since a 1-pixel pen on the full rect would draw past the right and bottom edges.
// The icon square is three fifths of the shorter side and centred: for 400x300, side is 180 and
// place is (110, 60, 180, 180).
QPixmap splashPicture(QSize size) {
  QPixmap pm(size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, size.height());
  ground.setColorAt(0, QColor(250, 251, 253));
  ground.setColorAt(1, QColor(214, 226, 242));
  p.fillRect(pm.rect(), ground);
  p.setPen(QColor(28, 70, 140));
  p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
  int side = std::min(size.width(), size.height()) * 3 / 5;
  QRect place((size.width() - side) / 2, (size.height() - side) / 2, side, side);
  applicationIcon().paint(&p, place);
  p.end();
  return pm;
}

}  // namespace rt::ui::qt
