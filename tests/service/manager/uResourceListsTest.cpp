// The service object's resource lists: claiming in priority order, the search by
// address hash, the image list and its sweep, the identifiers and the information
// lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "ManagerTestDoubles.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceHashSearch.h"

namespace {

// An element of an address, of any resource type.
class TListedElement : public TResourceElement {
 public:
  // An empty address skips SetURI, so tests that need just an ID, a priority or a type can leave
  // the address out.
  TListedElement(qint32 aID, const QString& aAddress, quint8 aPriority = 0, qint32 aType = 0)
      : TResourceElement(static_cast<quint32>(aID)), FType(aType) {
    if (!aAddress.isEmpty()) SetURI(aAddress);
    SetDownloadPriority(aPriority);
  }
  qint32 ResourceType() const override { return FType; }

 private:
  // Fixed at construction and answered by ResourceType(), so a test can also give a number that no
  // named type has, such as 20.
  const qint32 FType;
};

class ResourceLists : public testing::Test {
 protected:
  // Elements the test keeps; they outlive the service object, whose pending list
  // only refers to them.
  TListedElement* Kept(const QString& aAddress, quint8 aPriority = 0, qint32 aType = 0) {
    // The counter is raised before use, so the first element has ID 1. In a test that makes its
    // elements through Kept alone, FKept[N] has ID N + 1.
    FKept.push_back(std::make_unique<TListedElement>(++FLastID, aAddress, aPriority, aType));
    return FKept.back().get();
  }
  // An element for the image list, which takes it over.
  std::unique_ptr<TListedElement> Image(const QString& aAddress) {
    // Draws on the same counter as Kept, so IDs stay unique across both lists. The caller owns the
    // element until it releases or moves it into the manager.
    return std::make_unique<TListedElement>(++FLastID, aAddress, 2, 1);
  }
  // Claims what waits and returns the IDs in the order they were handed out. An empty result means
  // that nothing was waiting.
  std::vector<qint32> Claim() {
    TFastList<TResourceElement> Claimed;
    // Held until the IDs are read, because Claimed refers to elements that the pending list shares
    // with the manager.
    const TCSGuard Guard(&FManager->PendingResourcesCS());
    FManager->GetPendingResourcesList(Claimed);
    std::vector<qint32> IDs;
    for (int I = 0; I < Claimed.Count(); ++I) IDs.push_back(Claimed[I]->ID());
    return IDs;
  }
  QStringList PendingLines() {
    QStringList Lines;
    FManager->GetResourcesInfo(Lines);
    return Lines;
  }

  // Declared before FManager, so it is destroyed after it: members go in reverse order of
  // declaration, and the pending list still refers to these elements while the manager shuts down.
  std::deque<std::unique_ptr<TListedElement>> FKept;
  qint32 FLastID = 0;
  TPrivateDataFolders FFolders;
  std::unique_ptr<TDownloadManager> FManager = std::make_unique<TDownloadManager>(nullptr);
};

TEST_F(ResourceLists, PendingElementsAreClaimedOnceByPriorityThenInQueuingOrder) {
  // IDs 1 to 6 get the priorities 0, 2, 4, 1, 3, 2. The highest goes first, giving 3 and 5; then 2
  // before 6, which share priority 2 and keep their queuing order; then 4 and 1.
  for (quint8 Priority : {0, 2, 4, 1, 3, 2}) FManager->DMWT_AddPendingResource(Kept(QString(), Priority));
  EXPECT_EQ(Claim(), (std::vector<qint32>{3, 5, 2, 6, 4, 1}));
  EXPECT_TRUE(Claim().empty());
  // Listed already: queued again it stays one entry, and is claimed once more
  // only once it waits again.
  FManager->DMWT_AddPendingResource(FKept[1].get());
  EXPECT_EQ(PendingLines().size(), 6);
  FKept[1]->SetStatus(RES_STATUS_IDLE);
  EXPECT_EQ(Claim(), std::vector<qint32>{2});
  EXPECT_EQ(FManager->GetResourceByID(4), FKept[3].get());
  // Leaving the pending list ends the lookup by ID, but the element itself lives on in FKept.
  FManager->RemoveResourceFromPending(4);
  EXPECT_EQ(FManager->GetResourceByID(4), nullptr);
  EXPECT_EQ(PendingLines().size(), 5);
}

TEST_F(ResourceLists, InformationLinesNameTheKind) {
  // The types 0, 3 and 20 give the names None, Style and Unknown, so a number without a name still
  // gets a line instead of being left out.
  FManager->DMWT_AddPendingResource(Kept(QString(), 0, 0));
  FManager->DMWT_AddPendingResource(Kept(QString(), 0, 3));
  FManager->DMWT_AddPendingResource(Kept(QString(), 0, 20));
  const QStringList Lines = PendingLines();
  ASSERT_EQ(Lines.size(), 3);
  EXPECT_TRUE(Lines[0].startsWith(QStringLiteral("None - ID:1, ")));
  EXPECT_TRUE(Lines[1].startsWith(QStringLiteral("Style - ID:2, ")));
  EXPECT_TRUE(Lines[2].startsWith(QStringLiteral("Unknown - ID:3, ")));
}

// Two addresses of one hash are two resources: a request for one never gets the
// other's element.
TEST_F(ResourceLists, TheAddressSearchTellsApartAddressesOfOneHash) {
  TURI Listed;
  Listed.SetURI(QStringLiteral("http://127.0.0.1:54757/small.txt?589"));
  TURI Other;
  Other.SetURI(QStringLiteral("http://127.0.0.1:54757/small.txt?986"));
  // The premise of the test: the two queries were picked because their addresses hash alike. If
  // the hash function changes, this stops the test, and another colliding pair is needed.
  ASSERT_EQ(Listed.Hash(), Other.Hash());
  TFastList<TResourceElement> List;
  TResourceElement* Element = Kept(Listed.URI());
  List.Add(Element);
  int Index = -1;
  EXPECT_EQ(FindResourceByHash(List, Other.Hash(), Index), Element);
  // The hash matches but the address does not, so nothing is found. Index is still set to 1, the
  // place just after the listed element, where the other address would be inserted.
  EXPECT_EQ(FindResourceByAddress(List, Other, Index), nullptr);
  EXPECT_EQ(Index, 1);
  EXPECT_EQ(FindResourceByAddress(List, Listed, Index), Element);
  EXPECT_EQ(Index, 1);
}

TEST_F(ResourceLists, AnImageOfAnotherAddressOfTheSameHashIsListedBesideIt) {
  std::unique_ptr<TListedElement> First = Image(QStringLiteral("http://127.0.0.1:54757/small.txt?589"));
  std::unique_ptr<TListedElement> Second = Image(QStringLiteral("http://127.0.0.1:54757/small.txt?986"));
  ASSERT_EQ(ResourceAddressHash(*First), ResourceAddressHash(*Second));
  // The raw pointer overload answers nullptr when it has listed the element and taken it over;
  // otherwise it answers the element listed already.
  EXPECT_EQ(FManager->AddImageResource(First.release()), nullptr);
  bool Added = false;
  // This overload tells the outcome through Added and returns the listed element in either case,
  // so a null result does not mean success here.
  TResourceElement* Listed = FManager->AddImageResource(std::move(Second), Added);
  EXPECT_TRUE(Added) << "not the other address's picture";
  ASSERT_NE(Listed, nullptr);
  EXPECT_EQ(Listed->URI()->URI(), QStringLiteral("http://127.0.0.1:54757/small.txt?986"));
  EXPECT_EQ(FManager->ImageCount(), 2);
}

TEST_F(ResourceLists, TheHashSearchFindsTheLastOfARunOrWhereToInsert) {
  TFastList<TResourceElement> List;
  int Index = -1;
  // An empty list is valid input: nothing is found, and the place to insert is 0.
  EXPECT_EQ(FindResourceByHash(List, 42, Index), nullptr);
  EXPECT_EQ(Index, 0);

  std::vector<TResourceElement*> Sorted;
  for (const char* Address : {"http://a.example/", "http://b.example/", "http://c.example/", "http://d.example/"})
    Sorted.push_back(Kept(QString::fromLatin1(Address)));
  // Three of the same address: one run of equal hashes.
  for (int I = 0; I < 3; ++I) Sorted.push_back(Kept(QStringLiteral("http://same.example/")));
  // The search needs ascending hashes. The sort is stable so that the three elements of one
  // address keep their order of creation, which makes FKept.back() the last of the run.
  std::stable_sort(Sorted.begin(), Sorted.end(), [](TResourceElement* A, TResourceElement* B) {
    return ResourceAddressHash(*A) < ResourceAddressHash(*B);
  });
  for (TResourceElement* E : Sorted) List.Add(E);

  const quint64 Same = ResourceAddressHash(*FKept.back());
  // Searching from the back meets the last element of the run first. The distance from there to
  // rend() is its forward position plus one: a run that ends at position 6 gives 7.
  const auto RunEnd =
      std::find_if(Sorted.rbegin(), Sorted.rend(), [&](auto* E) { return ResourceAddressHash(*E) == Same; });
  EXPECT_EQ(FindResourceByHash(List, Same, Index), *RunEnd);
  EXPECT_EQ(*RunEnd, FKept.back().get());  // the last added of the run
  EXPECT_EQ(Index, static_cast<int>(Sorted.rend() - RunEnd));

  for (int I = 0; I < List.Count(); ++I) {
    const quint64 Hash = ResourceAddressHash(*List[I]);
    // The elements of the run are left out, since the search answers the last of them and not each
    // one.
    if (Hash != Same) {
      EXPECT_EQ(FindResourceByHash(List, Hash, Index), List[I]) << I;
      EXPECT_EQ(Index, I + 1) << I;
    }
    // One below an element's hash: nothing, and the element's place.
    if (Hash > 0 && (I == 0 || ResourceAddressHash(*List[I - 1]) < Hash - 1)) {
      // The condition leaves out a hash of 0, where subtracting would wrap, and a predecessor
      // whose hash is Hash - 1 or more. Of the run, just its first element can therefore get here.
      EXPECT_EQ(FindResourceByHash(List, Hash - 1, Index), nullptr) << I;
      EXPECT_EQ(Index, I) << I;
    }
  }
  const quint64 Largest = ResourceAddressHash(*List[List.Count() - 1]);
  // Without this check the largest possible hash plus one would wrap to 0 and be looked up at the
  // front of the list.
  if (Largest < UINT64_MAX) {
    EXPECT_EQ(FindResourceByHash(List, Largest + 1, Index), nullptr);
    EXPECT_EQ(Index, List.Count());
  }
}

TEST_F(ResourceLists, AnImageOfAListedAddressIsNotAddedAgain) {
  std::unique_ptr<TListedElement> First = Image(QStringLiteral("http://img.example/a.png"));
  TListedElement* Listed = First.get();
  EXPECT_EQ(FManager->AddImageResource(First.release()), nullptr);
  std::unique_ptr<TListedElement> Second = Image(QStringLiteral("http://img.example/a.png"));
  // Passed without release, because a refused element stays with the caller. Had the list taken
  // it, both the list and Second would own it.
  EXPECT_EQ(FManager->AddImageResource(Second.get()), Listed);
  EXPECT_EQ(FManager->ImageCount(), 1);
  EXPECT_TRUE(FManager->SearchImageResource(Listed->ID()));
  EXPECT_FALSE(FManager->SearchImageResource(Second->ID()));
  EXPECT_FALSE(FManager->SearchImageResource(0));
  EXPECT_FALSE(FManager->CopyImageResource(Listed->ID(), nullptr));
  ASSERT_TRUE(Listed->CopyFromBuffer(QByteArray("picture")));
  Listed->HasContents = true;
  // Second was not listed, so its ID finds nothing, although Second serves as a valid destination
  // in the next call.
  EXPECT_FALSE(FManager->CopyImageResource(Second->ID(), Second.get()));
  EXPECT_TRUE(FManager->CopyImageResource(Listed->ID(), Second.get()));
  EXPECT_EQ(Second->RawData(), QByteArray("picture"));
  QStringList Info;
  FManager->GetImagesInfo(Info);
  ASSERT_EQ(Info.size(), 1);
  EXPECT_TRUE(Info[0].startsWith(QStringLiteral("ID:%1, ").arg(Listed->ID())));
}

TEST_F(ResourceLists, TheSweepFreesOnlyFinishedUnownedElementsThatNoneRevalidates) {
  // Puts an element on both lists: the image list owns it and the pending list refers to it. The
  // returned pointer is good until a sweep frees the element.
  auto Add = [&](const char* aAddress, quint8 aStatus) {
    std::unique_ptr<TListedElement> E = Image(QString::fromLatin1(aAddress));
    E->SetStatus(aStatus);
    TListedElement* Raw = E.get();
    EXPECT_EQ(FManager->AddImageResource(E.release()), nullptr);
    FManager->DMWT_AddPendingResource(Raw);
    return Raw;
  };
  TListedElement* Cached = Add("http://img.example/cached.png", RES_STATUS_OK);
  TListedElement* Revalidating = Add("http://img.example/revalidating.png", RES_STATUS_LOADING);
  // Cached is complete and has no owner, so this reference from an element still loading is what
  // keeps it through the first sweep.
  Revalidating->SetOldResElement(Cached);
  TListedElement* Owned = Add("http://img.example/owned.png", RES_STATUS_OK);
  ASSERT_TRUE(Owned->AddThreadID(1, 1, 1));
  Add("http://img.example/processing.png", RES_STATUS_PROCESSING);
  TListedElement* Done = Add("http://img.example/done.png", RES_STATUS_DOWNLOAD_ERROR);
  // The IDs are read before the sweep, since Done points to freed memory afterwards.
  const qint32 DoneID = Done->ID();
  const qint32 CachedID = Cached->ID();
  const qint32 RevalidatingID = Revalidating->ID();

  FManager->FreeImageResources();
  // Of five elements just Done goes. Cached is being revalidated, Revalidating is loading, Owned
  // has an owner and the fourth is still processing.
  EXPECT_EQ(FManager->ImageCount(), 4);
  EXPECT_FALSE(FManager->SearchImageResource(DoneID));
  EXPECT_EQ(FManager->GetResourceByID(DoneID), nullptr);
  EXPECT_TRUE(FManager->SearchImageResource(CachedID));

  // Once the newer element is done with, the copy it revalidated goes too.
  Revalidating->SetStatus(RES_STATUS_OK);
  // Swept twice because the old copy is held until its revalidating element lets go of it; the
  // test does not ask that one pass frees both.
  FManager->FreeImageResources();
  FManager->FreeImageResources();
  EXPECT_FALSE(FManager->SearchImageResource(RevalidatingID));
  EXPECT_FALSE(FManager->SearchImageResource(CachedID));
  EXPECT_EQ(FManager->ImageCount(), 2);
  EXPECT_EQ(PendingLines().size(), 2);
}

TEST_F(ResourceLists, AStoppedElementQueuedAgainIsListedOnceAndLeavesWithItsLastEntry) {
  std::unique_ptr<TListedElement> Owned = Image(QStringLiteral("http://img.example/stopped.png"));
  TListedElement* Element = Owned.get();
  ASSERT_EQ(FManager->AddImageResource(Owned.release()), nullptr);
  FManager->DMWT_AddPendingResource(Element);
  ASSERT_EQ(Claim().size(), 1u);
  Element->StopThreadUsage(false);
  ASSERT_EQ(Element->Status(), RES_STATUS_ABORTED);
  // Requested again: back to waiting and queued again.
  Element->SetStatus(RES_STATUS_IDLE);
  // The element is still on the pending list from its first round, so this must not add a second
  // entry that would outlive it.
  FManager->DMWT_AddPendingResource(Element);
  EXPECT_EQ(PendingLines().size(), 1);
  Element->SetStopping(false);
  Element->SetStatus(RES_STATUS_OK);
  FManager->FreeImageResources();
  // From here on Element points to freed memory, so the checks below look at the lists alone.
  EXPECT_EQ(FManager->ImageCount(), 0);
  // Nothing on the pending list refers to the freed element any more.
  EXPECT_TRUE(PendingLines().isEmpty());
  EXPECT_TRUE(Claim().empty());
}

TEST_F(ResourceLists, IdentifiersRunUpToTheLargestAndStartAgainAtZero) {
  EXPECT_EQ(FManager->GetNextResourceID(), 1u);
  EXPECT_EQ(FManager->GetNextResourceID(), 2u);
  // Starts at 1 although two resource IDs were drawn before, so documents and link actions count
  // separately from resources.
  EXPECT_EQ(FManager->GetNextDocID(), 1);
  EXPECT_EQ(FManager->GetNextLinkActionID(), 1);
  // The largest identifier is 2147483646, one below the signed 32-bit maximum, so adding one
  // cannot overflow. Its successor is 0, and counting goes on with 1.
  EXPECT_EQ(TDownloadManager::IdentifierSuccessor(2147483645), 2147483646);
  EXPECT_EQ(TDownloadManager::IdentifierSuccessor(2147483646), 0);
  EXPECT_EQ(TDownloadManager::IdentifierSuccessor(0), 1);
}

TEST_F(ResourceLists, AResultReaderWithAnUnknownIDAnswersFalseWithItsOutputsCleared) {
  // Each output starts with a value other than its cleared one, so a reader that returned early
  // without touching them would be noticed.
  QString URL = QStringLiteral("stale");
  quint8 Status = 9;
  bool Threat = true;
  EXPECT_FALSE(FManager->GetSafeBrowsingResourceInfo(0, URL, Status, Threat));
  EXPECT_TRUE(URL.isEmpty());
  EXPECT_EQ(Status, 0);
  EXPECT_FALSE(Threat);
}

}  // namespace
