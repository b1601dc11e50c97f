// The view's own requests: its context menu and keys go to the control first, the
// profile's downloads of its page to the host's download list; the page's commands;
// and its scroll bars, which the view draws.
#include "platform/runtimes/webbrowser/backends/uQtPageCommands.h"
#include "platform/runtimes/webbrowser/backends/uQtPageEngine.h"
#include "platform/runtimes/webbrowser/library/uPageFacts.h"

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"

#include <QChildEvent>
#include <QHash>
#include <QJsonObject>
#include <QKeyEvent>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace webbrowser::runtime {
namespace {

constexpr std::uint32_t kWmKeyDown = 0x100, kWmKeyUp = 0x101;
constexpr std::uint32_t kShift = 1, kControl = 2, kAlt = 4;
constexpr std::uint32_t kVkHome = 0x24, kVkF1 = 0x70, kVkBrowserHome = 0xAC;

// The virtual key of a key the host may take: letters, digits, Home, the function
// keys and the keyboard's home key.
std::uint32_t VirtualKeyOf(const QKeyEvent& aEvent) {
  const int key = aEvent.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<std::uint32_t>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kVkF1 + static_cast<std::uint32_t>(key - Qt::Key_F1);
  if (key == Qt::Key_Home) return kVkHome;
  if (key == Qt::Key_HomePage) return kVkBrowserHome;
  return 0;
}

// Offers the view's key presses and releases (in the render widget the engine makes
// later) to the host, which acts on a shortcut's release: one it takes never reaches
// the page.
class TPageKeys final : public QObject {
 public:
  using TOffer = std::function<bool(std::uint32_t aMessage, std::uint32_t aVirtualKey, std::uint32_t aShift)>;
  TPageKeys(QWidget& aView, TOffer aOffer) : QObject(&aView), fOffer(std::move(aOffer)) { Watch(aView); }

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(aEvent)->child();
      if (child->isWidgetType()) Watch(*child);
    } else if ((aEvent->type() == QEvent::KeyPress || aEvent->type() == QEvent::KeyRelease) &&
               VirtualKeyOf(static_cast<const QKeyEvent&>(*aEvent)) != 0) {
      const auto& key = static_cast<const QKeyEvent&>(*aEvent);
      const bool press = aEvent->type() == QEvent::KeyPress;
      const std::uint32_t virtualKey = VirtualKeyOf(key);
      // A release counts with the modifiers its press had: a quick chord lets Ctrl go first.
      Qt::KeyboardModifiers modifiers = key.modifiers();
      if (press)
        fPressed.insert(virtualKey, modifiers);
      else if (fPressed.contains(virtualKey))
        modifiers = fPressed.take(virtualKey);
      // Plain typing stays the page's; a shortcut or function key is the host's to take.
      const bool shortcut = (modifiers & (Qt::ControlModifier | Qt::AltModifier)) || virtualKey >= kVkF1;
      if (shortcut) {
        const std::uint32_t shift = (modifiers & Qt::ShiftModifier ? kShift : 0) |
                                    (modifiers & Qt::ControlModifier ? kControl : 0) |
                                    (modifiers & Qt::AltModifier ? kAlt : 0);
        if (fOffer(press ? kWmKeyDown : kWmKeyUp, virtualKey, shift)) return true;
      }
    }
    return QObject::eventFilter(aWatched, aEvent);
  }

 private:
  void Watch(QObject& aObject) {
    aObject.installEventFilter(this);
    for (QObject* child : aObject.children())
      if (child->isWidgetType()) Watch(*child);
  }

  const TOffer fOffer;
  // The keys held, with the modifiers of their presses.
  QHash<std::uint32_t, Qt::KeyboardModifiers> fPressed;
};

// The text sizes, smallest to largest, as the page's default font size in pixels.
constexpr int kTextSizes[] = {12, 14, 16, 19, 24};

}  // namespace

// The engine's view scrolls its page with bars it draws itself.
bool PagesDrawScrollBars() { return true; }

void TQtPageEngine::ConnectView(QWebEngineProfile& aProfile) {
  QWebEngineView& view = fWindow->View();
  // The host's menu shows in place of the engine's.
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  // What is under the pointer is gathered by the page's script before the host is asked.
  QObject::connect(&view, &QWidget::customContextMenuRequested, &view,
                   [this, alive = Alive()](const QPoint& aLocation) {
    QWebEngineView* shown = alive.expired() ? nullptr : View();
    if (shown == nullptr) return;
    const QPoint screen = shown->mapToGlobal(aLocation);
    const double zoom = shown->zoomFactor();
    // The script's answer comes only while the engine lives.
    RunScript(PageFactsScript(aLocation, zoom), [this, aLocation, screen, zoom](const QJsonValue& aFacts) {
      fEvents.PageContextMenu(screen, ReadPageFacts(aFacts.toString(), aLocation, zoom));
    });
  });
  (void)std::make_unique<TPageKeys>(view, [this, alive = Alive()](std::uint32_t aMessage, std::uint32_t aKey,
                                                                  std::uint32_t aShift) {
    return !alive.expired() && fEvents.PageKey(aMessage, aKey, aShift);
  }).release();  // the view owns it
  ConnectDownloads(aProfile);
}

void TQtPageEngine::ConnectDownloads(QWebEngineProfile& aProfile) {
  // The profile asks about every download of its pages: this view takes its own
  // page's, whose file the host's download list fetches; the engine's never runs.
  QObject::disconnect(fDownloads);
  fDownloads = QObject::connect(&aProfile, &QWebEngineProfile::downloadRequested, &fWindow->View(),
                   [this, alive = Alive()](QWebEngineDownloadRequest* aRequest) {
                     // A save of the page (Save As) is the page's own, let go on where it was asked.
                     if (alive.expired() || aRequest == nullptr || View() == nullptr ||
                         aRequest->page() != View()->page() || aRequest->isSavePageDownload())
                       return;
                     aRequest->cancel();
                     fEvents.PageDownloadRequested(
                         TPageDownload{aRequest->url().toString()});
                   });
}

void TQtPageEngine::SetTextSize(std::int32_t aSize) {
  if (QWebEngineView* view = View())
    view->page()->settings()->setFontSize(QWebEngineSettings::DefaultFontSize, kTextSizes[std::clamp(aSize, 0, 4)]);
}

namespace {

// The page's own action behind an editing command, or none.
std::optional<QWebEnginePage::WebAction> ActionOf(TPageCommand aCommand) {
  switch (aCommand) {
    case TPageCommand::SelectAll: return QWebEnginePage::SelectAll;
    case TPageCommand::ClearSelection: return QWebEnginePage::Unselect;
    case TPageCommand::Copy: return QWebEnginePage::Copy;
    case TPageCommand::Cut: return QWebEnginePage::Cut;
    case TPageCommand::Paste: return QWebEnginePage::Paste;
    case TPageCommand::Undo: return QWebEnginePage::Undo;
    case TPageCommand::Redo: return QWebEnginePage::Redo;
    case TPageCommand::ViewSource: return QWebEnginePage::ViewSource;
    default: return std::nullopt;
  }
}

}  // namespace

bool TQtPageEngine::CommandEnabled(TPageCommand aCommand) const {
  QWebEngineView* view = View();
  const std::optional<QWebEnginePage::WebAction> action = ActionOf(aCommand);
  if (view != nullptr && IsDialogCommand(aCommand)) return true;
  return view != nullptr && action && view->pageAction(*action)->isEnabled();
}

void TQtPageEngine::RunCommand(TPageCommand aCommand) {
  QWebEngineView* view = View();
  if (const std::optional<QWebEnginePage::WebAction> action = ActionOf(aCommand); view != nullptr && action)
    view->page()->triggerAction(*action);
  else if (view != nullptr)
    RunDialogCommand(*view, aCommand);
}

}  // namespace webbrowser::runtime
