DELIMITER //
-- Common services of the database: the amount in words, the per-branch
-- correlatives of customer interactions, and the calendar's periods.

-- Amount in words ------------------------------------------------------------
-- Words of a whole number below one thousand, upper case and without accents,
-- as receipts print them. pApocope 1 shortens a final "UNO" to "UN" (the form
-- before MIL, MILLON and MILLONES: VEINTIUN MIL, CIENTO UN MILLONES).
DROP FUNCTION IF EXISTS gen_letras_centenas//
CREATE FUNCTION gen_letras_centenas(pNumero INT, pApocope INT)
RETURNS VARCHAR(120) DETERMINISTIC NO SQL
BEGIN
  DECLARE vCentena INT DEFAULT pNumero DIV 100;
  DECLARE vResto INT DEFAULT pNumero MOD 100;
  DECLARE vDecena INT DEFAULT (pNumero MOD 100) DIV 10;
  DECLARE vUnidad INT DEFAULT pNumero MOD 10;
  DECLARE vTexto VARCHAR(120) DEFAULT '';
  DECLARE vCola VARCHAR(60) DEFAULT '';
  IF pNumero = 100 THEN
    RETURN 'CIEN';
  END IF;
  IF vCentena > 0 THEN
    SET vTexto = ELT(vCentena, 'CIENTO', 'DOSCIENTOS', 'TRESCIENTOS', 'CUATROCIENTOS', 'QUINIENTOS',
                     'SEISCIENTOS', 'SETECIENTOS', 'OCHOCIENTOS', 'NOVECIENTOS');
  END IF;
  IF vResto = 0 THEN
    RETURN vTexto;
  END IF;
  IF vResto < 30 THEN
    SET vCola = ELT(vResto, 'UNO', 'DOS', 'TRES', 'CUATRO', 'CINCO', 'SEIS', 'SIETE', 'OCHO', 'NUEVE',
                    'DIEZ', 'ONCE', 'DOCE', 'TRECE', 'CATORCE', 'QUINCE', 'DIECISEIS', 'DIECISIETE',
                    'DIECIOCHO', 'DIECINUEVE', 'VEINTE', 'VEINTIUNO', 'VEINTIDOS', 'VEINTITRES',
                    'VEINTICUATRO', 'VEINTICINCO', 'VEINTISEIS', 'VEINTISIETE', 'VEINTIOCHO',
                    'VEINTINUEVE');
  ELSE
    SET vCola = ELT(vDecena - 2, 'TREINTA', 'CUARENTA', 'CINCUENTA', 'SESENTA', 'SETENTA', 'OCHENTA',
                    'NOVENTA');
    IF vUnidad > 0 THEN
      SET vCola = CONCAT(vCola, ' Y ',
                         ELT(vUnidad, 'UNO', 'DOS', 'TRES', 'CUATRO', 'CINCO', 'SEIS', 'SIETE', 'OCHO', 'NUEVE'));
    END IF;
  END IF;
  IF pApocope = 1 AND vUnidad = 1 AND vResto <> 11 THEN
    SET vCola = LEFT(vCola, CHAR_LENGTH(vCola) - 1);
  END IF;
  RETURN TRIM(CONCAT(vTexto, ' ', vCola));
END
//

-- Words of a whole number below one million: thousands ("MIL", never "UN
-- MIL") and the rest.
DROP FUNCTION IF EXISTS gen_letras_miles//
CREATE FUNCTION gen_letras_miles(pNumero INT, pApocope INT)
RETURNS VARCHAR(250) DETERMINISTIC NO SQL
BEGIN
  DECLARE vMiles INT DEFAULT pNumero DIV 1000;
  DECLARE vResto INT DEFAULT pNumero MOD 1000;
  DECLARE vTexto VARCHAR(250) DEFAULT '';
  IF vMiles = 1 THEN
    SET vTexto = 'MIL';
  ELSEIF vMiles > 1 THEN
    SET vTexto = CONCAT(gen_letras_centenas(vMiles, 1), ' MIL');
  END IF;
  IF vResto > 0 THEN
    SET vTexto = TRIM(CONCAT(vTexto, ' ', gen_letras_centenas(vResto, pApocope)));
  END IF;
  RETURN vTexto;
END
//

-- Words of a whole number (up to 999 999 999 999 999): billions (a million
-- millions), millions and the rest; zero is "CERO".
DROP FUNCTION IF EXISTS gen_numero_a_letras//
CREATE FUNCTION gen_numero_a_letras(pNumero BIGINT)
RETURNS VARCHAR(600) DETERMINISTIC NO SQL
BEGIN
  DECLARE vBillones INT DEFAULT pNumero DIV 1000000000000;
  DECLARE vMillones INT DEFAULT (pNumero DIV 1000000) MOD 1000000;
  DECLARE vResto INT DEFAULT pNumero MOD 1000000;
  DECLARE vTexto VARCHAR(600) DEFAULT '';
  IF pNumero = 0 THEN
    RETURN 'CERO';
  END IF;
  IF vBillones = 1 THEN
    SET vTexto = 'UN BILLON';
  ELSEIF vBillones > 1 THEN
    SET vTexto = CONCAT(gen_letras_miles(vBillones, 1), ' BILLONES');
  END IF;
  IF vMillones = 1 THEN
    SET vTexto = TRIM(CONCAT(vTexto, ' UN MILLON'));
  ELSEIF vMillones > 1 THEN
    SET vTexto = TRIM(CONCAT(vTexto, ' ', gen_letras_miles(vMillones, 1), ' MILLONES'));
  END IF;
  IF vResto > 0 THEN
    SET vTexto = TRIM(CONCAT(vTexto, ' ', gen_letras_miles(vResto, 0)));
  END IF;
  RETURN vTexto;
END
//

-- The amount in words as receipts print it: "CIENTO VEINTITRES CON 45/100
-- SOLES" for 123.45. The amount is rounded to cents first (half up). A
-- negative amount reads as its absolute value after "MENOS " (MENOS DIEZ CON
-- 50/100 SOLES), so that a credit never reads as a charge. An unset amount
-- reads as zero; one beyond the words' range gives NULL.
DROP FUNCTION IF EXISTS gen_monto_letras//
CREATE FUNCTION gen_monto_letras(pMonto DECIMAL(24,6))
RETURNS VARCHAR(700) DETERMINISTIC NO SQL
BEGIN
  DECLARE vMonto DECIMAL(24,2) DEFAULT ROUND(IFNULL(pMonto, 0), 2);
  DECLARE vAbsoluto DECIMAL(24,2) DEFAULT ABS(ROUND(IFNULL(pMonto, 0), 2));
  DECLARE vEntero BIGINT;
  IF vAbsoluto >= 1000000000000000 THEN
    RETURN NULL;
  END IF;
  SET vEntero = FLOOR(vAbsoluto);
  RETURN CONCAT(IF(vMonto < 0, 'MENOS ', ''), gen_numero_a_letras(vEntero), ' CON ',
                LPAD(ROUND((vAbsoluto - vEntero) * 100), 2, '0'), '/100 SOLES');
END
//

-- One row, column Monto_en_Letras, the amount in words; no row for an amount
-- beyond the words' range.
DROP PROCEDURE IF EXISTS gen_monto_a_letras//
CREATE PROCEDURE gen_monto_a_letras(pMonto DECIMAL(24,6))
BEGIN
  SELECT gen_monto_letras(pMonto) AS Monto_en_Letras FROM DUAL WHERE gen_monto_letras(pMonto) IS NOT NULL;
END
//

-- Correlatives of customer interactions ---------------------------------------
-- The next correlative of an interaction kind at a branch: one row, column
-- Correlativo, the counter written in ten digits filled with "0" on the left
-- ("0000000001"). The counter of the pair lives in atc_interacc_correlativos;
-- a pair without a counter row gets one (key from table code ATC05) starting
-- at 1. All callers queue on the registry row of ATC05, so that two first
-- calls for one pair cannot both create a counter, and none gets a value
-- twice. A pair has one counter row (unique in 20_indices.sql): the program
-- that fills the missing ones at 0 passes over a pair a first call has just
-- made.
DROP PROCEDURE IF EXISTS atc_genera_correlativo_interaccion//
CREATE PROCEDURE atc_genera_correlativo_interaccion(pIdInteraccion VARCHAR(10), pIdSucursal VARCHAR(10))
BEGIN
  DECLARE vCorrelativo VARCHAR(11);
  CALL atc_siguiente_correlativo(pIdInteraccion, pIdSucursal, vCorrelativo);
  SELECT vCorrelativo AS Correlativo;
END
//

-- The same correlative handed to a procedure that takes it inside its own
-- writes (the interaction save): no result set reaches the client. Inside the
-- caller's transaction it belongs to it, so a rollback gives it back.
DROP PROCEDURE IF EXISTS atc_siguiente_correlativo//
CREATE PROCEDURE atc_siguiente_correlativo(pIdInteraccion VARCHAR(10), pIdSucursal VARCHAR(10),
                                           OUT pCorrelativo VARCHAR(11))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vHay INT DEFAULT 1;
  DECLARE vValorIndice BIGINT;
  DECLARE vPrefijo VARCHAR(10);
  DECLARE vAncho INT;
  DECLARE vIdRegistro VARCHAR(10);
  DECLARE vCorrelativo BIGINT;
  DECLARE vClave VARCHAR(64);
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET vHay = 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  SET pCorrelativo = NULL;
  IF TRIM(IFNULL(pIdInteraccion, '')) = '' OR TRIM(IFNULL(pIdSucursal, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Indique el tipo de interacción y la sucursal';
  END IF;
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET vPropia = 1;
  END IF;

  SELECT IFNULL(Valor_Indice, 0), Pre_Indice, Ancho_Indice INTO vValorIndice, vPrefijo, vAncho
    FROM prg_tablas WHERE Id_Tabla = 'ATC05' FOR UPDATE;
  IF vHay = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El registro de claves no tiene el código ATC05';
  END IF;

  SELECT Id_Registro, IFNULL(Correlativo, 0) INTO vIdRegistro, vCorrelativo
    FROM atc_interacc_correlativos
   WHERE Id_Interaccion = TRIM(pIdInteraccion) AND Id_Sucursal = TRIM(pIdSucursal)
   ORDER BY IFNULL(Correlativo, 0) DESC, Id_Registro
   LIMIT 1
     FOR UPDATE;
  IF vHay = 1 THEN
    SET vCorrelativo = vCorrelativo + 1;
    UPDATE atc_interacc_correlativos SET Correlativo = vCorrelativo WHERE Id_Registro = vIdRegistro;
  ELSE
    SET vClave = prg_formatear_indice(vPrefijo, vAncho, vValorIndice + 1);
    IF vClave IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El código ATC05 no tiene más claves';
    END IF;
    UPDATE prg_tablas SET Valor_Indice = vValorIndice + 1 WHERE Id_Tabla = 'ATC05';
    SET vCorrelativo = 1;
    INSERT INTO atc_interacc_correlativos (Id_Registro, Id_Interaccion, Id_Sucursal, Correlativo)
    VALUES (vClave, TRIM(pIdInteraccion), TRIM(pIdSucursal), vCorrelativo);
  END IF;

  IF vPropia = 1 THEN COMMIT; END IF;
  SET pCorrelativo = LPAD(vCorrelativo, 10, '0');
END
//

-- Calendar and periods --------------------------------------------------------
-- A period is YYYYMM; the calendar prg_calendario holds one row per day with
-- its period and the period's long and short names. Names are upper case, as
-- the long date writes them: month "ABRIL", weekday "SÁBADO" (short "SAB"),
-- period "ABRIL DEL 2026" (short "ABR-2026").

DROP FUNCTION IF EXISTS prg_nombre_mes//
CREATE FUNCTION prg_nombre_mes(pMes INT)
RETURNS VARCHAR(20) DETERMINISTIC NO SQL
BEGIN
  RETURN ELT(pMes, 'ENERO', 'FEBRERO', 'MARZO', 'ABRIL', 'MAYO', 'JUNIO', 'JULIO', 'AGOSTO',
             'SEPTIEMBRE', 'OCTUBRE', 'NOVIEMBRE', 'DICIEMBRE');
END
//

-- Weekday of a date, long (pLargo 1) or short.
DROP FUNCTION IF EXISTS prg_nombre_dia//
CREATE FUNCTION prg_nombre_dia(pFecha DATE, pLargo INT)
RETURNS VARCHAR(20) DETERMINISTIC NO SQL
BEGIN
  IF pLargo = 1 THEN
    RETURN ELT(WEEKDAY(pFecha) + 1, 'LUNES', 'MARTES', 'MIÉRCOLES', 'JUEVES', 'VIERNES', 'SÁBADO', 'DOMINGO');
  END IF;
  RETURN ELT(WEEKDAY(pFecha) + 1, 'LUN', 'MAR', 'MIE', 'JUE', 'VIE', 'SAB', 'DOM');
END
//

-- Name of the period of a date, long (pLargo 1) or short; empty for a date
-- that is not a real one.
DROP FUNCTION IF EXISTS prg_nombre_periodo//
CREATE FUNCTION prg_nombre_periodo(pFecha DATE, pLargo INT)
RETURNS VARCHAR(30) DETERMINISTIC NO SQL
BEGIN
  IF pFecha IS NULL OR MONTH(pFecha) = 0 THEN
    RETURN '';
  END IF;
  IF pLargo = 1 THEN
    RETURN CONCAT(prg_nombre_mes(MONTH(pFecha)), ' DEL ', LPAD(YEAR(pFecha), 4, '0'));
  END IF;
  RETURN CONCAT(LEFT(prg_nombre_mes(MONTH(pFecha)), 3), '-', LPAD(YEAR(pFecha), 4, '0'));
END
//

-- Every period of the calendar, oldest first: Id_Periodo, Per_Largo.
DROP PROCEDURE IF EXISTS prg_listado_periodos//
CREATE PROCEDURE prg_listado_periodos()
BEGIN
  SELECT Id_Periodo, MIN(Per_Largo) AS Per_Largo
    FROM prg_calendario
   GROUP BY Id_Periodo
   ORDER BY Id_Periodo;
END
//

-- The periods counted as active: the current period (today's year and month)
-- and the eleven before it, as far as the calendar holds them, newest first:
-- NomPeriodo (the long name), Id_Periodo.
DROP PROCEDURE IF EXISTS prg_periodos_activos//
CREATE PROCEDURE prg_periodos_activos()
BEGIN
  DECLARE vActual CHAR(6) DEFAULT DATE_FORMAT(CURDATE(), '%Y%m');
  DECLARE vPrimero CHAR(6) DEFAULT DATE_FORMAT(CURDATE() - INTERVAL 11 MONTH, '%Y%m');
  SELECT MIN(Per_Largo) AS NomPeriodo, Id_Periodo
    FROM prg_calendario
   WHERE Id_Periodo BETWEEN vPrimero AND vActual
   GROUP BY Id_Periodo
   ORDER BY Id_Periodo DESC;
END
//

-- A calendar day is changed by its Id_Dia, with the twelve fields in order
-- (the calendar has no key column, so the generated basic set has no modify).
DROP PROCEDURE IF EXISTS prgcalendario_modificar//
CREATE PROCEDURE prgcalendario_modificar(pIdDia CHAR(10), pFecha DATE, pDia CHAR(2), pMes CHAR(2),
                                         pAnio CHAR(4), pNomMes VARCHAR(20), pDiaLargo VARCHAR(20),
                                         pDiaCorto VARCHAR(10), pIdPeriodo CHAR(6), pPerLargo VARCHAR(30),
                                         pPerCorto VARCHAR(15), pFeriado INT)
BEGIN
  UPDATE prg_calendario
     SET Fecha = pFecha, Dia = pDia, Mes = pMes, Anio = pAnio, NomMes = pNomMes,
         Dia_Largo = pDiaLargo, Dia_Corto = pDiaCorto, Id_Periodo = pIdPeriodo,
         Per_Largo = pPerLargo, Per_Corto = pPerCorto, Feriado = pFeriado
   WHERE Id_Dia = pIdDia;
END
//
DELIMITER ;
