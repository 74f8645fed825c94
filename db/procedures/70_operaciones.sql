DELIMITER //
-- Field operations.

-- The vehicle lines of a work order as the vehicle window shows them: plate,
-- vehicle, model (an entry of the common-code list VEH05) and the name of the
-- driver or operator, then the keys the window reads.
DROP PROCEDURE IF EXISTS ope_vehics_x_orden//
CREATE PROCEDURE ope_vehics_x_orden(pIdOrden CHAR(10))
BEGIN
  SELECT v.Placa,
         v.Descripcion AS Vehiculo,
         IFNULL(m.Desc_Larga, '') AS Modelo,
         IFNULL(rhs_nombre_personal(o.Id_Operador), '') AS Chofer,
         o.Id_Registro, o.Id_Vehiculo, o.Id_Operador
    FROM ope_ordentrabajo_vehiculo o
    LEFT JOIN veh_vehiculos v ON v.Id_Vehiculo = o.Id_Vehiculo
    LEFT JOIN cat_tcomun m ON m.Id_Registro = v.Id_TipoMod
   WHERE o.Id_Orden = TRIM(pIdOrden)
   ORDER BY o.Id_Registro;
END
//

-- The standard-material lines of a work, with the unit sale price of each
-- material split by tax (0 while the material has no price row). No row, the
-- same thirteen columns, for a work without lines.
DROP PROCEDURE IF EXISTS ope_detalle_x_trabajo//
CREATE PROCEDURE ope_detalle_x_trabajo(pIdTrabajo CHAR(10))
BEGIN
  SELECT d.Id_Material, IFNULL(m.Desc_Larga, '') AS Desc_Larga, IFNULL(u.Desc_Corta, '') AS UndMed, d.Cantidad,
         d.Id_Registro, d.Id_UndMed, d.Tipo_UM,
         IFNULL(p.Venta_Afecto, 0) AS Afecto, IFNULL(p.Venta_Inafecto, 0) AS Inafecto,
         IFNULL(p.Venta_Exonerado, 0) AS Exonerado, IFNULL(p.Venta_Gratuito, 0) AS Gratuito,
         IFNULL(p.Venta_Igv, 0) AS Igv, IFNULL(p.Venta_Total, 0) AS Total
    FROM ope_trabajos_detalle d
    LEFT JOIN alm_materiales m ON m.Id_Material = d.Id_Material
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = d.Id_UndMed
    LEFT JOIN log_precios p ON p.Id_Material = d.Id_Material
   WHERE d.Id_Trabajo = TRIM(pIdTrabajo)
   ORDER BY d.Id_Registro;
END
//

-- Stores the new material lines of works, sent as one text: records of six
-- "|"-separated fields (the placeholder key, Id_Trabajo, Id_Material, Tipo_UM
-- "P" or "S", Id_UndMed, Cantidad as a plain decimal number), each ended by a
-- carriage return. Answers one row, OK "1" when every line was stored (an
-- empty text stores nothing and answers "1" too), "0" when a record is
-- malformed: not six fields (or over 320 characters, more than six keys and
-- a quantity can hold), a quantity that is not a number, or a work,
-- material, unit kind or unit that does not exist. Then nothing is stored,
-- so that no field ever lands in another's column. Every record is checked
-- before the first is written; the works are locked, then each line takes
-- its key from code OPE03, drawn inside the transaction.
DROP PROCEDURE IF EXISTS ope_detalle_trabajos//
CREATE PROCEDURE ope_detalle_trabajos(pTexto LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vTexto LONGTEXT DEFAULT IFNULL(pTexto, '');
  DECLARE vInicio BIGINT DEFAULT 1;
  DECLARE vFin BIGINT DEFAULT 0;
  DECLARE vRegistro LONGTEXT;
  DECLARE vLineas INT DEFAULT 0;
  DECLARE vValido INT DEFAULT 1;
  DECLARE vTrabajo, vMaterial, vTipo, vUnidad, vCantidad VARCHAR(320);
  DECLARE vBase BIGINT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    DROP TEMPORARY TABLE IF EXISTS tmp_ope_detalle;
    RESIGNAL;
  END;
  DROP TEMPORARY TABLE IF EXISTS tmp_ope_detalle;
  CREATE TEMPORARY TABLE tmp_ope_detalle (Orden INT PRIMARY KEY, Id_Trabajo CHAR(10), Id_Material CHAR(6),
                                          Tipo_UM CHAR(1), Id_UndMed CHAR(10), Cantidad DECIMAL(14,3)) ENGINE=InnoDB;
  registros: WHILE vInicio <= CHAR_LENGTH(vTexto) DO
    SET vFin = LOCATE(CHAR(13 USING utf8mb4), vTexto, vInicio);
    IF vFin = 0 THEN
      SET vFin = CHAR_LENGTH(vTexto) + 1;   -- a last record without its carriage return
    END IF;
    SET vRegistro = SUBSTRING(vTexto, vInicio, vFin - vInicio);
    SET vInicio = vFin + 1;
    IF CHAR_LENGTH(vRegistro) > 320 OR CHAR_LENGTH(vRegistro) - CHAR_LENGTH(REPLACE(vRegistro, '|', '')) <> 5 THEN
      SET vValido = 0;
      LEAVE registros;
    END IF;
    SET vTrabajo = TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(vRegistro, '|', 2), '|', -1));
    SET vMaterial = TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(vRegistro, '|', 3), '|', -1));
    SET vTipo = TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(vRegistro, '|', 4), '|', -1));
    SET vUnidad = TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(vRegistro, '|', 5), '|', -1));
    SET vCantidad = TRIM(SUBSTRING_INDEX(vRegistro, '|', -1));
    IF vCantidad NOT REGEXP '^[0-9]{1,11}([.][0-9]{1,3})?$'
       OR vTipo NOT IN ('P', 'S')
       OR NOT EXISTS (SELECT 1 FROM ope_trabajos WHERE Id_Trabajo = vTrabajo)
       OR NOT EXISTS (SELECT 1 FROM alm_materiales WHERE Id_Material = vMaterial)
       OR NOT EXISTS (SELECT 1 FROM alm_undmedida WHERE Id_UnidadMedida = vUnidad) THEN
      SET vValido = 0;
      LEAVE registros;
    END IF;
    SET vLineas = vLineas + 1;
    INSERT INTO tmp_ope_detalle VALUES (vLineas, vTrabajo, vMaterial, vTipo, vUnidad, CAST(vCantidad AS DECIMAL(14,3)));
  END WHILE;

  IF vValido = 1 AND vLineas > 0 THEN
    IF @@in_transaction = 0 THEN
      SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
      START TRANSACTION;
      SET vPropia = 1;
    END IF;
    SELECT COUNT(*) INTO vFilas FROM ope_trabajos
     WHERE Id_Trabajo IN (SELECT Id_Trabajo FROM tmp_ope_detalle) FOR UPDATE;
    UPDATE prg_tablas
       SET Valor_Indice = LAST_INSERT_ID(IFNULL(Valor_Indice, 0) + vLineas)
     WHERE Id_Tabla = 'OPE03'
       AND prg_formatear_indice(Pre_Indice, Ancho_Indice, IFNULL(Valor_Indice, 0) + vLineas) IS NOT NULL;
    IF ROW_COUNT() <> 1 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El código OPE03 no tiene claves para los materiales del trabajo';
    END IF;
    SET vBase = LAST_INSERT_ID() - vLineas;
    INSERT INTO ope_trabajos_detalle (Id_Registro, Id_Trabajo, Id_Material, Tipo_UM, Id_UndMed, Cantidad)
    SELECT prg_formatear_indice(t.Pre_Indice, t.Ancho_Indice, vBase + d.Orden),
           d.Id_Trabajo, d.Id_Material, d.Tipo_UM, d.Id_UndMed, d.Cantidad
      FROM tmp_ope_detalle d
      JOIN prg_tablas t ON t.Id_Tabla = 'OPE03'
     ORDER BY d.Orden;
    IF vPropia = 1 THEN COMMIT; END IF;
  END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_ope_detalle;
  SELECT IF(vValido = 1, '1', '0') AS OK;
END
//

-- A route's sublots with their lots, by lot and sublot.
DROP PROCEDURE IF EXISTS ope_sublotes_x_ruta//
CREATE PROCEDURE ope_sublotes_x_ruta(pIdRuta CHAR(10))
BEGIN
  SELECT IFNULL(l.Descripcion, '') AS Lote, IFNULL(s.Descripcion, '') AS SubLote,
         r.Id_Ruta, r.Id_SubLote, s.Id_Lote
    FROM ope_rutas_det r
    LEFT JOIN cat_sublote s ON s.Id_SubLote = r.Id_SubLote
    LEFT JOIN cat_lotes l ON l.Id_Lote = s.Id_Lote
   WHERE r.Id_Ruta = TRIM(pIdRuta)
   ORDER BY Lote, SubLote, r.Id_SubLote;
END
//

-- A route line has no key of its own: its sublot identifies it (a sublot
-- stands in one route), so a modify moves the sublot to the given route.
DROP PROCEDURE IF EXISTS operutasdet_modificar//
CREATE PROCEDURE operutasdet_modificar(pIdRuta CHAR(10), pIdSubLote CHAR(10))
BEGIN
  UPDATE ope_rutas_det SET Id_Ruta = pIdRuta WHERE Id_SubLote = pIdSubLote;
END
//

-- The work orders of a branch, newest first: Id_Orden, Fec_Registro,
-- Descripcion (the type's description and the note), Usuario (the name of
-- the staff member behind the creating user, else the login name), Estado
-- (the state's text), then the codes.
DROP PROCEDURE IF EXISTS ope_listado_ots_x_sucursal//
CREATE PROCEDURE ope_listado_ots_x_sucursal(pIdSucursal CHAR(3))
BEGIN
  SELECT o.Id_Orden, o.Fec_Registro,
         CONCAT_WS(' - ', NULLIF(TRIM(t.Descripcion), ''), NULLIF(TRIM(o.Anota01), '')) AS Descripcion,
         COALESCE(IF(u.Tipo_User = 'R', NULL, rhs_nombre_personal(u.Id_Personal)), TRIM(u.Nombre_User),
                  TRIM(o.UserReg), '') AS Usuario,
         CASE TRIM(o.Estado) WHEN 'R' THEN 'REGISTRADA' ELSE IFNULL(o.Estado, '') END AS Estado,
         o.Origen_Orden, o.Estado AS Cod_Estado, o.UserReg, o.Hora_Registro
    FROM ope_ordentrabajo o
    LEFT JOIN ope_tipo_ots t ON t.Id_Origen = o.Origen_Orden
    LEFT JOIN seg_usuarios u ON u.Id_User = o.UserReg
   WHERE o.Suc_Atencion = TRIM(pIdSucursal)
   ORDER BY o.Fec_Registro DESC, o.Hora_Registro DESC, o.Id_Orden DESC;
END
//

-- Makes a crew line the chief of its order and clears the order's other
-- lines, so that an order has one crew chief. The order, then its lines in
-- key order, are locked first: two workstations choosing a chief of one
-- order take turns and the last choice stands alone.
DROP PROCEDURE IF EXISTS ope_personal_ordtrab_jfcuadrilla//
CREATE PROCEDURE ope_personal_ordtrab_jfcuadrilla(pIdRegistro CHAR(10))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vOrden CHAR(10);
  DECLARE vFilas INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  SELECT MAX(Id_Orden) INTO vOrden FROM ope_ordentrabajo_personal WHERE Id_Registro = TRIM(pIdRegistro);
  IF vOrden IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El personal no está registrado en la orden de trabajo';
  END IF;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  SELECT COUNT(*) INTO vFilas FROM ope_ordentrabajo WHERE Id_Orden = vOrden FOR UPDATE;
  SELECT COUNT(*) INTO vFilas FROM ope_ordentrabajo_personal WHERE Id_Orden = vOrden FOR UPDATE;
  UPDATE ope_ordentrabajo_personal
     SET Jf_Cuadrilla = IF(Id_Registro = TRIM(pIdRegistro), 1, 0)
   WHERE Id_Orden = vOrden;
  IF vPropia = 1 THEN COMMIT; END IF;
END
//

-- Issued documents of one tax-document type that still owe part of their
-- amount (balance less the claimed part above 0), oldest due first. Nothing
-- in the program calls it; it stands for a document chooser of work orders.
DROP PROCEDURE IF EXISTS ope_datos_doc_para_orden//
CREATE PROCEDURE ope_datos_doc_para_orden(pIdDocTrib CHAR(3))
BEGIN
  SELECT d.Id_Documento, CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)) AS NumDocumento, d.Fec_Emision,
         d.FecVenc, d.Id_Suministro, d.Id_Predio,
         ROUND(d.Total_Saldo - IFNULL(d.Total_Reclamado, 0), 2) AS Total_Saldo
    FROM ctb_docemitidos_cab d
   WHERE d.Id_DocTrib = TRIM(pIdDocTrib)
     AND d.Total_Saldo - IFNULL(d.Total_Reclamado, 0) > 0
   ORDER BY d.FecVenc, d.Id_Documento;
END
//

-- Cut candidates of a branch: its connections with issued documents due
-- before today that still owe part of their amount (balance less the claimed
-- part above 0, as the pre-billing counts a connection's debt). One row per
-- connection with its holder, its property's district, sector, zone, street
-- and number, the oldest such receipt (series-number) and the sum owed, by
-- district, sector, zone, street and connection.
DROP PROCEDURE IF EXISTS ope_datos_padron_corte//
CREATE PROCEDURE ope_datos_padron_corte(pIdSucursal CHAR(3))
BEGIN
  SELECT s.Id_Suministro,
         IFNULL(gen_nombre_persona(h.Tipo_Personeria, h.ApePat, h.ApeMat, h.Nombres, h.RazSocial), '') AS Titular,
         v.Id_Ubigeo, IFNULL(v.Distrito, '') AS Distrito, v.Id_Sector, IFNULL(v.Sector, '') AS Sector,
         v.Id_Zona, IFNULL(v.Zona, '') AS Zona, v.Id_Calle AS Id_Via, IFNULL(v.Calle, '') AS Via,
         IFNULL(v.Numeracion, '') AS Numeracion,
         (SELECT CONCAT(TRIM(o.Serie), '-', TRIM(o.Correlativo))
            FROM ctb_docemitidos_cab o
           WHERE o.Id_Suministro = s.Id_Suministro AND o.FecVenc < CURDATE()
             AND o.Total_Saldo - IFNULL(o.Total_Reclamado, 0) > 0
           ORDER BY o.FecVenc, o.Fec_Emision, o.Id_Documento
           LIMIT 1) AS NumRecibo,
         ROUND(x.Deuda, 2) AS Total_Saldo,
         s.Id_Predio
    FROM (SELECT d.Id_Suministro, SUM(d.Total_Saldo - IFNULL(d.Total_Reclamado, 0)) AS Deuda
            FROM gen_suministros c
            JOIN ctb_docemitidos_cab d ON d.Id_Suministro = c.Id_Suministro
           WHERE c.Id_SucAtencion = TRIM(pIdSucursal) AND d.FecVenc < CURDATE()
             AND d.Total_Saldo - IFNULL(d.Total_Reclamado, 0) > 0
           GROUP BY d.Id_Suministro) x
    JOIN gen_suministros s ON s.Id_Suministro = x.Id_Suministro
    LEFT JOIN gen_personas h ON h.Id_Persona = s.Id_Titular
    LEFT JOIN gen_vista_predio v ON v.Id_Predio = s.Id_Predio
   ORDER BY Distrito, Sector, Zona, Via, s.Id_Suministro;
END
//

-- The staff a branch may send to cut work: the members whose active contract
-- is at the branch, with that contract's position, by name.
DROP PROCEDURE IF EXISTS rhs_personal_corte_x_sucursal//
CREATE PROCEDURE rhs_personal_corte_x_sucursal(pIdSucursal CHAR(3))
BEGIN
  SELECT IFNULL(rhs_nombre_personal(c.Id_Personal), '') AS ApeNom, IFNULL(k.Desc_Larga, '') AS Cargo, c.Id_Personal
    FROM rhs_contratos c
    JOIN rhs_personal p ON p.Id_Personal = c.Id_Personal
    LEFT JOIN rhs_cargos k ON k.Id_Cargo = c.Id_Cargo
   WHERE c.Estado = 1 AND c.Id_SucAsigna = TRIM(pIdSucursal)
   ORDER BY ApeNom, c.Id_Personal;
END
//

-- The crew of an order: staff key, name, current position (that of the
-- member's active contract) and the chief flag, then the line's key.
DROP PROCEDURE IF EXISTS ope_ot_personal//
CREATE PROCEDURE ope_ot_personal(pIdOrden CHAR(10))
BEGIN
  SELECT o.Id_Personal, IFNULL(rhs_nombre_personal(o.Id_Personal), '') AS ApeNom,
         IFNULL((SELECT k.Desc_Larga
                   FROM rhs_contratos c JOIN rhs_cargos k ON k.Id_Cargo = c.Id_Cargo
                  WHERE c.Id_Personal = o.Id_Personal AND c.Estado = 1
                  ORDER BY c.Fec_Inicio DESC, c.Id_Contrato DESC
                  LIMIT 1), '') AS Cargo,
         IFNULL(o.Jf_Cuadrilla, 0) AS Jf_Cuadrilla, o.Id_Registro, o.Id_Orden
    FROM ope_ordentrabajo_personal o
   WHERE o.Id_Orden = TRIM(pIdOrden)
   ORDER BY o.Id_Registro;
END
//

-- The property lines of an order: the property, its connection (the active
-- one first when it has several) and that connection's holder, the
-- property's district, sector, zone, street and number, then the line's key
-- and work.
DROP PROCEDURE IF EXISTS ope_detalle_orden_corte_serv//
CREATE PROCEDURE ope_detalle_orden_corte_serv(pIdOrden CHAR(10))
BEGIN
  SELECT x.Id_Predio, IFNULL(x.Id_Suministro, '') AS Id_Suministro,
         IFNULL(gen_nombre_persona(h.Tipo_Personeria, h.ApePat, h.ApeMat, h.Nombres, h.RazSocial), '') AS Titular,
         IFNULL(v.Distrito, '') AS Distrito, IFNULL(v.Sector, '') AS Sector, IFNULL(v.Zona, '') AS Zona,
         IFNULL(v.Calle, '') AS Via, IFNULL(v.Numeracion, '') AS Numeracion,
         x.Id_Registro, x.Id_Trabajo
    FROM (SELECT t.Id_Registro, t.Id_Predio, t.Id_Trabajo,
                 (SELECT c.Id_Suministro FROM gen_suministros c
                   WHERE c.Id_Predio = t.Id_Predio
                   ORDER BY c.Estado = 1 DESC, c.Id_Suministro
                   LIMIT 1) AS Id_Suministro
            FROM ope_ordentrabajo_trabajos t
           WHERE t.Id_Orden = TRIM(pIdOrden)) x
    LEFT JOIN gen_suministros s ON s.Id_Suministro = x.Id_Suministro
    LEFT JOIN gen_personas h ON h.Id_Persona = s.Id_Titular
    LEFT JOIN gen_vista_predio v ON v.Id_Predio = x.Id_Predio
   ORDER BY x.Id_Registro;
END
//

-- Records the cut roster of the day: one header (key code OPE04) with the
-- description, the moment, the user and the period, and one line (key code
-- OPE10) per owed document of every cut candidate of every branch, as
-- ope_datos_padron_corte counts them. Nothing in the program calls it; the
-- cut-order windows read the candidates directly.
DROP PROCEDURE IF EXISTS ope_generar_padron_corte//
CREATE PROCEDURE ope_generar_padron_corte(pIdUser CHAR(5), pDescripcion VARCHAR(240))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vLineas INT DEFAULT 0;
  DECLARE vBase BIGINT DEFAULT 0;
  DECLARE vPadron CHAR(10);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    DROP TEMPORARY TABLE IF EXISTS tmp_ope_padron;
    RESIGNAL;
  END;
  DROP TEMPORARY TABLE IF EXISTS tmp_ope_padron;
  CREATE TEMPORARY TABLE tmp_ope_padron (Orden INT AUTO_INCREMENT PRIMARY KEY, Id_Suministro CHAR(8),
                                         Id_Documento CHAR(10)) ENGINE=InnoDB;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  INSERT INTO tmp_ope_padron (Id_Suministro, Id_Documento)
  SELECT d.Id_Suministro, d.Id_Documento
    FROM ctb_docemitidos_cab d
    JOIN gen_suministros c ON c.Id_Suministro = d.Id_Suministro
   WHERE d.FecVenc < CURDATE() AND d.Total_Saldo - IFNULL(d.Total_Reclamado, 0) > 0
   ORDER BY d.Id_Suministro, d.FecVenc, d.Id_Documento;
  SET vLineas = ROW_COUNT();

  UPDATE prg_tablas SET Valor_Indice = LAST_INSERT_ID(IFNULL(Valor_Indice, 0) + 1)
   WHERE Id_Tabla = 'OPE04' AND prg_formatear_indice(Pre_Indice, Ancho_Indice, IFNULL(Valor_Indice, 0) + 1) IS NOT NULL;
  IF ROW_COUNT() <> 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El código OPE04 no tiene claves para el padrón de cortes';
  END IF;
  SELECT prg_formatear_indice(Pre_Indice, Ancho_Indice, LAST_INSERT_ID()) INTO vPadron
    FROM prg_tablas WHERE Id_Tabla = 'OPE04';
  INSERT INTO ope_padron_cortes_cab (Id_Padron, Descripcion, Fec_Emision, Hor_Emision, Id_UserGenera, Id_Periodo, Estado)
  VALUES (vPadron, TRIM(pDescripcion), CURDATE(), HOUR(CURTIME()) * 60 + MINUTE(CURTIME()), TRIM(pIdUser),
          DATE_FORMAT(CURDATE(), '%Y%m'), 1);

  IF vLineas > 0 THEN
    UPDATE prg_tablas SET Valor_Indice = LAST_INSERT_ID(IFNULL(Valor_Indice, 0) + vLineas)
     WHERE Id_Tabla = 'OPE10'
       AND prg_formatear_indice(Pre_Indice, Ancho_Indice, IFNULL(Valor_Indice, 0) + vLineas) IS NOT NULL;
    IF ROW_COUNT() <> 1 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El código OPE10 no tiene claves para el padrón de cortes';
    END IF;
    SET vBase = LAST_INSERT_ID() - vLineas;
    INSERT INTO ope_padron_cortes_det (Id_Registro, Id_Padron, Id_Suministro, Id_Periodo, Id_Documento, Id_OrdTrabajo)
    SELECT prg_formatear_indice(t.Pre_Indice, t.Ancho_Indice, vBase + p.Orden), vPadron, p.Id_Suministro,
           DATE_FORMAT(CURDATE(), '%Y%m'), p.Id_Documento, ''
      FROM tmp_ope_padron p
      JOIN prg_tablas t ON t.Id_Tabla = 'OPE10'
     ORDER BY p.Orden;
  END IF;
  IF vPropia = 1 THEN COMMIT; END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_ope_padron;
END
//
DELIMITER ;
