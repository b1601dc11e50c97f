#include "platform/runtimes/qtwebengine/uQtRenderFeed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <algorithm>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/qtwebengine/uQtRenderFeedScript.h"

namespace qtengine {
namespace {

const QString CScriptName = QStringLiteral("quill-render-feed");
// What an uncaught error keeps of its texts: more than any message a person reads.
constexpr qsizetype CMaxErrorText = 4096;

QString NewMark() {
  QString mark = QStringLiteral("quill-render-feed-");
  for (int i = 0; i < 4; ++i) mark += QString::number(QRandomGenerator::system()->generate64(), 36);
  return mark;
}

// The engine's answer parsed as one JSON object, within the size the feed takes.
QJsonObject AnswerObject(const QString& aText) {
  if (aText.isEmpty() || aText.size() > TQtRenderFeed::CMaxSnapshotChars) return {};
  return QJsonDocument::fromJson(aText.toUtf8()).object();
}

// The focus event rebuilt from what the script answered: the path (or null) and the
// page's DOM when it brought one; empty when the answer is none.
QJsonObject FocusEvent(const QJsonObject& aAnswer) {
  if (aAnswer.value(QLatin1String("event")).toString() != QLatin1String("focused_node")) return {};
  const QJsonValue path = aAnswer.value(QLatin1String("path"));
  QJsonObject event{{QStringLiteral("event"), QStringLiteral("focused_node")},
                    {QStringLiteral("path"), path.isArray() ? path : QJsonValue()}};
  const QJsonObject document = aAnswer.value(QLatin1String("document")).toObject();
  if (document.value(QLatin1String("type")).toString() == QLatin1String("document"))
    event.insert(QStringLiteral("document"), document);
  return event;
}

}  // namespace

QJsonObject ReadSnapshotAnswer(const QString& aAnswer) {
  const QJsonObject answer = AnswerObject(aAnswer);
  const QJsonObject document = answer.value(QLatin1String("document")).toObject();
  if (document.value(QLatin1String("type")).toString() != QLatin1String("document")) return {};
  QJsonObject snapshot{{QStringLiteral("document"), document}};
  if (const QJsonValue focused = answer.value(QLatin1String("focused")); focused.isArray())
    snapshot.insert(QStringLiteral("focused"), focused);
  return snapshot;
}

std::shared_ptr<engine::IRenderFeed> TQtRenderFeed::TSinkCell::Get() const {
  const std::lock_guard lock(Lock);
  return Sink;
}

TQtRenderFeed::TQtRenderFeed() : FMark(NewMark()) {}

void TQtRenderFeed::SetSink(std::shared_ptr<engine::IRenderFeed> aSink) {
  const std::lock_guard lock(FSink->Lock);
  FSink->Sink = std::move(aSink);
}

bool TQtRenderFeed::Active() const { return FSink->Get() != nullptr; }

void TQtRenderFeed::Install(QWebEnginePage& aPage) const {
  if (!Active()) return;
  QWebEngineScript script;
  script.setName(CScriptName);
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(RenderFeedScript(FMark));
  aPage.scripts().insert(script);
}

void TQtRenderFeed::AfterSnapshot(int aBrowser, QWebEnginePage& aPage, std::function<void()> aThen) const {
  if (!Active()) {
    aThen();
    return;
  }
  // Whichever comes first, the snapshot or the wait's end, tells the load's end once.
  auto then = std::make_shared<std::function<void()>>(std::move(aThen));
  const auto once = [then] {
    if (!*then) return;
    const std::function<void()> run = std::exchange(*then, nullptr);
    run();
  };
  QTimer::singleShot(CSnapshotWaitMs, &aPage, once);
  const QString url = aPage.url().toString();
  // The engine answers an unfinished call empty when its page goes: what follows is
  // posted to the page, so that it is dropped with it.
  aPage.runJavaScript(QStringLiteral("window.quillRenderFeed && window.quillRenderFeed.snapshot()"),
                      QWebEngineScript::ApplicationWorld,
                      [sink = FSink, aBrowser, url, once, page = QPointer<QWebEnginePage>(&aPage)](
                          const QVariant& aAnswer) {
                        const QJsonObject snapshot = ReadSnapshotAnswer(aAnswer.toString());
                        const auto feed = sink->Get();
                        if (snapshot.isEmpty())
                          qCInfo(lcRuntimeEngine) << "render feed: no DOM of the page of browser" << aBrowser;
                        else if (feed)
                          feed->PageLoaded(aBrowser, url, snapshot);
                        if (page) QMetaObject::invokeMethod(page.data(), once, Qt::QueuedConnection);
                      });
}

void TQtRenderFeed::LoadFailed(int aBrowser, int aCode, const QString& aText, const QString& aUrl) const {
  if (const auto feed = FSink->Get())
    feed->PageEvent(aBrowser, {{QStringLiteral("event"), QStringLiteral("load_error")},
                               {QStringLiteral("code"), aCode},
                               {QStringLiteral("text"), aText.left(CMaxErrorText)},
                               {QStringLiteral("url"), aUrl}});
}

void TQtRenderFeed::KeepSentForm(int aBrowser, const QString& aReport) const {
  const QJsonObject report = AnswerObject(aReport);
  const QUrl action(report.value(QLatin1String("action")).toString());
  const QByteArray body = report.value(QLatin1String("body")).toString().toLatin1();
  if (!Active() || report.value(QLatin1String("event")).toString() != QLatin1String("form_sent") ||
      !action.isValid() || body.isEmpty() || body.size() > CMaxSentFormBytes)
    return;
  const std::lock_guard lock(FSentForms->Lock);
  FSentForms->Forms.insert(aBrowser, {action.adjusted(QUrl::RemoveFragment), body});
}

QByteArray TQtRenderFeed::TakeSentForm(int aBrowser, const QUrl& aUrl) const {
  const std::lock_guard lock(FSentForms->Lock);
  // The next navigation of the page is the form's, or the page sent it otherwise: either
  // way the form is gone.
  const TSentForm form = FSentForms->Forms.take(aBrowser);
  return form.Action == aUrl.adjusted(QUrl::RemoveFragment) ? form.Body : QByteArray();
}

void TQtRenderFeed::ReportFocus(int aBrowser, QWebEnginePage& aPage) const {
  aPage.runJavaScript(QStringLiteral("window.quillRenderFeed && window.quillRenderFeed.focusReport()"),
                      QWebEngineScript::ApplicationWorld, [sink = FSink, aBrowser](const QVariant& aAnswer) {
                        const QJsonObject event = FocusEvent(AnswerObject(aAnswer.toString()));
                        if (const auto feed = sink->Get(); feed && !event.isEmpty()) feed->PageEvent(aBrowser, event);
                      });
}

bool TQtRenderFeed::TakeConsole(int aBrowser, QWebEnginePage& aPage,
                                QWebEnginePage::JavaScriptConsoleMessageLevel aLevel, const QString& aMessage,
                                int aLine, const QString& aSource) const {
  // Our script's own word: only our world's script knows the mark, and its source is
  // that script's.
  if (aMessage.startsWith(FMark) && aSource == QLatin1String("userscript:") + CScriptName) {
    if (aMessage.size() == FMark.size()) {
      if (Active()) ReportFocus(aBrowser, aPage);
    } else if (aMessage.at(FMark.size()) == QLatin1Char(' ')) {
      KeepSentForm(aBrowser, aMessage.mid(FMark.size() + 1));
    }
    return true;
  }
  const auto feed = FSink->Get();
  // A promise nobody waited for is no exception the script threw.
  if (!feed || aLevel != QWebEnginePage::ErrorMessageLevel || !aMessage.startsWith(QLatin1String("Uncaught ")) ||
      aMessage.startsWith(QLatin1String("Uncaught (in promise)")))
    return false;
  const QString source = aSource.left(CMaxErrorText);
  const int line = std::max(aLine, 0);
  feed->PageEvent(aBrowser, {{QStringLiteral("event"), QStringLiteral("uncaught_exception")},
                             {QStringLiteral("message"), aMessage.left(CMaxErrorText)},
                             {QStringLiteral("script"), source},
                             {QStringLiteral("line"), line},
                             {QStringLiteral("column"), 0},
                             {QStringLiteral("frames"), QJsonArray{QJsonObject{{QStringLiteral("script"), source},
                                                                               {QStringLiteral("function"), QString()},
                                                                               {QStringLiteral("line"), line},
                                                                               {QStringLiteral("column"), 0}}}}});
  return false;
}

}  // namespace qtengine
