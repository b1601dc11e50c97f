#pragma once
// The element kinds that the HTML engine (images, style sheets) and the feed reader
// (feeds) own, as the resource requests make them: the owner of a kind registers its
// maker with the central service object, and a request for a kind without one
// queues nothing and answers false.
#include <QString>
#include <functional>
#include <memory>

#include "foundation/uRecordTypes.h"

class TResourceElement;

// aUseGDIPlus: the image-drawing setting the new image follows.
using TImageResourceFactory = std::function<std::unique_ptr<TResourceElement>(quint32 aID, bool aUseGDIPlus)>;
using TStyleResourceFactory = std::function<std::unique_ptr<TResourceElement>(quint32 aID)>;
using TFeedResourceFactory = std::function<std::unique_ptr<TResourceElement>(quint32 aID)>;

// The feed kind as its request fills it in: the subscription it checks, its name,
// and the colour and announcement type of the notification of new items.
// Where the makers of those kinds are set, before the threads start; the same
// makers fill the disk cache's copies of the kinds. The service object implements it.
class IResourceKindRegistry {
 public:
  virtual void SetImageResourceFactory(TImageResourceFactory aFactory) = 0;
  virtual void SetStyleResourceFactory(TStyleResourceFactory aFactory) = 0;
  virtual void SetFeedResourceFactory(TFeedResourceFactory aFactory) = 0;

 protected:
  ~IResourceKindRegistry() = default;
};

class IFeedResourceKind {
 public:
  virtual ~IFeedResourceKind() = default;
  virtual void SetFeedInfo(const QString& aName, TColor aColor, qint32 aAnnType, qint32 aSubscriptionID) = 0;
  // What the job scheduler announces once the job has finished: the count of new
  // items, and the name, colour and announcement type given to SetFeedInfo.
  virtual void GetFeedResult(qint32& aNewItems, QString& aName, TColor& aColor, qint32& aAnnType) const = 0;
};
