#pragma once
// Makes the cache database thread of the thread table, set up and not started.
#include <memory>

#include "platform/win/Thread.h"

class IDatabaseOwner;
class ICacheDBOwner;

std::unique_ptr<win::TThread> NewCacheDBThread(IDatabaseOwner* aOwner, ICacheDBOwner* aCacheOwner);
