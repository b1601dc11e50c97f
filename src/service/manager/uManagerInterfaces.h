#pragma once
// The central service object seen through the interfaces that the layers below it
// declare and it implements, for the areas that hold it without its class. Each
// is nullptr for a null manager. (The interfaces of its own layer declare their
// accessors beside them.)
class IResourceKindRegistry;
class ITextResourceManager;
class TDownloadManager;

ITextResourceManager* TextResourceManager(TDownloadManager* aManager);
IResourceKindRegistry* ResourceKindRegistry(TDownloadManager* aManager);
