#include "contacts/ui/uVCardEditorServiceLink.h"
#include "service/manager/uDownloadManager.h"


bool TVCardEditorServiceLink::GetAllLanguageDescriptions(QStringList& aDescriptions) {
  return FManager.GetAllLanguageDescriptions(aDescriptions);
}

bool TVCardEditorServiceLink::DefaultStyle() { return FManager.DefaultStyle(); }

QString TVCardEditorServiceLink::DownloadsDir() { return FManager.DownloadsDir(); }

bool TVCardEditorServiceLink::Contacts_LoadImage(const QString& aURI, IResourceVCardRow* aRscOwner,
                                                 qint64 aMaxBytes) {
  return FManager.Contacts_LoadImage(aURI, aRscOwner, aMaxBytes);
}

bool TVCardEditorServiceLink::CopyImageResource(qint32 aResourceID, TResourceElement* aDstResource) {
  return FManager.CopyImageResource(aResourceID, aDstResource);
}
