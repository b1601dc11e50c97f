/*
 * Turns fetch failures into small warning pages. Both builders escape their texts with the global
 * entities list, add line breaks or small print themselves and pass the result to MessagePage,
 * which sets the title. Without that list they return an empty string.
 */
#include "resources/elements/uFetchErrorPages.h"

#include <QStringList>

#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uStateNames.h"
#include "i18n/uTranslations.h"
#include "resources/elements/uHTMLMessagePage.h"

namespace {

constexpr int kConnectionErrorSlot = 411;
constexpr int kErrorCodeSlot = 1556;

QString Escaped(const QString& aText) {
  return GlobalEntitiesList != nullptr ? GlobalEntitiesList->EscapeString(aText, false, false) : QString();
}

// Puts aEscapedText into the page unchanged, so the caller has to escape it first; only the title
// is escaped here.
QString MessagePage(const QString& aEscapedText, bool aDefaultStyle) {
  THTMLMessagePage Page(aDefaultStyle);
  Page.SetMsgType(MSG_TYPE_WARNING);
  Page.SetTitle(Escaped(GlobalTranslations().GetItem(kConnectionErrorSlot)));
  Page.SetText(aEscapedText);
  return Page.HTML();
}

}  // namespace

QString BuildErrorPage(const QString& aText, bool aDefaultStyle) {
  if (GlobalEntitiesList == nullptr) return {};
  // Each line of the error text is escaped on its own; the page joins them.
  QStringList Lines;
  // The copy lets replace work in place. Dropping the carriage returns makes CRLF one break, and
  // blank lines vanish: "a\r\n\r\nb" becomes "a<br>b".
  for (const QString& Line : QString(aText).replace(QLatin1Char('\r'), QString()).split(QLatin1Char('\n'))) {
    const QString Trimmed = Line.trimmed();
    if (!Trimmed.isEmpty()) Lines.append(Escaped(Trimmed));
  }
  return MessagePage(Lines.join(QStringLiteral("<br>")), aDefaultStyle);
}

QString BuildHTTPErrorPage(int aCode, bool aDefaultStyle) {
  if (GlobalEntitiesList == nullptr) return {};
  const QString Text = Escaped(HTTPStatusText(aCode)) + QStringLiteral("<br/><small>") +
                       Escaped(GlobalTranslations().GetItem(kErrorCodeSlot)) + QStringLiteral(" : ") +
                       QString::number(aCode) + QStringLiteral("</small>");
  return MessagePage(Text, aDefaultStyle);
}
