#pragma once
// Registers the create and free pair of every table of the engine (tags, per-tag
// attributes, colours, CSS properties, system fonts, link types) with the
// foundation's global lookup lists, and the style engine's reader of style
// attributes. Call it once at start-up, before the first CreateGlobalLookupLists.
void RegisterHtmlGlobalLists();
