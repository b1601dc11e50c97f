/*
 * Passes text to and from QClipboard; without a clipboard writing answers false, and reading gives
 * an empty string and false, as without text.
 */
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
  QClipboard* const clipboard = QGuiApplication::clipboard();
  aText = clipboard != nullptr ? clipboard->text() : QString();
  return !aText.isEmpty();
}
