#pragma once
// What the web tabs' panel base asks of the central service object: its window
// leaving the resource lists, the private-data deletions, search suggestions, the
// private-mode notice, the downloads and bookmark windows, the speed-dial cells,
// the phishing list's verdict and exceptions, and pings. The deletions and the
// suggestion query answer the given window by message. Main thread.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

class ISpeedDialImage;
class TDownloadManager;

class IWebPanelCalls {
 public:
  virtual ~IWebPanelCalls() = default;
  virtual void RemoveHTMLPanelFromResources(win::HWND aHandle) = 0;
  // aHandle 0: no reply.
  virtual void Bookmark_Cache_Delete(win::HWND aHandle) = 0;
  virtual void Cookies_Delete(win::HWND aHandle) = 0;
  virtual bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) = 0;
  virtual void Cache_Delete(win::HWND aHandle) = 0;
  // Answered by WEB_SUGGESTIONS_READY to aHandle; the copy takes the rows for aQuery.
  virtual bool LoadAutocompleteQuery(win::HWND aHandle, const QString& aQuery) = 0;
  virtual bool Suggestions_CopyFromSuggestions(win::HWND aHandle, const QString& aQuery, QStringList& aSuggestions) = 0;
  virtual bool AddAnnoucerItem(const QString& aTitle, const QString& aMsgText, TColor aColor, int aAnnoucerType,
                               int aNotificationType, bool aFlash) = 0;
  virtual void ShowDownloadDlg() = 0;
  // True when the user changed the bookmarks.
  virtual bool ShowBookmarksEditorDlg(win::HWND aParent, bool aShowImportWarning) = 0;
  virtual bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) = 0;
  virtual bool ClearSpeedDialInfo(qint32 aPosition) = 0;
  // aValue 0: the favicon, 1: the custom picture.
  virtual bool SpeedDialSetUsedImg(qint32 aPosition, qint32 aValue) = 0;
  // The picture becomes the cell's custom image.
  virtual void SpeedDial_UpdateCustomImg(qint32 aPosition, const ISpeedDialImage& aImage) = 0;
  // True when the phishing list holds the address and the user did not allow it.
  virtual bool HTTP_AllowedURI(const QString& aURI) = 0;
  virtual bool HTTP_AddAllowedURI(const QString& aURI) = 0;
  virtual bool Ping_PingDomain(const QString& aDomain) = 0;
};

// The service object's calls; nullptr for a null manager.
std::unique_ptr<IWebPanelCalls> CreateWebPanelCalls(TDownloadManager* aManager);
