#pragma once
// The notification pop-up: a small borderless window near the top right of the
// screen that fades in, stays a second, fades out and closes by itself, stacked
// under its predecessors. It never takes the focus and has no taskbar button.
// A timer posts its ticks and pulses to the window; every fade step runs on the
// main thread. When it has closed it tells the service object's window, which
// frees it.
#include <QString>
#include <functional>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uAnnouncerFormLink.h"
#include "ui/dialogs/uResourcelessChildForm.h"

enum TShowType { stSimpleFade, stBottomScroll, stRightScroll };

// The fade states.
constexpr int ANNOUNCER_STATUS_CREATED = 0;
constexpr int ANNOUNCER_STATUS_FADING_IN = 2;
constexpr int ANNOUNCER_STATUS_SHOWN = 3;
constexpr int ANNOUNCER_STATUS_FADING_OUT = 4;

// What the fade asks of its timer: one pulse or repeating ticks of an interval,
// each posted to the pop-up's window with the custom parameter as WPARAM.
class IAnnouncerTimer {
 public:
  virtual ~IAnnouncerTimer() = default;
  virtual void SetInterval(std::uint32_t aValue) = 0;
  virtual void SetCustomParam(std::uintptr_t aValue) = 0;
  virtual bool StartPulse() = 0;
  virtual bool StartTicking() = 0;
  virtual bool StopTimer() = 0;
};
// Makes a pop-up's timer aimed at its window; by default a timer thread.
using TAnnouncerTimerFactory = std::function<std::unique_ptr<IAnnouncerTimer>(win::HWND aWindow)>;
void SetAnnouncerTimerFactory(TAnnouncerTimerFactory aFactory);

class TAnnouncerForm : public TResourcelessChildFormEx, public IAnnouncerForm {
 public:
  explicit TAnnouncerForm(TComponent* AOwner);
  ~TAnnouncerForm() override;
  void AfterConstruction() override;
  void AfterCreation() override;

  TColor BkgColor() const;
  // Form and panel take the colour; the texts turn black on a light one (the
  // average of its three components 127 or more), white on a darker one.
  void SetBkgColor(TColor aValue);
  QString Title() const;
  void SetTitle(const QString& aValue);
  QString MsgText() const;
  void SetMsgText(const QString& aValue);
  TShowType ShowType() const { return FShowType; }
  void SetShowType(TShowType aValue) { FShowType = aValue; }
  int ShowPosition() const { return FShowPosition; }
  // 1 while the lock is refused.
  int Status() const;
  void SetStatus(int aValue);
  std::uint8_t CustomAlphaValue() const { return FCustomAlphaValue; }
  // Applied to the window as its opacity, only when it changes.
  void SetCustomAlphaValue(std::uint8_t aValue);
  win::HWND DMHandle() const { return FDMHandle; }
  // Replaces the built-in fade: the pop-up then neither moves nor fades.
  std::function<void(TAnnouncerForm* Sender)> OnTimer;
  TLabel* TitleLabel() const { return FTitleLbl; }
  TLabel* MessageLabel() const { return FMessageLbl; }

  // IAnnouncerForm
  int ID() const override { return FID; }
  void SetID(int aValue) override { FID = aValue; }
  void SetShowPosition(int aValue) override { FShowPosition = aValue; }
  void SetDMHandle(win::HWND aValue) override { FDMHandle = aValue; }
  quint32 LifeExpentancy() const override;
  int LineHeight() const override;
  void Prepare(const QString& aTitle, const QString& aText, TColor aColor, int aWidth) override;
  void SetHeight(int aValue) override { TWinControl::SetHeight(aValue); }
  void Show() override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void WndProc(TMessage& aMessage) override;
  virtual void CreateControls();
  virtual void DoOnTimerEvent(int aParam);

 private:
  void StartFadeIn();
  void FadeStep(int aParam);
  void FormClose(TCloseAction& Action);
  void BackgroundPnlResize();
  // A measure at 96 dots per inch on this screen.
  int Scaled(int aValue) const;

  std::unique_ptr<TCriticalSectionWrapper> StatusCS;  // guards FStatus and a fade step
  int FStatus = ANNOUNCER_STATUS_CREATED;
  TPanel* FBackgroundPnl = nullptr;
  std::unique_ptr<IAnnouncerTimer> FTimer;
  TLabel* FTitleLbl = nullptr;
  TLabel* FMessageLbl = nullptr;
  TShowType FShowType = stSimpleFade;
  int FShowPosition = 0;
  int FID = 0;
  std::uint8_t FCustomAlphaValue = 255;
  win::HWND FDMHandle = 0;
};

// Makes pop-ups for the service object.
class TAnnouncerFormFactory final : public IAnnouncerFormFactory {
 public:
  std::unique_ptr<IAnnouncerForm> CreateAnnouncerForm() override;
};
