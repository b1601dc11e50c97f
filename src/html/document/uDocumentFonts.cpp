#include "foundation/uAsciiCase.h"
#include "foundation/uTextHelpers.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "platform/gfx/FaceNameTable.h"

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
    bool generic = false;
    for (const auto& family : generics) {
      if (name == family.Generic) {
        name = family.Font;
        generic = true;
        break;
      }
    }
    if (name.isEmpty()) continue;
    int index = FontNameList.IndexOf(name);
    // The settings name Windows faces for the families by default; where such a face
    // is not installed, its Linux counterpart stands for it. A page's own names are
    // taken only when installed, so the list's next name still gets its turn.
    if (index < 0 && generic) {
      const QString here = gfx::DefaultFamilyOfFace(name);
      if (!here.isEmpty()) index = FontNameList.IndexOf(here);
    }
    if (index >= 0) {
      RsltFontIdx = index;
      return true;
    }
  }
  return false;
}

namespace {
// aBitmap, made first when there is none: the measuring surfaces are small, since
// only their device contexts are used.
TTempBitmap& MadeTempBitmap(std::unique_ptr<TTempBitmap>& aBitmap, const QString& aDefaultFont) {
  if (!aBitmap) {
    constexpr qint32 kMeasuringSize = 10;
    aBitmap = std::make_unique<TTempBitmap>(aDefaultFont, kMeasuringSize, kMeasuringSize);
    aBitmap->AfterConstruction();
  }
  return *aBitmap;
}
}  // namespace

TTempBitmap& TDocument::MeasuringBitmap() { return MadeTempBitmap(TempBitmap, DefaultFont); }

TTempBitmap& TDocument::MeasuringBitmap2() { return MadeTempBitmap(TempBitmap2, DefaultFont); }

TTempBitmap& TDocument::MeasuringBitmap3() { return MadeTempBitmap(TempBitmap3, DefaultFont); }
