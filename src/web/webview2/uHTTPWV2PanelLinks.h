#pragma once
// What the WebView2 tab's worker thread calls on its panel, on the worker thread.
// The thread finds this side of its owner control with a dynamic_cast; an owner
// without it gets no calls.
//
// Each setter takes the panel's browser-information lock only to compare the
// document id and store, then raises its pending-task bit (which takes the
// pending-task lock after the other one is released) and returns; none waits for
// the main thread. The answers say whether aDocID was the panel's current
// document; the thread need not use them.
#include <QString>
#include <QStringList>

class TDownloadManager;

class IHTTPWV2ThreadPanel {
 public:
  // The feed lists become copies of the given ones.
  virtual bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) = 0;
  // An empty address stores the page's default favicon address instead.
  virtual bool SetFavIconInfo(const QString& aURI, quint32 aDocID) = 0;
  // An empty address stores the favicon address instead.
  virtual bool SetBigFavIconInfo(const QString& aURI, quint32 aDocID) = 0;
  // The central service object, fixed before the thread starts; nullptr without one.
  virtual TDownloadManager* ThreadServiceObject() const = 0;
  // A private tab: its icons are decoded for the tab itself but never stored.
  virtual bool ThreadPrivateMode() const = 0;

 protected:
  ~IHTTPWV2ThreadPanel() = default;
};
