#include "platform/vcl/DragDrop.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <exception>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Desktop.h"

namespace {

QPoint gCursorPos;
bool gCursorKnown = false;
// Far outside every screen.
constexpr int kAwayFromScreens = -100000;

// Handlers are the program's code; nothing they throw may reach Qt.
template <class TFunc>
void Guarded(TFunc&& aFunc) {
  try {
    aFunc();
  } catch (const std::exception& E) {
    qWarning("window layer: a drag handler failed: %s", E.what());
  }
}

// Screen positions travel as two signed 16-bit words, x low.
win::LPARAM PointParam(const QPoint& aPoint) {
  return static_cast<win::LPARAM>(static_cast<std::int32_t>((static_cast<std::uint32_t>(aPoint.y() & 0xFFFF) << 16) |
                                                            static_cast<std::uint32_t>(aPoint.x() & 0xFFFF)));
}

QPoint PointOf(win::LPARAM aParam) {
  return QPoint(static_cast<std::int16_t>(aParam & 0xFFFF), static_cast<std::int16_t>((aParam >> 16) & 0xFFFF));
}

Qt::CursorShape DragShape(TCursor aCursor) {
  switch (aCursor) {
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    default: return Qt::ArrowCursor;
  }
}


// The picture that follows the pointer: a window of its own that takes no
// input and never becomes active.
class TDragImageWindow final : public QWidget {
 public:
  explicit TDragImageWindow(const QImage& aImage)
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus),
        FImage(aImage) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(aImage.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    Painter.setOpacity(0.8);
    Painter.drawImage(0, 0, FImage);
  }

 private:
  QImage FImage;
};

}  // namespace

// The one drag of the program. While a drag is pending or runs it filters the
// application's events: the pointer's moves, the release and Esc go to the drag
// object, whatever window they are over, and no control sees them.
class TDragManager final : public QObject {
 public:
  static TDragManager& Instance() {
    static TDragManager Manager;
    return Manager;
  }

  bool Active() const { return FSource != nullptr; }
  TDragObject* Object() const { return FStarted ? FObject : nullptr; }

  void Begin(TWinControl& aControl, bool aImmediate, int aThreshold) {
    if (Active() || qApp == nullptr) return;
    FSource = &aControl;
    FThreshold = aThreshold < 0 ? DragThreshold() : aThreshold;
    FStartPos = CursorPosition();
    qApp->installEventFilter(this);
    if (aImmediate) Start(FStartPos);
  }

  void End(bool aDrop) {
    if (!Active()) return;
    if (FInDrop) {
      if (!aDrop) FDropRefused = true;
      return;
    }
    if (!FStarted)
      Reset();
    else
      Finish(aDrop);
  }

  void Forget(const TWinControl* aControl) {
    if (aControl == nullptr || !Active()) return;
    if (aControl == FTarget) FTarget = nullptr;
    if (aControl != FSource) return;
    if (FFinishing) {
      FSource = nullptr;
      return;
    }
    // The source went away: the drag ends without anyone to tell.
    FObject = nullptr;
    Reset();
  }

  // What the drag object's own handling does with its input.
  void MoveTo(const QPoint& aGlobal) {
    if (!FStarted || FObject == nullptr) return;
    FObject->FDragPos = TPoint{aGlobal.x(), aGlobal.y()};
    TWinControl* Target = FindTarget(aGlobal);
    TDragState State = dsDragMove;
    if (Target != FTarget) {
      if (FTarget != nullptr) AskTarget(FTarget, aGlobal, dsDragLeave);
      FTarget = Target;
      State = dsDragEnter;
    }
    FAccepted = FTarget != nullptr && AskTarget(FTarget, aGlobal, State);
    FObject->FDragTarget = FTarget;
    const QPoint Local = FTarget != nullptr ? FTarget->Widget()->mapFromGlobal(aGlobal) : aGlobal;
    QApplication::changeOverrideCursor(QCursor(DragShape(FObject->GetDragCursor(FAccepted, Local.x(), Local.y()))));
    MoveImage(aGlobal);
  }

  void Finish(bool aDrop) {
    if (!FStarted || FFinishing) return;
    FFinishing = true;
    const QPoint At(FObject != nullptr ? FObject->DragPos().X : 0, FObject != nullptr ? FObject->DragPos().Y : 0);
    StopFiltering();
    TWinControl* Target = FAccepted && aDrop ? FTarget : nullptr;
    TDragObject* Object = FObject;
    if (Target != nullptr && Object != nullptr) {
      FInDrop = true;
      FDropRefused = false;
      const QPoint Local = Target->Widget()->mapFromGlobal(At);
      TDragEvents& Events = Target->DragEvents();
      if (Events.OnDragDrop) Guarded([&] { Events.OnDragDrop(Target, Object, Local.x(), Local.y()); });
      FInDrop = false;
      if (FDropRefused || FTarget == nullptr) Target = nullptr;
      Object->FDropped = Target != nullptr;
    }
    TWinControl* Source = FSource;
    std::unique_ptr<TDragObject> Own = std::move(FOwnObject);
    ClearState();
    if (Source != nullptr && Source->HasDragEvents() && Source->DragEvents().OnEndDrag) {
      const QPoint Local = Source->Widget()->mapFromGlobal(At);
      Guarded([&] { Source->DragEvents().OnEndDrag(Source, Target, Local.x(), Local.y()); });
    }
  }

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    // Widgets only: an event of the window system reaches its window first
    // and then one widget, which is where the drag takes it.
    if (!Active() || aWatched == nullptr || !aWatched->isWidgetType()) return false;
    switch (aEvent->type()) {
      case QEvent::MouseMove: {
        const auto* Mouse = static_cast<QMouseEvent*>(aEvent);
        const QPoint Global = Mouse->globalPosition().toPoint();
        NoteCursorPos(Global);
        if (!FStarted) {
          if (!(Mouse->buttons() & Qt::LeftButton)) {
            Reset();
            return false;
          }
          if (std::abs(Global.x() - FStartPos.x()) < FThreshold && std::abs(Global.y() - FStartPos.y()) < FThreshold)
            return false;
          Start(Global);
          return true;
        }
        Deliver(win::WM_MOUSEMOVE, 0, Global);
        return true;
      }
      case QEvent::MouseButtonRelease: {
        const auto* Mouse = static_cast<QMouseEvent*>(aEvent);
        if (Mouse->button() != Qt::LeftButton) return FStarted;
        const QPoint Global = Mouse->globalPosition().toPoint();
        NoteCursorPos(Global);
        if (!FStarted) {
          // A press that never became a drag is a click.
          Reset();
          return false;
        }
        Deliver(win::WM_LBUTTONUP, 0, Global);
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: return FStarted;
      case QEvent::KeyPress:
        if (FStarted && static_cast<QKeyEvent*>(aEvent)->key() == Qt::Key_Escape) {
          Deliver(win::WM_KEYDOWN, win::VK_ESCAPE, CursorPosition());
          return true;
        }
        return false;
      default: return false;
    }
  }

 private:
  TDragManager() = default;

  static QPoint CursorPosition() {
    const TPoint At = CursorPos();
    return QPoint(At.X, At.Y);
  }

  void Start(const QPoint& aGlobal) {
    FStarted = true;
    TDragObject* Made = nullptr;
    if (FSource->HasDragEvents() && FSource->DragEvents().OnStartDrag)
      Guarded([&] { FSource->DragEvents().OnStartDrag(FSource, Made); });
    if (FSource == nullptr) return;  // the handler freed the control
    if (Made != nullptr) {
      FObject = Made;
    } else {
      FOwnObject = std::make_unique<TDragControlObject>(FSource);
      FObject = FOwnObject.get();
    }
    QApplication::setOverrideCursor(QCursor(Qt::DragMoveCursor));
    FCursorPushed = true;
    if (TDragImageList* Images = FObject->GetDragImages(); Images != nullptr && Images->Count() > 0) {
      FImageWindow = std::make_unique<TDragImageWindow>(Images->GetImage(0));
      FHotspot = QPoint(Images->DragHotspot().X, Images->DragHotspot().Y);
    }
    MoveTo(aGlobal);
  }

  void Deliver(win::UINT aMsg, win::WPARAM aWParam, const QPoint& aGlobal) {
    if (FObject == nullptr) return;
    TMessage Message{aMsg, aWParam, PointParam(aGlobal), 0};
    Guarded([&] { FObject->WndProc(Message); });
  }

  // The control under the point that takes part in drags, the nearest parent
  // with OnDragOver of the control there; nullptr when none.
  TWinControl* FindTarget(const QPoint& aGlobal) const {
    QWidget* At = nullptr;
    QWindow* Top = QGuiApplication::topLevelAt(aGlobal);
    if (FImageWindow && Top != nullptr && Top == FImageWindow->windowHandle()) {
      // A window system that counts the picture (it takes no input) is asked
      // again with the picture out of the way for the moment.
      const QRect Kept = Top->geometry();
      Top->setGeometry(QRect(QPoint(kAwayFromScreens, kAwayFromScreens), Kept.size()));
      At = QApplication::widgetAt(aGlobal);
      Top->setGeometry(Kept);
    } else {
      At = QApplication::widgetAt(aGlobal);
    }
    for (TWinControl* Control = TWinControl::ControlOfWidget(At); Control != nullptr; Control = Control->Parent())
      if (Control->HasDragEvents() && Control->DragEvents().OnDragOver) return Control;
    return nullptr;
  }

  bool AskTarget(TWinControl* aTarget, const QPoint& aGlobal, TDragState aState) {
    bool Accept = false;
    const QPoint Local = aTarget->Widget()->mapFromGlobal(aGlobal);
    Guarded([&] { aTarget->DragEvents().OnDragOver(aTarget, FObject, Local.x(), Local.y(), aState, Accept); });
    return Accept;
  }

  void MoveImage(const QPoint& aGlobal) {
    if (!FImageWindow) return;
    FImageWindow->move(aGlobal - FHotspot);
    if (!FImageWindow->isVisible()) FImageWindow->show();
  }

  void StopFiltering() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
    FImageWindow.reset();
    if (FCursorPushed) QApplication::restoreOverrideCursor();
    FCursorPushed = false;
  }

  void ClearState() {
    FSource = nullptr;
    FObject = nullptr;
    FTarget = nullptr;
    FStarted = false;
    FAccepted = false;
    FFinishing = false;
  }

  void Reset() {
    StopFiltering();
    FOwnObject.reset();
    ClearState();
  }

  TWinControl* FSource = nullptr;
  // The source's own object, or FOwnObject.
  TDragObject* FObject = nullptr;
  std::unique_ptr<TDragObject> FOwnObject;
  TWinControl* FTarget = nullptr;
  QPoint FStartPos;
  QPoint FHotspot;
  int FThreshold = 0;
  bool FStarted = false;
  bool FAccepted = false;
  bool FInDrop = false;
  bool FDropRefused = false;
  bool FFinishing = false;
  bool FCursorPushed = false;
  std::unique_ptr<TDragImageWindow> FImageWindow;
};

// --- TDragImageList

int TDragImageList::AddMasked(TBitmap& aBitmap, TColor aMaskColor) {
  if (aBitmap.Empty()) return -1;
  // clNone leaves every pixel in.
  const bool Masked = aMaskColor != clNone;
  const TColor Mask = Masked ? ColorToRGB(aMaskColor) : 0;
  const QRgb MaskRgb = qRgb(Mask & 0xFF, (Mask >> 8) & 0xFF, (Mask >> 16) & 0xFF);
  QImage Image(aBitmap.Width(), aBitmap.Height(), QImage::Format_ARGB32);
  for (int Y = 0; Y < aBitmap.Height(); ++Y) {
    const std::uint32_t* Row = aBitmap.ScanLine(Y);
    auto* Out = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    for (int X = 0; X < aBitmap.Width(); ++X) {
      const QRgb Pixel = Row[X] | 0xFF000000u;
      Out[X] = Masked && Pixel == MaskRgb ? 0 : Pixel;
    }
  }
  SetSize(Image.width(), Image.height());
  return Add(Image);
}

// --- TDragObject

TDragObject::~TDragObject() = default;

TCursor TDragObject::GetDragCursor(bool aAccepted, int, int) { return aAccepted ? crDrag : crNoDrop; }

void TDragObject::WndProc(TMessage& aMessage) {
  TDragManager& Manager = TDragManager::Instance();
  switch (aMessage.Msg) {
    case win::WM_MOUSEMOVE: Manager.MoveTo(PointOf(aMessage.LParam)); break;
    case win::WM_LBUTTONUP:
      Manager.MoveTo(PointOf(aMessage.LParam));
      Manager.Finish(true);
      break;
    case win::WM_KEYDOWN:
      if (aMessage.WParam == static_cast<win::WPARAM>(win::VK_ESCAPE)) Manager.Finish(false);
      break;
    default: break;
  }
}

// --- The drag

void BeginDrag(TWinControl& aControl, bool aImmediate, int aThreshold) {
  TDragManager::Instance().Begin(aControl, aImmediate, aThreshold);
}

void EndDrag(bool aDrop) { TDragManager::Instance().End(aDrop); }

bool Dragging() { return TDragManager::Instance().Active(); }

TDragObject* ActiveDragObject() { return TDragManager::Instance().Object(); }

void ForgetDragControl(const TWinControl* aControl) { TDragManager::Instance().Forget(aControl); }

TPoint CursorPos() {
  const QPoint At = gCursorKnown ? gCursorPos : QCursor::pos();
  return TPoint{At.x(), At.y()};
}

void NoteCursorPos(const QPoint& aGlobal) {
  gCursorPos = aGlobal;
  gCursorKnown = true;
}
