/*
 * Supplies the column identifiers for the storage threads' SQL as compile-time Latin-1 strings.
 * They are concatenated with fixed fragments into a QString and prepared, so they enter the
 * statement as raw, unquoted SQL and must be plain identifiers. The same text is stored in the
 * schema of existing files: changing a string here renames nothing there, and a statement built
 * from it no longer compiles against such a file until its table is altered.
 */
#pragma once
// The column names of every table, one shared table of constants: statements are
// put together from these and fixed SQL fragments, so a name is spelled once.
#include <QLatin1String>

namespace dbcol {
// The one name without a table prefix, so a join of two tables that both have it must qualify it.
// In dbversion it is the INTEGER PRIMARY KEY; InsertDBVersion leaves it out and SQLite assigns it.
inline constexpr QLatin1String id("id");

// dbversion
inline constexpr QLatin1String dbv_major("dbv_major");
// Minor and build must stay below 1000: IsDBVersionOlder compares major * 1000000 + minor * 1000 +
// build, so 2.5.13 counts as 2005013, but 2.1000.0 would equal 3.0.0.
inline constexpr QLatin1String dbv_minor("dbv_minor");
// ReadDBVersion takes major, minor and build by position, as columns 1, 2 and 3 of a SELECT *, so
// CreateDBVersionTable must keep them in this order right after id.
inline constexpr QLatin1String dbv_build("dbv_build");

// cookies.db: cookies
inline constexpr QLatin1String ck_name("ck_name");
inline constexpr QLatin1String ck_value("ck_value");
inline constexpr QLatin1String ck_domain("ck_domain");
// Name, domain and path together identify a cookie; a deletion that tested only two of them could
// also hit other cookies.
inline constexpr QLatin1String ck_path("ck_path");
inline constexpr QLatin1String ck_creation("ck_creation");
inline constexpr QLatin1String ck_expires("ck_expires");
inline constexpr QLatin1String ck_httponly("ck_httponly");
inline constexpr QLatin1String ck_secure("ck_secure");
inline constexpr QLatin1String ck_hostonly("ck_hostonly");

// phishtank.db: entries
inline constexpr QLatin1String ent_hash("ent_hash");

// web.db: hosts
inline constexpr QLatin1String webh_host("webh_host");
inline constexpr QLatin1String webh_port("webh_port");
inline constexpr QLatin1String webh_realm("webh_realm");
inline constexpr QLatin1String webh_autofill("webh_autofill");
// autofill
inline constexpr QLatin1String webaf_hostid("webaf_hostid");
inline constexpr QLatin1String webaf_type("webaf_type");
inline constexpr QLatin1String webaf_name1("webaf_name1");
inline constexpr QLatin1String webaf_value1("webaf_value1");
inline constexpr QLatin1String webaf_name2("webaf_name2");
inline constexpr QLatin1String webaf_value2("webaf_value2");

// settings.db: mime
inline constexpr QLatin1String mime_type("mime_type");
inline constexpr QLatin1String mime_typestr("mime_typestr");
inline constexpr QLatin1String mime_subtype("mime_subtype");
inline constexpr QLatin1String mime_subtypestr("mime_subtypestr");
inline constexpr QLatin1String mime_action("mime_action");
// protocols
inline constexpr QLatin1String prot_scheme("prot_scheme");
inline constexpr QLatin1String prot_path("prot_path");
inline constexpr QLatin1String prot_schemestr("prot_schemestr");
inline constexpr QLatin1String prot_action("prot_action");
// languages
inline constexpr QLatin1String lang_name("lang_name");
inline constexpr QLatin1String lang_code("lang_code");
inline constexpr QLatin1String lang_subcode("lang_subcode");
// translations
inline constexpr QLatin1String trans_lang_id("trans_lang_id");
inline constexpr QLatin1String trans_field("trans_field");
inline constexpr QLatin1String trans_text("trans_text");
// adblock
inline constexpr QLatin1String adblck_host("adblck_host");
// cookieallow
inline constexpr QLatin1String cookiealw_host("cookiealw_host");
// tabs
inline constexpr QLatin1String tabs_type("tabs_type");
inline constexpr QLatin1String tabs_url("tabs_url");
// INDEX is an SQL keyword and these names go in unquoted, so the prefix is needed here for the
// statement to parse.
inline constexpr QLatin1String tabs_index("tabs_index");
inline constexpr QLatin1String tabs_color("tabs_color");
inline constexpr QLatin1String tabs_formid("tabs_formid");
// startuppages
inline constexpr QLatin1String stup_url("stup_url");
// useragent
inline constexpr QLatin1String ua_domain("ua_domain");
inline constexpr QLatin1String ua_type("ua_type");
inline constexpr QLatin1String ua_text("ua_text");
// cache.db: cache
inline constexpr QLatin1String rsc_urihash("rsc_urihash");
inline constexpr QLatin1String rsc_datastream("rsc_datastream");
inline constexpr QLatin1String rsc_lastmodified("rsc_lastmodified");
inline constexpr QLatin1String rsc_expires("rsc_expires");
inline constexpr QLatin1String rsc_date("rsc_date");
inline constexpr QLatin1String rsc_responsetime("rsc_responsetime");
inline constexpr QLatin1String rsc_requesttime("rsc_requesttime");
inline constexpr QLatin1String rsc_age("rsc_age");
inline constexpr QLatin1String rsc_etag("rsc_etag");
inline constexpr QLatin1String rsc_cachecontrol("rsc_cachecontrol");
inline constexpr QLatin1String rsc_charset("rsc_charset");
inline constexpr QLatin1String rsc_contenttype("rsc_contenttype");
// history
inline constexpr QLatin1String his_uri("his_uri");
inline constexpr QLatin1String his_title("his_title");
inline constexpr QLatin1String his_date("his_date");
// SQL accepts any of the history date columns in place of another, so a mix-up compiles and shows
// only in the results.
inline constexpr QLatin1String his_tabdate("his_tabdate");
inline constexpr QLatin1String his_uridate("his_uridate");
}  // namespace dbcol
