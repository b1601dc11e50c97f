#pragma once
// The red in-page warning bar of the web tabs and their popups, shown over a
// page that is on a phishing list: a bold white title with a warning icon, two
// lines of message, up to three links, a footer link, and an ignore and a close
// button. The owner fills the texts and handles the clicks; the bar lays out,
// colours and forwards, always with itself as the sender.
#include <QString>

#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uPanelEx.h"

class TWarningPanel : public TPanelEx {
 public:
  explicit TWarningPanel(TComponent* AOwner);

  // Called once by the owner after making and placing the bar.
  void AfterCreation();
  // Gives the close button the focus when it can take it.
  void SetFocusedComponent();

  bool TryUseThemes() const { return FTryUseThemes; }
  void SetTryUseThemes(bool aValue) { FTryUseThemes = aValue; }

  // Each text is the caption of one child; before AfterCreation reads give an
  // empty text and writes do nothing.
  QString Title() const;
  void SetTitle(const QString& aValue);
  QString MessageText1() const;
  void SetMessageText1(const QString& aValue);
  QString MessageText2() const;
  void SetMessageText2(const QString& aValue);
  QString LinkText1() const;
  void SetLinkText1(const QString& aValue);
  QString LinkText2() const;
  void SetLinkText2(const QString& aValue);
  QString LinkText3() const;
  void SetLinkText3(const QString& aValue);
  QString Footer() const;
  void SetFooter(const QString& aValue);
  QString IgnoreText() const;
  void SetIgnoreText(const QString& aValue);
  QString CloseText() const;
  void SetCloseText(const QString& aValue);

  // The warning icon's picture; nullptr before the icon exists.
  TBitmap* ImageBitmap() const;
  // The icon takes the bitmap's size and a copy of it; nullptr does nothing.
  void SetImageBitmap(TBitmap* aValue);

  TNotifyEvent OnLink1Click, OnLink2Click, OnLink3Click, OnIgnoreClick, OnCloseClick, OnFooterClick;

  // The children, nullptr before AfterCreation (for layout checks).
  TPanel* TitlePanel() const { return FWarningTitlePnl; }
  TPanel* MessagePanel() const { return FWarningMsgPnl; }
  TPanel* ButtonPanel() const { return FWarningBtnPnl; }
  TImage* WarningImage() const { return FWarningImg; }
  TButton* CloseButton() const { return FWarningCloseBtn; }
  TButton* IgnoreButton() const { return FWarningIgnoreBtn; }
  TLabel* MessageLabel1() const { return FWarningMsg1Lbl; }
  TLabel* MessageLabel2() const { return FWarningMsg2Lbl; }
  TLabel* LinkLabel(int aTag) const;

 protected:
  virtual void CreateControls();
  // Loads the warning icon over the background it will stand on.
  virtual void UpdateColors();

 private:
  TPanel* MakePanel(TAlign aAlign, int aHeight, bool aShowCaption);
  TLabel* MakeLabel(int aLeft, int aTop, int aWidth, int aHeight, TFontStyles aStyle);
  TLabel* MakeLink(int aLeft, int aTop, int aWidth, int aHeight, int aTag);
  void ButtonPanelResize();
  void LinkClick(TObject* aSender);

  bool FTryUseThemes = true;
  TPanel* FWarningTitlePnl = nullptr;
  TPanel* FWarningMsgPnl = nullptr;
  TPanel* FWarningBtnPnl = nullptr;
  TImage* FWarningImg = nullptr;
  TButton* FWarningCloseBtn = nullptr;
  TButton* FWarningIgnoreBtn = nullptr;
  TLabel* FWarningMsg1Lbl = nullptr;
  TLabel* FWarningMsg2Lbl = nullptr;
  TLabel* FWarningLink1Lbl = nullptr;
  TLabel* FWarningLink2Lbl = nullptr;
  TLabel* FWarningLink3Lbl = nullptr;
  TLabel* FWarningFtrLbl = nullptr;
};
