#pragma once
// Registers the create and free pair of the tag table and of the per-tag attribute
// tables with the foundation's global lookup lists. Call it once at start-up, before
// the first CreateGlobalLookupLists.
void RegisterHtmlGlobalLists();
