-- ftpbookmarks.db as an older release left it: the bookmarks table with its first
-- nineteen columns, a root, a folder and one site in it (no passwords stored).
CREATE TABLE bookmarks (id INTEGER PRIMARY KEY,ftpbk_type INTEGER,ftpbk_host TEXT,ftpbk_username TEXT,ftpbk_password TEXT,ftpbk_account TEXT,ftpbk_initdir TEXT,ftpbk_name TEXT,ftpbk_port INTEGER,ftpbk_passive INTEGER,ftpbk_usetls INTEGER,ftpbk_proxyhost TEXT,ftpbk_proxyusername TEXT,ftpbk_proxypassword TEXT,ftpbk_proxytype INTEGER,ftpbk_proxyport INTEGER,ftpbk_parent_id INTEGER,ftpbk_last_modified TEXT,ftpbk_position INTEGER);
INSERT INTO bookmarks VALUES (1,0,'root','','','','','root',21,1,0,'','','',0,1,-1,'2019-04-01 10:00:00',0);
INSERT INTO bookmarks VALUES (2,1,'','','','','','Work',21,1,0,'','','',0,1,1,'2019-04-01 10:00:00',1);
INSERT INTO bookmarks VALUES (3,2,'ftp.old.example.test','alice','','acct-7','/pub/old','Old mirror',2121,0,2,'proxy.old.example.test','bob','',4,8021,2,'2019-04-01 10:00:00',1);
CREATE TRIGGER IF NOT EXISTS bookmarks_bef_del BEFORE DELETE ON bookmarks FOR EACH ROW WHEN (OLD.ftpbk_type=1) BEGIN DELETE FROM bookmarks WHERE (ftpbk_parent_id=OLD.id); END;
CREATE TRIGGER IF NOT EXISTS bookmarks_aft_ins AFTER INSERT ON bookmarks FOR EACH ROW BEGIN UPDATE bookmarks SET ftpbk_position=(SELECT MAX(ftpbk_position) + 1 FROM bookmarks WHERE (ftpbk_parent_id=NEW.ftpbk_parent_id)) WHERE (id=NEW.id); UPDATE bookmarks SET ftpbk_last_modified=NEW.ftpbk_last_modified WHERE (id=NEW.ftpbk_parent_id); END;
CREATE TRIGGER IF NOT EXISTS bookmarks_aft_upd AFTER UPDATE ON bookmarks FOR EACH ROW BEGIN UPDATE bookmarks SET ftpbk_last_modified=NEW.ftpbk_last_modified WHERE (id=NEW.ftpbk_parent_id); END;
