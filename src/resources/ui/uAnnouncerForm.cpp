/*
 * Builds the notification pop-up and drives it as a small state machine. Prepare sets up a
 * transparent window with its controls, and showing it starts a timer whose messages come back
 * through WndProc to FadeStep, each carrying the state it was meant for. FadeStep places the
 * window, changes its opacity and sets the timer for what comes next, while FStatus goes from
 * fading in to shown to fading out. At opacity 0 it closes the form, and FormClose hides it and
 * reports its ID to the window given by SetDMHandle.
 */
#include "resources/ui/uAnnouncerForm.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "platform/gfx/FontMapping.h"
#include "platform/win/Messages.h"
#include "resources/ui/uResourcesUiLog.h"
#include "storage/core/uMessageNumbers.h"

namespace {

// A pop-up lives 9 fade steps of 150 ms in and 9 of 300 ms out (255 / 30 rounded
// up each way) plus a second fully shown.
constexpr quint32 kLifeExpectancy = 3700;
constexpr std::uint32_t kFadeInterval = 150;
constexpr std::uint32_t kShownInterval = 1000;
constexpr int kAlphaStep = 30;
// The margin m of the layout, at 96 dots per inch.
constexpr int kMargin = 3;
constexpr int kMessageHeight = 300;

// The default timer: a thread that posts to the pop-up's window.
class TThreadTimer final : public IAnnouncerTimer {
 public:
  explicit TThreadTimer(win::HWND aWindow) : FThread(EVENT_THREAD_TASK_PULSE) {
    FThread.SetCompHandle(aWindow);
    FThread.SetInterval(kFadeInterval);
    FThread.SetCustomParam(ANNOUNCER_STATUS_FADING_IN);
    FThread.SetPriority(win::TThreadPriority::tpLower);
    // Handle, interval and parameter are set before the start, so that the first pulse already
    // goes to the right window with the fading-in state.
    FThread.Start();
  }
  ~TThreadTimer() override {
    // The thread is told to end first, and WaitFor, which blocks until it has finished, comes
    // last: once the destructor returns, no post to the window can follow.
    FThread.Terminate();
    FThread.StopTimer();
    win::PostThreadMessage(FThread.ThreadID(), win::WM_QUIT, 0, 0);
    FThread.WaitFor();
  }
  void SetInterval(std::uint32_t aValue) override { FThread.SetInterval(aValue); }
  void SetCustomParam(std::uintptr_t aValue) override { FThread.SetCustomParam(aValue); }
  bool StartPulse() override { return FThread.StartPulse(); }
  bool StartTicking() override { return FThread.StartTicking(); }
  bool StopTimer() override { return FThread.StopTimer(); }

 private:
  TEventThread FThread;
};

// An empty function stands for the built-in thread timer.
TAnnouncerTimerFactory& TimerFactory() {
  static TAnnouncerTimerFactory Factory;
  return Factory;
}

// MulDiv's rounding: half away from zero.
int MulDiv96(int aValue, int aPpi) {
  // The 64-bit product cannot overflow, and half the divisor is added away from zero before the
  // truncating division. At 144 dots per inch 3 becomes (432 + 48) / 96 = 5, and -3 becomes -5.
  const qint64 Product = static_cast<qint64>(aValue) * aPpi;
  return static_cast<int>(Product >= 0 ? (Product + 48) / 96 : (Product - 48) / 96);
}

}  // namespace

// Counts for pop-ups shown from now on, as StartFadeIn reads the factory when it makes a timer; an
// empty function brings back the thread timer.
void SetAnnouncerTimerFactory(TAnnouncerTimerFactory aFactory) { TimerFactory() = std::move(aFactory); }

TAnnouncerForm::TAnnouncerForm(TComponent* AOwner) : TResourcelessChildFormEx(AOwner) {}

TAnnouncerForm::~TAnnouncerForm() {
  // The timer goes first: nothing may post to a window that is gone.
  FTimer.reset();
  // The lock is made in CreateControls, so a form destroyed before that has nothing to mark.
  if (StatusCS) StatusCS->MarkDestroyed();
}

void TAnnouncerForm::AfterConstruction() {
  TResourcelessChildFormEx::AfterConstruction();
  FShowPosition = 0;
  FID = 0;
  FDMHandle = 0;
  FStatus = ANNOUNCER_STATUS_CREATED;
  FShowType = stSimpleFade;
  FCustomAlphaValue = 255;
  SetTabStop(false);
}

void TAnnouncerForm::CreateParams(TCreateParams& aParams) {
  TResourcelessChildFormEx::CreateParams(aParams);
  // WS_EX_APPWINDOW would force a taskbar button; WS_EX_NOACTIVATE keeps a click from making this
  // the active window.
  aParams.ExStyle = (aParams.ExStyle & ~win::WS_EX_APPWINDOW) | win::WS_EX_NOACTIVATE;
}

int TAnnouncerForm::Scaled(int aValue) const { return MulDiv96(aValue, GetScreenPixelsPerInch()); }

void TAnnouncerForm::AfterCreation() {
  TResourcelessChildFormEx::AfterCreation();
  CreateControls();
  // Attached after CreateControls, because StartFadeIn needs the lock made there.
  OnShow = [this](TObject*) { StartFadeIn(); };
  OnClose = [this](TObject*, TCloseAction& Action) { FormClose(Action); };
}

void TAnnouncerForm::CreateControls() {
  StatusCS = std::make_unique<TCriticalSectionWrapper>();
  const int M = Scaled(kMargin);
  FBackgroundPnl = TComponent::CreateOwned<TPanel>(*this);
  FBackgroundPnl->SetParent(this);
  FBackgroundPnl->SetAlign(alClient);
  FBackgroundPnl->SetShowCaption(false);
  FBackgroundPnl->SetParentColor(false);
  FBackgroundPnl->SetTabStop(false);
  FBackgroundPnl->OnResize = [this](TObject*) { BackgroundPnlResize(); };
  FTitleLbl = TComponent::CreateOwned<TLabel>(*this);
  FTitleLbl->SetParent(FBackgroundPnl);
  FTitleLbl->SetAutoSize(true);
  FTitleLbl->SetTransparent(true);
  FTitleLbl->Font().SetStyle(fsBold);
  FTitleLbl->SetBounds(M, 2 * M, FTitleLbl->Width(), FTitleLbl->Height());
  FMessageLbl = TComponent::CreateOwned<TLabel>(*this);
  FMessageLbl->SetParent(FBackgroundPnl);
  FMessageLbl->SetAutoSize(false);
  FMessageLbl->SetTransparent(true);
  FMessageLbl->SetWordWrap(true);
  // The text starts 4 margins in and ends one margin before the right edge, hence the 5. At 96
  // dots per inch a panel 300 wide gives a label from 12 to 297.
  FMessageLbl->SetBounds(4 * M, FTitleLbl->Top() + FTitleLbl->Height() + M,
                         std::max(FBackgroundPnl->Width() - 5 * M, 0), Scaled(kMessageHeight));
}

void TAnnouncerForm::BackgroundPnlResize() {
  // The panel's resize handler is attached before the message label is made, so it can run without
  // one.
  if (FBackgroundPnl == nullptr || FMessageLbl == nullptr) return;
  const int M = Scaled(kMargin);
  FMessageLbl->SetWidth(std::max(FBackgroundPnl->Width() - 5 * M, 0));
  FMessageLbl->SetHeight(std::max(FBackgroundPnl->Height() - FMessageLbl->Top() - M, 0));
}

// --- Properties -----------------------------------------------------------------------

TColor TAnnouncerForm::BkgColor() const { return FBackgroundPnl != nullptr ? FBackgroundPnl->Color() : clNone; }

void TAnnouncerForm::SetBkgColor(TColor aValue) {
  if (FBackgroundPnl == nullptr || FTitleLbl == nullptr || FMessageLbl == nullptr) return;
  // A system colour is resolved to RGB first, as its own value holds no components to average. The
  // division drops the fraction: 255, 80 and 45 add up to 380, which gives 126 and so white text.
  const TColor Rgb = ColorToRGB(aValue);
  SetColor(Rgb);
  FBackgroundPnl->SetColor(Rgb);
  const int Average = (gfx::GetRValue(Rgb) + gfx::GetGValue(Rgb) + gfx::GetBValue(Rgb)) / 3;
  const TColor Text = Average >= 127 ? clBlack : clWhite;
  FTitleLbl->Font().SetColor(Text);
  FMessageLbl->Font().SetColor(Text);
  FTitleLbl->Invalidate();
  FMessageLbl->Invalidate();
}

QString TAnnouncerForm::Title() const { return FTitleLbl != nullptr ? FTitleLbl->Caption() : QString(); }

void TAnnouncerForm::SetTitle(const QString& aValue) {
  if (FTitleLbl != nullptr) FTitleLbl->SetCaption(aValue);
}

QString TAnnouncerForm::MsgText() const { return FMessageLbl != nullptr ? FMessageLbl->Caption() : QString(); }

void TAnnouncerForm::SetMsgText(const QString& aValue) {
  if (FMessageLbl != nullptr) FMessageLbl->SetCaption(aValue);
}

int TAnnouncerForm::Status() const {
  TCSGuard Guard(StatusCS.get());
  // 1 is none of the ANNOUNCER_STATUS values, so a refused lock cannot be mistaken for a fade
  // state.
  return Guard ? FStatus : 1;
}

void TAnnouncerForm::SetStatus(int aValue) {
  TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

void TAnnouncerForm::SetCustomAlphaValue(std::uint8_t aValue) {
  if (aValue == FCustomAlphaValue) return;
  FCustomAlphaValue = aValue;
  if (QWidget* W = Widget()) W->setWindowOpacity(aValue / 255.0);
}

quint32 TAnnouncerForm::LifeExpentancy() const { return kLifeExpectancy; }

int TAnnouncerForm::LineHeight() const {
  if (FMessageLbl == nullptr) return 0;
  TFont Font;
  Font.Assign(FMessageLbl->Font());
  return QFontMetrics(gfx::QFontFromLogFont(Font.LogFont())).size(Qt::TextSingleLine, QStringLiteral("Wq")).height();
}

// --- What the service object does with a new pop-up ------------------------------------

void TAnnouncerForm::Prepare(const QString& aTitle, const QString& aText, TColor aColor, int aWidth) {
  // Set without the setter, because the widget's opacity is set below, after its window flags.
  FCustomAlphaValue = 0;
  SetBorderIcons(0);
  SetBorderStyle(bsNone);
  SetStayOnTop(true);
  if (QWidget* W = Widget()) {
    // A tool window that never takes the focus, invisible until it fades in.
    W->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    W->setAttribute(Qt::WA_ShowWithoutActivating);
    W->setWindowOpacity(0.0);
  }
  // Parked off the screen; the first fade step moves it to its place in the stack.
  SetBounds(-1000, -1000, aWidth, Height());
  // Makes the panel and the labels, so it must come before the texts and the colour, whose setters
  // do nothing while those are null. Each call makes new controls: prepare a form only once.
  AfterCreation();
  SetCaption(QString());
  SetTitle(aTitle);
  SetMsgText(aText);
  SetBkgColor(aColor);
}

void TAnnouncerForm::Show() { TCustomForm::Show(); }

// --- Fading ----------------------------------------------------------------------------------

void TAnnouncerForm::StartFadeIn() {
  // The state is set before the timer exists, so that the first message, which carries
  // ANNOUNCER_STATUS_FADING_IN, is not dropped as stale.
  SetStatus(ANNOUNCER_STATUS_FADING_IN);
  FTimer = TimerFactory() ? TimerFactory()(Handle()) : std::make_unique<TThreadTimer>(Handle());
}

void TAnnouncerForm::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == EVENT_THREAD_TICK_MSG || aMessage.Msg == EVENT_THREAD_PULSE_MSG) {
    // A tick that comes while the pop-up is hidden is left alone.
    if (!Visible()) return;
    // A failing step is logged and ends here, so the exception does not travel out through the
    // message dispatch.
    try {
      if (OnTimer)
        OnTimer(this);
      else
        DoOnTimerEvent(static_cast<int>(aMessage.WParam));
    } catch (const std::exception& E) {
      qCWarning(lcResourcesUi) << "a pop-up's fade step failed:" << E.what();
    }
    return;
  }
  TResourcelessChildFormEx::WndProc(aMessage);
}

void TAnnouncerForm::DoOnTimerEvent(int aParam) {
  if (FShowType == stSimpleFade) FadeStep(aParam);
}

void TAnnouncerForm::FadeStep(int aParam) {
  // Closing waits until the lock is released, since Close runs FormClose and the base class's own
  // work.
  bool CloseNow = false;
  {
    TCSGuard Guard(StatusCS.get());
    // A message of an earlier state is stale.
    if (!Guard || aParam != FStatus || !FTimer) return;
    const int M = Scaled(kMargin);
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const int ScreenWidth = Screen != nullptr ? Screen->geometry().width() : 0;
    // Placed again at each step, so a changed ShowPosition takes effect while the pop-up is open.
    // With a margin of 3 and a height of 100, position 0 lies at 3 and position 2 at 3 + 103 * 2 =
    // 209.
    SetBounds(ScreenWidth - Width() - M, M + (Height() + M) * FShowPosition, Width(), Height());
    switch (FStatus) {
      case ANNOUNCER_STATUS_FADING_IN:
        // Fading in uses single pulses, each started by the step before. The opacity goes 30, 60
        // and so on to 240, then 255 at the ninth step; the tenth message finds 255 and switches
        // to the shown state.
        FTimer->StopTimer();
        if (FCustomAlphaValue < 255) {
          SetCustomAlphaValue(static_cast<std::uint8_t>(std::min(FCustomAlphaValue + kAlphaStep, 255)));
          FTimer->StartPulse();
        } else {
          FTimer->SetCustomParam(ANNOUNCER_STATUS_SHOWN);
          FTimer->SetInterval(kShownInterval);
          // The parameter was changed before this start, so the pulse arrives with the state that
          // FStatus takes here. FStatus is written directly because the guard is already held.
          if (FTimer->StartPulse()) FStatus = ANNOUNCER_STATUS_SHOWN;
        }
        break;
      case ANNOUNCER_STATUS_SHOWN:
        FTimer->SetInterval(kFadeInterval);
        FTimer->SetCustomParam(ANNOUNCER_STATUS_FADING_OUT);
        // Fading out runs on repeating ticks, so its steps need not start the timer again.
        if (FTimer->StartTicking()) FStatus = ANNOUNCER_STATUS_FADING_OUT;
        break;
      case ANNOUNCER_STATUS_FADING_OUT:
        // Nine ticks take the opacity from 255 down to 15 and then 0; the tenth finds 0 and closes
        // the pop-up.
        if (FCustomAlphaValue > 0)
          SetCustomAlphaValue(static_cast<std::uint8_t>(std::max(FCustomAlphaValue - kAlphaStep, 0)));
        else
          CloseNow = true;
        break;
      default: break;
    }
  }
  if (CloseNow) Close();
}

void TAnnouncerForm::FormClose(TCloseAction& Action) {
  // Hidden, not freed: the service object frees it when it hears.
  Action = caHide;
  if (FTimer) FTimer->StopTimer();
  // Posted, not sent, so that the call returns at once while FadeStep may still be on the stack.
  // The ID says which pop-up has closed; without a window nobody is told.
  if (FDMHandle != 0) win::PostMessage(FDMHandle, DM_FREE_ANNOUNCER_MSG, FID, 0);
}

std::unique_ptr<IAnnouncerForm> TAnnouncerFormFactory::CreateAnnouncerForm() {
  auto Form = std::make_unique<TAnnouncerForm>(nullptr);
  Form->AfterConstruction();
  Form->SetShowType(stSimpleFade);
  return Form;
}
