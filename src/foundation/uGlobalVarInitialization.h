#pragma once
// The nineteen process-wide lookup tables. Their owner (the central service object, an
// own-engine document running without it, or a render sub-process) creates them on the
// main thread before any thread that reads them starts and frees them at shutdown; in
// between they are only read, from every thread, without a lock. Each variable is
// either nullptr or the one instance of its table.
#include <QString>

class TMimeTypeList;
class TMimeSubtypeApplicationList;
class TMimeSubtypeAudioList;
class TMimeSubtypeImageList;
class TMimeSubtypeMessageList;
class TMimeSubtypeModelList;
class TMimeSubtypeMultipartList;
class TMimeSubtypeTextList;
class TMimeSubtypeVideoList;
class TPublicSuffixList;
class TCharSetList;
class TEntitiesList;
class TSchemeList;
// The vocabulary tables of the own HTML engine, defined by the libraries above this one.
class TColorList;
class THtmlTagList;
class THtmlAttribList;
class TCSSPorpertiesList;
class TCSSSystemFontList;
class TLinkTypeList;

// In the order in which they are cleared and freed.
extern TMimeTypeList* GlobalMimeTypeList;
extern TMimeSubtypeApplicationList* GlobalMimeSubtypeApplicationList;
extern TMimeSubtypeAudioList* GlobalMimeSubtypeAudioList;
extern TMimeSubtypeImageList* GlobalMimeSubtypeImageList;
extern TMimeSubtypeMessageList* GlobalMimeSubtypeMessageList;
extern TMimeSubtypeModelList* GlobalMimeSubtypeModelList;
extern TMimeSubtypeMultipartList* GlobalMimeSubtypeMultipartList;
extern TMimeSubtypeTextList* GlobalMimeSubtypeTextList;
extern TMimeSubtypeVideoList* GlobalMimeSubtypeVideoList;
extern TPublicSuffixList* GlobalPublicSuffixList;
extern TCharSetList* GlobalCharSetList;
extern TEntitiesList* GlobalEntitiesList;
extern TSchemeList* GlobalSchemeList;
extern TColorList* GlobalColorList;
extern THtmlTagList* GlobalHtmlTagList;
extern THtmlAttribList* GlobalHtmlAttribList;
extern TCSSPorpertiesList* GlobalCSSPorpertiesList;
extern TCSSSystemFontList* GlobalCSSSystemFontList;
extern TLinkTypeList* GlobalLinkTypeList;

// How a table that lives above the foundation is made and freed. The library that
// defines the table registers its pair at start-up, before the tables are created; a
// table whose pair is missing is simply not created (its variable stays nullptr).
// aCreate hands over a new table (it may throw); aFree destroys one.
template <class T>
void RegisterGlobalListHooks(T* (*aCreate)(), void (*aFree)(T*));

// Sets all nineteen variables to nullptr without freeing anything.
void ClearGlobalListVars();
// The media-type table and its eight subtype tables, each only when its variable is
// nullptr.
void CreateMimeTypeLists();
// Each only when its variable is nullptr: the public-suffix rules (then loaded from
// aDataFolder + "effective_tld_names.dat", aDataFolder ending with its delimiter, or
// from SystemPublicSuffixFile when that gives no rules or there is no data folder), the
// character-set, entity and scheme tables, then the engine's six tables. An engine's
// table whose construction fails stays nullptr (logged) and the others are still made.
void CreateGlobalLookupLists(const QString& aDataFolder);
// In the order above, each variable that holds a table is set to nullptr before its
// table is freed. Should an engine's free hook fail, the call ends there (logged) and
// the tables after it stay alive and assigned.
void FreeGlobalLookupLists();
