/*
 * Paints a contact list that stores no row data: each paint, hint or text request sends the row
 * index through AskRow to OnListDataGet, and the photo it returns is freed after use. The two
 * header sections set the layout, photo in section 0 and name over address in section 1, so
 * painting reads their edges again for every row. Without a handler or either section, a row shows
 * only its background.
 */
#include "contacts/ui/uContactEnumerator.h"

#include <algorithm>
#include <exception>

#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uFontStyles.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"
#include "ui/uDrawBitmaps.h"

namespace {

constexpr int kPhotoWidth = 50;  // at 96 dpi

// Translation slots of the captions.
constexpr int kNameSlot = 104;
constexpr int kEmailSlot = 108;
constexpr int kPhotoSlot = 109;

// DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX draws an ampersand in a name as
// it stands instead of underlining the next letter.
constexpr gfx::UINT kLineFormat = gfx::DT_LEFT | gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;

QString Caption(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TContactEnumerator::TContactEnumerator(TComponent* AOwner) : TCommonEnumerator(AOwner) {}

TContactEnumerator::~TContactEnumerator() {
  // The list's painting asks the owner: the children go first.
  DestroyComponents();
}

// The name section takes what the photo leaves: at 96 dpi a header of 400 gives 50 and 350, and
// one narrower than the photo gives 0, not a negative width. The order matters, since the other
// methods find the sections by index.
void TContactEnumerator::CreateColumns() {
  const int PhotoWidth = ScaleToScreen(kPhotoWidth);
  THeaderSection* Photo = Header()->AddSection(QString(), PhotoWidth);
  Photo->SetAllowClick(false);
  Photo->SetAlignment(taCenter);
  Photo->SetStyle(hsOwnerDraw);
  THeaderSection* Name = Header()->AddSection(QString(), std::max(0, Header()->Width() - PhotoWidth));
  Name->SetAllowClick(false);
  Name->SetStyle(hsOwnerDraw);
  SetCaptions();
}

void TContactEnumerator::UpdateTranslation() { SetCaptions(); }

void TContactEnumerator::SetCaptions() {
  if (Header() == nullptr || Header()->SectionCount() < 2) return;
  Header()->Section(0)->SetText(Caption(kPhotoSlot));
  Header()->Section(1)->SetText(Caption(kNameSlot) + QStringLiteral(" / ") + Caption(kEmailSlot));
}

// Lightens each channel on its own, with integer division and a cap at 255: 0 becomes 178, 100
// becomes 100 - 70 + 178 = 208, and 255 would give 258 and stays 255. No channel falls below 178,
// so the line stays pale even for black text.
TColor TContactEnumerator::SeparatorColor(TColor aSecondaryTextColor) {
  const TColor RGB = ColorToRGB(aSecondaryTextColor);
  const auto Lighter = [](int c) { return std::min(255, c - 7 * (c / 10) + 178); };
  return static_cast<TColor>(Lighter(RGB & 0xFF) | (Lighter((RGB >> 8) & 0xFF) << 8) |
                             (Lighter((RGB >> 16) & 0xFF) << 16));
}

bool TContactEnumerator::AskRow(int aIndex, QString& aName, QString& aAddress, std::unique_ptr<TBitmap>& aBitmap,
                                bool& aHasBitmap) {
  // Cleared before asking, so a handler that says nothing about a photo leaves none from an
  // earlier call.
  aBitmap.reset();
  aHasBitmap = false;
  if (!OnListDataGet) return false;
  OnListDataGet(aIndex, aName, aAddress, aBitmap, aHasBitmap);
  return true;
}

void TContactEnumerator::HeaderSectionResize(THeaderControl*, THeaderSection*) {
  if (Header() == nullptr || Header()->SectionCount() < 2) return;
  // The photo section absorbs the change so that both sections fill the header: 300 wide with a
  // name section of 240 leaves 60.
  Header()->Section(0)->SetWidth(std::max(0, Header()->Width() - Header()->Section(1)->Width()));
  InvalidateList();
}

void TContactEnumerator::HeaderDrawSection(THeaderControl*, THeaderSection* Section, const TRect& Rect,
                                           bool Pressed) {
  if (Section == nullptr) return;
  DrawHeaderSection(Rect, 0, Pressed);
  DrawHeaderSectionText(Section, Rect, false, Section->Index() == 1);
}

void TContactEnumerator::DrawListItem(int Index, const TRect& Rect, TOwnerDrawState State, unsigned) {
  TListBoxEx* Box = List();
  if (Box == nullptr) return;
  // With multiple selection ItemIndex does not tell which rows are selected, so the row itself is
  // asked.
  const bool Selected = (State & odSelected) != 0 || (Box->MultiSelect() ? Box->Selected(Index) : Box->ItemIndex() == Index);
  TColor TextColor = clNone;
  TColor SecondaryTextColor = clNone;
  DrawItemBkg(Rect, Selected, TextColor, SecondaryTextColor);
  if (!OnListDataGet || Header() == nullptr || Header()->SectionCount() < 2 || Index < 0 || Index >= ListCount())
    return;

  QString Name, Address;
  std::unique_ptr<TBitmap> Photo;
  bool HasPhoto = false;
  if (!AskRow(Index, Name, Address, Photo, HasPhoto)) return;

  gfx::HDC DC = Box->Canvas().Handle();
  const THeaderSection* S0 = Header()->Section(0);
  const THeaderSection* S1 = Header()->Section(1);
  const int P = ScaleToScreen(1);
  // At 96 dpi a row 40 high gives H = 38: the name spans 1 to 20, the address 19 to 38, and the
  // separator lies at 39.
  const int H = Rect.Bottom - Rect.Top - ScaleToScreen(3) + 1;

  const TRect PhotoBox{S0->Left() + P, Rect.Top + P, S0->Right() - P, Rect.Top + P + H};
  // The flag and the pointer must both be set for the row's own photo; otherwise the shared item
  // bitmap stands in.
  TBitmap* Picture = HasPhoto && Photo ? Photo.get() : ItemBitmap();
  if (Picture != nullptr && !Picture->Empty()) DrawBitmapAspectFit(Picture, DC, PhotoBox, true);

  const int Left = S1->Left() + P;
  const int Right = std::min(S1->Right(), Rect.Right) - P;
  DC->SetBkMode(gfx::TRANSPARENT);
  TFont Font = Box->Font();
  Font.SetStyle(TFontStyles(fsBold));
  DC->SelectObject(Font.Handle());
  DC->SetTextColor(ColorToRGB(TextColor));
  TRect NameLine{Left, Rect.Top + P, Right, Rect.Top + P + H / 2};
  DC->DrawTextW(Name, NameLine, kLineFormat);

  Font.SetStyle(TFontStyles(0));
  DC->SelectObject(Font.Handle());
  DC->SetTextColor(ColorToRGB(SecondaryTextColor));
  TRect AddressLine{Left, Rect.Top + H / 2, Right, Rect.Top + H / 2 + H / 2};
  DC->DrawTextW(Address, AddressLine, kLineFormat);

  // Saving the state here lets RestoreDC drop both the clip and the pen, so neither reaches the
  // next row.
  const int SaveLevel = DC->SaveDC();
  DC->IntersectClipRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
  DC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, SeparatorColor(SecondaryTextColor)));
  DC->MoveToEx(Rect.Left, Rect.Bottom - 1);
  DC->LineTo(Rect.Right, Rect.Bottom - 1);
  DC->RestoreDC(SaveLevel);
}

bool TContactEnumerator::GetItemHint(int& aIndex, QString& aHint, int X, int Y) {
  if (List() == nullptr || !OnListDataGet) return false;
  const int Index = List()->ItemAtPos(TPoint{X, Y});
  // The hint for this row was already given, so the handler is not asked again while the mouse
  // stays on it.
  if (Index == FOldIndex) return false;
  QString Name, Address;
  std::unique_ptr<TBitmap> Photo;
  bool HasPhoto = false;
  if (!AskRow(Index, Name, Address, Photo, HasPhoto)) return false;
  aIndex = Index;
  aHint.clear();
  if (!Name.isEmpty() || !Address.isEmpty())
    aHint = Caption(kNameSlot) + QStringLiteral(" : ") + Name + QStringLiteral("\r\n") + Caption(kEmailSlot) +
            QStringLiteral(" : ") + Address;
  return true;
}

void TContactEnumerator::ListData(TWinControl*, int Index, QString& Data) {
  QString Address;
  std::unique_ptr<TBitmap> Photo;
  bool HasPhoto = false;
  if (!AskRow(Index, Data, Address, Photo, HasPhoto)) Data.clear();
}
