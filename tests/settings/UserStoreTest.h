#pragma once
// The real per-user store of this platform, as its tests see it: the config folder's file on
// Linux, the current user's registry on Windows. Either gives storeByHand(), storedRecord(),
// storeView(), refuseWrites() and acceptWrites().

#ifdef _WIN32
#include "UserRegistry.h"
namespace korvala::test {
using UserStoreTest = UserRegistryTest;
}
#else
#include "ConfigFolder.h"
namespace korvala::test {
using UserStoreTest = ConfigFolderTest;
}
#endif
