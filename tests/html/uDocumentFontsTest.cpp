// Font-family lists to the document's installed fonts: names in order, quotes and
// case, the generic families through the document's family fonts, the default
// Windows faces of the settings through their Linux families when not installed,
// and a page's well-known faces through the family font of their kind when nothing
// of the list is installed.
#include <gtest/gtest.h>

#include "html/document/uDocument.h"

using namespace Qt::StringLiterals;

namespace {

// A document with exactly these fonts installed and the settings' default family
// fonts.
std::unique_ptr<TDocument> DocumentWithFonts(const QStringList& aInstalled) {
  auto document = std::make_unique<TDocument>();
  for (const QString& name : aInstalled) document->FontNameList.Add(name);
  document->FontNameList.Sort();
  document->SerifFamilyFont = u"Times New Roman"_s;
  document->SansserifFamilyFont = u"Arial"_s;
  document->CursiveFamilyFont = u"Times New Roman"_s;
  document->FantasyFamilyFont = u"Terminal"_s;
  document->MonospaceFamilyFont = u"Courier New"_s;
  document->ShelldlgFont = u"Microsoft Sans Serif"_s;
  document->Shelldlg2Font = u"Tahoma"_s;
  return document;
}

// The name StrToFontName picks; empty when it answers false.
QString Picked(const TDocument& aDocument, const QString& aFamilies) {
  qint32 index = -1;
  if (!aDocument.StrToFontName(aFamilies, index)) return {};
  return aDocument.FontNameList[index];
}

}  // namespace

TEST(DocumentFonts, FamilyListsPickTheFirstInstalledName) {
  const QStringList dejaVu{u"DejaVu Sans"_s, u"DejaVu Sans Mono"_s, u"DejaVu Serif"_s};
  const struct {
    const char* Name;
    QStringList Installed;
    const char16_t* Families;
    const char16_t* Font;
  } cases[] = {
      {"arial installed", dejaVu + QStringList{u"Arial"_s, u"Times New Roman"_s}, u"Arial, 'Times New Roman', serif",
       u"Arial"},
      {"then times", dejaVu + QStringList{u"Times New Roman"_s}, u"Arial, 'Times New Roman', serif",
       u"Times New Roman"},
      {"then the serif family", dejaVu, u"Arial, 'Times New Roman', serif", u"DejaVu Serif"},
      {"helvetica is the sans-serif family", dejaVu + QStringList{u"Helvetica"_s}, u"Helvetica", u"DejaVu Sans"},
      {"helvetica with arial installed", dejaVu + QStringList{u"Helvetica"_s, u"Arial"_s}, u"helvetica", u"Arial"},
      {"quotes, case and line ends", dejaVu, u" \"COURIER NEW\"\r, MonoSpace ", u"DejaVu Sans Mono"},
      {"dialog fonts", dejaVu, u"MS Shell Dlg 2", u"DejaVu Sans"},
      {"fantasy", dejaVu, u"fantasy", u"DejaVu Sans Mono"},
      {"empty pieces are passed over", dejaVu, u", ,'',sans-serif", u"DejaVu Sans"},
      {"nothing known", dejaVu, u"Nowhere, 'Not There'", u""},
      {"a page's windows face draws in its kind", dejaVu, u"Times New Roman", u"DejaVu Serif"},
      {"courier draws monospace", dejaVu, u"Courier", u"DejaVu Sans Mono"},
      {"courier new, quoted", dejaVu, u"'Courier New'", u"DejaVu Sans Mono"},
      {"consolas and lucida console", dejaVu, u"Consolas, 'Lucida Console'", u"DejaVu Sans Mono"},
      {"verdana and arial draw sans-serif", dejaVu, u"Verdana, Arial", u"DejaVu Sans"},
      {"an installed later name wins over a kind", dejaVu, u"Courier, 'DejaVu Serif'", u"DejaVu Serif"},
      {"a generic later name wins over a kind", dejaVu, u"Courier, sans-serif", u"DejaVu Sans"},
      {"an unknown face has no kind", dejaVu, u"Nowhere, Fancy Script", u""},
      {"empty", dejaVu, u"", u""},
      {"no linux family installed", {u"Quill Box"_s}, u"serif", u""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(Picked(*DocumentWithFonts(row.Installed), QString::fromUtf16(row.Families)), QString::fromUtf16(row.Font));
  }
}

TEST(DocumentFonts, AFailedMatchLeavesTheIndexAlone) {
  const auto document = DocumentWithFonts({u"DejaVu Sans"_s});
  qint32 index = 7;
  EXPECT_FALSE(document->StrToFontName(u"Nowhere"_s, index));
  EXPECT_EQ(index, 7);
  EXPECT_TRUE(document->StrToFontName(u"sans-serif"_s, index));
  EXPECT_EQ(index, 0);
}
