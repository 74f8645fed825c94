-- Demonstration data of the budgets: the price in force of one hour of
-- labour (concept 0000000008, parameter PSP01), two works tariffs (the
-- current one active, last year's not), two requests of the main branch
-- that wait for their budget ("06"), and a budget in "R" for the first of
-- them, priced from the template that relocates a meter box: its material
-- line before any work, the work's labour and the work's standard materials.
-- Amounts are worked as the budget window works them: each rounded once to
-- two places. Keys follow the counters of prg_tablas found here, which move
-- on after them.
SET @fac04 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'FAC04');
SET @psp02 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'PSP02');
SET @psp06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'PSP06');
SET @psp07 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'PSP07');

-- One hour of one person's labour: 18.00 with its sales tax.
INSERT INTO fac_conceptos_montos (Id_Registro, Id_Concepto, Afecto, Inafecto, Exonerado, Gratuito, IGV, Total,
                                  Fec_Inicio, Fec_Fin, Anotacion, Estado) VALUES
  (LPAD(@fac04 + 1, 10, '0'), '0000000008', 15.254237, 0, 0, 0, 2.745763, 18.000000, CURDATE() - INTERVAL 60 DAY,
   '1900-01-01', 'HORA HOMBRE VIGENTE', 1);

INSERT INTO fac_tarifario_trabajos (Id_Tarifario, Descripcion, Fx_Materiales, Fx_ManoObra, Anotacion, Estado) VALUES
  ('0000000001', 'TARIFARIO DE OBRAS 2026', 1.100, 1.200, 'GASTOS GENERALES SOBRE MATERIALES Y MANO DE OBRA', 1),
  ('0000000002', 'TARIFARIO DE OBRAS 2025', 1.050, 1.150, 'REEMPLAZADO POR EL DE 2026', 0);

SET @tipo = (SELECT MIN(Id_Tipo) FROM psp_tiposolicitud WHERE Desc_Larga = 'REUBICACION DE CAJA DE MEDIDOR');
SET @servicio = (SELECT MIN(Id_TServic) FROM cat_tservic);
SET @primera = LPAD(@psp02 + 1, 10, '0'), @segunda = LPAD(@psp02 + 2, 10, '0');
INSERT INTO psp_solicitudes (Id_Solicitud, Fec_Presenta, Id_TipoSol, Id_Sucursal, Sin_Predio, Id_Predio,
                             Id_Per_Solicita, Id_Correo, Id_Celular, Id_Vinc_Sol_Prop, Id_TServ, Contenido,
                             Anotacion, Estado) VALUES
  (@primera, CURDATE() - INTERVAL 9 DAY, @tipo, 'S01', 0, '0000000040', '0000000040', '', '', '0000000001',
   IFNULL(@servicio, ''), 'SOLICITA REUBICAR LA CAJA DEL MEDIDOR A LA VEREDA', 'CAJA BAJO LA RAMPA DEL GARAJE', '06'),
  (@segunda, CURDATE() - INTERVAL 5 DAY, @tipo, 'S01', 0, '0000000041', '0000000041', '', '', '0000000001',
   IFNULL(@servicio, ''), 'SOLICITA REUBICAR LA CAJA DEL MEDIDOR POR OBRA EN LA FACHADA', 'ADJUNTA FOTOGRAFIAS', '06');

-- The budget of the first request: the template's lines in its order.
SET @presupuesto = LPAD(@psp06 + 1, 10, '0');
SET @plantilla = (SELECT MIN(Id_Plantilla) FROM psp_plantilla_cab
                   WHERE Desc_Plantilla = 'REUBICACION DE CAJA CON MATERIAL ADICIONAL');
SET @caja = (SELECT MIN(Id_Trabajo) FROM ope_trabajos WHERE Desc_Larga = 'REUBICACION DE CAJA DE MEDIDOR');
SET @fm = 1.100, @fl = 1.200;

INSERT INTO psp_presupuesto_det (Id_Registro, Id_Presupuesto, Id_Plantilla, Id_Trabajo, Id_Material, Id_UndMed,
                                 Cantidad, Precio_Unit, Afecto, Inafecto, Exonerado, Gratuito, Impuesto, Total_linea,
                                 Costo_Real, Prec_Unit_Real, OtTibuto, Fx_Tarifario, Fec_Registro, Hor_Registro,
                                 Id_User_Registro, Fec_Actualiza, Id_Tarifario)
SELECT LPAD(@psp07 + l.n, 10, '0'), @presupuesto, @plantilla, l.w, l.m, l.u, l.q, ROUND(ROUND(l.tot * l.fx, 6), 2),
       ROUND(l.af * l.x, 2), ROUND(l.ina * l.x, 2), ROUND(l.exo * l.x, 2), ROUND(l.gra * l.x, 2),
       ROUND(l.igv * l.x, 2), ROUND(l.tot * l.x, 2), ROUND(l.tot, 2), ROUND(l.tot, 2), 0, l.fx,
       CURDATE() - INTERVAL 2 DAY, '09:40', 'US000', '1900-01-01', '0000000001'
  FROM (
        -- The template's own material line: no work line comes before it.
        SELECT 1 AS n, 'XXXXXXXXXX' AS w, d.Id_Item AS m, d.Id_UndMed AS u, d.Cantd AS q, p.Venta_Afecto AS af,
               p.Venta_Inafecto AS ina, p.Venta_Exonerado AS exo, p.Venta_Gratuito AS gra, p.Venta_Igv AS igv,
               p.Venta_Total AS tot, d.Cantd * @fm AS x, @fm AS fx
          FROM psp_plantilla_det d JOIN log_precios p ON p.Id_Material = d.Id_Item
         WHERE d.Id_Plantilla = @plantilla AND d.Tipo_Item = 'M'
        UNION ALL
        -- The work's labour: per minute of the hour's price, by its crew.
        SELECT 2, w.Id_Trabajo, '000000', 'XXX', 1, c.Afecto, c.Inafecto, c.Exonerado, c.Gratuito, c.IGV, c.Total,
               @fl * w.Num_Horas_Estimadas * w.Num_Personas_Estimadas / 60, @fl
          FROM ope_trabajos w JOIN fac_conceptos_montos c ON c.Id_Registro = LPAD(@fac04 + 1, 10, '0')
         WHERE w.Id_Trabajo = @caja
        UNION ALL
        -- The work's standard materials, in their order.
        SELECT 2 + ROW_NUMBER() OVER (ORDER BY t.Id_Registro), t.Id_Trabajo, t.Id_Material, t.Id_UndMed, t.Cantidad,
               p.Venta_Afecto, p.Venta_Inafecto, p.Venta_Exonerado, p.Venta_Gratuito, p.Venta_Igv, p.Venta_Total,
               t.Cantidad * @fm, @fm
          FROM ope_trabajos_detalle t JOIN log_precios p ON p.Id_Material = t.Id_Material
         WHERE t.Id_Trabajo = @caja) l;

INSERT INTO psp_presupuesto_cab (Id_Presupuesto, Prioridad, Id_Tarifario, fecCreacion, Id_UserCrea, Vinc_con_Solicitud,
                                 Id_Solictud, RegPredio, Id_Predio, TipoPersona, Id_Persona, Id_Representante,
                                 Estimado_mtdistancia, Estimado_personal, Estimado_Tiempo, Id_TipoServicio, Afecto,
                                 Inafecto, Exonerado, Impuesto, Total_Neto, Redondeo, Total_Final, OtTributo, Gratuito,
                                 Estado, Fec_Proceso, Fec_Vigencia)
SELECT @presupuesto, 'M', '0000000001', CURDATE() - INTERVAL 2 DAY, 'US000', 1, @primera, 1, '0000000040',
       IFNULL((SELECT Tipo_Personeria FROM gen_personas WHERE Id_Persona = '0000000040'), 'N'), '0000000040', '',
       0, (SELECT Num_Personas_Estimadas FROM ope_trabajos WHERE Id_Trabajo = @caja),
       (SELECT Num_Horas_Estimadas FROM ope_trabajos WHERE Id_Trabajo = @caja), IFNULL(@servicio, ''),
       SUM(Afecto), SUM(Inafecto), SUM(Exonerado), SUM(Impuesto), SUM(Total_linea), 0, SUM(Total_linea), 0,
       SUM(Gratuito), 'R', '1900-01-01', CURDATE() - INTERVAL 2 DAY + INTERVAL 30 DAY
  FROM psp_presupuesto_det WHERE Id_Presupuesto = @presupuesto;

SET @lineas = (SELECT COUNT(*) FROM psp_presupuesto_det WHERE Id_Presupuesto = @presupuesto);
UPDATE prg_tablas t
  JOIN (SELECT 'FAC04' AS c, @fac04 + 1 AS v UNION ALL SELECT 'PSP02', @psp02 + 2 UNION ALL SELECT 'PSP06', @psp06 + 1
        UNION ALL SELECT 'PSP07', @psp07 + @lineas) k ON t.Id_Tabla = k.c
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);
