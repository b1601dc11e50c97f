#pragma once
// The central service object's content-type actions as the web settings dialogs
// see them: the rows by index, created, edited, removed and sorted in place, and
// the list stored when the dialog is confirmed. The service object implements it;
// main thread.
#include <QString>
#include <QStringList>

class TDownloadManager;

class IContentTypeActionCalls {
 public:
  virtual int ContentTypeActionListCount() = 0;
  // The name and action of row aIndex; false outside the list.
  virtual bool GetContentTypeActionInfo(QString& aName, int& aAction, int aIndex) = 0;
  // False when another row holds the name.
  virtual bool EditContentTypeAction(const QString& aName, int aAction, int aIndex) = 0;
  // False when a row holds the name; the row is sorted into place.
  virtual bool CreateContentTypeAction(const QString& aName, int aAction) = 0;
  virtual bool DeleteContentTypeAction(int aIndex) = 0;
  virtual bool SortContentTypeAction() = 0;
  // Each content type as text and its action as a number, in list order.
  virtual bool CopyContentTypeActions(QStringList& aNames, QStringList& aActions) = 0;
  // Has the settings database thread store the list.
  virtual bool SaveContentTypeActionList() = 0;

 protected:
  ~IContentTypeActionCalls() = default;
};

// The central object as its content-type calls; nullptr for a null manager.
IContentTypeActionCalls* ContentTypeActionCalls(TDownloadManager* aManager);
