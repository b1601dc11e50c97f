#include "foundation/uDisplayMetrics.h"

#include <iterator>

#include "foundation/uFastStringList.h"
#include "foundation/uUserLocale.h"

namespace {

// Face names of the system's font enumeration hold 31 characters and a zero.
constexpr int kMaxFaceNameLength = 31;

struct TPaperSize {
  int Width;
  int Height;
};

// Indexes 1 to 41 of the stored page-size setting, in millimetres.
constexpr TPaperSize kPaperSizes[] = {
    {841, 1189}, {594, 841},  {420, 594},  {297, 420},  {210, 297},  {148, 210}, {105, 148},  // A0-A6
    {74, 105},   {52, 74},    {37, 52},    {26, 37},                                          // A7-A10
    {216, 279},  {216, 356},  {279, 432},  {432, 279},                                        // Letter-Ledger
    {127, 203},  {140, 216},  {203, 267},  {216, 330},                                        // Junior Legal-Gov. Legal
    {1000, 1414}, {707, 1000}, {500, 707}, {353, 500}, {250, 353}, {176, 250},                // B0-B5
    {125, 176},  {88, 125},   {62, 88},    {44, 62},    {31, 44},                             // B6-B10
    {917, 1297}, {648, 917},  {458, 648},  {324, 458},  {229, 324},  {162, 229},             // C0-C5
    {114, 162},  {81, 114},   {57, 81},    {40, 57},    {28, 40},                             // C6-C10
};
static_assert(std::size(kPaperSizes) == 41);

int SystemMetric(IDialogService* aService, int aIndex) { return aService ? aService->SystemMetric(aIndex) : 0; }

// A themed button's size: the button theme's part size when the style knows the
// element, else the size of the menu check mark.
void ThemedButtonSize(TThemedElement aElement, int aPart, TSize& aSize) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (Service && AreStylesEnabled()) {
    TSize ElementSize;
    TSize PartSize;
    if (Service->ThemedElementSize(aElement, ElementSize) && Service->ThemedPartSize(aPart, PartSize)) {
      aSize = PartSize;
      return;
    }
  }
  aSize.cx = SystemMetric(Service.get(), SM_CXMENUCHECK);
  aSize.cy = SystemMetric(Service.get(), SM_CYMENUCHECK);
}

}  // namespace

bool AreStylesEnabled() { return win::IsAppThemed(); }

bool IsSystemStyleActive() {
  if (!AreStylesEnabled()) return true;
  const std::shared_ptr<IDialogService> Service = DialogService();
  return !Service || Service->ActiveStyleName().compare(QStringLiteral("Windows"), Qt::CaseInsensitive) == 0;
}

int GetScreenPixelsPerInch() { return win::ScreenLogPixelsY(); }

void FillFontNameList(TFastStringList& aList) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  QStringList Faces;
  if (!Service || !Service->EnumerateFontFaces(Faces)) return;
  for (const QString& Face : Faces) {
    const QString Name = Face.left(kMaxFaceNameLength);
    // A family comes once per character set it covers, one report after another.
    if (aList.Count() == 0 || CompareTextUserLocale(aList[aList.Count() - 1], Name) != 0) aList.Add(Name);
  }
  aList.Sort();
}

bool GetMouseCursorPos(TPoint& aPoint) {
  aPoint = TPoint{};
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return false;
  TPoint Position;
  if (!Service->CursorPos(Position)) return false;
  aPoint = Position;
  return true;
}

void GetScrollBarSize(TSize& aSize) { aSize = win::ScrollBarSize(); }

void GetCheckBoxSize(TSize& aSize) { ThemedButtonSize(TThemedElement::tbCheckBoxUncheckedNormal, BP_CHECKBOX, aSize); }

void GetRadioButtonSize(TSize& aSize) {
  ThemedButtonSize(TThemedElement::tbRadioButtonUncheckedNormal, BP_RADIOBUTTON, aSize);
}

void GetPaperSize(int aIndex, int& aWidth, int& aHeight) {
  if (aIndex < 1 || aIndex > static_cast<int>(std::size(kPaperSizes))) {
    aWidth = 0;
    aHeight = 0;
    return;
  }
  aWidth = kPaperSizes[aIndex - 1].Width;
  aHeight = kPaperSizes[aIndex - 1].Height;
}
