#pragma once
// The product's own web addresses, fixed under the reserved domain
// quillmere.example: the menu's help pages, the About box's home page and the
// bookmarks the program starts with.
inline constexpr char kProductHomeURL[] = "https://quillmere.example/";
inline constexpr char kProductHelpURL[] = "https://quillmere.example/faq";
inline constexpr char kProductContributeURL[] = "https://quillmere.example/faq#contribute";
inline constexpr char kProductSuggestionURL[] = "https://quillmere.example/suggest";
inline constexpr char kProductBugReportURL[] = "https://quillmere.example/bugs";
inline constexpr char kProductForumURL[] = "https://forum.quillmere.example/";
