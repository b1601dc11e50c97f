#include <gtest/gtest.h>

#include "TestDialogService.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFastStringList.h"
#include "foundation/uUserLocale.h"
#include "platform/win/HostVersion.h"

namespace {

class DisplayMetrics : public ::testing::Test {
 protected:
  void TearDown() override { win::ResetHostVersion(); }
  TInstalledDialogService Service;
};

QStringList Strings(const TFastStringList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.Count(); ++I) Result << aList[I];
  return Result;
}

}  // namespace

TEST(PaperSize, TableEntriesAndOutOfRangeIndexes) {
  const struct {
    int Index, Width, Height;
  } Rows[] = {
      {1, 841, 1189}, {5, 210, 297},   {11, 26, 37},    {12, 216, 279}, {15, 432, 279}, {16, 127, 203},
      {19, 216, 330}, {20, 1000, 1414}, {30, 31, 44},   {31, 917, 1297}, {41, 28, 40},  {0, 0, 0},
      {42, 0, 0},     {-1, 0, 0},
  };
  for (const auto& R : Rows) {
    int Width = -7, Height = -7;
    GetPaperSize(R.Index, Width, Height);
    EXPECT_EQ(Width, R.Width) << R.Index;
    EXPECT_EQ(Height, R.Height) << R.Index;
  }
}

TEST_F(DisplayMetrics, StylesNeedVistaAndTheClassLibrary) {
  Service->Styles = true;
  EXPECT_TRUE(AreStylesEnabled());
  win::THostVersion XP;
  XP.MajorVersion = 5;
  XP.MinorVersion = 1;
  win::SetHostVersion(XP);
  EXPECT_FALSE(AreStylesEnabled());
  win::ResetHostVersion();
  Service->Styles = false;
  EXPECT_FALSE(AreStylesEnabled());
}

TEST_F(DisplayMetrics, TheSystemStyleIsActiveUnlessAnotherNamedStyleIs) {
  const struct {
    bool Styles;
    const char* Name;
    bool Active;
  } Rows[] = {
      {false, "Carbon", true}, {true, "Windows", true}, {true, "WINDOWS", true}, {true, "Carbon", false},
      {true, "Windows10", false},
  };
  for (const auto& R : Rows) {
    Service->Styles = R.Styles;
    Service->StyleName = QString::fromLatin1(R.Name);
    EXPECT_EQ(IsSystemStyleActive(), R.Active) << R.Styles << " " << R.Name;
  }
}

TEST_F(DisplayMetrics, PixelsPerInchComeFromTheServiceAlone) {
  Service->PixelsPerInch = 144;
  EXPECT_EQ(GetScreenPixelsPerInch(), 144);
  Service->PixelsPerInch = 0;
  EXPECT_EQ(GetScreenPixelsPerInch(), 0) << "a screen that cannot be asked";
  SetDialogService(nullptr);
  EXPECT_EQ(GetScreenPixelsPerInch(), 96);
}

TEST_F(DisplayMetrics, FontNamesOncePerFamilyThenSorted) {
  const QString SavedLocale = UserLocaleName();
  ASSERT_TRUE(SetUserLocaleName(QStringLiteral("en-US")));
  const QString Long = QStringLiteral("An Extraordinarily Long Family Name Indeed");
  // A family comes once for every character set it covers, one report after another.
  Service->FontFaces = QStringList{
      QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("dejavu sans"),
      QStringLiteral("Zapf"),        QStringLiteral("Arial"),       QStringLiteral("ARIAL"),
      Long,                          Long,                          QStringLiteral("Émigré"),
  };
  TFastStringList List;
  FillFontNameList(List);
  EXPECT_EQ(Strings(List), (QStringList{Long.left(31), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                                        QStringLiteral("Émigré"), QStringLiteral("Zapf")}));
  EXPECT_TRUE(List.Sorted());
  for (int I = 1; I < List.Count(); ++I) EXPECT_LT(CompareTextUserLocale(List[I - 1], List[I]), 0);

  TFastStringList Earlier;
  Earlier.Add(QStringLiteral("Zzz Kept"));
  Earlier.Add(QStringLiteral("Courier"));
  Service->FontFaces = QStringList{QStringLiteral("Courier"), QStringLiteral("Bitstream")};
  FillFontNameList(Earlier);
  EXPECT_EQ(Strings(Earlier), (QStringList{QStringLiteral("Bitstream"), QStringLiteral("Courier"),
                                           QStringLiteral("Zzz Kept")}))
      << "a face equal to the last entry is not added again; earlier entries are sorted too";
  SetUserLocaleName(SavedLocale);
}

TEST_F(DisplayMetrics, FontNamesUntouchedWhenTheScreenCannotBeAsked) {
  TFastStringList List;
  List.Add(QStringLiteral("b"));
  List.Add(QStringLiteral("a"));
  Service->FontFaces.reset();
  FillFontNameList(List);
  EXPECT_EQ(Strings(List), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
  EXPECT_FALSE(List.Sorted());
  SetDialogService(nullptr);
  FillFontNameList(List);
  EXPECT_EQ(List.Count(), 2);
}

TEST_F(DisplayMetrics, MouseCursorPosition) {
  Service->Cursor = TPoint{640, -20};
  TPoint Point{1, 1};
  EXPECT_TRUE(GetMouseCursorPos(Point));
  EXPECT_EQ(Point, (TPoint{640, -20}));
  Service->Cursor.reset();
  EXPECT_FALSE(GetMouseCursorPos(Point));
  EXPECT_EQ(Point, (TPoint{0, 0}));
  SetDialogService(nullptr);
  Point = TPoint{5, 5};
  EXPECT_FALSE(GetMouseCursorPos(Point));
  EXPECT_EQ(Point, (TPoint{0, 0}));
}

TEST_F(DisplayMetrics, ScrollBarSizeFallsBackFromStyleToThemeToSystem) {
  Service->Metrics = {{SM_CXHSCROLL, 17}, {SM_CYHSCROLL, 18}, {SM_CXVSCROLL, 19}};
  const struct {
    const char* Name;
    bool Styles;
    bool Thumbs;
    bool ThemedSizes;
    TSize Expected;
  } Rows[] = {
      {"classic drawing: the system metrics", false, true, true, {17, 18}},
      {"styled: the thumbs' sizes", true, true, true, {11, 12}},
      {"styled without thumbs: the theme's sizes", true, false, true, {21, 22}},
      {"styled without either: the system metrics", true, false, false, {19, 18}},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Service->Styles = R.Styles;
    Service->ElementSizes.clear();
    if (R.Thumbs) {
      Service->ElementSizes[TThemedElement::tsThumbBtnVertNormal] = {11, 99};
      Service->ElementSizes[TThemedElement::tsThumbBtnHorzNormal] = {99, 12};
    }
    Service->ThemedSizes.clear();
    if (R.ThemedSizes) Service->ThemedSizes = {{SM_CXVSCROLL, 21}, {SM_CYHSCROLL, 22}};
    TSize Size;
    GetScrollBarSize(Size);
    EXPECT_EQ(Size, R.Expected);
  }
  SetDialogService(nullptr);
  TSize Size{5, 5};
  GetScrollBarSize(Size);
  EXPECT_EQ(Size, (TSize{0, 0}));
}

TEST_F(DisplayMetrics, CheckAndRadioSizesFromTheButtonThemeOrTheMenuCheck) {
  Service->Metrics = {{SM_CXMENUCHECK, 15}, {SM_CYMENUCHECK, 16}};
  Service->PartSizes = {{BP_CHECKBOX, {13, 13}}, {BP_RADIOBUTTON, {12, 12}}};
  const struct {
    const char* Name;
    bool Styles;
    bool Elements;
    bool Parts;
    TSize CheckBox;
    TSize RadioButton;
  } Rows[] = {
      {"styled", true, true, true, {13, 13}, {12, 12}},
      {"classic drawing", false, true, true, {15, 16}, {15, 16}},
      {"the style does not know the elements", true, false, true, {15, 16}, {15, 16}},
      {"the button theme cannot tell", true, true, false, {15, 16}, {15, 16}},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Service->Styles = R.Styles;
    Service->ElementSizes.clear();
    if (R.Elements) {
      Service->ElementSizes[TThemedElement::tbCheckBoxUncheckedNormal] = {1, 1};
      Service->ElementSizes[TThemedElement::tbRadioButtonUncheckedNormal] = {1, 1};
    }
    if (!R.Parts) Service->PartSizes.clear();
    TSize CheckBox, RadioButton;
    GetCheckBoxSize(CheckBox);
    GetRadioButtonSize(RadioButton);
    EXPECT_EQ(CheckBox, R.CheckBox);
    EXPECT_EQ(RadioButton, R.RadioButton);
  }
}
