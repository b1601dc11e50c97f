#pragma once
// The About box: the product's name and version, the makers' notice, a link to
// the product's web page and a scrollable list of the outside projects whose
// software and icons the program uses, each with a link to its home page and
// one to its licence. A click on a link closes the box and tells the caller
// which page to open (its number, the link's Tag); OK and the system menu
// close it with none. Opened through TAboutFrmViewer.
#include <QString>
#include <vector>

#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TAboutFrmViewer;
class TScrollBox;

class TAboutFrm : public TChildFormEx {
 public:
  explicit TAboutFrm(TComponent* AOwner);
  ~TAboutFrm() override;

  TAboutFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TAboutFrmViewer* aViewer) { FViewer = aViewer; }
  // The logo over the background of the look in use.
  void AfterCreation() override;

  // The controls, as the form's description names them.
  TImage* LogoImg = nullptr;
  TButton* OkBtn = nullptr;
  TLabel* AppNameLbl = nullptr;
  TLabel* CopyrightLbl = nullptr;
  TLabel* WebPageLbl = nullptr;
  TScrollBox* ThirdPartySBx = nullptr;
  TLabel* ThanksLbl = nullptr;
  TLabel* TranslatorLbl = nullptr;
  TLabel* ThirdPartyLbl = nullptr;
  // Every link (name, licence and "Details"), top to bottom.
  const std::vector<TLabel*>& Links() const { return FLinks; }
  // The link whose Tag is aTag; nullptr when none.
  TLabel* LinkByTag(int aTag) const;

  // A click on a link: its page for the caller, then the box closes.
  void LinkClick(TObject* aSender);

 private:
  void FormShow(TObject* aSender);
  void FormClose(TObject* aSender, TCloseAction& aAction);
  TLabel* AddLink(TWinControl& aParent, const QString& aCaption, int aTag, int X, int Y);
  TLabel* AddLabel(TWinControl& aParent, const QString& aCaption, int X, int Y);

  TAboutFrmViewer* FViewer = nullptr;
  std::vector<TLabel*> FLinks;
  // The licence links that take the translated "License".
  std::vector<TLabel*> FTranslatedLicenceLinks;
};

class TAboutFrmViewer {
 public:
  TAboutFrmViewer() = default;
  TAboutFrmViewer(const TAboutFrmViewer&) = delete;
  TAboutFrmViewer& operator=(const TAboutFrmViewer&) = delete;
  ~TAboutFrmViewer();

  // Shows the box modally in front of aParentForm; true once it closed, false
  // when it could not be shown. ShowWebPage then tells which page to open.
  bool Execute(TCustomForm* aParentForm);

  TAboutFrm* Dialog() const { return FDialog; }
  void SetDialog(TAboutFrm* aDialog) { FDialog = aDialog; }
  // 0: none; otherwise the Tag of the link that closed the box.
  int ShowWebPage() const { return FShowWebPage; }
  void SetShowWebPage(int aValue) { FShowWebPage = aValue; }

 private:
  TAboutFrm* FDialog = nullptr;
  int FShowWebPage = 0;
};
