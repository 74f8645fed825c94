-- The property search's rows, kept ready by the triggers of
-- db/procedures/56_busqueda_predios.sql: one row per property with the texts
-- the search shows and looks in. Five joins and a person's name for each of
-- hundreds of thousands of properties made every opening of the search wait;
-- here the rows are stored in the search's own order (street name, then
-- property), so the whole register is read in that order without a sort, and
-- one district's through its index.
CREATE TABLE gen_predios_busqueda (
  NomCalle varchar(240) NOT NULL DEFAULT '' COMMENT 'the street''s name alone, for searching',
  Id_Predio char(10) NOT NULL,
  Id_Ubigeo varchar(6) NOT NULL DEFAULT '',
  Calle varchar(490) NOT NULL DEFAULT '' COMMENT 'street type and name',
  Numeracion varchar(45) NOT NULL DEFAULT '',
  Zona varchar(340) NOT NULL DEFAULT '' COMMENT 'zone type and name',
  Propietario varchar(800) NOT NULL DEFAULT '',
  PRIMARY KEY (NomCalle, Id_Predio),
  UNIQUE KEY ix_Id_Predio (Id_Predio),
  KEY ix_Ubigeo_Orden (Id_Ubigeo, NomCalle, Id_Predio)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The property list's rows, kept by the same triggers: one row per property
-- with the seven values the list shows, stored in the list's order (the
-- key), so that the whole register is one read of one table. Joining the
-- owner and the street to every property made the list wait seconds.
CREATE TABLE gen_predios_listado (
  Id_Predio char(10) NOT NULL,
  Distrito varchar(240) NOT NULL DEFAULT '',
  Zona varchar(240) NOT NULL DEFAULT '' COMMENT 'the zone''s name alone',
  Calle varchar(240) NOT NULL DEFAULT '' COMMENT 'the street''s name alone',
  Propietario varchar(800) NOT NULL DEFAULT '',
  Tipo_Predio char(10) NULL,
  Estado_Habit int(11) NULL,
  PRIMARY KEY (Id_Predio)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
