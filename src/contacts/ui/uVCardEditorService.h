#pragma once
// What the contact editor's groups and rows ask of the central service object:
// the language descriptions for the rows' language lists, whether the default
// style is chosen, the downloads folder and the loading of a row's picture.
// The editor tab hands the groups an implementation over the service object.
#include <QString>
#include <QStringList>

class IResourceVCardRow;
class TResourceElement;

class IVCardEditorService {
 public:
  virtual ~IVCardEditorService() = default;
  // Appends the 229 descriptions of the language table, the first being "All".
  [[nodiscard]] virtual bool GetAllLanguageDescriptions(QStringList& aDescriptions) = 0;
  virtual bool DefaultStyle() = 0;
  virtual QString DownloadsDir() = 0;
  // Starts loading the picture at the address for aRscOwner, which is told when
  // it is done; a transfer that passes aMaxBytes is cut and reported as too large.
  [[nodiscard]] virtual bool Contacts_LoadImage(const QString& aURI, IResourceVCardRow* aRscOwner,
                                                qint64 aMaxBytes) = 0;
  // Copies the fetched picture with that resource ID into aDstResource.
  [[nodiscard]] virtual bool CopyImageResource(qint32 aResourceID, TResourceElement* aDstResource) = 0;
};
