DELIMITER //
-- Warehouse, vehicles and the price list of materials.

-- Meters are the stock rows of material 000387, the meter's serial in
-- CodSerie. A meter can be installed while it is in state 1 and at least one
-- unit of its serial is in stock.
DROP PROCEDURE IF EXISTS cat_medidores_disponibles//
CREATE PROCEDURE cat_medidores_disponibles()
BEGIN
  SELECT m.Id_Medidor, m.Serie_Fabricante, m.Id_Marca, IFNULL(b.Desc_Larga, '') AS Marca,
         m.Id_Modelo, IFNULL(o.Desc_Larga, '') AS Modelo
    FROM cat_medidores m
    LEFT JOIN cat_tcomun b ON b.Id_Registro = m.Id_Marca
    LEFT JOIN cat_modelos_medidor o ON o.Id_Modelo = m.Id_Modelo
   WHERE m.Estado = 1
     AND EXISTS (SELECT 1 FROM alm_stock s
                  WHERE s.Codigo = '000387' AND s.CodSerie = m.Serie_Fabricante AND s.Cantidad >= 1)
   ORDER BY m.Serie_Fabricante, m.Id_Medidor;
END
//

-- The stock rows of a meter serial, with their branch and warehouse.
DROP PROCEDURE IF EXISTS almstock_obtener_medidor_x_serie//
CREATE PROCEDURE almstock_obtener_medidor_x_serie(pSerie VARCHAR(30))
BEGIN
  SELECT IFNULL(g.Desc_Larga, '') AS Sucursal, IFNULL(a.Desc_Larga, '') AS Almacen, s.Cantidad,
         s.Id_Almacen, s.Codigo, s.CodSerie
    FROM alm_stock s
    LEFT JOIN alm_almacenes a ON a.Id_Almacen = s.Id_Almacen
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = a.Id_Sucursal
   WHERE s.Codigo = '000387' AND s.CodSerie = TRIM(pSerie)
   ORDER BY s.Id_Almacen;
END
//

-- The vehicle list: plate, description, branch, model and brand (entries
-- of the common-code lists VEH05 and VEH02), then the keys.
DROP PROCEDURE IF EXISTS veh_lista_vehiculos_registrados//
CREATE PROCEDURE veh_lista_vehiculos_registrados()
BEGIN
  SELECT v.Placa, v.Descripcion, IFNULL(g.Desc_Larga, '') AS Sucursal, IFNULL(o.Desc_Larga, '') AS Tipo_Modelo,
         IFNULL(b.Desc_Larga, '') AS Marca, v.Id_Vehiculo, v.Id_SucAsigna, v.Estado
    FROM veh_vehiculos v
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = v.Id_SucAsigna
    LEFT JOIN cat_tcomun o ON o.Id_Registro = v.Id_TipoMod
    LEFT JOIN cat_tcomun b ON b.Id_Registro = v.Id_Marca
   ORDER BY v.Placa, v.Id_Vehiculo;
END
//

-- Every material without a price row gets one, all amounts 0.
DROP PROCEDURE IF EXISTS log_sincroniza_tabla_lista_precio_materiales//
CREATE PROCEDURE log_sincroniza_tabla_lista_precio_materiales()
BEGIN
  INSERT INTO log_precios (Id_Material, Compra_Afecto, Compra_Inafecto, Compra_Exonerado, Compra_Gratuito,
                           Compra_Igv, Compra_Total, Venta_Afecto, Factor_Utilid, Venta_Inafecto,
                           Venta_Exonerado, Venta_Gratuito, Venta_Igv, Venta_Total)
  SELECT m.Id_Material, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
    FROM alm_materiales m
   WHERE NOT EXISTS (SELECT 1 FROM log_precios p WHERE p.Id_Material = m.Id_Material);
END
//

-- A material as its price window shows it, with its prices when it has them.
DROP PROCEDURE IF EXISTS log_precios_materiales//
CREATE PROCEDURE log_precios_materiales(pIdMaterial CHAR(6))
BEGIN
  SELECT m.Id_Material, m.Desc_Larga, IFNULL(b.Desc_Larga, '') AS Marca, IFNULL(u.Desc_Larga, '') AS Und_Medida,
         m.Comercializable,
         p.Compra_Afecto, p.Compra_Inafecto, p.Compra_Exonerado, p.Compra_Gratuito, p.Compra_Igv, p.Compra_Total,
         p.Venta_Afecto, p.Factor_Utilid, p.Venta_Inafecto, p.Venta_Exonerado, p.Venta_Gratuito, p.Venta_Igv,
         p.Venta_Total
    FROM alm_materiales m
    LEFT JOIN cat_tcomun b ON b.Id_Registro = m.Id_Marca
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = m.Id_UM_Princ
    LEFT JOIN log_precios p ON p.Id_Material = m.Id_Material
   WHERE m.Id_Material = TRIM(pIdMaterial);
END
//

-- The materials of a group (an entry of list ALM04), by description: the
-- material, its description, main unit and brand, its stock-control and cui
-- flags and its state, then the keys of the unit and the brand.
DROP PROCEDURE IF EXISTS alm_lista_materiales_x_grupo//
CREATE PROCEDURE alm_lista_materiales_x_grupo(pIdGrupo CHAR(10))
BEGIN
  SELECT m.Id_Material, m.Desc_Larga, IFNULL(u.Desc_Larga, '') AS Und_Medida, IFNULL(b.Desc_Larga, '') AS Marca,
         m.Control_Stock, m.cui, m.Estado, m.Id_UM_Princ, m.Id_Marca
    FROM alm_materiales m
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = m.Id_UM_Princ
    LEFT JOIN cat_tcomun b ON b.Id_Registro = m.Id_Marca
   WHERE m.Id_Grupo = TRIM(pIdGrupo)
   ORDER BY m.Desc_Larga, m.Id_Material;
END
//

-- The lines of a purchase requisition in their order: the item kind ("S" a
-- logistics service, otherwise a material), its code and description, the
-- note, the unit shown and the quantity asked for, then the line's key. A
-- requisition not saved yet ("X") has no line: no row, the same columns.
DROP PROCEDURE IF EXISTS log_detalle_requerimiento//
CREATE PROCEDURE log_detalle_requerimiento(pIdRequerimiento CHAR(10))
BEGIN
  SELECT d.Tipo_Item, d.Id_Item,
         IFNULL(IF(d.Tipo_Item = 'S', s.Desc_Larga, m.Desc_Larga), '') AS Descripcion,
         d.Anotacion, IFNULL(u.Desc_Corta, '') AS UndMed, d.Cntd_Solicitada AS Cantidad,
         d.Id_Registro, d.UndMed_Mostrar
    FROM log_requerimiento_det d
    LEFT JOIN alm_materiales m ON m.Id_Material = d.Id_Item AND d.Tipo_Item <> 'S'
    LEFT JOIN log_servicios s ON s.Id_Servicio = d.Id_Item AND d.Tipo_Item = 'S'
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = d.UndMed_Mostrar
   WHERE d.Id_Requerimiento = TRIM(pIdRequerimiento)
   ORDER BY d.Id_Registro;
END
//
-- ---- The save of a material's prices

-- One history row of a price column, when its value changed: the key drawn
-- inside the caller's transaction (a refused save gives it back).
DROP PROCEDURE IF EXISTS log_historial_precio_cambiado//
CREATE PROCEDURE log_historial_precio_cambiado(pIdMaterial CHAR(6), pTipo VARCHAR(10), pAnterior DECIMAL(18,6),
                                               pNuevo DECIMAL(18,6), pFecha DATE, pHora CHAR(5), pIdUser CHAR(5))
BEGIN
  DECLARE vClave VARCHAR(64);
  IF IFNULL(pAnterior, 0) <> IFNULL(pNuevo, 0) THEN
    CALL prg_tomar_indice('LOG02', vClave);
    IF vClave IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
    END IF;
    INSERT INTO log_historial_precios (Id_Registro, Id_Material, Tipo_Precio, Valor_Anterior, Valor_Nuevo,
                                       Valor_Diferencia, Fec_Actualiza, Hor_Actualiza, Id_User_Act)
    VALUES (vClave, pIdMaterial, pTipo, IFNULL(pAnterior, 0), IFNULL(pNuevo, 0), IFNULL(pNuevo, 0) - IFNULL(pAnterior, 0),
            pFecha, pHora, pIdUser);
  END IF;
END
//

-- The price window's save: the material's price row is locked, its values
-- are the old ones, the thirteen new values are written (in the column order
-- of log_precios, the margin factor eighth) and every column that changed
-- gets one history row, in the order CA CI CE CG CV CT, VC VI VE VG VV VT,
-- MU, with the date and "HH:MM" the window sends and its user. All of it or
-- nothing: a price never changes without its history.
DROP PROCEDURE IF EXISTS log_actualizar_precios_material//
CREATE PROCEDURE log_actualizar_precios_material(
    pIdMaterial CHAR(6),
    pCompraAfecto DECIMAL(18,6), pCompraInafecto DECIMAL(18,6), pCompraExonerado DECIMAL(18,6),
    pCompraGratuito DECIMAL(18,6), pCompraIgv DECIMAL(18,6), pCompraTotal DECIMAL(18,6),
    pVentaAfecto DECIMAL(18,6), pFactorUtilid DECIMAL(14,3), pVentaInafecto DECIMAL(18,6),
    pVentaExonerado DECIMAL(18,6), pVentaGratuito DECIMAL(18,6), pVentaIgv DECIMAL(18,6), pVentaTotal DECIMAL(18,6),
    pFecha DATE, pHora CHAR(5), pIdUser CHAR(5))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vHay INT DEFAULT 0;
  DECLARE vEspera BIGINT DEFAULT @@SESSION.innodb_lock_wait_timeout;
  DECLARE oCA, oCI, oCE, oCG, oCV, oCT, oVC, oVI, oVE, oVG, oVV, oVT DECIMAL(18,6);
  DECLARE oMU DECIMAL(14,3);
  DECLARE EXIT HANDLER FOR 1205
  BEGIN
    SET SESSION innodb_lock_wait_timeout = vEspera;
    IF vPropia = 1 THEN ROLLBACK; END IF;
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Los precios del material están siendo actualizados por otro usuario; intente nuevamente en unos segundos.';
  END;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET SESSION innodb_lock_wait_timeout = vEspera;
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  SET SESSION innodb_lock_wait_timeout = 5;
  SELECT 1, Compra_Afecto, Compra_Inafecto, Compra_Exonerado, Compra_Gratuito, Compra_Igv, Compra_Total,
         Venta_Afecto, Factor_Utilid, Venta_Inafecto, Venta_Exonerado, Venta_Gratuito, Venta_Igv, Venta_Total
    INTO vHay, oCA, oCI, oCE, oCG, oCV, oCT, oVC, oMU, oVI, oVE, oVG, oVV, oVT
    FROM log_precios WHERE Id_Material = TRIM(pIdMaterial) FOR UPDATE;
  SET SESSION innodb_lock_wait_timeout = vEspera;
  IF vHay = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El material no tiene registro de precios';
  END IF;
  UPDATE log_precios
     SET Compra_Afecto = pCompraAfecto, Compra_Inafecto = pCompraInafecto, Compra_Exonerado = pCompraExonerado,
         Compra_Gratuito = pCompraGratuito, Compra_Igv = pCompraIgv, Compra_Total = pCompraTotal,
         Venta_Afecto = pVentaAfecto, Factor_Utilid = pFactorUtilid, Venta_Inafecto = pVentaInafecto,
         Venta_Exonerado = pVentaExonerado, Venta_Gratuito = pVentaGratuito, Venta_Igv = pVentaIgv,
         Venta_Total = pVentaTotal
   WHERE Id_Material = TRIM(pIdMaterial);
  -- The history compares what the columns now hold (the values as stored,
  -- six places) with what they held.
  SELECT Compra_Afecto, Compra_Inafecto, Compra_Exonerado, Compra_Gratuito, Compra_Igv, Compra_Total,
         Venta_Afecto, Factor_Utilid, Venta_Inafecto, Venta_Exonerado, Venta_Gratuito, Venta_Igv, Venta_Total
    INTO pCompraAfecto, pCompraInafecto, pCompraExonerado, pCompraGratuito, pCompraIgv, pCompraTotal,
         pVentaAfecto, pFactorUtilid, pVentaInafecto, pVentaExonerado, pVentaGratuito, pVentaIgv, pVentaTotal
    FROM log_precios WHERE Id_Material = TRIM(pIdMaterial);
  CALL log_historial_precio_cambiado(pIdMaterial, 'CA', oCA, pCompraAfecto, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'CI', oCI, pCompraInafecto, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'CE', oCE, pCompraExonerado, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'CG', oCG, pCompraGratuito, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'CV', oCV, pCompraIgv, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'CT', oCT, pCompraTotal, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'VC', oVC, pVentaAfecto, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'VI', oVI, pVentaInafecto, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'VE', oVE, pVentaExonerado, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'VG', oVG, pVentaGratuito, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'VV', oVV, pVentaIgv, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'VT', oVT, pVentaTotal, pFecha, pHora, pIdUser);
  CALL log_historial_precio_cambiado(pIdMaterial, 'MU', oMU, pFactorUtilid, pFecha, pHora, pIdUser);
  IF vPropia = 1 THEN COMMIT; END IF;
END
//
DELIMITER ;
