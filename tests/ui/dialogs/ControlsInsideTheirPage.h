#pragma once
// The dialogs are laid out by hand in pixels: a control placed or sized a little
// too far runs past its page and is cut off at the dialog's edge. Every control a
// dialog shows lies inside its parent, and so inside its page and the dialog.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <string>

#include "platform/vcl/Forms.h"

namespace dialog_geometry {

// Qt's own parts of a composite control (a combo's edit, a list's viewport and
// scrolled contents) are laid out by Qt, not by the dialog.
inline bool InsideQtComposite(const QWidget* aWidget, const QWidget* aTop) {
  for (const QWidget* Up = aWidget->parentWidget(); Up != nullptr && Up != aTop; Up = Up->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(Up) || qobject_cast<const QComboBox*>(Up) ||
        qobject_cast<const QAbstractSpinBox*>(Up))
      return true;
  return false;
}

inline QString Describe(const QWidget* aWidget) {
  QString Text = aWidget->property("text").toString();
  if (Text.isEmpty()) Text = aWidget->property("title").toString();
  const QRect R = aWidget->geometry();
  const QSize P = aWidget->parentWidget()->size();
  return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 in %7x%8 (%9)")
      .arg(QString::fromLatin1(aWidget->metaObject()->className()), Text.left(30))
      .arg(R.x())
      .arg(R.y())
      .arg(R.width())
      .arg(R.height())
      .arg(P.width())
      .arg(P.height())
      .arg(QString::fromLatin1(aWidget->parentWidget()->metaObject()->className()));
}

}  // namespace dialog_geometry

// Each control of aForm, on every page whether shown or not, that reaches past its
// parent's client area, one line each; empty when all fit. Controls hidden on
// purpose are left out.
inline std::string ControlsPastTheirPage(const TCustomForm& aForm) {
  QStringList Found;
  QWidget* const Top = aForm.Widget();
  const auto Children = Top->findChildren<QWidget*>();
  for (const QWidget* Child : Children) {
    if (Child->isWindow() || Child->isHidden() || dialog_geometry::InsideQtComposite(Child, Top)) continue;
    const QRect Room(QPoint(0, 0), Child->parentWidget()->size());
    if (!Room.contains(Child->geometry())) Found << dialog_geometry::Describe(Child);
  }
  return Found.join(u'\n').toStdString();
}
