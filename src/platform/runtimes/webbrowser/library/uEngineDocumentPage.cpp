#include "platform/runtimes/webbrowser/library/uEngineDocumentPage.h"

#include "platform/runtimes/webbrowser/library/uPageFacts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace webbrowser::runtime {
namespace {

// The browser group's document commands the page carries out.
constexpr std::uint32_t kFind = 1, kViewSource = 2, kStop = 23, kStopDownload = 30;

// A text as a script's literal.
[[nodiscard]] QString Literal(const QString& aText) {
  const QByteArray array = QJsonDocument(QJsonArray{aText}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

TEngineDocumentPage::TEngineDocumentPage(const std::unique_ptr<IPageEngine>& aEngine,
                                         com::TComPtr<TDocument> aDocument)
    : fEngine(aEngine), fDocument(std::move(aDocument)) {}

void TEngineDocumentPage::Gather(double aZoom) {
  fZoom = aZoom;
  GatherAfter(QString());
}

void TEngineDocumentPage::GatherAfter(const QString& aScript) {
  if (!fEngine) return;
  fEngine->RunScript(aScript + PageFactsScript(std::nullopt, fZoom),
                    [this, alive = std::weak_ptr<int>(fAlive)](const QJsonValue& aResult) {
                      // A page that went meanwhile answers nothing: the document keeps what it had.
                      if (!alive.expired() && aResult.isString())
                        fDocument->Update(ReadPageFacts(aResult.toString(), std::nullopt, fZoom));
                    });
}

void TEngineDocumentPage::ScrollTo(std::int32_t aX, std::int32_t aY) {
  GatherAfter(QStringLiteral("window.scrollTo(%1, %2);").arg(aX).arg(aY));
}

void TEngineDocumentPage::Focus() {
  if (fEngine) fEngine->Focus();
}

HRESULT TEngineDocumentPage::RunDocumentCommand(std::uint32_t aCmdId) {
  if (!fEngine) return com::E_FAIL;
  switch (aCmdId) {
    case kFind: fEngine->RunCommand(TPageCommand::Find); break;
    case kViewSource: fEngine->RunCommand(TPageCommand::ViewSource); break;
    case kStop: case kStopDownload: fEngine->Stop(); break;
    // The rest (the options dialog among them) have nothing to do over the engine.
    default: break;
  }
  return com::S_OK;
}

void TEngineDocumentPage::ShowSource(const QByteArray& aSource) {
  if (!fEngine) return;
  fEngine->RunScript(QStringLiteral("document.open(); document.write(%1); document.close(); null")
                        .arg(Literal(QString::fromUtf8(aSource))),
                    [](const QJsonValue&) {});
}

}  // namespace webbrowser::runtime
