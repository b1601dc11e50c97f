#pragma once
// Registers the feed job with the central service object, so that its LoadFeed
// makes feed jobs that store into feeds.db through it.
class TDownloadManager;

void RegisterFeedResourceKind(TDownloadManager& aManager);
