/*
 * Supplies the common look of the web dialogs: form frame, small controls, glyphs, list rows and
 * date texts. WebDialogStyled decides between the visual style and the classic colours, and
 * LoadWebGlyph follows it, while the row painter is told by its caller. To paint a row, a list
 * first asks WebRowSelected, passes the answer to DrawWebRowBackground and then draws its texts
 * with the colours that call returns.
 */
#include "web/common/uWebDialogLook.h"

#include <QLocale>

#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uImgLibrary.h"

#include <algorithm>

#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/uDrawText.h"

bool WebDialogStyled(TDownloadManager* aManager) {
  // The null test stands first because the settings are read through the manager; no manager
  // counts as unstyled.
  return aManager != nullptr && !ManagerSettings(aManager)->DefaultStyle() && AreStylesEnabled();
}

TOkCancelBar SetUpWebEditorForm(TCustomForm& aForm, int aClientWidth, int aClientHeight) {
  aForm.SetBorderStyle(bsSingle);
  aForm.SetBorderIcons(biSystemMenu);
  aForm.SetPosition(poScreenCenter);
  aForm.SetColor(clBtnFace);
  aForm.SetClientWidth(aClientWidth);
  aForm.SetClientHeight(aClientHeight);
  const TOkCancelBar Bar = MakeOkCancelBar(aForm, 41, TPadding{8, 8, 8, 8}, 100);
  // Without a modal result a click does not close the form by itself, so a handler can check the
  // input and keep the editor open.
  Bar.OKBtn->SetModalResult(mrNone);
  Bar.CancelBtn->SetModalResult(mrNone);
  return Bar;
}

TComboBox* MakeWebDropDownList(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop, int aWidth) {
  auto* Combo = TComponent::CreateOwned<TComboBox>(aForm);
  Combo->Font().Assign(DialogFont());
  Combo->SetParent(&aParent);
  Combo->SetStyle(csDropDownList);
  Combo->SetBounds(aLeft, aTop, aWidth, 21);
  return Combo;
}

TSpeedButton* MakeWebToolButton(TComponent& aOwner, TWinControl& aParent, const QString& aHint) {
  auto* Button = TComponent::CreateOwned<TSpeedButton>(aOwner);
  Button->SetParent(&aParent);
  Button->SetWidth(23);
  Button->SetHeight(22);
  Button->SetAlign(alLeft);
  Button->SetFlat(true);
  Button->SetHint(aHint);
  Button->SetShowHint(true);
  return Button;
}

void LoadWebGlyph(TSpeedButton& aButton, int aIcon, TDownloadManager* aManager) {
  if (GlobalImgLibrary == nullptr) return;
  const TColor Background = WebDialogStyled(aManager) ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  TBitmap Glyph;
  // If the icon cannot be loaded, the button keeps the glyph it had. Two glyphs are declared
  // because the bitmap holds the picture and its grey copy side by side.
  if (GlobalImgLibrary->LoadImage(aIcon, &Glyph, Background, true, 16, 16)) {
    aButton.SetGlyph(Glyph);
    aButton.SetNumGlyphs(2);
  }
}

void FitWebRowHeight(TListBoxEx& aList, int aExtra) {
  gfx::SIZE Text{};
  // Text is measured in the font selected into the device context, so the list's font has to be
  // selected first.
  aList.Canvas().Handle()->SelectObject(aList.Font().Handle());
  aList.Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Text);
  // Rows grow but do not shrink: a text height of 16 with an extra of 4 turns a height of 18 into
  // 20 and leaves 24 as it is.
  aList.SetItemHeight(std::max(aList.ItemHeight(), Text.cy + aExtra));
}

bool WebRowSelected(const TListBoxEx& aList, int aIndex, TOwnerDrawState aState) {
  if (aList.HideSelection()) return false;
  return (aState & odSelected) != 0 || aIndex == aList.ItemIndex();
}

TWebRowColors DrawWebRowBackground(TListBoxEx& aList, const TRect& aRect, bool aSelected, bool aUseThemes) {
  TCanvas& Canvas = aList.Canvas();
  TWebRowColors Colors;
  if (aUseThemes) {
    TCustomUxTheme::DrawListBoxItemBkg(aRect, aRect, Canvas.Handle(), false, aSelected);
    // Both text colours come from the style here. The classic path below keeps the defaults of
    // TWebRowColors for an unselected row and uses the highlight text colour for both when
    // selected.
    Colors.Text = StyleServices()->GetStyleFontColor(aSelected ? TStyleFont::sfListItemTextSelected
                                                               : TStyleFont::sfListItemTextNormal);
    Colors.Secondary = StyleServices()->GetStyleFontColor(TStyleFont::sfListItemTextDisabled);
    return Colors;
  }
  Canvas.Brush().Style = bsSolid;
  Canvas.Brush().Color = aSelected ? clHighlight : aList.Color();
  Canvas.FillRect(aRect);
  if (aSelected) Colors.Text = Colors.Secondary = clHighlightText;
  return Colors;
}

void DrawWebRowText(TListBoxEx& aList, const QString& aText, const TRect& aRect, TColor aColor, gfx::UINT aAlign,
                    bool aBold) {
  TCanvas& Canvas = aList.Canvas();
  Canvas.Font().Assign(aList.Font());
  Canvas.Font().SetStyle(aBold ? TFontStyles(fsBold) : TFontStyles(0));
  Canvas.Font().SetColor(aColor);
  // A clear brush keeps the text from painting over the background drawn before it.
  Canvas.Brush().Style = bsClear;
  gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_VCENTER | aAlign;
  DrawTextTransparent(Canvas.Handle(), aText, aRect, Format);
}

QString LocalDateText(double aUTCDateTime) {
  // The conversion to local time comes before the date is taken: 23:30 UTC on the 5th is the 6th
  // for a user two hours ahead.
  return QLocale().toString(QDateTimeFromUTCDateTime(aUTCDateTime).toLocalTime().date(), QLocale::ShortFormat);
}

QString LocalDateTimeText(double aUTCDateTime) {
  return QLocale().toString(QDateTimeFromUTCDateTime(aUTCDateTime).toLocalTime(), QLocale::ShortFormat);
}
