#pragma once
// The contact editor's view of the central service object.
#include "contacts/ui/uVCardEditorService.h"

class TDownloadManager;

class TVCardEditorServiceLink final : public IVCardEditorService {
 public:
  explicit TVCardEditorServiceLink(TDownloadManager& aManager) : FManager(aManager) {}

  [[nodiscard]] bool GetAllLanguageDescriptions(QStringList& aDescriptions) override;
  bool DefaultStyle() override;
  QString DownloadsDir() override;
  [[nodiscard]] bool Contacts_LoadImage(const QString& aURI, IResourceVCardRow* aRscOwner,
                                        qint64 aMaxBytes) override;
  [[nodiscard]] bool CopyImageResource(qint32 aResourceID, TResourceElement* aDstResource) override;

 private:
  TDownloadManager& FManager;
};
