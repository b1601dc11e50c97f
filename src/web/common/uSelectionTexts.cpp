/*
 * Sorts selected text by its form alone, with no look-up of whether the host or mailbox exists.
 */
#include "web/common/uSelectionTexts.h"

#include "foundation/uMailHelpers.h"
#include "foundation/uURI.h"

namespace {

bool IsComplete(const QString& aText) {
  TURI URI;
  URI.SetURI(aText);
  return URI.IsComplete();
}

bool IsCompleteMailTo(const QString& aText) {
  TURI URI;
  URI.SetURI(aText);
  return URI.IsCompleteMailTo();
}

}  // namespace

bool LooksLikeHost(const QString& aText) {
  if (aText.contains(u' ')) return false;
  const qsizetype Dot = aText.indexOf(u'.');
  return Dot > 0 && Dot < aText.size() - 1 && !aText.endsWith(u'.');
}

bool LooksLikeAddress(const QString& aText) {
  return !aText.isEmpty() && (IsComplete(aText) || LooksLikeHost(aText));
}

bool LooksLikeEmail(const QString& aText) {
  return !aText.isEmpty() && (IsCompleteMailTo(aText) || IsValidEmailAddress(aText));
}

QString MakeMailtoURI(const QString& aText) {
  const QString Text = aText.trimmed();
  if (Text.isEmpty() || IsCompleteMailTo(Text)) return Text;
  return QStringLiteral("mailto:") + Text;
}
