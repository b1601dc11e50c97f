#pragma once
// What the main window's tab strip hands a new page of some kinds right after
// making it. The page classes of those kinds implement these beside
// TBrowserTabPage as their subsystems land; a page that does not implement one
// yet opens with its default content.
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <memory>

class TArticle;
class TEmailConfig;
class ICefClientLink;
class ICefWindowInfoLink;

// The e-mail composer (page type 10).
class IEmailComposerPage {
 public:
  virtual ~IEmailComposerPage() = default;
  // A "mailto" address as the new message's recipients, subject and body.
  virtual void SetMailToURI(const QString& aURI) = 0;
  // The account the message is sent from.
  virtual void SetMessageConfig(int aConfigID) = 0;
  // aMessage copied for the action (1 new, 2 edit, 3 reply, 4 forward); false
  // when nothing was copied.
  virtual bool CopyFromMessage(const TArticle* aMessage, int aMessageID, int aVCardID, int aEditorAction,
                               const QString& aAddress) = 0;
  virtual void SetTextFromArticleInfo(int aSignatureID) = 0;
  virtual void SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) = 0;
  virtual void SetForwardInfo(const QStringList& aStrings, const QString& aAddress, int aSignatureID) = 0;
  // Reads the account's settings into the composer.
  virtual void GetEmailConfig() = 0;
};

// The news composer (page type 9).
class INNTPComposerPage {
 public:
  virtual ~INNTPComposerPage() = default;
  virtual void SetURI(const QString& aURI) = 0;
  virtual void SetEditorAction(int aAction) = 0;
  virtual void SetSignatureID(int aSignatureID) = 0;
  virtual void UpdateSelectedSignatureID() = 0;
  virtual bool CopyFromArticle(const TArticle* aArticle, const QString& aURI, const QString& aMessageID,
                               int aEditorAction, int aID) = 0;
  virtual void SetTextFromArticleInfo(int aSignatureID) = 0;
  virtual void SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) = 0;
};

// The Whois and DNS pages (types 5 and 6).
class IDomainQueryPage {
 public:
  virtual ~IDomainQueryPage() = default;
  virtual void SetDomain(const QString& aDomain) = 0;
  virtual void QueryDomain() = 0;
};

// The media player (type 15).
class IMediaPlayerPage {
 public:
  virtual ~IMediaPlayerPage() = default;
  virtual void SetContentType(const QString& aContentType) = 0;
  virtual bool LoadFromPlaylist(const QString& aPlaylist) = 0;
};

// The text page (type 21).
class ITextPage {
 public:
  virtual ~ITextPage() = default;
  virtual bool LoadFromStrings(const QStringList& aStrings) = 0;
};

// A hidden Chromium page kept ready for a popup (types 24 and 25): its page
// or its panel answers.
class ICEFPopupHostPage {
 public:
  virtual ~ICEFPopupHostPage() = default;
  // Neither the page's client handler nor its browser exists yet.
  virtual bool ReadyForPopup() const = 0;
  // Prepares the client handler and the window information that put the
  // popup's browser inside the page; width and height at least 100.
  virtual bool CreateClientHandler(ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient,
                                   int aWidth, int aHeight, bool aPrivateMode) = 0;
};
