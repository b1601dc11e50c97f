#include "foundation/uAsciiCase.h"
#include "foundation/uTextHelpers.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "platform/gfx/FaceNameTable.h"

namespace {
// The generic family a well-known page face belongs to ("courier new" is
// monospace), from the table the drawing layer maps faces with; empty for a face of
// no known kind.
QStringView KindOfPageFace(const QString& aLowerName) {
  if (aLowerName.startsWith(u"courier")) return u"monospace";
  if (aLowerName.startsWith(u"times")) return u"serif";
  // The table is fixed, so the families of the three kinds are looked up once.
  static const QString monospace = gfx::DefaultFamilyOfFace(QStringLiteral("monospace"));
  static const QString serif = gfx::DefaultFamilyOfFace(QStringLiteral("serif"));
  static const QString sansSerif = gfx::DefaultFamilyOfFace(QStringLiteral("sans-serif"));
  const QString here = gfx::DefaultFamilyOfFace(aLowerName);
  if (here == monospace) return u"monospace";
  if (here == serif) return u"serif";
  if (here == sansSerif) return u"sans-serif";
  return {};
}
}  // namespace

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
  // The index of a family name, or of the configured font a generic name stands for.
  const auto find = [this, &generics](QString aName) {
    bool generic = false;
    for (const auto& family : generics) {
      if (aName == family.Generic) {
        aName = family.Font;
        generic = true;
        break;
      }
    }
    if (aName.isEmpty()) return -1;
    int index = FontNameList.IndexOf(aName);
    // The settings name Windows faces for the families by default; where such a face
    // is not installed, its Linux counterpart stands for it.
    if (index < 0 && generic) {
      const QString here = gfx::DefaultFamilyOfFace(aName);
      if (!here.isEmpty()) index = FontNameList.IndexOf(here);
    }
    return index;
  };
  QStringList names;
  for (const QString& part : text.split(u',')) names << RemoveQuotes(AsciiLowerCase(TrimText(part)));
  // A page's own names are taken only when installed, so the list's next name still
  // gets its turn.
  for (const QString& name : names) {
    if (const int index = find(name); index >= 0) {
      RsltFontIdx = index;
      return true;
    }
  }
  // Nothing in the list is here: a well-known face draws in the font of its kind, so
  // that code and text tables keep their columns.
  for (const QString& name : names) {
    const QStringView kind = KindOfPageFace(name);
    if (kind.isEmpty()) continue;
    if (const int index = find(kind.toString()); index >= 0) {
      RsltFontIdx = index;
      return true;
    }
  }
  return false;
}

bool TDocument::FontOfFace(const QString& aFace, qint32& aIndex) const {
  return StrToFontName(TElement::DecodeCharacterReferences(aFace), aIndex);
}

bool TDocument::FaceFontIndex(const QString& aFace, qint32& aIndex) {
  constexpr qsizetype kLongestKeptFace = 256;
  constexpr qsizetype kMostKeptFaces = 4096;
  if (const auto known = FFaceFonts.constFind(aFace); known != FFaceFonts.cend()) {
    if (known.value() < 0) return false;
    aIndex = known.value();
    return true;
  }
  qint32 index = -1;
  const bool found = FontOfFace(aFace, index);
  if (aFace.size() <= kLongestKeptFace && FFaceFonts.size() < kMostKeptFaces)
    FFaceFonts.insert(aFace, found ? index : -1);
  if (found) aIndex = index;
  return found;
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
