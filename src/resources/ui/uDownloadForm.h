#pragma once
// The downloads window: one row per download of the file-download dispatcher
// (own threads and browser-engine downloads) with its file name, address, a
// progress bar, bytes received, total, average speed and time left or state,
// repainted once a second; buttons add a download, remove one row or every ended
// row, open the file or its folder, and pause or resume a browser-engine
// download. It keeps no download data: each row is copied from the service
// object while painting, and every command goes to the dispatcher through it.
#include <QString>
#include <functional>
#include <memory>

#include "foundation/uTransferRecords.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadFormViewer.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class TDownloadFormViewer;
class TEventThread;

class TDownloadForm : public TChildFormEx {
 public:
  explicit TDownloadForm(TComponent* AOwner, TDownloadManager* aManager = nullptr);
  ~TDownloadForm() override;
  void AfterConstruction() override;
  void AfterCreation() override;

  TDownloadFormViewer* DownloadFormViewer() const { return FDownloadFormViewer; }
  void SetDownloadFormViewer(TDownloadFormViewer* aValue) { FDownloadFormViewer = aValue; }
  // The clock of the speeds and times left (UTC days); NowUTC by default.

  void UpdateTranslation() override;
  // Takes the dispatcher's number of rows, keeping the selection.
  void UpdateItemCount(int aCount);
  void UpdateButtons();
  // Restores a minimised window and makes it the foreground window.
  void ForcedBringToFront();

  // The window's controls, as its description names them.
  TPanel* ButtonPnl = nullptr;
  TSpeedButton* AddURIBtn = nullptr;
  TSpeedButton* RemoveBtn = nullptr;
  TSpeedButton* OpenFolderBtn = nullptr;
  TSpeedButton* OpenFileBtn = nullptr;
  TSpeedButton* RemoveFinishedBtn = nullptr;
  TSpeedButton* PauseBtn = nullptr;
  TSpeedButton* ResumeBtn = nullptr;
  TPanel* QueuePnl = nullptr;
  THeaderControl* FQueueHC = nullptr;
  TListBoxEx* FQueueLb = nullptr;

  void AddURIBtnClick(TObject* Sender);
  void RemoveBtnClick(TObject* Sender);
  void OpenFolderBtnClick(TObject* Sender);
  void OpenFileBtnClick(TObject* Sender);
  void RemoveFinishedBtnClick(TObject* Sender);
  void PauseBtnClick(TObject* Sender);
  void ResumeBtnClick(TObject* Sender);
  // The row under a list point; shows a failed row's error as the list's hint.
  void QueueLbMouseMove(int aX, int aY);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  TDownloadManager* Manager() const;
  bool ReadItem(int aIndex, TDownloaderThreadInfo& aItem) const;
  void CreateTimer();
  void DestroyTimer();
  void LoadButtonImages();
  void UpdateColumnCaptions();
  // The two name columns share what the fixed ones leave.
  void SizeColumns();
  void DrawQueueItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void DrawItemBackground(const TRect& aRect, bool aSelected, TColor& aMainColor, TColor& aSecondColor);
  void DrawItemColumns(int aIndex, const TRect& aRect, TColor aMainColor, TColor aSecondColor);
  bool GetSelectedFile(QString& aPath);
  bool GetSelectedFolder(QString& aFolder);
  void FormActivate();
  // Each button's work, then UpdateButtons, also after a failure.
  void RunCommand(const char* aName, const std::function<void()>& aCommand);

  TDownloadManager* const FManager;
  TDownloadFormViewer* FDownloadFormViewer = nullptr;
  std::unique_ptr<TEventThread> FTimer;
  int FLastItem;
  std::function<double()> FNow;
};

class TDownloadFormViewer final : public IDownloadFormViewer {
 public:
  TDownloadFormViewer() = default;
  ~TDownloadFormViewer() override;

  bool FormIsShowing() const { return FFormIsShowing; }
  void SetFormIsShowing(bool aValue) { FFormIsShowing = aValue; }
  TDownloadForm* DownloadsForm() const { return FDownloadsForm; }
  // The window's handle; 0 without a window.
  win::HWND FormHandle() const;
  // The window tells the launcher it is gone.
  void FormDestroyed(TDownloadForm* aForm);

  // IDownloadFormViewer
  bool IsShowing() const override { return FFormIsShowing; }
  bool IsForeground() const override;
  void BringToFront() override;
  void Execute(TDownloadManager* aManager) override;
  void Hide() override;
  void DestroyForm() override;
  void FlashTaskbarButton() override;
  void UpdateItemCount(int aCount) override;
  void UpdateTranslation() override;

 private:
  bool FFormIsShowing = false;
  TDownloadForm* FDownloadsForm = nullptr;
  // The window when no main form owns it.
  std::unique_ptr<TDownloadForm> FOwnedForm;
};
