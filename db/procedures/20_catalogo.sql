DELIMITER //
-- Catalogue procedures: the tables, columns, key columns and procedures of a
-- database, read from information_schema. A key column is one whose comment is
-- 'clave' (the schema marks every column by which one row is read). Invisible
-- columns (the row key of a table without a key of its own) are left out.

-- One row per base table of the database, by name (in byte order, so that
-- "cat_zonas" follows "cat_zonaabatec").
DROP PROCEDURE IF EXISTS prg_obtener_tablas_bd//
CREATE PROCEDURE prg_obtener_tablas_bd(pBaseDatos varchar(64))
BEGIN
  SELECT TABLE_NAME AS Nom_Tabla
    FROM information_schema.TABLES
   WHERE TABLE_SCHEMA = pBaseDatos AND TABLE_TYPE = 'BASE TABLE'
   ORDER BY CAST(TABLE_NAME AS BINARY);
END
//

-- One row per column of the table, in column order:
--   Nom_Columna        the column's name
--   Tipo_Dato_Mostrar  its full type as the catalogue writes it (varchar(10), decimal(14,2) ...)
--   Tipo_Datos         the type's name in capitals (CHAR, VARCHAR, DECIMAL, DATE, INT ...)
--   Ancho_Numerico     as text: the precision of a number, the length in characters
--                      of a text column, '0' for any other column (dates, bytes)
--   Decimales          as text: the decimals of a number, '0' for any other column
--   Indice             '*' on a key column, else empty text
DROP PROCEDURE IF EXISTS prg_obtener_estructura_tabla//
CREATE PROCEDURE prg_obtener_estructura_tabla(pBaseDatos varchar(64), pTabla varchar(64))
BEGIN
  SELECT COLUMN_NAME AS Nom_Columna,
         COLUMN_TYPE AS Tipo_Dato_Mostrar,
         UPPER(DATA_TYPE) AS Tipo_Datos,
         CAST(CASE
                WHEN NUMERIC_PRECISION IS NOT NULL THEN NUMERIC_PRECISION
                WHEN CHARACTER_SET_NAME IS NOT NULL THEN CHARACTER_MAXIMUM_LENGTH
                ELSE 0
              END AS CHAR) AS Ancho_Numerico,
         CAST(IFNULL(NUMERIC_SCALE, 0) AS CHAR) AS Decimales,
         IF(COLUMN_COMMENT = 'clave', '*', '') AS Indice
    FROM information_schema.COLUMNS
   WHERE TABLE_SCHEMA = pBaseDatos AND TABLE_NAME = pTabla AND EXTRA NOT LIKE '%INVISIBLE%'
   ORDER BY ORDINAL_POSITION;
END
//

-- The same columns for one column of the table.
DROP PROCEDURE IF EXISTS prg_obtener_estructura_campo//
CREATE PROCEDURE prg_obtener_estructura_campo(pBaseDatos varchar(64), pTabla varchar(64),
                                              pColumna varchar(64))
BEGIN
  SELECT COLUMN_NAME AS Nom_Columna,
         COLUMN_TYPE AS Tipo_Dato_Mostrar,
         UPPER(DATA_TYPE) AS Tipo_Datos,
         CAST(CASE
                WHEN NUMERIC_PRECISION IS NOT NULL THEN NUMERIC_PRECISION
                WHEN CHARACTER_SET_NAME IS NOT NULL THEN CHARACTER_MAXIMUM_LENGTH
                ELSE 0
              END AS CHAR) AS Ancho_Numerico,
         CAST(IFNULL(NUMERIC_SCALE, 0) AS CHAR) AS Decimales,
         IF(COLUMN_COMMENT = 'clave', '*', '') AS Indice
    FROM information_schema.COLUMNS
   WHERE TABLE_SCHEMA = pBaseDatos AND TABLE_NAME = pTabla AND COLUMN_NAME = pColumna
     AND EXTRA NOT LIKE '%INVISIBLE%'
   ORDER BY ORDINAL_POSITION;
END
//

-- One row per stored procedure of the database, by name, with its comment
-- ('escrito a mano' on the basic procedures written by hand).
DROP PROCEDURE IF EXISTS prg_obtener_procedimientos//
CREATE PROCEDURE prg_obtener_procedimientos(pBaseDatos varchar(64))
BEGIN
  SELECT ROUTINE_NAME AS Nombre_Procedimiento, ROUTINE_COMMENT AS Comentario
    FROM information_schema.ROUTINES
   WHERE ROUTINE_SCHEMA = pBaseDatos AND ROUTINE_TYPE = 'PROCEDURE'
   ORDER BY CAST(ROUTINE_NAME AS BINARY);
END
//

-- One row per key column of every table, by table and column order.
DROP PROCEDURE IF EXISTS prg_obtener_indices_bd//
CREATE PROCEDURE prg_obtener_indices_bd(pBaseDatos varchar(64))
BEGIN
  SELECT TABLE_NAME AS Nom_Tabla, COLUMN_NAME AS Nom_Columna, '*' AS Indice
    FROM information_schema.COLUMNS
   WHERE TABLE_SCHEMA = pBaseDatos AND COLUMN_COMMENT = 'clave' AND EXTRA NOT LIKE '%INVISIBLE%'
   ORDER BY CAST(TABLE_NAME AS BINARY), ORDINAL_POSITION;
END
//
