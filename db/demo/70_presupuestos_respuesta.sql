-- Demonstration data of the customer's answer: two more budgets priced from
-- the budget templates as the budget window prices them, one approved by
-- its customer (the second request of the main branch that waited for its
-- budget) and one rejected (a customer without a request), each answered a
-- few days after it was made; and a menu entry, in "Reportes" of the
-- requests module, that shows the approved budget's lines. Amounts are
-- worked as the budget window works them: each rounded once to two places.
-- Keys follow the counters of prg_tablas found here, which move on after
-- them.
SET @psp06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'PSP06');
SET @psp07 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'PSP07');
SET @aprobado = LPAD(@psp06 + 1, 10, '0'), @rechazado = LPAD(@psp06 + 2, 10, '0');
SET @fm = 1.100, @fl = 1.200;
SET @hora = (SELECT MIN(Id_Registro) FROM fac_conceptos_montos
              WHERE Id_Concepto = '0000000008' AND Anotacion = 'HORA HOMBRE VIGENTE');
SET @servicio = (SELECT MIN(Id_TServic) FROM cat_tservic);
SET @solicitud = (SELECT MIN(Id_Solicitud) FROM psp_solicitudes
                   WHERE Contenido = 'SOLICITA REUBICAR LA CAJA DEL MEDIDOR POR OBRA EN LA FACHADA');

CREATE TEMPORARY TABLE demo_respuestas (
  k CHAR(10), plantilla CHAR(10), prioridad CHAR(1), creado DATE, respondido DATE, estado CHAR(1),
  vinculo INT, solicitud CHAR(10), predio CHAR(10), persona CHAR(10));
INSERT INTO demo_respuestas
SELECT @aprobado, MIN(Id_Plantilla), 'A', CURDATE() - INTERVAL 4 DAY, CURDATE() - INTERVAL 1 DAY, 'A', 1,
       IFNULL(@solicitud, ''), '0000000041', '0000000041'
  FROM psp_plantilla_cab WHERE Desc_Plantilla = 'REUBICACION DE CAJA CON MATERIAL ADICIONAL'
UNION ALL
SELECT @rechazado, MIN(Id_Plantilla), 'B', CURDATE() - INTERVAL 15 DAY, CURDATE() - INTERVAL 6 DAY, 'X', 0, '',
       '0000000120', '0000000120'
  FROM psp_plantilla_cab WHERE Desc_Plantilla = 'CONEXION DE AGUA CON DOS DERIVACIONES';

-- Each template line in its order: a material line as it stands; a work as
-- its labour (per minute of the hour's price, by its crew) followed by its
-- standard materials in their order.
INSERT INTO psp_presupuesto_det (Id_Registro, Id_Presupuesto, Id_Plantilla, Id_Trabajo, Id_Material, Id_UndMed,
                                 Cantidad, Precio_Unit, Afecto, Inafecto, Exonerado, Gratuito, Impuesto, Total_linea,
                                 Costo_Real, Prec_Unit_Real, OtTibuto, Fx_Tarifario, Fec_Registro, Hor_Registro,
                                 Id_User_Registro, Fec_Actualiza, Id_Tarifario)
SELECT LPAD(@psp07 + ROW_NUMBER() OVER (ORDER BY l.k, l.orden, l.sub), 10, '0'), l.k, l.plantilla, l.w, l.m, l.u, l.q,
       ROUND(ROUND(l.tot * l.fx, 6), 2), ROUND(l.af * l.x, 2), ROUND(l.ina * l.x, 2), ROUND(l.exo * l.x, 2),
       ROUND(l.gra * l.x, 2), ROUND(l.igv * l.x, 2), ROUND(l.tot * l.x, 2), ROUND(l.tot, 2), ROUND(l.tot, 2), 0, l.fx,
       l.creado, '10:20', 'US000', '1900-01-01', '0000000001'
  FROM (
        SELECT b.k, b.plantilla, b.creado, d.Id_Registro AS orden, '' AS sub, 'XXXXXXXXXX' AS w, d.Id_Item AS m,
               d.Id_UndMed AS u, d.Cantd AS q, p.Venta_Afecto AS af, p.Venta_Inafecto AS ina,
               p.Venta_Exonerado AS exo, p.Venta_Gratuito AS gra, p.Venta_Igv AS igv, p.Venta_Total AS tot,
               d.Cantd * @fm AS x, @fm AS fx
          FROM demo_respuestas b
          JOIN psp_plantilla_det d ON d.Id_Plantilla = b.plantilla AND d.Tipo_Item = 'M'
          JOIN log_precios p ON p.Id_Material = d.Id_Item
        UNION ALL
        SELECT b.k, b.plantilla, b.creado, d.Id_Registro, '', w.Id_Trabajo, '000000', 'XXX', 1, c.Afecto, c.Inafecto,
               c.Exonerado, c.Gratuito, c.IGV, c.Total, @fl * w.Num_Horas_Estimadas * w.Num_Personas_Estimadas / 60,
               @fl
          FROM demo_respuestas b
          JOIN psp_plantilla_det d ON d.Id_Plantilla = b.plantilla AND d.Tipo_Item = 'T'
          JOIN ope_trabajos w ON w.Id_Trabajo = d.Id_Item
          JOIN fac_conceptos_montos c ON c.Id_Registro = @hora
        UNION ALL
        SELECT b.k, b.plantilla, b.creado, d.Id_Registro, t.Id_Registro, t.Id_Trabajo, t.Id_Material, t.Id_UndMed,
               t.Cantidad, p.Venta_Afecto, p.Venta_Inafecto, p.Venta_Exonerado, p.Venta_Gratuito, p.Venta_Igv,
               p.Venta_Total, t.Cantidad * @fm, @fm
          FROM demo_respuestas b
          JOIN psp_plantilla_det d ON d.Id_Plantilla = b.plantilla AND d.Tipo_Item = 'T'
          JOIN ope_trabajos_detalle t ON t.Id_Trabajo = d.Id_Item
          JOIN log_precios p ON p.Id_Material = t.Id_Material) l;

-- The headers: the lines' sums, the crews and minutes of the template's
-- works, and the answer with its day.
INSERT INTO psp_presupuesto_cab (Id_Presupuesto, Prioridad, Id_Tarifario, fecCreacion, Id_UserCrea, Vinc_con_Solicitud,
                                 Id_Solictud, RegPredio, Id_Predio, TipoPersona, Id_Persona, Id_Representante,
                                 Estimado_mtdistancia, Estimado_personal, Estimado_Tiempo, Id_TipoServicio, Afecto,
                                 Inafecto, Exonerado, Impuesto, Total_Neto, Redondeo, Total_Final, OtTributo, Gratuito,
                                 Estado, Fec_Proceso, Fec_Vigencia)
SELECT b.k, b.prioridad, '0000000001', b.creado, 'US000', b.vinculo, b.solicitud, 1, b.predio,
       IFNULL((SELECT Tipo_Personeria FROM gen_personas WHERE Id_Persona = b.persona), 'N'), b.persona, '', 0,
       (SELECT IFNULL(SUM(w.Num_Personas_Estimadas), 0) FROM psp_plantilla_det x
          JOIN ope_trabajos w ON w.Id_Trabajo = x.Id_Item WHERE x.Id_Plantilla = b.plantilla AND x.Tipo_Item = 'T'),
       (SELECT IFNULL(SUM(w.Num_Horas_Estimadas), 0) FROM psp_plantilla_det x
          JOIN ope_trabajos w ON w.Id_Trabajo = x.Id_Item WHERE x.Id_Plantilla = b.plantilla AND x.Tipo_Item = 'T'),
       IFNULL(@servicio, ''), SUM(d.Afecto), SUM(d.Inafecto), SUM(d.Exonerado), SUM(d.Impuesto), SUM(d.Total_linea), 0,
       SUM(d.Total_linea), 0, SUM(d.Gratuito), b.estado, b.respondido, b.creado + INTERVAL 30 DAY
  FROM demo_respuestas b JOIN psp_presupuesto_det d ON d.Id_Presupuesto = b.k
 GROUP BY b.k;

SET @lineas = (SELECT COUNT(*) FROM psp_presupuesto_det d JOIN demo_respuestas b ON b.k = d.Id_Presupuesto);
UPDATE prg_tablas t
  JOIN (SELECT 'PSP06' AS c, @psp06 + 2 AS v UNION ALL SELECT 'PSP07', @psp07 + @lineas) k ON t.Id_Tabla = k.c
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);
DROP TEMPORARY TABLE demo_respuestas;

-- The approved budget's lines, from the menu; the administrator's profile
-- may run it as it runs every entry.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0301', '06', 'M0301', 'E', CONCAT('Detalle del Presupuesto ', @aprobado),
       CONCAT(' Do Form frm_detalle_presupuesto With ''', @aprobado, ''''), 0, 'Reportes.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO seg_perfil_menu (Id_Perfil, Id_Registro)
SELECT p.Id_Perfil, '06M0301' FROM seg_perfiles p WHERE p.Id_Perfil = '001';
