#pragma once
// The document of a page the control shows, over the page's fixture:
//   {"baseUrl", "source", "bodyText" (absent: no body), "selection": {"type", "text"},
//    "metrics": {"clientWidth", "scrollWidth", "scrollHeight", "scrollTop", "scrollLeft"},
//    "bodyAttributes": {"ScrollWidth", ...},
//    "elements": [{"tag", "rect": [x, y, width, height], "parent" (an index), "href", "src",
//                  "type", "data", "backgroundImage"}],
//    "event": {"errorLine", "errorCharacter", "errorMessage", "errorCode", "errorUrl"},
//    "failingCommands": [the browser-group command ids the document refuses, after logging them]}
// with its window, elements and event object, and the frames' documents. A document
// of a real page holds the page weakly: its scrolling, focus, commands and loaded
// source go there, and what the page's script gathered updates the fixture.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserDocument.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserHost.h"
#include "platform/runtimes/webbrowser/library/uDocumentPage.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <vector>

namespace webbrowser::runtime {

class TDocument final
    : public com::TComObject<TDocument, IDispatch, IHTMLDocument, IHTMLWindow, IOleCommandTarget,
                             IPersistStreamInit> {
 public:
  TDocument(QString aUrl, QString aTitle, QJsonObject aFixture);

  void AddFrame(com::TComPtr<TDocument> aFrame) { fFrames.push_back(std::move(aFrame)); }
  void AttachPage(std::weak_ptr<IDocumentPage> aPage) { fPage = std::move(aPage); }
  [[nodiscard]] const QString& Url() const { return fUrl; }
  // What the page's script gathered (the page facts' shape, with its "title",
  // "source" and "frames") replaces the parts of the same names; a null part goes.
  void Update(const QJsonObject& aFacts);
  // The page's answer to its unload question: its fixture's "unload" (true without).
  [[nodiscard]] bool AgreesToUnload() const { return fFixture.value(QLatin1String("unload")).toBool(true); }

  // IDispatch: "title" and "URL" by name.
  HRESULT GetIDOfName(LPCWSTR aName, DISPID* aDispId) override;
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                 TVariant* aResult) override;
  // IHTMLDocument
  HRESULT get_title(LPWSTR* aTitle) override;
  HRESULT get_URL(LPWSTR* aUrl) override;
  HRESULT get_baseUrl(LPWSTR* aBaseUrl) override;
  HRESULT get_selectionType(LPWSTR* aType) override;
  HRESULT get_selectionText(LPWSTR* aText) override;
  HRESULT get_bodyText(LPWSTR* aText) override;
  HRESULT elementFromPoint(std::int32_t aX, std::int32_t aY, IHTMLElement** aElement) override;
  HRESULT get_documentElementMetric(std::int32_t aMetric, std::int32_t* aValue) override;
  HRESULT getBodyAttribute(LPCWSTR aName, TVariant* aValue) override;
  HRESULT get_parentWindow(IHTMLWindow** aWindow) override;
  // IHTMLWindow
  HRESULT scrollTo(std::int32_t aX, std::int32_t aY) override;
  HRESULT focus() override;
  HRESULT get_event(IHTMLEventObj** aEvent) override;
  HRESULT get_frameCount(std::int32_t* aCount) override;
  HRESULT get_frameDocument(std::int32_t aIndex, IHTMLDocument** aDocument) override;
  // IOleCommandTarget: the document's commands of CGID_IWebBrowser, logged.
  HRESULT QueryStatus(const GUID* aGroup, ULONG aCount, OLECMD* aCommands, void* aText) override;
  HRESULT Exec(const GUID* aGroup, std::uint32_t aCmdId, std::uint32_t aCmdExecOpt, TVariant* aIn,
               TVariant* aOut) override;
  // IPersistStreamInit
  HRESULT Save(com::IStream* aStream, BOOL aClearDirty) override;
  HRESULT Load(com::IStream* aStream) override;
  HRESULT InitNew() override;

 private:
  [[nodiscard]] HRESULT ElementAt(qsizetype aIndex, IHTMLElement** aElement) const;
  // The frames' documents as the page's script gathered them, in place of those before.
  void UpdateFrames(const QJsonArray& aFrames);

  const QString fUrl;
  QString fTitle;
  QJsonObject fFixture;
  QByteArray fSource;
  std::int32_t fScrollX = 0;
  std::int32_t fScrollY = 0;
  std::vector<com::TComPtr<TDocument>> fFrames;
  std::weak_ptr<IDocumentPage> fPage;
  TLiveObject fLive;
};

}  // namespace webbrowser::runtime
