#include "foundation/uAsciiCase.h"
#include "foundation/uTextHelpers.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"

bool TDocument::StrToFontName(const QString& TempString, qint32& RsltFontIdx) const {
  QString text = TempString;
  ReplaceChar(text, QChar(u'\r'), QChar(u' '));
  const struct {
    QStringView Generic;
    const QString& Font;
  } generics[] = {{u"serif", SerifFamilyFont},         {u"sans-serif", SansserifFamilyFont},
                  {u"cursive", CursiveFamilyFont},     {u"fantasy", FantasyFamilyFont},
                  {u"monospace", MonospaceFamilyFont}, {u"helvetica", SansserifFamilyFont},
                  {u"ms shell dlg", ShelldlgFont},     {u"ms shell dlg 2", Shelldlg2Font}};
  for (const QString& part : text.split(u',')) {
    QString name = RemoveQuotes(AsciiLowerCase(TrimText(part)));
    for (const auto& generic : generics) {
      if (name == generic.Generic) {
        name = generic.Font;
        break;
      }
    }
    if (name.isEmpty()) continue;
    const int index = FontNameList.IndexOf(name);
    if (index >= 0) {
      RsltFontIdx = index;
      return true;
    }
  }
  return false;
}

TTempBitmap& TDocument::MeasuringBitmap() {
  if (!TempBitmap) {
    // The document's measuring surface is small: only its device context is used.
    constexpr qint32 kMeasuringSize = 10;
    TempBitmap = std::make_unique<TTempBitmap>(DefaultFont, kMeasuringSize, kMeasuringSize);
    TempBitmap->AfterConstruction();
  }
  return *TempBitmap;
}
