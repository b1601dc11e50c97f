#pragma once
// The program's copy of the legacy control, opened by absolute path as its host opens
// it, its pages the web engine's, served by nginx on loopback: each control sits in a
// host window with the host's site and an event sink that notes every event.
#include "platform/runtimes/webbrowser/WebBrowserFixture.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserDocument.h"
#include "platform/vcl/StdCtrls.h"
#include "support/NginxServer.h"

#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

class QWebEngineView;

namespace webbrowserqt {

using namespace webbrowser;
using webbrowsertest::TEventSink;
using webbrowsertest::THostSite;
using webbrowsertest::TSeenEvent;
using webbrowsertest::Wide;

// The program's copy's exports, bound by name.
struct TQtLibrary {
  TDllGetClassObject getClassObject = nullptr;
  TQuillWebBrowserSetMessageLoops setMessageLoops = nullptr;
  TQuillWebBrowserSetWindowResolver setWindowResolver = nullptr;
  TQuillWebBrowserSetStorageFolder setStorageFolder = nullptr;
  TUrlMkSetSessionOption setSessionOption = nullptr;
  TCoInternetSetFeatureEnabled setFeatureEnabled = nullptr;
  TQuillWebBrowserPagesDrawScrollBars pagesDrawScrollBars = nullptr;
  QString error;
};

[[nodiscard]] const TQtLibrary& QtLibrary();

// The control's document; none before it has one.
[[nodiscard]] com::TComPtr<IHTMLDocument> DocumentOf(IWebBrowser2& aControl);
// The page's source as the control's document saves it; empty without a document.
[[nodiscard]] QByteArray SavedSource(IWebBrowser2& aControl);

// A question for Until: asks aView's page aScript (one question at a time) and holds
// once its last answer is the one wanted. An answer may come after the wait gave up,
// or once the caller has gone: it lands in the question's own state.
[[nodiscard]] std::function<bool()> Answers(QWebEngineView& aView, const QString& aScript,
                                            std::function<bool(const QVariant&)> aWanted);

struct TQtControl {
  com::TComPtr<IWebBrowser2> control;
  com::TComPtr<TEventSink> sink;
  com::TComPtr<THostSite> site;

  [[nodiscard]] QList<TSeenEvent> Of(const QString& aEvent) const;
  // "Name" or "Name(target)" of every event so far.
  [[nodiscard]] QStringList Names() const;
  [[nodiscard]] QString Property(DISPID aDispId) const;
  // The documents completed for the control itself (not a frame's).
  [[nodiscard]] qsizetype TopCompleted() const;
};

class WebBrowserQtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  [[nodiscard]] static QString Url(const QString& aPath);
  // The same page over HTTPS from a server whose certificate expired.
  [[nodiscard]] static QString ExpiredUrl(const QString& aPath);
  // The same from a server whose certificate the test authority issued (trusted).
  [[nodiscard]] static QString SecureUrl(const QString& aPath);
  // A control filling the host window, every event noted.
  [[nodiscard]] TQtControl Control();
  // Navigates and waits until the control's own document completed once more.
  [[nodiscard]] bool Load(const TQtControl& aControl, const QString& aUrl, std::int32_t aFlags = 0);
  // The engine's view made aIndex-th (from 0); nullptr when there is none.
  [[nodiscard]] QWebEngineView* View(qsizetype aIndex) const;
  // Runs the loops until aDone holds; false after aMs.
  [[nodiscard]] static bool Until(const std::function<bool()>& aDone, int aMs = 20000);
  // Clicks the page of the control made last at (aX, aY) as the user does, until
  // aDone holds (the engine takes clicks once it has laid the page out).
  [[nodiscard]] bool ClickUntil(int aX, int aY, const std::function<bool()>& aDone,
                                Qt::MouseButton aButton = Qt::LeftButton);
  // The same on the view made aView-th (from 0).
  [[nodiscard]] bool ClickUntilOn(qsizetype aView, int aX, int aY, const std::function<bool()>& aDone,
                                  Qt::MouseButton aButton = Qt::LeftButton);

  static std::unique_ptr<QTemporaryDir> fFolder;
  static std::unique_ptr<TNginxServer> fServer;
  static int fExpiredSite;
  static int fGoodSite;
  std::unique_ptr<TComTestLoops> fLoops;
  std::unique_ptr<TPanel> fParent;
  QList<TQtControl> fControls;
};

}  // namespace webbrowserqt
