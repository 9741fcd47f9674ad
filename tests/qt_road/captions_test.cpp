// Captions under the Qt backend at the platform's font: on every tab of the
// member form, the share transaction form and the windows of company
// authentication codes, each caption is shown whole (labels, buttons, check
// boxes, radios, group titles, tab strips) and no caption runs into another
// control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include "main/chdata/auth_code_controls.h"
#include "main/company/company_controls.h"
#include "main/efiling/cac_request_controls.h"
#include "main/efiling/cac_request_window.h"
#include "main/members/member_form_controls.h"
#include "main/members/movement_form_controls.h"
#include "road_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/ui/program.h"

namespace {

using namespace road;

// The room a caption takes beside the mark of a check box or radio.
int markRoom(QAbstractButton* b) {
  // Adds the style's indicator width to its label spacing, using the radio metrics for a
  // QRadioButton and the check box metrics for anything else.
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  QStyle* s = b->style();
  return s->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b) +
         s->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
}

// Where the caption of a control is drawn, in window pixels; empty when it shows none.
QRect captionArea(QWidget* c, QWidget* window) {
  // The area starts at the control's top-left in window pixels and takes the control's height. Its
  // width is the text width for a single-line label without a pixmap, or the mark room plus the
  // text width with '&' removed for check boxes and radios.
  const QFontMetrics fm(c->font());
  QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
  if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty() && !l->wordWrap() && l->pixmap().isNull())
    return QRect(r.topLeft(), QSize(fm.horizontalAdvance(l->text()), r.height()));
  if (auto* b = qobject_cast<QCheckBox*>(c))
    return QRect(r.topLeft(), QSize(markRoom(b) + fm.horizontalAdvance(b->text().remove('&')), r.height()));
  if (auto* b = qobject_cast<QRadioButton*>(c))
    return QRect(r.topLeft(), QSize(markRoom(b) + fm.horizontalAdvance(b->text().remove('&')), r.height()));
  // Any other control gives an empty rect, which the run-into pass skips.
  return {};
}

// A group, sheet or frame: what other controls sit on.
bool isContainer(QWidget* w) {
  // QLabel derives from QFrame and scroll areas do too, so both are excluded here and count as
  // ordinary controls.
  return qobject_cast<QGroupBox*>(w) || (w->inherits("QFrame") && !w->inherits("QLabel") &&
                                         !w->inherits("QAbstractScrollArea"));
}

// What on the window shows text that must not be cut: the problems found, one a line.
std::string captionProblems(QWidget* window) {
  // Only visible children whose objectName starts with 'c' and that sit in the same top window are
  // checked. A wrapped label must fit its height at its width, and a single-line label must fit
  // its contents width. A push button without an icon needs its widest line plus 6 px, and its
  // line count times the line spacing (two lines at 15 px need 30 px of height). A group title
  // needs its width plus 12 px.
  std::string out;
  auto name = [](QWidget* c) { return c->objectName().toStdString(); };
  std::vector<QWidget*> shown;
  for (QWidget* c : window->findChildren<QWidget*>())
    if (c->isVisible() && c->objectName().startsWith('c') && c->window() == window->window()) shown.push_back(c);
  for (QWidget* c : shown) {
    const QFontMetrics fm(c->font());
    if (auto* l = qobject_cast<QLabel*>(c); l && l->pixmap().isNull() && !l->text().isEmpty()) {
      const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                      : fm.horizontalAdvance(l->text()) <= l->contentsRect().width();
      if (!fits) out += name(c) + " \"" + l->text().toStdString() + "\" is cut\n";
    } else if (auto* b = qobject_cast<QPushButton*>(c); b && !b->text().isEmpty() && b->icon().isNull()) {
      const QStringList lines = b->text().remove('&').split('\n');
      int widest = 0;
      for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
      if (widest + 6 > b->width() || int(lines.size()) * fm.lineSpacing() > b->height())
        out += name(c) + " \"" + b->text().toStdString() + "\" is cut\n";
    } else if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty()) {
      if (fm.horizontalAdvance(g->title().remove('&')) + 12 > g->width())
        out += name(c) + " \"" + g->title().toStdString() + "\" is cut\n";
    }
    // A check box or radio whose mark room plus text is wider than the control is reported as cut.
    const bool marked = qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c);
    if (marked && captionArea(c, window).width() > c->width())
      out += name(c) + " \"" + qobject_cast<QAbstractButton*>(c)->text().toStdString() + "\" is cut\n";
  }
  // A group's title under another control.
  for (QWidget* c : shown) {
    auto* g = qobject_cast<QGroupBox*>(c);
    if (!g || g->title().isEmpty()) continue;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The style's label rect is moved into window coordinates. Any shown control other than the
    // group itself, a container or a tab bar that touches it is reported.
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g)
                            .translated(g->mapTo(window, QPoint(0, 0)));
    for (QWidget* o : shown)
      if (o != c && !isContainer(o) && !o->inherits("QTabBar") &&
          QRect(o->mapTo(window, QPoint(0, 0)), o->size()).intersects(label))
        out += name(o) + " covers the title of " + name(c) + "\n";
  }
  // A visible tab bar whose size hint is wider than its actual width is reported.
  for (QTabBar* tabs : window->findChildren<QTabBar*>())
    if (tabs->isVisible() && tabs->sizeHint().width() > tabs->width())
      out += tabs->objectName().toStdString() + " does not show all its tabs\n";
  // A caption running into another control (containers aside).
  for (QWidget* c : shown) {
    const QRect text = captionArea(c, window);
    if (text.isEmpty()) continue;
    for (QWidget* o : shown) {
      if (o == c || isContainer(o)) continue;
      const QRect other(o->mapTo(window, QPoint(0, 0)), o->size());
      // Text that reaches a control which the caption's own widget does not touch has spilled past
      // it. When the widgets themselves overlap, it is reported only if the other one is a label
      // or a button.
      if (text.intersects(other) && !QRect(c->mapTo(window, QPoint(0, 0)), c->size()).intersects(other))
        out += name(c) + " runs into " + name(o) + "\n";
      else if (text.intersects(other) && (qobject_cast<QLabel*>(o) || qobject_cast<QAbstractButton*>(o)))
        out += name(c) + " overlaps " + name(o) + "\n";
    }
  }
  // One line per problem, so an empty string means the window passes and EXPECT_EQ with "" prints
  // every problem found.
  return out;
}

// Every tab of every sheet of the window, one after the other.
void expectCaptionsFit(QWidget* window, const char* shot) {
  // Only tab bars visible at the start are walked. Each visible tab is made current and events are
  // processed until idle so the layout settles, then it is checked and shot with the tab index in
  // the file name. The strip's earlier tab is restored afterwards. Without tab bars, the window is
  // checked and shot once.
  ASSERT_NE(window, nullptr);
  std::vector<QTabBar*> strips;
  for (QTabBar* t : window->findChildren<QTabBar*>())
    if (t->isVisible()) strips.push_back(t);
  if (strips.empty()) {
    EXPECT_EQ(captionProblems(window), "") << window->windowTitle().toStdString();
    shoot(window, (std::string(shot) + ".png").c_str());
    return;
  }
  for (QTabBar* tabs : strips) {
    const int was = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabVisible(i)) continue;
      tabs->setCurrentIndex(i);
      ASSERT_TRUE(rt::ui::processUntilIdle());
      EXPECT_EQ(captionProblems(window), "") << window->windowTitle().toStdString() << ", tab "
                                             << tabs->tabText(i).toStdString();
      shoot(window, (std::string(shot) + "_" + std::to_string(i) + ".png").c_str());
    }
    tabs->setCurrentIndex(was);
    ASSERT_TRUE(rt::ui::processUntilIdle());
  }
}

using Captions = PracticeOnScreen;

// Walks the member form, then the share transaction opened from its holdings, then the
// authentication code window from the company tab. Each is cancelled before the next, so
// windowTitled finds only the window just opened.
TEST_F(Captions, MemberShareTransactionAndAuthenticationCodeWindowsShowTheirCaptionsWhole) {
  QWidget* list = startProgram();
  ASSERT_NE(list, nullptr);
  QWidget* company = openCompany(list);
  ASSERT_NE(company, nullptr);

  ASSERT_NO_FATAL_FAILURE(clickTab(company, tq::coform::CURRENTTAB, "Members"));
  ASSERT_NO_FATAL_FAILURE(clickRow(company, tq::coform::BROWSE_MEMBERS, "Smith"));
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CHANGE7));
  QWidget* member = windowTitled("Amending Member Details");
  ASSERT_NO_FATAL_FAILURE(expectCaptionsFit(member, "member_form"));

  ASSERT_NO_FATAL_FAILURE(clickTab(member, tq::MB_SHEET, "Share Transactions"));
  ASSERT_NO_FATAL_FAILURE(clickRow(member, tq::MB_HOLDINGS, "Ordinary", 1));
  ASSERT_NO_FATAL_FAILURE(click(member, tq::MB_OPEN));
  QWidget* movement = windowTitled("Amending Share Transaction");
  ASSERT_NO_FATAL_FAILURE(expectCaptionsFit(movement, "share_transaction"));
  ASSERT_NO_FATAL_FAILURE(click(movement, tq::MF_CANCEL));
  ASSERT_NO_FATAL_FAILURE(click(member, tq::MB_CANCEL));

  ASSERT_NO_FATAL_FAILURE(clickTab(company, tq::coform::CURRENTTAB, "Company"));
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::BUTTON_TAG));
  QWidget* code = windowTitled("Company Authentication Code");
  ASSERT_NO_FATAL_FAILURE(expectCaptionsFit(code, "auth_code"));
  ASSERT_NO_FATAL_FAILURE(click(code, tq::chdata::CAC_CANCEL));
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CANCEL));

  // SendCACEmail runs on its own thread so this one can process events, check the request window
  // and close it. waitThread then confirms the thread ended after the close.
  const int cac = rt::start([](const rt::ThreadParameters&) { tq::SendCACEmail(); });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* request = windowTitled("Request Company Authentication Codes (CAC's)");
  ASSERT_NO_FATAL_FAILURE(expectCaptionsFit(request, "cac_request"));
  ASSERT_NO_FATAL_FAILURE(click(request, tq::CAC_CLOSE));
  EXPECT_TRUE(rt::waitThread(cac));
  exitProgram();
}

}  // namespace
