-- An ircbookmarks.db a user has kept: one network of their own with a server and
-- an empty network folder, the table exactly as every release creates it.
CREATE TABLE bookmarks (id INTEGER PRIMARY KEY,ircbk_type INTEGER,ircbk_host TEXT,ircbk_username TEXT,ircbk_password TEXT,ircbk_nickname TEXT,ircbk_altnickname TEXT,ircbk_realname TEXT,ircbk_name TEXT,ircbk_port INTEGER,ircbk_usetls INTEGER,ircbk_parent_id INTEGER,ircbk_last_modified TEXT,ircbk_position INTEGER,ircbk_encoding INTEGER);
INSERT INTO bookmarks VALUES (1,0,'root','','','','','','root',6667,0,-1,'2021-06-01 08:00:00',0,0);
INSERT INTO bookmarks VALUES (5,1,'','','','','','','Home network',6667,0,1,'2021-06-01 08:00:00',1,0);
INSERT INTO bookmarks VALUES (6,2,'irc.home.example.test','me','','menick','m3n1ck','Me','Home',7000,1,5,'2021-06-01 08:00:00',1,4);
INSERT INTO bookmarks VALUES (7,1,'','','','','','','Empty network',6667,0,1,'2021-06-01 08:00:00',2,0);
CREATE TRIGGER IF NOT EXISTS bookmarks_bef_del BEFORE DELETE ON bookmarks FOR EACH ROW WHEN (OLD.ircbk_type=1) BEGIN DELETE FROM bookmarks WHERE (ircbk_parent_id=OLD.id); END;
CREATE TRIGGER IF NOT EXISTS bookmarks_aft_ins AFTER INSERT ON bookmarks FOR EACH ROW BEGIN UPDATE bookmarks SET ircbk_position=(SELECT MAX(ircbk_position) + 1 FROM bookmarks WHERE (ircbk_parent_id=NEW.ircbk_parent_id)) WHERE (id=NEW.id); UPDATE bookmarks SET ircbk_last_modified=NEW.ircbk_last_modified WHERE (id=NEW.ircbk_parent_id); END;
CREATE TRIGGER IF NOT EXISTS bookmarks_aft_upd AFTER UPDATE ON bookmarks FOR EACH ROW BEGIN UPDATE bookmarks SET ircbk_last_modified=NEW.ircbk_last_modified WHERE (id=NEW.ircbk_parent_id); END;
