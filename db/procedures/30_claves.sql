DELIMITER //
-- The key registry prg_tablas: new keys by table code, and what a code stands
-- for (its table and key column).
--
-- Key format. Ancho_Indice is the width of the WHOLE key, prefix included:
-- the key is Pre_Indice followed by the counter written in decimal and filled
-- on the left with "0" up to Ancho_Indice characters. So prefix "US" and width
-- 5 give "US001" for the first key handed out (Valor_Indice 0 -> 1); the first
-- administrator "US000" is a seeded row that the counter never reaches; no
-- prefix and width 10 give "0000000001". Valor_Indice is the last counter
-- value handed out. A code whose next counter needs more digits than the
-- width leaves after the prefix hands out nothing (the program then uses "X"),
-- so a key never outgrows its column.

-- The key of counter value pValor for a prefix and a width; NULL when it does
-- not fit.
DROP FUNCTION IF EXISTS prg_formatear_indice//
CREATE FUNCTION prg_formatear_indice(pPrefijo VARCHAR(10), pAncho INT, pValor BIGINT)
RETURNS VARCHAR(64) DETERMINISTIC NO SQL
BEGIN
  DECLARE vPrefijo VARCHAR(10) DEFAULT TRIM(IFNULL(pPrefijo, ''));
  DECLARE vDigitos INT DEFAULT IFNULL(pAncho, 0) - CHAR_LENGTH(TRIM(IFNULL(pPrefijo, '')));
  IF pValor IS NULL OR pValor < 0 OR vDigitos < 1 OR CHAR_LENGTH(CAST(pValor AS CHAR)) > vDigitos THEN
    RETURN NULL;
  END IF;
  RETURN CONCAT(vPrefijo, LPAD(CAST(pValor AS CHAR), vDigitos, '0'));
END
//

-- The next key of a table code or common-code list: one row, column Indice;
-- no row for a code the registry lacks or whose width is used up.
-- The counter moves in ONE statement, which takes the registry row's lock, so
-- that concurrent clients never get the same key: LAST_INSERT_ID(expr) keeps,
-- for this connection only, the value this statement wrote. Alone the
-- statement commits at once; inside a caller's transaction it belongs to it
-- (and a rollback gives the counter back together with the row that used it).
-- Genera_Indice is not consulted: every registered code hands out keys.
DROP PROCEDURE IF EXISTS prg_generar_indice//
CREATE PROCEDURE prg_generar_indice(pIdTabla VARCHAR(10))
BEGIN
  DECLARE vIndice VARCHAR(64);
  CALL prg_tomar_indice(pIdTabla, vIndice);
  IF vIndice IS NOT NULL THEN
    SELECT vIndice AS Indice;
  ELSE
    SELECT CAST(NULL AS CHAR(64)) AS Indice FROM DUAL WHERE FALSE;
  END IF;
END
//

-- The same key handed to a stored procedure (NULL when none): the saves
-- that draw their keys inside their own transaction call this, so that a
-- refused save gives its keys back with its rows.
DROP PROCEDURE IF EXISTS prg_tomar_indice//
CREATE PROCEDURE prg_tomar_indice(pIdTabla VARCHAR(10), OUT pIndice VARCHAR(64))
BEGIN
  DECLARE vPrefijo VARCHAR(10);
  DECLARE vAncho INT;
  SET pIndice = NULL;
  UPDATE prg_tablas
     SET Valor_Indice = LAST_INSERT_ID(IFNULL(Valor_Indice, 0) + 1)
   WHERE Id_Tabla = TRIM(pIdTabla)
     AND prg_formatear_indice(Pre_Indice, Ancho_Indice, IFNULL(Valor_Indice, 0) + 1) IS NOT NULL;
  IF ROW_COUNT() = 1 THEN
    SELECT Pre_Indice, Ancho_Indice INTO vPrefijo, vAncho
      FROM prg_tablas WHERE Id_Tabla = TRIM(pIdTabla);
    SET pIndice = prg_formatear_indice(vPrefijo, vAncho, LAST_INSERT_ID());
  END IF;
END
//

-- The table a code stands for and its key column: one row, columns Tabla and
-- Columna. The key column is the table's first column marked as a key
-- (comment 'clave'); a table without one is named by its first column. No row
-- for a code the registry lacks or whose table the database does not have.
-- An empty database name means the database of the connection.
DROP PROCEDURE IF EXISTS prg_obtener_indice_x_tabla//
CREATE PROCEDURE prg_obtener_indice_x_tabla(pBaseDatos VARCHAR(64), pIdTabla VARCHAR(10))
BEGIN
  DECLARE vBase VARCHAR(64) DEFAULT IF(TRIM(IFNULL(pBaseDatos, '')) = '', DATABASE(), TRIM(pBaseDatos));
  SELECT TRIM(t.NomTabla) AS Tabla,
         (SELECT c.COLUMN_NAME
            FROM information_schema.COLUMNS c
           WHERE c.TABLE_SCHEMA = vBase AND c.TABLE_NAME = TRIM(t.NomTabla) AND c.EXTRA NOT LIKE '%INVISIBLE%'
           ORDER BY c.COLUMN_COMMENT <> 'clave', c.ORDINAL_POSITION
           LIMIT 1) AS Columna
    FROM prg_tablas t
   WHERE t.Id_Tabla = TRIM(pIdTabla)
     AND EXISTS (SELECT 1 FROM information_schema.COLUMNS c
                  WHERE c.TABLE_SCHEMA = vBase AND c.TABLE_NAME = TRIM(t.NomTabla));
END
//

-- The base tables of a database, by name: column Tabla.
DROP PROCEDURE IF EXISTS prg_tablas_x_basedatos//
CREATE PROCEDURE prg_tablas_x_basedatos(pBaseDatos VARCHAR(64))
BEGIN
  DECLARE vBase VARCHAR(64) DEFAULT IF(TRIM(IFNULL(pBaseDatos, '')) = '', DATABASE(), TRIM(pBaseDatos));
  SELECT TABLE_NAME AS Tabla
    FROM information_schema.TABLES
   WHERE TABLE_SCHEMA = vBase AND TABLE_TYPE = 'BASE TABLE'
   ORDER BY CAST(TABLE_NAME AS BINARY);
END
//

-- The registry rows of the codes that stand for a table, by code.
DROP PROCEDURE IF EXISTS prg_datos_tablas//
CREATE PROCEDURE prg_datos_tablas(pTabla VARCHAR(64))
BEGIN
  SELECT Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion,
         Genera_Indice, Visible_Usuario
    FROM prg_tablas
   WHERE NomTabla = TRIM(pTabla)
   ORDER BY Id_Tabla;
END
//
DELIMITER ;
