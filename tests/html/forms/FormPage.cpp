#include "FormPage.h"

#include <QStringList>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uFormDataSet.h"
#include "html/document/uDocument.h"

TControlElement* TFormPage::Control(const QString& aId) const { return dynamic_cast<TControlElement*>(ById(aId)); }

void TFormPage::Click(const QString& aId, TShiftState aShift) const {
  TControlElement* const control = Control(aId);
  control->OnLeftMouseButtonDown(aShift, TPoint{});
  control->OnLeftMouseButtonUp(aShift, TPoint{});
  Document().HTMLNode()->UnClick();
}

void TFormPage::Key(const QString& aId, quint16 aKey) const {
  TControlElement* const control = Control(aId);
  control->OnKeyDown(aKey, 1, {});
  control->OnKeyUp(aKey, 1, {});
  Document().HTMLNode()->UnClick();
}

QString TFormPage::LinkAction() const {
  TLinkActionInfo info;
  // A document without a central service numbers every action 0.
  if (!Document().CopyLinkAction(info, 0) || info.LinkAction == 0) return QStringLiteral("none");
  const std::unique_ptr<TFormDataSetList> data(info.FormDataSetList);
  QString line = QStringLiteral("%1 %2 target=%3 type=%4")
                     .arg(info.LinkAction)
                     .arg(info.URI, info.Target, info.ContentType);
  if (!info.AppPath.isEmpty()) line += QStringLiteral(" app=") + info.AppPath;
  if (info.Action != 1) line += QStringLiteral(" action=%1").arg(info.Action);
  if (data) {
    QStringList pairs;
    for (int i = 0; i < data->Count(); ++i)
      pairs << QStringLiteral("%1=%2/%3").arg((*data)[i]->Name, (*data)[i]->Value).arg((*data)[i]->ValueType);
    line += QStringLiteral(" | ") + pairs.join(QLatin1Char(' '));
  }
  return line;
}
