/*
 * Lays a small search strip over a web view and ties its text field to the page's own find. Typing
 * and Enter both lead to Find, which asks the page and lets the answer fill in the count label
 * later, on its own time. Open places the strip and hands it the keyboard; Close ends the search
 * and gives the keyboard back to the view.
 */
#include "platform/runtimes/qtwebengine/uQtFindBar.h"

#include <QHBoxLayout>
#include <algorithm>
#include <memory>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>

namespace qtengine {

TQtFindBar::TQtFindBar(QWebEngineView& aView) : QFrame(&aView), fView(aView) {
  setObjectName(QLatin1String(CFindBarName));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* layout = std::make_unique<QHBoxLayout>(this).release();  // the bar owns its layout and parts
  layout->setContentsMargins(4, 2, 4, 2);
  fText = std::make_unique<QLineEdit>(this).release();
  fText->setObjectName(QStringLiteral("QuillFindText"));
  fText->setMinimumWidth(160);
  fCount = std::make_unique<QLabel>(this).release();
  fCount->setObjectName(QStringLiteral("QuillFindCount"));
  layout->addWidget(fText);
  layout->addWidget(fCount);
  QObject::connect(fText, &QLineEdit::textChanged, this, [this] { Find(false); });
  QObject::connect(fText, &QLineEdit::returnPressed, this, [this] { Find(true); });
  auto* escape = std::make_unique<QShortcut>(QKeySequence(Qt::Key_Escape), this).release();
  // Escape counts only while the focus is in the bar or one of its children, so the key still
  // reaches the page when the user has clicked back into it.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(escape, &QShortcut::activated, this, [this] { Close(); });
  hide();
}

void TQtFindBar::Open() {
  adjustSize();
  // Needs the width adjustSize has just set. A view 300 wide with a bar of 200 puts it at x = 92;
  // a view narrower than the bar gives 0 instead of a negative place.
  move(std::max(0, fView.width() - width() - 8), 8);
  show();
  raise();
  fText->setFocus();
  fText->selectAll();
}

void TQtFindBar::Find(bool aAgain) {
  const QString text = fText->text();
  // The engine goes on from a text it found before: a changed text starts afresh.
  if (!aAgain) fView.page()->findText(QString());
  if (text.isEmpty()) {
    fCount->clear();
    return;
  }
  // The answer may come after the view has taken the bar and its label with it: the guarded
  // pointer is null by then and the answer is dropped.
  const QPointer<QLabel> count(fCount);
  fView.page()->findText(text, {}, [count](const QWebEngineFindTextResult& aFound) {
    if (count) count->setText(QStringLiteral("%1/%2").arg(aFound.activeMatch()).arg(aFound.numberOfMatches()));
  });
}

void TQtFindBar::Close() {
  fView.page()->findText(QString());  // clears the marks
  hide();
  fView.setFocus();
}

}  // namespace qtengine
