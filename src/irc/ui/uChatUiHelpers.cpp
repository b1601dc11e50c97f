/*
 * Makes the preset controls that the chat sub-tabs are put together from, and looks up their texts
 * and glyphs. Each Make function gives its control to aOwner and places it in aParent, so callers
 * use the returned pointer without deleting it. Nothing is remembered between calls: language,
 * style and icons are read from the program's shared objects each time.
 */
#include "irc/ui/uChatUiHelpers.h"

#include <QTextEdit>
#include <cmath>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

// At 120 dots per inch 23 becomes 28.75 and so 29, and 22 becomes 27.5 and so 28.
int ChatScaled(int aPixels) {
  return static_cast<int>(std::lround(static_cast<double>(aPixels) * GetScreenPixelsPerInch() / 96.0));
}

QString ChatText(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

TPanel* MakeChatBar(TComponent& aOwner, TWinControl* aParent, TAlign aAlign, int aHeight) {
  auto* Bar = TComponent::CreateOwned<TPanel>(aOwner);
  Bar->SetParent(aParent);
  Bar->SetAlign(aAlign);
  // The height is taken as given, so a caller that wants it scaled passes it through ChatScaled
  // first.
  if (aHeight > 0) Bar->SetHeight(aHeight);
  Bar->SetShowCaption(false);
  Bar->SetParentColor(true);
  Bar->SetTabStop(false);
  return Bar;
}

TSpeedButton* MakeChatButton(TComponent& aOwner, TWinControl* aParent) {
  auto* Button = TComponent::CreateOwned<TSpeedButton>(aOwner);
  Button->SetParent(aParent);
  Button->SetBounds(0, ChatScaled(3) - 1, ChatScaled(23), ChatScaled(22));
  Button->SetFlat(true);
  Button->SetShowHint(true);
  return Button;
}

void LoadChatGlyph(TSpeedButton* aButton, int aIcon, TDownloadManager* aManager) {
  if (aButton == nullptr || GlobalImgLibrary == nullptr) return;
  const bool Styled = aManager != nullptr && !ManagerSettings(aManager)->DefaultStyle() && AreStylesEnabled();
  const TColor Background = Styled ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  TBitmap Glyph;
  // If the icon cannot be loaded, the button keeps the glyph it had.
  if (GlobalImgLibrary->LoadImage(aIcon, &Glyph, Background, true, 16, 16)) {
    aButton->SetGlyph(Glyph);
    aButton->SetNumGlyphs(2);
  }
}

void SwallowEnterAndEscape(TObject*, QChar& aKey) {
  // A null character tells the edit that the key has been dealt with.
  if (aKey == QChar(kKeyEnter) || aKey == QChar(kKeyEscape)) aKey = QChar();
}

TEdit* MakeChatInput(TComponent& aOwner, TWinControl* aParent, const std::function<void()>& aSend,
                     const std::function<void()>& aHidePanels) {
  // The longest line the user may type.
  constexpr int kMaxInput = 500;
  auto* Edit = TComponent::CreateOwned<TEdit>(aOwner);
  Edit->SetParent(aParent);
  Edit->SetTabStop(true);
  Edit->SetTabOrder(0);
  Edit->SetMaxLength(kMaxInput);
  Edit->OnKeyPress = SwallowEnterAndEscape;
  // The handler holds its own copy of aSend, so whatever that function refers to must live as long
  // as the edit.
  Edit->OnKeyUp = [aSend](TObject*, int& Key, TShiftState) {
    if (Key == kKeyEnter) aSend();
  };
  Edit->OnEnter = [aHidePanels](TObject*) { aHidePanels(); };
  return Edit;
}

TRichEdit* MakeChatLog(TComponent& aOwner, TWinControl* aParent) {
  auto* Log = TComponent::CreateOwned<TRichEdit>(aOwner);
  Log->SetParent(aParent);
  Log->SetAlign(alClient);
  Log->SetReadOnly(true);
  // Keeps selected text marked while the focus is in another control.
  Log->SetHideSelection(false);
  Log->TextEdit()->setFrameShape(QFrame::NoFrame);
  Log->TextEdit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return Log;
}
