#pragma once
// Feeds the render host of each browser from its real page. A script of ours runs in
// an isolated world of every main frame (the page's scripts cannot see or change it):
// after each load it serialises the DOM, bounded, for the host's DOM visits; a focus
// listener there tells of each change of the focused element. The page's uncaught
// errors, which the engine reports only on the console ("Uncaught …"), become the
// host's uncaught exceptions with their source and line; a failed load is the host's
// load error. A login form sent by POST is kept with its fields until its request
// is asked about, since the engine never shows the owner a request's body.
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uBrowserBackend.h"

namespace qtengine {

class TQtRenderFeed {
 public:
  // What the engine's answer for a snapshot may hold at most, in characters; the
  // script keeps well below it (its own bounds are those of the host's reader).
  static constexpr qsizetype CMaxSnapshotChars = 8 * 1024 * 1024;
  // How long a load's end waits for its snapshot before it is told without one.
  static constexpr int CSnapshotWaitMs = 5000;
  // The most a kept login form's fields may take (the script keeps to it too).
  static constexpr qsizetype CMaxSentFormBytes = 65536;

  TQtRenderFeed();

  // Where the pages' DOM and events go (null: nowhere); any thread.
  void SetSink(std::shared_ptr<engine::IRenderFeed> aSink);
  // A feed is set: the browsers made from now on get render hosts.
  [[nodiscard]] bool Active() const;

  // Main thread, below: with a feed set, the page gets the isolated world's script.
  void Install(QWebEnginePage& aPage) const;
  // A load of aBrowser's page ended with a document: its snapshot goes to the host,
  // then aThen runs (at once without a feed), so that the host has the page before
  // the owner hears the load end and asks the render side about it.
  void AfterSnapshot(int aBrowser, QWebEnginePage& aPage, std::function<void()> aThen) const;
  // A load of aBrowser's page failed: the render side's load handler hears it too.
  void LoadFailed(int aBrowser, int aCode, const QString& aText, const QString& aUrl) const;
  // A console message of the page: true when it is our script's own (the owner never
  // hears of it); an uncaught error is fed to the host and stays the page's message
  // too.
  [[nodiscard]] bool TakeConsole(int aBrowser, QWebEnginePage& aPage,
                                 QWebEnginePage::JavaScriptConsoleMessageLevel aLevel, const QString& aMessage,
                                 int aLine, const QString& aSource) const;
  // A navigation of aBrowser's main frame to aUrl begins: the urlencoded fields of the
  // login form its page sent by POST just before, when the form went to aUrl (else
  // empty). The form is forgotten either way; any thread.
  [[nodiscard]] QByteArray TakeSentForm(int aBrowser, const QUrl& aUrl) const;

 private:
  struct TSinkCell {
    mutable std::mutex Lock;  // guards Sink
    std::shared_ptr<engine::IRenderFeed> Sink;
    [[nodiscard]] std::shared_ptr<engine::IRenderFeed> Get() const;
  };
  struct TSentForm {
    QUrl Action;
    QByteArray Body;
  };
  struct TSentForms {
    mutable std::mutex Lock;  // guards Forms
    QHash<int, TSentForm> Forms;  // by browser: the last one each sent
  };

  // Keeps the form of a "form_sent" report of our script (the text after the mark).
  void KeepSentForm(int aBrowser, const QString& aReport) const;

  // Reports where the focus is now (with the DOM when the page changed since).
  void ReportFocus(int aBrowser, QWebEnginePage& aPage) const;

  // A random mark of this feed's that no page can know: a console message of our
  // world's script is exactly it.
  const QString FMark;
  // Shared with the engine's answers, which may come after the feed is gone.
  const std::shared_ptr<TSinkCell> FSink = std::make_shared<TSinkCell>();
  const std::unique_ptr<TSentForms> FSentForms = std::make_unique<TSentForms>();
};

// The script's answer for a snapshot read as the host's form ({"document": …,
// "focused": …}); empty for anything else.
[[nodiscard]] QJsonObject ReadSnapshotAnswer(const QString& aAnswer);

}  // namespace qtengine
