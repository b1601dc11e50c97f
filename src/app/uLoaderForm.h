#pragma once
// The splash window shown while the program starts: the logo, the product name
// and version, a bar that follows the start-up ready mask of the central
// service object, and a line of status text (a database being upgraded). The
// main module makes, feeds and frees it; it never closes itself.
#include <QString>

#include "platform/vcl/Forms.h"

class TDownloadManager;
class TImage;
class TLabel;
class TProgressBarEx;

class TLoaderForm : public TCustomForm {
 public:
  explicit TLoaderForm(TComponent* AOwner);

  TDownloadManager* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }

  // The product's name and version, and the logo.
  void AfterCreation();
  // aValue: the ready mask of the 23 start-up bits.
  void UpdateProgressBar(unsigned aValue);
  void ShowLoaderText(const QString& aText);

  TImage* SplashLogoImg() const { return FSplashLogoImg; }
  TLabel* SplashLbl() const { return FSplashLbl; }
  TProgressBarEx* SplashPb() const { return FSplashPb; }
  TLabel* TextLbl() const { return FTextLbl; }
  // The colour the logo was laid on.
  TColor LogoBackground() const { return FLogoBackground; }

 private:
  void FormShow();

  TImage* FSplashLogoImg = nullptr;
  TLabel* FSplashLbl = nullptr;
  TProgressBarEx* FSplashPb = nullptr;
  TLabel* FTextLbl = nullptr;
  TDownloadManager* FDownloadManager = nullptr;  // not owned
  TColor FLogoBackground = clWhite;
};

// The bar's position for a ready mask: the share of its bits among the 23,
// in percent, rounded half away from zero.
int LoaderProgressPosition(unsigned aReadyMask);
