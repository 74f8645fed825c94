DELIMITER //
-- The rows of the printed reports: each procedure returns what its layout
-- of the Reportes folder prints (the runner adds the amounts in words).

-- A budget, one row per line with the budget's header and totals.
DROP PROCEDURE IF EXISTS rpt_presupuesto//
CREATE PROCEDURE rpt_presupuesto(pIdPresupuesto VARCHAR(20))
BEGIN
  SELECT c.Id_Presupuesto, c.fecCreacion, c.Fec_Vigencia,
         IFNULL(gen_nombre_persona(pe.Tipo_Personeria, pe.ApePat, pe.ApeMat, pe.Nombres, pe.RazSocial), '') AS Cliente,
         TRIM(CONCAT_WS(' ', di.Desc_Corta, pe.NumDocumento)) AS NumDocumento,
         IFNULL(p.Direccion, '') AS Direccion,
         c.Id_Predio, IFNULL(ts.Desc_Larga, '') AS Desc_Servicio, c.Estado,
         ROW_NUMBER() OVER (ORDER BY d.Id_Registro) AS Item,
         -- A labour line (material "000000") is named by its work, as the lines window names it.
         IFNULL(CASE WHEN d.Id_Material = '000000' THEN CONCAT('MANO DE OBRA: ', IFNULL(t.Desc_Larga, ''))
                     WHEN TRIM(IFNULL(d.Id_Material, '')) <> '' THEN m.Desc_Larga
                     ELSE t.Desc_Larga END, '') AS Descripcion,
         IFNULL(u.Desc_Corta, '') AS UndMed, d.Cantidad, d.Precio_Unit, d.Total_linea,
         c.Afecto AS psp_Afecto, c.Impuesto AS psp_Impuesto, c.Redondeo AS psp_Redondeo, c.Total_Final AS psp_Total
    FROM psp_presupuesto_cab c
    JOIN psp_presupuesto_det d ON d.Id_Presupuesto = c.Id_Presupuesto
    LEFT JOIN gen_personas pe ON pe.Id_Persona = c.Id_Persona
    LEFT JOIN gen_docident di ON di.Id_DocIdent = pe.Id_DocIdentidad
    LEFT JOIN gen_vista_predio p ON p.Id_Predio = c.Id_Predio
    LEFT JOIN cat_tservic ts ON ts.Id_TServic = c.Id_TipoServicio
    LEFT JOIN ope_trabajos t ON t.Id_Trabajo = d.Id_Trabajo
    LEFT JOIN alm_materiales m ON m.Id_Material = d.Id_Material
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = d.Id_UndMed
   WHERE c.Id_Presupuesto = TRIM(pIdPresupuesto)
   ORDER BY d.Id_Registro;
END
//

-- The payment ticket of a cash movement, one row per means of payment.
DROP PROCEDURE IF EXISTS rpt_constancia_cobro//
CREATE PROCEDURE rpt_constancia_cobro(pIdMovimiento VARCHAR(20))
BEGIN
  SELECT mv.Id_Movimiento, mv.Fecha, mv.Hora, mv.Id_Caja, IFNULL(u.Nombre_User, '') AS Cajero,
         IFNULL(CONCAT(TRIM(doc.Serie), '-', TRIM(doc.Correlativo)), '') AS Documento,
         IFNULL(gen_nombre_persona(pe.Tipo_Personeria, pe.ApePat, pe.ApeMat, pe.Nombres, pe.RazSocial), '') AS Cliente,
         IFNULL(doc.Id_Suministro, '') AS Id_Suministro,
         IF(mv.Tipo_Movimiento = 'E', 'EGRESO DE CAJA', 'PAGO DE DOCUMENTO') AS Concepto,
         IFNULL(mp.Descripcion, '') AS Medio, IFNULL(ef.Desc_Larga, '') AS Entidad, IFNULL(d.NumOperacion, '') AS NumOperacion,
         IFNULL(d.Monto, mv.Monto) AS Monto,
         mv.Monto AS MonTotal, mv.Monto_Recibido, mv.Monto_Vuelto
    FROM cja_movimientos_cabecera_caja mv
    LEFT JOIN cja_cajas ca ON ca.Id_Caja = mv.Id_Caja
    LEFT JOIN seg_usuarios u ON u.Id_User = ca.Id_User
    LEFT JOIN ctb_docemitidos_cab doc ON doc.Id_Documento = mv.Id_Documento
    LEFT JOIN gen_personas pe ON pe.Id_Persona = doc.Id_Persona
    LEFT JOIN cja_movimientos_detalle_caja d ON d.Id_Transaccion = mv.Id_Movimiento
    LEFT JOIN cja_medios_pago mp ON mp.Id_MedioPago = d.Id_Medio
    LEFT JOIN cja_snt_entfinac ef ON ef.Id_Entidad = d.Id_EntFinac
   WHERE mv.Id_Movimiento = TRIM(pIdMovimiento)
   ORDER BY d.Id_Pago;
END
//

-- The closing of a cash desk: its opening and closing, one row per means of
-- payment with the number of payments and their sum (movements in force only).
DROP PROCEDURE IF EXISTS rpt_cierre_caja//
CREATE PROCEDURE rpt_cierre_caja(pIdCaja VARCHAR(20))
BEGIN
  SELECT ca.Id_Caja, IFNULL(u.Nombre_User, '') AS Cajero, ca.Estado,
         ca.Fecha_Apertura, ca.Hora_Apertura, ca.Monto_Apertura,
         ca.Fecha_Cierre, ca.Hora_Cierre, ca.Monto_Cierre,
         IFNULL(mp.Descripcion, 'SIN MOVIMIENTOS') AS Medio,
         COUNT(d.Id_Pago) AS Cantidad, IFNULL(SUM(d.Monto), 0) AS Total_Medio
    FROM cja_cajas ca
    LEFT JOIN seg_usuarios u ON u.Id_User = ca.Id_User
    LEFT JOIN cja_movimientos_cabecera_caja mv ON mv.Id_Caja = ca.Id_Caja AND mv.Estado = 1
    LEFT JOIN cja_movimientos_detalle_caja d ON d.Id_Transaccion = mv.Id_Movimiento
    LEFT JOIN cja_medios_pago mp ON mp.Id_MedioPago = d.Id_Medio
   WHERE ca.Id_Caja = TRIM(pIdCaja)
   GROUP BY ca.Id_Caja, d.Id_Medio
   ORDER BY Medio;
END
//

-- Every movement of a cash desk in the order it was made, one row per means of payment.
-- The customer's name is written as gen_nombre_persona writes it, but in the
-- statement itself: a stored function called on every row of a day's
-- movements costs as much as the rest of the report.
DROP PROCEDURE IF EXISTS rpt_caja_detallada//
CREATE PROCEDURE rpt_caja_detallada(pIdCaja VARCHAR(20))
BEGIN
  SELECT ca.Id_Caja, IFNULL(u.Nombre_User, '') AS Cajero, ca.Fecha_Apertura,
         mv.Id_Movimiento, mv.Fecha, mv.Hora, mv.Tipo_Movimiento,
         IFNULL(CONCAT(TRIM(doc.Serie), '-', TRIM(doc.Correlativo)), '') AS Documento,
         IFNULL(IF(pe.Tipo_Personeria = 'J', TRIM(IFNULL(pe.RazSocial, '')),
                   TRIM(CONCAT_WS(' ', NULLIF(TRIM(pe.ApePat), ''), NULLIF(TRIM(pe.ApeMat), ''),
                                  NULLIF(TRIM(pe.Nombres), '')))), '') AS Cliente,
         IFNULL(mp.Descripcion, '') AS Medio, IFNULL(d.Monto, mv.Monto) AS Monto, mv.Estado
    FROM cja_cajas ca
    JOIN cja_movimientos_cabecera_caja mv ON mv.Id_Caja = ca.Id_Caja
    LEFT JOIN seg_usuarios u ON u.Id_User = ca.Id_User
    LEFT JOIN ctb_docemitidos_cab doc ON doc.Id_Documento = mv.Id_Documento
    LEFT JOIN gen_personas pe ON pe.Id_Persona = doc.Id_Persona
    LEFT JOIN cja_movimientos_detalle_caja d ON d.Id_Transaccion = mv.Id_Movimiento
    LEFT JOIN cja_medios_pago mp ON mp.Id_MedioPago = d.Id_Medio
   WHERE ca.Id_Caja = TRIM(pIdCaja)
   ORDER BY mv.Fecha, mv.Hora, mv.Id_Movimiento, d.Id_Pago;
END
//

-- The roll of service connections.
DROP PROCEDURE IF EXISTS rpt_padron_suministros//
CREATE PROCEDURE rpt_padron_suministros()
BEGIN
  SELECT s.Id_Suministro,
         IFNULL(gen_nombre_persona(pe.Tipo_Personeria, pe.ApePat, pe.ApeMat, pe.Nombres, pe.RazSocial), '') AS Titular,
         IFNULL(p.Direccion, '') AS Direccion,
         IFNULL(p.Sector, '') AS Sector, IFNULL(p.NomZona, '') AS Zona, IFNULL(t.Desc_Larga, '') AS Tarifa,
         IF(s.Agua = 1, 'SI', 'NO') AS Agua, IF(s.Desag = 1, 'SI', 'NO') AS Desag,
         IFNULL(me.Serie_Fabricante, '') AS Medidor, IF(s.Estado = 1, 'ACTIVO', 'INACTIVO') AS Estado,
         -- the columns of the roll workbook
         s.Id_SucAtencion, IFNULL(g.Desc_Larga, '') AS Suc_Atencion, IFNULL(p.Sector, '') AS Desc_Sector,
         IFNULL(p.NomZona, '') AS Desc_Zona, IFNULL(p.Calle, '') AS NomVia,
         IFNULL(p.Num_Princ, '') AS Numeracion, IFNULL(me.Serie_Fabricante, '') AS Serie_Fabricante,
         IFNULL(me.Cod_Interno, '') AS Cod_Interno,
         IFNULL(p.Propietario, '') AS Propietario
    FROM gen_suministros s
    LEFT JOIN gen_personas pe ON pe.Id_Persona = s.Id_Titular
    LEFT JOIN gen_vista_predio p ON p.Id_Predio = s.Id_Predio
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_SucAtencion
    LEFT JOIN fac_tarifas t ON t.Id_Tarifa = s.Id_Tarifa
    LEFT JOIN cat_medidores me ON me.Id_Medidor = s.Id_Medidor
   ORDER BY s.Id_Suministro;
END
//

-- The regulator's format of an attention request: the interaction's data on
-- every row of its format's tree, with the chosen option (Id_Opcion_Sunass)
-- and an empty mark the runner sets on the chosen row. The tree is that of
-- the chosen option's format, which the request window fixes whatever
-- format its kind names (a kind starts with none); a row without an option
-- falls back on its kind's format. The row keeps the keys of the
-- presenter's contacts; the format prints the address and the number
-- themselves.
DROP PROCEDURE IF EXISTS rpt_atc_fomato01_datos//
CREATE PROCEDURE rpt_atc_fomato01_datos(pIdRegistro VARCHAR(20))
BEGIN
  SELECT r.Id_Registro, r.Fec_Registro, r.Hor_Registro, r.Id_Suministro,
         IFNULL(gen_nombre_persona(ti.Tipo_Personeria, ti.ApePat, ti.ApeMat, ti.Nombres, ti.RazSocial), '') AS Titular,
         IFNULL(gen_nombre_persona(pr.Tipo_Personeria, pr.ApePat, pr.ApeMat, pr.Nombres, pr.RazSocial), '') AS Presenta,
         IFNULL(p.Direccion, '') AS Direccion,
         IFNULL(co.Valor, '') AS Correo, IFNULL(ce.Valor, '') AS Celular, r.BrevDescProb, r.Id_Opcion_Sunass,
         o.Id_Opcion, o.Tipo_Opcion, o.Descripcion, CAST('' AS CHAR(1)) AS Marca
    FROM atc_interaccion_registros r
    JOIN atc_interacc_usuario k ON k.Id_Interaccion = r.Id_Interelacion
    JOIN atc_opssunass o
      ON o.Formato = IFNULL((SELECT x.Formato FROM atc_opssunass x WHERE x.Id_Opcion = TRIM(r.Id_Opcion_Sunass) LIMIT 1),
                            k.OpcSunnass)
    LEFT JOIN gen_personas ti ON ti.Id_Persona = r.Id_Per_Titular
    LEFT JOIN gen_personas pr ON pr.Id_Persona = r.Id_Per_Presenta
    LEFT JOIN gen_suministros s ON s.Id_Suministro = r.Id_Suministro
    LEFT JOIN gen_vista_predio p ON p.Id_Predio = s.Id_Predio
    LEFT JOIN atc_contactos co ON co.Id_Registro = r.Correo
    LEFT JOIN atc_contactos ce ON ce.Id_Registro = r.Celular
   WHERE r.Id_Registro = TRIM(pIdRegistro)
   ORDER BY o.Id_Opcion;
END
//

-- The acknowledgement of an interaction: one row. Id_User_Reclamo holds a
-- staff key on a claim and a user key on an emergency report, so the name
-- of who registered it comes from the staff register or the users by kind.
DROP PROCEDURE IF EXISTS rpt_acuse_reginteraccion//
CREATE PROCEDURE rpt_acuse_reginteraccion(pIdRegistro VARCHAR(20))
BEGIN
  SELECT r.Id_Registro, r.Id_Interelacion, IFNULL(k.Desc_Larga, '') AS Tipo_Interaccion,
         r.Fec_Registro, r.Hor_Registro, IFNULL(su.Desc_Larga, '') AS Sucursal,
         IFNULL(gen_nombre_persona(pr.Tipo_Personeria, pr.ApePat, pr.ApeMat, pr.Nombres, pr.RazSocial), '') AS Presenta,
         r.Id_Suministro,
         IFNULL(gen_nombre_persona(ti.Tipo_Personeria, ti.ApePat, ti.ApeMat, ti.Nombres, ti.RazSocial), '') AS Titular,
         r.FecVcmto, r.BrevDescProb,
         IFNULL(IF(r.Id_Interelacion = '002', rhs_nombre_personal(r.Id_User_Reclamo), u.Nombre_User), '') AS Usuario
    FROM atc_interaccion_registros r
    LEFT JOIN atc_interacc_usuario k ON k.Id_Interaccion = r.Id_Interelacion
    LEFT JOIN gen_sucursal su ON su.Id_Sucursal = r.Id_SucAtencion
    LEFT JOIN gen_personas pr ON pr.Id_Persona = r.Id_Per_Presenta
    LEFT JOIN gen_personas ti ON ti.Id_Persona = r.Id_Per_Titular
    LEFT JOIN seg_usuarios u ON u.Id_User = r.Id_User_Reclamo
   WHERE r.Id_Registro = TRIM(pIdRegistro);
END
//
DELIMITER ;
