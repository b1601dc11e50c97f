#pragma once
// The browser wrapper over the scripted control, with pages whose documents are
// fixtures: elements with rectangles and parents, a selection, a source.
#include <QJsonArray>
#include <QJsonObject>

#include "foundation/uGlobalVarInitialization.h"
#include "web/trident/TridentFixture.h"
#include "web/trident/uWebBrowserEx2.h"

namespace tridenttest {

class WebBrowserEx2PageTest : public TridentTest {
 protected:
  void SetUp() override {
    TridentTest::SetUp();
    // The scheme and media-type tables the address and type readers look names up in.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    if (GlobalMimeTypeList == nullptr) CreateMimeTypeLists();
    auto wrapper = TComponent::Create<TWebBrowserEx2>();
    fWrapper = wrapper.get();
    fBrowser = std::move(wrapper);
    fBrowser->SetBounds(10, 20, 400, 300);
  }

  // Serves one page of this document and shows it.
  void ShowPage(const QString& aUrl, const QJsonObject& aDocument) {
    ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), aUrl},
                                      {QStringLiteral("title"), QStringLiteral("Fixture page")},
                                      {QStringLiteral("document"), aDocument}}});
    Show();
    NavigateTo(aUrl);
  }

  TWebBrowserEx2* fWrapper = nullptr;  // the fixture's browser
};

// An element of a fixture document: its tag, rectangle (x, y, width, height), parent
// index (-1: none) and further attributes.
inline QJsonObject Element(const QString& aTag, const QJsonArray& aRect, int aParent,
                           const QJsonObject& aAttributes = {}) {
  QJsonObject element = aAttributes;
  element.insert(QStringLiteral("tag"), aTag);
  element.insert(QStringLiteral("rect"), aRect);
  if (aParent >= 0) element.insert(QStringLiteral("parent"), aParent);
  return element;
}

// A document with body text and the selection ("None", "Text", "Control").
inline QJsonObject SelectionDocument(const QString& aType, const QString& aText) {
  return QJsonObject{{QStringLiteral("bodyText"), QStringLiteral("body")},
                     {QStringLiteral("selection"),
                      QJsonObject{{QStringLiteral("type"), aType}, {QStringLiteral("text"), aText}}}};
}

}  // namespace tridenttest
