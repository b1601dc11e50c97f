#pragma once
// What an own-engine document asks of the central service object beyond its
// style sheets and images: its id, whether the service is ready, its text, the
// margins of its drawing surface, the colours of native-looking controls, and the
// house-keeping at the end of a load. The central object implements it.
#include <QString>
#include <QtGlobal>

#include "platform/win/Types.h"
#include "platform/win/UITypes.h"
#include "resources/elements/uDocumentResourceRequests.h"

class IResourceDocument;
class TResourceElement;

class IDocumentCentral : public IDocumentResourceRequests {
 public:
  // 0 once the service is ready.
  virtual int Status() = 0;
  // 1 ... 2147483646, then 0, 1 ...
  virtual int GetNextDocID() = 0;
  // True with the element the document waits for in aTextElement; false with a
  // complete element the caller uses at once (aTextElement set), or with nothing.
  virtual bool LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument,
                        quint8 aPriority, TResourceElement*& aTextElement, bool aLoadedFromObject) = 0;
  virtual TRect DocumentMargins() = 0;
  // The controls draw in their system colours (no visual style of their own).
  virtual bool DefaultStyle() = 0;
  virtual TColor DefaultInputColor() const = 0;
  virtual TColor DefaultComboBoxColor() const = 0;
  virtual TColor DefaultMemoColor() const = 0;
  virtual TColor DefaultButtonColor() const = 0;
  // Trims the cache to its size setting.
  virtual bool Cache_CheckSize() = 0;
  virtual void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) = 0;
  // The document leaves every element that it still waits for.
  virtual void RemoveDocFromResources(qint32 aDocID) = 0;
  // What the user chose to do with text of that content type: 3 hands it to a
  // media-player tab instead of showing it; 0 for none.
  virtual int GetContentTypeAction(const QString& aContentType) {
    Q_UNUSED(aContentType);
    return 0;
  }
  // The number of the next link action a document hands its panel; 0 for none.
  virtual int GetNextLinkActionID() { return 0; }
  // The setting "RefreshDocs": pages may refresh themselves by a meta refresh.
  virtual bool RefreshDocs() { return false; }
  // The user's protocol list: the application, the scheme's text and the action
  // code of the entry for scheme id aScheme; false when the list has none.
  virtual bool SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) {
    Q_UNUSED(aScheme);
    Q_UNUSED(aPath);
    Q_UNUSED(aSchemeStr);
    Q_UNUSED(aAction);
    return false;
  }
  // The phishing verdict: true when the address is on the phishing list and the
  // user did not choose to open it anyway.
  virtual bool HTTP_AllowedURI(const QString& aURI) {
    Q_UNUSED(aURI);
    return false;
  }
  // The setting "SendReferer": the loads a document starts name the address they
  // came from.
  virtual bool SendReferer() { return false; }
  // A page the user visited goes into the browsing history (UTC day counts).
  virtual bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, double aVisitDate,
                                         double aTabDate, double aURIDate) {
    Q_UNUSED(aURI);
    Q_UNUSED(aTitle);
    Q_UNUSED(aVisitDate);
    Q_UNUSED(aTabDate);
    Q_UNUSED(aURIDate);
    return false;
  }
};
