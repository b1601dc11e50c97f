#pragma once
// The stored-flag bit of a news article that the user has read; the news tasks
// store fetched and posted articles with it.
inline constexpr int kArticleReadFlag = 0x20;
