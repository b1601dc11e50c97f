/*
 * Turns a rule's selector chains and media set into one line of text, and works out which media a
 * nested at-rule still applies to.
 */
#include "html/css/uCSSRule.h"

#include "html/css/uValueTexts.h"

QString TCSSRule::AsString() const {
  QStringList chains;
  for (int i = 0; i < SelectorSetList.Count(); ++i) chains << SelectorSetList[i]->AsString();
  QString text = chains.join(QStringLiteral(", "));
  const QString media = MediaTypesToStr(FMediaType);
  if (!media.isEmpty()) text += QStringLiteral(" (") + media + u')';
  return text;
}

quint32 CombineMediaTypes(quint32 aOuter, quint32 aInner) {
  if (aOuter == kMediaInitial) return aInner;
  if (aInner == kMediaInitial) return aOuter;
  return aInner & aOuter;
}
