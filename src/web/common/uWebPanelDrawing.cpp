// The rows of the web panel's four virtual drop-down lists: autocomplete (name
// and address on two lines, with the favicon), global and per-tab history
// (address, title, date) and page feeds, each over its state's background with
// a light separator along its last pixel row.
#include <algorithm>
#include <memory>

#include "foundation/uDisplayedURI.h"
#include "html/document/uImageResourceElement.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawSupport.h"
#include "web/common/uButtonBar.h"
#include "web/common/uWebPanel.h"

namespace {

constexpr int kSlotSubscribe = 117;
constexpr int kDateColumn = 150;
constexpr int kFavIconSize = 16;
constexpr int kFavIconMargin = 4;
// DT_NOPREFIX keeps an ampersand in an address or title as a plain character; without it GDI would
// drop it and underline the next letter. DT_VCENTER takes effect only together with DT_SINGLELINE.
constexpr gfx::UINT kTextFormat = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;

// Draws with whatever font, colour and background mode the caller has set on the DC. An empty text
// or a cell with no width draws nothing, so callers may pass missing names and collapsed columns.
void DrawCell(gfx::HDC aDC, const QString& aText, int aLeft, int aTop, int aRight, int aBottom) {
  if (aText.isEmpty() || aRight <= aLeft) return;
  TRect Cell{aLeft, aTop, aRight, aBottom};
  aDC->DrawTextW(aText, Cell, kTextFormat | gfx::DT_END_ELLIPSIS);
}

}  // namespace

// Moves each channel towards white with integer arithmetic: 128 gives 128 - 84 + 178 = 222, and 0
// gives 178. No channel falls below 178, so only the upper end needs a clamp: 255 would give 258.
// Red sits in the low byte, as in a COLORREF.
TColor LightenedSeparatorColour(TColor aBase) {
  const auto Lighten = [](int c) { return std::min(255, c - (c / 10) * 7 + 178); };
  const int Value = static_cast<int>(ColorToRGB(aBase));
  const int R = Lighten(Value & 0xFF);
  const int G = Lighten((Value >> 8) & 0xFF);
  const int B = Lighten((Value >> 16) & 0xFF);
  return static_cast<TColor>(R | (G << 8) | (B << 16));
}

// Counts aRow.Right as part of the row. With a row from 0 to 599 and a date column of 150 pixels,
// Half is 225; with aGaps the address spans 2 to 223, the title 227 to 449 and the date 450 to
// 599. Below three columns Date is left unset, and DrawDropDownRow then draws no date.
TWebHistoryColumns HistoryRowColumns(const TRect& aRow, int aColCount, bool aGaps) {
  const int Width = aRow.Right - aRow.Left + 1;
  const int Date = ScaleToScreen(kDateColumn);
  TWebHistoryColumns Columns;
  if (aColCount < 3) {
    // No date: address and title share the row.
    const int Half = Width / 2;
    Columns.Address = TRect{aRow.Left + 2, aRow.Top, aRow.Left + Half - 2, aRow.Bottom};
    Columns.Title = TRect{aRow.Left + Half + 2, aRow.Top, aRow.Right, aRow.Bottom};
    return Columns;
  }
  const int Half = (Width - Date) / 2;
  const int Gap = aGaps ? 2 : 1;
  Columns.Address = TRect{aRow.Left + 2, aRow.Top, aRow.Left + Half - Gap, aRow.Bottom};
  Columns.Title = TRect{aRow.Left + Half + Gap, aRow.Top, aRow.Right - Date, aRow.Bottom};
  Columns.Date = TRect{aRow.Right - Date + 1, aRow.Top, aRow.Right, aRow.Bottom};
  return Columns;
}

// Paints in a fixed order: background, text, separator. A row whose data can't be fetched leaves
// the switch early and still gets its background and line.
void TWebPanel::DrawDropDownRow(TWebDropDown aList, int aIndex, const TRect& aRect) {
  TListBoxEx* List = DropDownList(aList);
  if (List == nullptr || FButtonBar == nullptr) return;
  TCanvas& Canvas = List->Canvas();
  TCanvasLock Lock(Canvas);
  gfx::HDC DC = Canvas.Handle();
  const bool Selected = List->ItemIndex() == aIndex;
  TColor TextColor = clMenuText;
  TColor SeparatorBase = clGrayText;
  if (UseThemes()) {
    IStyleServices& Style = *StyleServices();
    TextColor =
        Style.GetStyleFontColor(Selected ? TStyleFont::sfListItemTextSelected : TStyleFont::sfListItemTextNormal);
    SeparatorBase = Style.GetStyleFontColor(TStyleFont::sfListItemTextDisabled);
    // The themed background is given a rectangle one pixel short on the right and bottom; the
    // separator is drawn later at aRect.Bottom - 1.
    const TRect Inner{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1};
    TCustomUxTheme::DrawListBoxItemBkg(Inner, Inner, DC, false, Selected);
  } else if (Selected) {
    TextColor = clHighlightText;
    SeparatorBase = clHighlightText;
    FillHighlightRect(aRect, aRect, DC, false);
  } else {
    Canvas.FillRect(aRect);
  }
  // Without transparent mode the text would paint its own background box over the selection or
  // theme.
  DC->SetBkMode(gfx::TRANSPARENT);
  DC->SetTextColor(ColorToRGB(TextColor));
  TFont Font = List->Font();
  DC->SelectObject(Font.Handle());
  switch (aList) {
    case TWebDropDown::AutoComplete: {
      QString Name, URI;
      std::unique_ptr<TImageResourceElement> Icon;
      // Row 0 shows the bar's own address, so list row n maps to array item n - 1. Name and Icon
      // stay empty there, which leaves the upper line blank.
      if (aIndex == 0) {
        URI = FButtonBar->URI();
      } else if (!FButtonBar->GetAutoCompleteArrayItem(aIndex - 1, Name, URI, Icon)) {
        break;
      }
      const int Middle = aRect.Top + (aRect.Bottom - aRect.Top) / 2;
      const int Size = ScaleToScreen(kFavIconSize);
      const int Margin = ScaleToScreen(kFavIconMargin);
      if (Icon && Icon->Width() > 0) {
        const int Top = aRect.Top + (aRect.Bottom - aRect.Top - Size) / 2;
        Icon->FitImageOnRect(DC, TRect{aRect.Left + Margin, Top, aRect.Left + Margin + Size, Top + Size});
      }
      // The text starts at the same place with or without an icon, so the rows line up: 16 + 2 * 4
      // = 24 pixels in when unscaled.
      const int Left = aRect.Left + Size + 2 * Margin;
      Font.SetStyle(TFontStyles(fsBold));
      // The DC keeps the font handle it was last given, so each style change has to be followed by
      // a new SelectObject.
      DC->SelectObject(Font.Handle());
      DrawCell(DC, Name, Left, aRect.Top, aRect.Right, Middle);
      Font.SetStyle(TFontStyles(0));
      DC->SelectObject(Font.Handle());
      DrawCell(DC, aIndex == 0 ? URI : DisplayedAddress(URI), Left, Middle, aRect.Right, aRect.Bottom);
      break;
    }
    case TWebDropDown::GlobalHistory:
    case TWebDropDown::LocalHistory: {
      QString URI, Title, Date;
      const bool Global = aList == TWebDropDown::GlobalHistory;
      const bool Found = Global ? FButtonBar->GetGlobalHistoryArrayItem(aIndex, URI, Title, Date)
                                : FButtonBar->GetLocalHistoryArrayItem(aIndex, URI, Title, Date);
      if (!Found) break;
      // The global list asks for three columns with the narrow gap; the per-tab list follows
      // FLocalHistoryColCount and takes the wide one.
      const TWebHistoryColumns Columns = HistoryRowColumns(aRect, Global ? 3 : FLocalHistoryColCount, !Global);
      DrawCell(DC, DisplayedAddress(URI), Columns.Address.Left, aRect.Top, Columns.Address.Right, aRect.Bottom);
      DrawCell(DC, Title, Columns.Title.Left, aRect.Top, Columns.Title.Right, aRect.Bottom);
      if (Columns.Date.Right > Columns.Date.Left)
        DrawCell(DC, Date, Columns.Date.Left, aRect.Top, Columns.Date.Right, aRect.Bottom);
      break;
    }
    case TWebDropDown::FeedInfo: {
      QString URI, Title;
      GetFeedInfo(aIndex, URI, Title);
      DrawCell(DC, Tr(kSlotSubscribe) + QStringLiteral(" : ") + Title, aRect.Left + 2, aRect.Top, aRect.Right,
               aRect.Bottom);
      break;
    }
    // WireDropDownLists doesn't attach this drawing to these two lists; the cases complete the
    // switch.
    case TWebDropDown::Suggestions:
    case TWebDropDown::AutoFill:
      break;
  }
  const TSelection<gfx::HPEN> Pen(
      DC, gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(LightenedSeparatorColour(SeparatorBase))));
  DC->MoveToEx(aRect.Left, aRect.Bottom - 1);
  // LineTo leaves out its end point, so the line stops at aRect.Right - 1.
  DC->LineTo(aRect.Right, aRect.Bottom - 1);
}
