#include "contacts/ui/uVCardEditorServiceLink.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "service/manager/uLanguageTable.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uMediaPlayerCalls.h"


bool TVCardEditorServiceLink::GetAllLanguageDescriptions(QStringList& aDescriptions) {
  return LanguageTable(&FManager)->GetAllLanguageDescriptions(aDescriptions);
}

bool TVCardEditorServiceLink::DefaultStyle() { return ManagerSettings(&FManager)->DefaultStyle(); }

QString TVCardEditorServiceLink::DownloadsDir() { return ManagerSettings(&FManager)->DownloadsDir(); }

bool TVCardEditorServiceLink::Contacts_LoadImage(const QString& aURI, IResourceVCardRow* aRscOwner,
                                                 qint64 aMaxBytes) {
  return ContactsDatabaseCalls(&FManager)->Contacts_LoadImage(aURI, aRscOwner, aMaxBytes);
}

bool TVCardEditorServiceLink::CopyImageResource(qint32 aResourceID, TResourceElement* aDstResource) {
  return MediaPlayerCalls(&FManager)->CopyImageResource(aResourceID, aDstResource);
}
