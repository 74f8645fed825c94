DELIMITER //
-- The property search's and the property list's stored rows
-- (gen_predios_busqueda, gen_predios_listado) follow every change to what
-- they are made of: a property, its district, its street and the street's
-- type, its zone and the zone's type, its owner. Each trigger rewrites the
-- rows of the properties the changed row reaches, in the writer's own
-- transaction, so neither window shows what was rolled back.

-- The row of each property as the search and the list show it. The triggers
-- below write the rows from here, a property, district, street, zone or
-- owner at a time.
DROP VIEW IF EXISTS gen_predios_busqueda_filas//
CREATE VIEW gen_predios_busqueda_filas AS
  SELECT p.NomVia AS NomCalle, p.Id_Predio, IFNULL(p.Id_Ubigeo, '') AS Id_Ubigeo, p.Calle, p.Numeracion, p.Zona,
         p.Propietario, p.Id_Calle, p.Id_TipoVia, p.Id_Zona, p.Id_TipoZona, p.Id_Propietario,
         p.Distrito, p.NomZona, p.Tipo_Predio, p.Estado_Habit
    FROM gen_vista_predio p//

-- Rewrites the search and list rows of the properties that one changed row
-- reaches: pCual names what changed ('P' property, 'U' district, 'V' street,
-- 'TV' street type, 'Z' zone, 'TZ' zone type, 'O' owner), pClave its key.
-- The list shows neither type nor the search the district: those branches
-- write one table. A list row is replaced whole (every property a branch
-- reaches still exists; a removed one goes in its own trigger).
DROP PROCEDURE IF EXISTS gen_busqueda_predios_rehacer//
CREATE PROCEDURE gen_busqueda_predios_rehacer(pCual VARCHAR(2), pClave VARCHAR(10))
  MODIFIES SQL DATA
BEGIN
  CASE pCual
    WHEN 'P' THEN
      DELETE FROM gen_predios_busqueda WHERE Id_Predio = pClave;
      INSERT INTO gen_predios_busqueda (NomCalle, Id_Predio, Id_Ubigeo, Calle, Numeracion, Zona, Propietario)
        SELECT NomCalle, Id_Predio, Id_Ubigeo, IFNULL(Calle, ''), IFNULL(Numeracion, ''), IFNULL(Zona, ''), Propietario
          FROM gen_predios_busqueda_filas WHERE Id_Predio = pClave;
      REPLACE INTO gen_predios_listado (Id_Predio, Distrito, Zona, Calle, Propietario, Tipo_Predio, Estado_Habit)
        SELECT Id_Predio, Distrito, NomZona, NomCalle, Propietario, Tipo_Predio, Estado_Habit
          FROM gen_predios_busqueda_filas WHERE Id_Predio = pClave;
    WHEN 'V' THEN
      DELETE b FROM gen_predios_busqueda b JOIN gen_predios p ON p.Id_Predio = b.Id_Predio WHERE p.Id_Calle = pClave;
      INSERT INTO gen_predios_busqueda (NomCalle, Id_Predio, Id_Ubigeo, Calle, Numeracion, Zona, Propietario)
        SELECT NomCalle, Id_Predio, Id_Ubigeo, IFNULL(Calle, ''), IFNULL(Numeracion, ''), IFNULL(Zona, ''), Propietario
          FROM gen_predios_busqueda_filas WHERE Id_Calle = pClave;
      REPLACE INTO gen_predios_listado (Id_Predio, Distrito, Zona, Calle, Propietario, Tipo_Predio, Estado_Habit)
        SELECT Id_Predio, Distrito, NomZona, NomCalle, Propietario, Tipo_Predio, Estado_Habit
          FROM gen_predios_busqueda_filas WHERE Id_Calle = pClave;
    WHEN 'TV' THEN
      DELETE b FROM gen_predios_busqueda b JOIN gen_predios p ON p.Id_Predio = b.Id_Predio
                 JOIN cat_vias v ON v.Id_Via = p.Id_Calle WHERE v.Id_Tipo = pClave;
      INSERT INTO gen_predios_busqueda (NomCalle, Id_Predio, Id_Ubigeo, Calle, Numeracion, Zona, Propietario)
        SELECT NomCalle, Id_Predio, Id_Ubigeo, IFNULL(Calle, ''), IFNULL(Numeracion, ''), IFNULL(Zona, ''), Propietario
          FROM gen_predios_busqueda_filas WHERE Id_TipoVia = pClave;
    WHEN 'Z' THEN
      DELETE b FROM gen_predios_busqueda b JOIN gen_predios p ON p.Id_Predio = b.Id_Predio WHERE p.Id_Zona = pClave;
      INSERT INTO gen_predios_busqueda (NomCalle, Id_Predio, Id_Ubigeo, Calle, Numeracion, Zona, Propietario)
        SELECT NomCalle, Id_Predio, Id_Ubigeo, IFNULL(Calle, ''), IFNULL(Numeracion, ''), IFNULL(Zona, ''), Propietario
          FROM gen_predios_busqueda_filas WHERE Id_Zona = pClave;
      REPLACE INTO gen_predios_listado (Id_Predio, Distrito, Zona, Calle, Propietario, Tipo_Predio, Estado_Habit)
        SELECT Id_Predio, Distrito, NomZona, NomCalle, Propietario, Tipo_Predio, Estado_Habit
          FROM gen_predios_busqueda_filas WHERE Id_Zona = pClave;
    WHEN 'TZ' THEN
      DELETE b FROM gen_predios_busqueda b JOIN gen_predios p ON p.Id_Predio = b.Id_Predio
                 JOIN cat_zonas z ON z.Id_Zona = p.Id_Zona WHERE z.Id_Tipo = pClave;
      INSERT INTO gen_predios_busqueda (NomCalle, Id_Predio, Id_Ubigeo, Calle, Numeracion, Zona, Propietario)
        SELECT NomCalle, Id_Predio, Id_Ubigeo, IFNULL(Calle, ''), IFNULL(Numeracion, ''), IFNULL(Zona, ''), Propietario
          FROM gen_predios_busqueda_filas WHERE Id_TipoZona = pClave;
    WHEN 'U' THEN
      -- The district shows in the list alone.
      REPLACE INTO gen_predios_listado (Id_Predio, Distrito, Zona, Calle, Propietario, Tipo_Predio, Estado_Habit)
        SELECT Id_Predio, Distrito, NomZona, NomCalle, Propietario, Tipo_Predio, Estado_Habit
          FROM gen_predios_busqueda_filas WHERE Id_Predio IN (SELECT Id_Predio FROM gen_predios WHERE Id_Ubigeo = pClave);
    WHEN 'O' THEN
      DELETE b FROM gen_predios_busqueda b JOIN gen_predios p ON p.Id_Predio = b.Id_Predio WHERE p.Id_Propietario = pClave;
      INSERT INTO gen_predios_busqueda (NomCalle, Id_Predio, Id_Ubigeo, Calle, Numeracion, Zona, Propietario)
        SELECT NomCalle, Id_Predio, Id_Ubigeo, IFNULL(Calle, ''), IFNULL(Numeracion, ''), IFNULL(Zona, ''), Propietario
          FROM gen_predios_busqueda_filas WHERE Id_Propietario = pClave;
      REPLACE INTO gen_predios_listado (Id_Predio, Distrito, Zona, Calle, Propietario, Tipo_Predio, Estado_Habit)
        SELECT Id_Predio, Distrito, NomZona, NomCalle, Propietario, Tipo_Predio, Estado_Habit
          FROM gen_predios_busqueda_filas WHERE Id_Propietario = pClave;
  END CASE;
END
//

-- Every stored row made again from the register (after a bulk load that went
-- around the triggers, or to mend a database made before this table).
DROP PROCEDURE IF EXISTS gen_busqueda_predios_rehacer_todo//
CREATE PROCEDURE gen_busqueda_predios_rehacer_todo()
  MODIFIES SQL DATA
BEGIN
  -- One transaction (the caller's, or its own): a reader never sees the table
  -- emptied.
  DECLARE vPropia INT DEFAULT @@in_transaction = 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF vPropia THEN START TRANSACTION; END IF;
  DELETE FROM gen_predios_busqueda;
  INSERT INTO gen_predios_busqueda (NomCalle, Id_Predio, Id_Ubigeo, Calle, Numeracion, Zona, Propietario)
    SELECT NomCalle, Id_Predio, Id_Ubigeo, IFNULL(Calle, ''), IFNULL(Numeracion, ''), IFNULL(Zona, ''), Propietario
      FROM gen_predios_busqueda_filas;
  DELETE FROM gen_predios_listado;
  INSERT INTO gen_predios_listado (Id_Predio, Distrito, Zona, Calle, Propietario, Tipo_Predio, Estado_Habit)
    SELECT Id_Predio, Distrito, NomZona, NomCalle, Propietario, Tipo_Predio, Estado_Habit
      FROM gen_predios_busqueda_filas;
  IF vPropia THEN COMMIT; END IF;
END
//

DROP TRIGGER IF EXISTS gen_predios_busqueda_ai//
CREATE TRIGGER gen_predios_busqueda_ai AFTER INSERT ON gen_predios FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('P', NEW.Id_Predio)//
DROP TRIGGER IF EXISTS gen_predios_busqueda_au//
CREATE TRIGGER gen_predios_busqueda_au AFTER UPDATE ON gen_predios FOR EACH ROW
BEGIN
  IF NOT (OLD.Id_Predio <=> NEW.Id_Predio) THEN
    DELETE FROM gen_predios_busqueda WHERE Id_Predio = OLD.Id_Predio;
    DELETE FROM gen_predios_listado WHERE Id_Predio = OLD.Id_Predio;
  END IF;
  CALL gen_busqueda_predios_rehacer('P', NEW.Id_Predio);
END//
DROP TRIGGER IF EXISTS gen_predios_busqueda_ad//
CREATE TRIGGER gen_predios_busqueda_ad AFTER DELETE ON gen_predios FOR EACH ROW
BEGIN
  DELETE FROM gen_predios_busqueda WHERE Id_Predio = OLD.Id_Predio;
  DELETE FROM gen_predios_listado WHERE Id_Predio = OLD.Id_Predio;
END//

DROP TRIGGER IF EXISTS gen_ubigeo_busqueda_ai//
CREATE TRIGGER gen_ubigeo_busqueda_ai AFTER INSERT ON gen_ubigeo FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('U', NEW.Id_Ubigeo)//
DROP TRIGGER IF EXISTS gen_ubigeo_busqueda_au//
CREATE TRIGGER gen_ubigeo_busqueda_au AFTER UPDATE ON gen_ubigeo FOR EACH ROW
BEGIN
  IF NOT (OLD.Descripcion <=> NEW.Descripcion AND OLD.Id_Ubigeo <=> NEW.Id_Ubigeo) THEN
    CALL gen_busqueda_predios_rehacer('U', OLD.Id_Ubigeo);
    CALL gen_busqueda_predios_rehacer('U', NEW.Id_Ubigeo);
  END IF;
END//
DROP TRIGGER IF EXISTS gen_ubigeo_busqueda_ad//
CREATE TRIGGER gen_ubigeo_busqueda_ad AFTER DELETE ON gen_ubigeo FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('U', OLD.Id_Ubigeo)//

-- A street, zone, type or person written before or after the properties that
-- name it: inserts, changes and deletions all rewrite the rows they reach.
DROP TRIGGER IF EXISTS cat_vias_busqueda_ai//
CREATE TRIGGER cat_vias_busqueda_ai AFTER INSERT ON cat_vias FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('V', NEW.Id_Via)//
DROP TRIGGER IF EXISTS cat_vias_busqueda_au//
CREATE TRIGGER cat_vias_busqueda_au AFTER UPDATE ON cat_vias FOR EACH ROW
BEGIN
  IF NOT (OLD.Descripcion <=> NEW.Descripcion AND OLD.Id_Tipo <=> NEW.Id_Tipo AND OLD.Id_Via <=> NEW.Id_Via) THEN
    CALL gen_busqueda_predios_rehacer('V', OLD.Id_Via);
    CALL gen_busqueda_predios_rehacer('V', NEW.Id_Via);
  END IF;
END//
DROP TRIGGER IF EXISTS cat_vias_busqueda_ad//
CREATE TRIGGER cat_vias_busqueda_ad AFTER DELETE ON cat_vias FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('V', OLD.Id_Via)//

DROP TRIGGER IF EXISTS snt_vias_busqueda_ai//
CREATE TRIGGER snt_vias_busqueda_ai AFTER INSERT ON snt_vias FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('TV', NEW.Id_Via)//
DROP TRIGGER IF EXISTS snt_vias_busqueda_au//
CREATE TRIGGER snt_vias_busqueda_au AFTER UPDATE ON snt_vias FOR EACH ROW
BEGIN
  IF NOT (OLD.Desc_Corta <=> NEW.Desc_Corta AND OLD.Id_Via <=> NEW.Id_Via) THEN
    CALL gen_busqueda_predios_rehacer('TV', OLD.Id_Via);
    CALL gen_busqueda_predios_rehacer('TV', NEW.Id_Via);
  END IF;
END//
DROP TRIGGER IF EXISTS snt_vias_busqueda_ad//
CREATE TRIGGER snt_vias_busqueda_ad AFTER DELETE ON snt_vias FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('TV', OLD.Id_Via)//

DROP TRIGGER IF EXISTS cat_zonas_busqueda_ai//
CREATE TRIGGER cat_zonas_busqueda_ai AFTER INSERT ON cat_zonas FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('Z', NEW.Id_Zona)//
DROP TRIGGER IF EXISTS cat_zonas_busqueda_au//
CREATE TRIGGER cat_zonas_busqueda_au AFTER UPDATE ON cat_zonas FOR EACH ROW
BEGIN
  IF NOT (OLD.Descripcion <=> NEW.Descripcion AND OLD.Id_Tipo <=> NEW.Id_Tipo AND OLD.Id_Zona <=> NEW.Id_Zona) THEN
    CALL gen_busqueda_predios_rehacer('Z', OLD.Id_Zona);
    CALL gen_busqueda_predios_rehacer('Z', NEW.Id_Zona);
  END IF;
END//
DROP TRIGGER IF EXISTS cat_zonas_busqueda_ad//
CREATE TRIGGER cat_zonas_busqueda_ad AFTER DELETE ON cat_zonas FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('Z', OLD.Id_Zona)//

DROP TRIGGER IF EXISTS snt_zonas_busqueda_ai//
CREATE TRIGGER snt_zonas_busqueda_ai AFTER INSERT ON snt_zonas FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('TZ', NEW.Id_Zona)//
DROP TRIGGER IF EXISTS snt_zonas_busqueda_au//
CREATE TRIGGER snt_zonas_busqueda_au AFTER UPDATE ON snt_zonas FOR EACH ROW
BEGIN
  IF NOT (OLD.Desc_Corta <=> NEW.Desc_Corta AND OLD.Id_Zona <=> NEW.Id_Zona) THEN
    CALL gen_busqueda_predios_rehacer('TZ', OLD.Id_Zona);
    CALL gen_busqueda_predios_rehacer('TZ', NEW.Id_Zona);
  END IF;
END//
DROP TRIGGER IF EXISTS snt_zonas_busqueda_ad//
CREATE TRIGGER snt_zonas_busqueda_ad AFTER DELETE ON snt_zonas FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('TZ', OLD.Id_Zona)//

DROP TRIGGER IF EXISTS gen_personas_busqueda_ai//
CREATE TRIGGER gen_personas_busqueda_ai AFTER INSERT ON gen_personas FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('O', NEW.Id_Persona)//
DROP TRIGGER IF EXISTS gen_personas_busqueda_au//
CREATE TRIGGER gen_personas_busqueda_au AFTER UPDATE ON gen_personas FOR EACH ROW
BEGIN
  IF NOT (OLD.Tipo_Personeria <=> NEW.Tipo_Personeria AND OLD.ApePat <=> NEW.ApePat AND OLD.ApeMat <=> NEW.ApeMat
          AND OLD.Nombres <=> NEW.Nombres AND OLD.RazSocial <=> NEW.RazSocial AND OLD.Id_Persona <=> NEW.Id_Persona) THEN
    CALL gen_busqueda_predios_rehacer('O', OLD.Id_Persona);
    CALL gen_busqueda_predios_rehacer('O', NEW.Id_Persona);
  END IF;
END//
DROP TRIGGER IF EXISTS gen_personas_busqueda_ad//
CREATE TRIGGER gen_personas_busqueda_ad AFTER DELETE ON gen_personas FOR EACH ROW
  CALL gen_busqueda_predios_rehacer('O', OLD.Id_Persona)//
DELIMITER ;
