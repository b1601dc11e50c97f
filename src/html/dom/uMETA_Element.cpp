#include "html/dom/uMETA_Element.h"

#include "foundation/uCharSetList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uNumberConversions.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementUADeclarations.h"

namespace {
// Digits and the characters of a sign or a decimal point, read with "." as the
// separator; an exponent is no delay.
bool ReadDelay(const QString& aText, float& aDelay) {
  if (aText.isEmpty()) return false;
  for (const QChar c : aText) {
    if (!c.isDigit() && c != u'+' && c != u'-' && c != u'.') return false;
    if (c.unicode() > 0x7F) return false;
  }
  return TryStrToFloatLocale(aText, aDelay);
}

qint32 CodePageOfName(const QString& aName) {
  if (GlobalCharSetList == nullptr) return kNoDocumentCodePage;
  return GlobalCharSetList->GetCodePageByName(aName);
}

bool SameWord(const QString& aText, QStringView aWord) { return aText.compare(aWord, Qt::CaseInsensitive) == 0; }
}  // namespace

void TMETA_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  SelectTableUARule(*this, SelectedRulesList, 80);
}

bool TMETA_Element::HasRefreshInfo() const { return GetAttrib_HTTPEQUIV().toLower() == u"refresh"; }

bool TMETA_Element::HasContentTypeInfo() const { return GetAttrib_HTTPEQUIV().toLower() == u"content-type"; }

bool TMETA_Element::GetRefreshInfo(float& aDelay, QString& aURI) const {
  const QString content = GetAttrib_CONTENT();
  const qsizetype semicolon = content.indexOf(u';');
  float delay = 0.0f;
  if (semicolon < 0) {
    if (!ReadDelay(content, delay)) return false;
    aDelay = delay;
    aURI.clear();
    return true;
  }
  if (!ReadDelay(TrimText(content.left(semicolon)), delay)) return false;
  QString rest = TrimText(content.mid(semicolon + 1));
  if (rest.isEmpty()) return false;
  if (rest.left(4).compare(u"url=", Qt::CaseInsensitive) == 0) {
    rest = TrimText(rest.mid(4));
    if (rest.isEmpty()) return false;
  }
  aDelay = delay;
  aURI = rest;
  return true;
}

bool TMETA_Element::GetContentTypeInfo(QString& aContentType, QString& aCharset) const {
  const QString content = GetAttrib_CONTENT();
  const qsizetype semicolon = content.indexOf(u';');
  if (semicolon < 0) {
    if (content.isEmpty()) return false;
    aContentType = content;
    aCharset.clear();
    return true;
  }
  const QString type = TrimText(content.left(semicolon));
  const QString parameters = TrimText(content.mid(semicolon + 1));
  if (type.isEmpty() || parameters.isEmpty()) return false;
  aContentType = type;
  aCharset = parameters;
  return true;
}

qint32 TMETA_Element::CodePage() const {
  const QString content = GetAttrib_CONTENT();
  const qsizetype semicolon = content.indexOf(u';');
  if (HasContentTypeInfo() && semicolon >= 0) {
    const QString parameters = TrimText(content.mid(semicolon + 1).toLower());
    const qsizetype equals = parameters.indexOf(u'=');
    if (equals >= 0 && TrimText(parameters.left(equals)) == u"charset") {
      const QString name = TrimText(parameters.mid(equals + 1));
      // A name the table lacks does not fall back to the charset attribute.
      if (!name.isEmpty()) return CodePageOfName(name);
    }
  }
  const QString charset = GetAttrib_CHARSET().toLower();
  return charset.isEmpty() ? kNoDocumentCodePage : CodePageOfName(charset);
}

bool TMETA_Element::GetAppleIconURI(QString& aURI, QString& aSizes) const {
  aURI.clear();
  const QString content = TrimText(getAttribute(u"content"));
  if (content.isEmpty()) return false;
  const QString property = TrimText(getAttribute(u"property"));
  const QString itemprop = TrimText(getAttribute(u"itemprop"));
  const QString name = TrimText(getAttribute(u"name"));
  static const struct {
    QStringView Name;
    QStringView Sizes;
  } kTiles[] = {{u"msapplication-TileImage", u"144x144"},
                {u"msapplication-square150x150logo", u"150x150"},
                {u"msapplication-square310x310logo", u"310x310"},
                {u"msapplication-square70x70logo", u"70x70"},
                {u"msapplication-wide310x150logo", u"310x150"}};
  QString sizes;
  bool found = SameWord(property, u"og:image") || SameWord(itemprop, u"image") || SameWord(name, u"twitter:image") ||
               SameWord(name, u"twitter:image:src");
  for (const auto& tile : kTiles) {
    if (found) break;
    if (SameWord(name, tile.Name)) {
      found = true;
      sizes = tile.Sizes.toString();
    }
  }
  if (!found) return false;
  aURI = content;
  aSizes = sizes;
  return true;
}
