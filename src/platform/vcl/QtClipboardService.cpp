#include "platform/vcl/QtClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>

bool TQtClipboardService::SetText(const QString& aText) {
  QClipboard* const clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  clipboard->setText(aText);
  return true;
}

bool TQtClipboardService::GetText(QString& aText) {
  const QClipboard* const clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  aText = clipboard->text();
  return !aText.isEmpty();
}
